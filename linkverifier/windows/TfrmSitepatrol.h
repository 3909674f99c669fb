#pragma once
// The main window of the link verifier: the location box, the tool, status and link
// information panels, the link list, the page list and the browser pane, the engine's timers, and
// the application's hint and exception handling. The rules live in the logic units it wires up;
// its handlers read the controls, call them and show the result.

#include "linkverifier/logic/commands/MenuEnabling.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/runs/QuickVerification.h"
#include "linkverifier/logic/views/FetchView.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/windows/Services.h"
#include "platform/ui/TextPrinter.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAbstractButton;
class QAction;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QToolButton;

namespace platform {
class THTMLViewer;
}

namespace socketclient {
class TSockCtrl;
class TSocketBase;
enum class TSockInfo;
} // namespace socketclient

namespace linkverifier {

class EngineLife;
class NetworkEngine;
class LinkRun;
class PageListCommands;
class PageListView;
class RunSupervisor;
class RunView;
class SitepatrolFetchView;
struct SitepatrolState;
class TAboutBox;
class TfrmInformation;
class TfrmLinkInformation;
class TfrmNetwork;
class TfrmPref;
class TfrmSplash;

enum class RemoveResults;

class TfrmSitepatrol : public QMainWindow {
    Q_OBJECT

public:
    TfrmSitepatrol(SitepatrolState& state, Services& services, QPointer<TfrmSplash>* splash = nullptr,
                   QWidget* parent = nullptr);
    ~TfrmSitepatrol() override;

    // The windows made after this one, which its commands show and mirror.
    void setNetworkWindow(TfrmNetwork* window);
    void setPreferencesWindow(TfrmPref* window);
    void setLinkInformationWindow(TfrmLinkInformation* window);
    void setInformationWindow(TfrmInformation* window);

    void FormCreate();
    void ScaleToScreen();
    void AppHint(const QString& hint);
    // Every exception that escapes a handler, of this window or of the socket component, ends here.
    void AppException(std::exception_ptr error);
    // Runs a handler; what it throws goes to AppException, since Qt's event loop cannot carry it.
    void guarded(const std::function<void()>& handler);
    void RecreateClient();
    void StopClient();
    void ShowConnectionLostPage();
    // Clears the window for a new fetch: lists, pane, labels and the buttons of a shown page.
    void ResetDisplay();

    // The page fetch's handlers of the client's events.
    void ClientRead(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void ClientConnect(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);
    void ClientInfo(socketclient::TSockCtrl* sender, socketclient::TSockInfo code, socketclient::TSocketBase* socket);
    void ClientTimeOut(socketclient::TSockCtrl* sender, socketclient::TSocketBase* socket);

    // As each menu and popup opens (SitepatrolMenus.cpp declares them all): its items by their rules.
    void mnuFileClick();
    void mnuEditClick();
    void mnuInternetClick();
    void mnuLookupClick();
    void mnuOptionsClick();
    void popListBoxPopup();
    void popBrowserPopup();
    void popPageListPopup();
    void popWindowPopup();

    void sbNetworkClick();
    void popPreferencesClick();
    void mnuOptionsAllClick();
    void mnuOptionsLocalClick();
    void mnuOptionsRemoteClick();
    void mnuOptionsImagesClick();
    void mnuOptionsEmailClick();
    void mnuOptionsMovedClick();
    void mnuOptionsShowToolClick();
    void mnuOptionsLinkInfoClick();
    void mnuOptionsShowStatusClick();
    void popFullPageClick();
    void popHalfPageClick();
    void mnuExitClick();
    void mnuEditUnselectClick();
    void FormClose();
    // The page list of the settings' start-up load; the page-list commands fill it.
    void LoadPageListAtStartUp();

    // The window's own commands (SitepatrolCommands.cpp): the source view, about, the lookups,
    // find, print, save, panels, navigation in the pane and help.
    void setAboutBox(TAboutBox* window);
    void mnuViewHTMLClick();
    void mnuAboutClick();
    void mnuLookupByAddressClick();
    void mnuLookupByNameClick();
    void mnuLookupByServiceClick();
    void mnuLookupByPortClick();
    void mnuEditBrowserFindClick();
    void dlgFindFind(const std::string& text);
    void mnuBrowserFindNextClick();
    void popFindClick();
    void dlglstFindFind(const std::string& text);
    void sbPrintClick();
    void mnuPrintSetupClick();
    void sbSaveFileAsClick();
    void btnBackToTopClick();
    void popWindowHideClick();
    void panToolMouseMove();
    void panStatusMouseMove();
    void panInformationMouseMove();
    void sbClearClick();
    void sbHelpClick();
    void sbSearchHelpClick();
    void FormResize();
    void htmlViewHotSpotCovered(const std::string& source);
    void htmlViewHotSpotClick(const std::string& source, bool& handled);
    void htmlViewProcessing(bool on);
    void btnMainIndexClick();
    void popGoToLocationClick();
    void mnuBrowserClick();
    QAction* mnuBrowser = nullptr;
    QAction* mnuGoToLinkLocation = nullptr;
    QAction* mnuGoToPageLocation = nullptr;
    QAction* mnuMainIndex = nullptr;
    QAction* popBackToMain = nullptr;
    QAction* popGoToLocation = nullptr;
    // The stop button pressed by another window (the progress window's Cancel).
    void pressStop();
    // Sets every item of the menu and its sub-menus that has an enabling rule, as the menu opens.
    void refreshMenu(QMenu* menu);
    MenuState menuState() const;
    // The printer of the source listing; tests put in one that records.
    platform::TextPrinter* textPrinter = nullptr;
    QMenu* mnuLookup = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* popBrowser = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintSetup = nullptr;
    QAction* mnuEditBrowserFind = nullptr;
    QAction* mnuBrowserFindNext = nullptr;
    QAction* mnuListFind = nullptr;
    QAction* popBrowserFind = nullptr;
    QAction* popBrowserFindNext = nullptr;
    QAction* popBackToTop = nullptr;
    QAction* popFullPage = nullptr;
    QAction* popHalfPage = nullptr;
    QAction* popFind = nullptr;
    QAction* popUnSelectAll = nullptr;
    QAction* popWindowHide = nullptr;
    QToolButton* sbHelp = nullptr;
    QToolButton* sbSearchHelp = nullptr;
    QAction* mnuViewHTML = nullptr;
    QAction* popViewHTML = nullptr;
    QAction* mnuLookupByAddress = nullptr;
    QAction* mnuLookupByName = nullptr;
    QAction* mnuLookupByService = nullptr;
    QAction* mnuLookupByPort = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuSearchHelp = nullptr;
    QAction* mnuAbout = nullptr;

    // Shows what may be pressed, as the fetch view holds it, on the buttons and on Unselect All.
    void refresh();
    // The Options menu's ticks and the panels, as the shared state has them.
    void refreshOptions();
    // The link list's column beside the browser pane shows while the link list or the page list does.
    void refreshListColumn();
    void setLight(Light light);
    void setStatusText(const std::string& text);

    // The page fetch: the go button and Return in the location box, its change, Open File, the
    // clicks of the link and page lists, and the read timer.
    void btnLocationClick();
    void edURLKeyPress(char& key);
    void edURLChange();
    void sbOpenFileClick();
    void lstURLListClick(QListWidget* list);
    void tmrBaseReadTimer();
    NetworkEngine& networkEngine() { return *m_networkEngine; }
    SitepatrolFetchView& fetchView() { return *m_fetchView; }
    TfrmInformation* informationWindow() const;

    // The verification run: Check Links (btnCheckLinks, mnuCheckLinks, popCheckLinks), Stop, Pause.
    void btnCheckLinksClick();
    void sbStopClick();
    void btnPauseClick();
    LinkRun& linkRun() { return *m_linkRun; }
    RunSupervisor& runSupervisor() { return *m_runSupervisor; }
    QAction* mnuCheckLinks = nullptr;
    QAction* popCheckLinks = nullptr;

    // Check Page List (btnCheckPageList, mnuPageList, popCheckPageList): the run over the pages to
    // be checked.
    void btnCheckPageListClick();
    QAction* popCheckPageList = nullptr;

    SitepatrolState& state() { return m_state; }
    Services& services() { return m_services; }
    EngineTimers& timers() { return m_timers; }
    FileProblems& fileProblems() { return m_fileProblems; }
    ListSpiller& spiller() { return m_spiller; }
    ResultPages& resultPages() { return m_resultPages; }
    FailureRecorder& failures() { return m_failures; }

    // The controls the engine drives, named as the window resource names them.
    QLineEdit* edURL = nullptr;
    QPushButton* btnLocation = nullptr;
    QPushButton* btnCheckLinks = nullptr;
    QPushButton* btnCheckPageList = nullptr;
    QPushButton* btnPageList = nullptr;
    QPushButton* btnMainIndex = nullptr;
    QPushButton* btnBackToTop = nullptr;
    QPushButton* btnPause = nullptr;
    QToolButton* sbStop = nullptr;
    QToolButton* sbOpenFile = nullptr;
    QToolButton* sbSaveFileAs = nullptr;
    QToolButton* sbPrint = nullptr;
    QToolButton* sbClear = nullptr;
    QToolButton* sbFind = nullptr;
    QToolButton* sbViewResults = nullptr;
    QToolButton* sbViewHTML = nullptr;
    QToolButton* sbNetwork = nullptr;
    QToolButton* sbToolBar = nullptr;
    QToolButton* sbLinkInfo = nullptr;
    QToolButton* sbStatusBar = nullptr;
    QToolButton* sbFullPage = nullptr;
    QToolButton* sbHalfPage = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblBytesRead = nullptr;
    QLabel* lblOfBytes = nullptr;
    QLabel* lblHintURL = nullptr;
    QLabel* lblDocLoc = nullptr;
    QLabel* lblProtocol = nullptr;
    QLabel* lblHost = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblPort = nullptr;
    QLabel* imgStatus = nullptr;
    QLabel* Green = nullptr;
    QLabel* Red = nullptr;
    QLabel* Gray = nullptr;
    QProgressBar* gagProgress = nullptr;
    QListWidget* lstURLList = nullptr;
    QListWidget* lstPageList = nullptr;
    QWidget* panPageList = nullptr;
    QWidget* panTool = nullptr;
    QWidget* panStatus = nullptr;
    QWidget* panInformation = nullptr;
    // The column of the link list and the page list, beside the browser pane.
    QWidget* panLinks = nullptr;
    QSplitter* splBrowser = nullptr;
    platform::THTMLViewer* htmlView = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuInternet = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* popWindow = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuEditUnselect = nullptr;
    QAction* mnuNetwork = nullptr;
    QAction* mnuPreferences = nullptr;
    QAction* mnuDeleteResults = nullptr;
    QAction* mnuOptionsAll = nullptr;
    QAction* mnuOptionsLocal = nullptr;
    QAction* mnuOptionsRemote = nullptr;
    QAction* mnuOptionsImages = nullptr;
    QAction* mnuOptionsEmail = nullptr;
    QAction* mnuOptionsMoved = nullptr;
    QAction* mnuOptionsShowTool = nullptr;
    QAction* mnuOptionsLinkInfo = nullptr;
    QAction* mnuOptionsShowStatus = nullptr;
    QAction* popPreferences = nullptr;

    // Page list: open, add a web page or a file, delete pages, the list commands and their menus.
    void mnuInternetPageListClick();
    void mnuInternetAddWebClick();
    void mnuInternetAddFileClick();
    void mnuInternetDeleteClick();
    void popPageAddAllClick();
    void popPageAddToListClick();
    void popBackToPageListClick();
    void popPageGoToLocationClick();
    void mnuCurrentPageListClick();
    PageListCommands& pageListCommands() { return *m_pageListCommands; }
    QAction* mnuPageList = nullptr;
    QAction* mnuInternetPageList = nullptr;
    QAction* mnuAddAll = nullptr;
    QAction* mnuAddToBeChecked = nullptr;
    QAction* mnuRemoveFromChecked = nullptr;
    QAction* mnuInternetAddWeb = nullptr;
    QAction* mnuInternetAddFile = nullptr;
    QAction* mnuInternetDelete = nullptr;
    QAction* mnuCurrentPageList = nullptr;
    QMenu* popPageList = nullptr;
    QAction* popPageAddAll = nullptr;
    QAction* popPageAddToList = nullptr;
    QAction* popPageGoToLocation = nullptr;

    // Result viewers: view results, previous results, link information, select, invert, remove,
    // delete result cache.
    void sbViewResultsClick();
    void mnuViewPreviousClick();
    void mnuViewPrevListClick();
    void mnuInformationClick();
    void SelectListEntries(int kind);
    void popHttpClick();
    void popMailtoClick();
    void popNewsClick();
    void popFtpClick();
    void popGopherClick();
    void popWithErrorsClick();
    void popWithoutErrorsClick();
    void popInvertClick();
    void popRemoveWithClick();
    void popRemoveWithoutClick();
    void mnuDeleteResultsClick();
    QAction* mnuViewResults = nullptr;
    QAction* mnuViewPrevious = nullptr;
    QAction* mnuViewPrevList = nullptr;
    QAction* mnuInformation = nullptr;
    QMenu* popListBox = nullptr;
    QAction* popViewResults = nullptr;
    QAction* popHttp = nullptr;
    QAction* popMailto = nullptr;
    QAction* popNews = nullptr;
    QAction* popFtp = nullptr;
    QAction* popGopher = nullptr;
    QAction* popWithErrors = nullptr;
    QAction* popWithoutErrors = nullptr;
    QAction* popInvert = nullptr;
    QAction* popRemoveWith = nullptr;
    QAction* popRemoveWithout = nullptr;
    QAction* popBackToPageList = nullptr;

    // Quick verification (TfrmSitepatrolQuick.cpp): Web Page, E-Mail Address, News Group, FTP Site, Gopher Site.
    void mnuwebSiteClick();
    void mnuEMailClick();
    void mnuNewsGroupClick();
    void mnuFTPSiteClick();
    void mnuGopherSiteClick();
    QAction* mnuwebSite = nullptr;
    QAction* mnuEMail = nullptr;
    QAction* mnuNewsGroup = nullptr;
    QAction* mnuFTPSite = nullptr;
    QAction* mnuGopherSite = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildPanels();
    void buildToolButtons(QBoxLayout& speedRow, QBoxLayout& buttonRow);
    QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);
    void bind(QAction* action, void (TfrmSitepatrol::*handler)());
    void bind(QAbstractButton* button, void (TfrmSitepatrol::*handler)());

    // Page list and result viewers.
    void wirePageList();
    void enableCheckedPageCommands();
    void viewFirstSelectedResult();
    void removeResults(RemoveResults which);

    SitepatrolState& m_state;
    Services& m_services;
    QPointer<TfrmSplash>* m_splash;
    EngineTimers m_timers;
    FileProblems m_fileProblems;
    ListSpiller m_spiller;
    ResultPages m_resultPages;
    FailureRecorder m_failures;
    QPointer<TfrmNetwork> m_network;
    QPointer<TfrmPref> m_preferences;
    QPointer<TfrmLinkInformation> m_linkInformation;
    QPointer<TfrmInformation> m_information;
    bool m_closing = false;

    // The page fetch's part of the window.
    void wireFetch();
    std::unique_ptr<SitepatrolFetchView> m_fetchView;
    std::unique_ptr<NetworkEngine> m_networkEngine;
    std::unique_ptr<QObject> m_locationKeys;

    // The verification run's part of the window.
    void wireRun();
    std::unique_ptr<RunView> m_runView;
    std::unique_ptr<RunSupervisor> m_runSupervisor;
    std::unique_ptr<LinkRun> m_linkRun;
    std::unique_ptr<QuickVerification> m_quickVerification;
    // The engine's part of the start-up and of the close.
    std::unique_ptr<EngineLife> m_engineLife;
    // The page-list commands' part of the window.
    std::unique_ptr<PageListView> m_pageListView;
    std::unique_ptr<PageListCommands> m_pageListCommands;
    // The window's own commands.
    void buildCommands();
    // Binds an item whose command first tests the item's own enabling rule.
    void bindRuled(QAction* action, void (TfrmSitepatrol::*handler)());
    bool confirmClose();
    void buildBrowserCommands();
    // Fetches the first selected entry of the list, as Go To does.
    void goToEntryOf(QListWidget* list);
    void openLookup(std::uint8_t mode);
    QPointer<TAboutBox> m_about;
    std::unique_ptr<platform::TextPrinter> m_ownTextPrinter;
    // Quick verification.
    void quickVerification(QuickKind kind);
};

} // namespace linkverifier
