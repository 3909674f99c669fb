#pragma once
// The main window of the link verifier: the location box, the tool, status and link
// information panels, the link list, the page list and the browser pane, the engine's timers, and
// the application's hint and exception handling. The rules live in the logic units it wires up;
// its handlers read the controls, call them and show the result. Its controls are its own: the
// engine sees them through the window's views, and its menus, commands, browser pane, page list
// and result viewers are classes of their own, given the controls they work on.

#include "linkverifier/logic/commands/MenuEnabling.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/results/ResultPages.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/windows/Services.h"

#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSplitter;

namespace platform {
class THTMLViewer;
class TextPrinter;
} // namespace platform

namespace linkverifier {

class EngineLife;
class NetworkEngine;
class LinkRun;
class PageListCommands;
class QuickVerification;
enum class QuickKind;
class RunSupervisor;
class SitepatrolBrowser;
class SitepatrolCommands;
class SitepatrolFetchView;
class SitepatrolMenus;
class SitepatrolPageList;
class SitepatrolResults;
class SitepatrolRunView;
struct SitepatrolState;
class TAboutBox;
class TfrmInformation;
class TfrmLinkInformation;
class TfrmNetwork;
class TfrmPref;
class TfrmSplash;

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
    void setAboutBox(TAboutBox* window);
    // The printer of the source listing; tests put in one that records.
    void setTextPrinter(platform::TextPrinter& printer);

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

    // As each menu and popup opens: its items by their rules.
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

    // The window's own commands: the source view, about, the lookups, find, print, save, panels,
    // navigation in the pane and help.
    void mnuViewHTMLClick();
    void mnuAboutClick();
    void mnuLookupByAddressClick();
    void mnuLookupByNameClick();
    void mnuLookupByServiceClick();
    void mnuLookupByPortClick();
    void mnuEditBrowserFindClick();
    void mnuBrowserFindNextClick();
    void popFindClick();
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
    void btnMainIndexClick();
    void popGoToLocationClick();
    void mnuBrowserClick();

    // The Options menu's ticks and the panels, as the shared state has them.
    void refreshOptions();
    void setStatusText(const std::string& text);

    // The page fetch: the go button and Return in the location box, its change, Open File and the
    // read timer.
    void btnLocationClick();
    void edURLKeyPress(char& key);
    void edURLChange();
    void sbOpenFileClick();
    void tmrBaseReadTimer();
    NetworkEngine& networkEngine() { return *m_networkEngine; }
    SitepatrolFetchView& fetchView() { return *m_fetchView; }

    // The verification run: Check Links (btnCheckLinks, mnuCheckLinks, popCheckLinks), Stop, Pause.
    void btnCheckLinksClick();
    void sbStopClick();
    void btnPauseClick();
    LinkRun& linkRun() { return *m_linkRun; }
    RunSupervisor& runSupervisor() { return *m_runSupervisor; }

    // Check Page List (btnCheckPageList, mnuPageList, popCheckPageList): the run over the pages to
    // be checked.
    void btnCheckPageListClick();

    SitepatrolState& state() { return m_state; }
    Services& services() { return m_services; }
    EngineTimers& timers() { return m_timers; }
    FileProblems& fileProblems() { return m_fileProblems; }
    ListSpiller& spiller() { return m_spiller; }
    ResultPages& resultPages() { return m_resultPages; }
    FailureRecorder& failures() { return m_failures; }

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

    // Quick verification: Web Page, E-Mail Address, News Group, FTP Site, Gopher Site.
    void mnuwebSiteClick();
    void mnuEMailClick();
    void mnuNewsGroupClick();
    void mnuFTPSiteClick();
    void mnuGopherSiteClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panels from top to bottom, each returning what the window's column holds.
    void buildPanels();
    QWidget* buildToolPanel(QWidget* central);
    QLayout* buildLocationRow(QWidget* central);
    QWidget* buildBrowser(QWidget* central);
    void buildLists();
    QWidget* buildInformationPanel(QWidget* central);
    QWidget* buildStatusPanel(QWidget* central);
    void buildStatusLight();
    void buildStatusTexts();
    // The engine and the window's parts over the controls, once the panels are built.
    void wireFetch();
    void wireRun();
    void wireParts();
    void wirePopups();

    // Shows what may be pressed, as the fetch view holds it, on the buttons, the menu items of their
    // commands and Unselect All.
    void refresh();
    void quickVerify(QuickKind kind);
    // What the menus' rules see of the window besides the shared state.
    MenuState menuState() const;
    // Shows the clicked entry of the link or the page list in the hint line.
    void lstURLListClick(QListWidget* list);
    // The stop button pressed by another window (the progress window's Cancel).
    void pressStop();
    bool confirmClose();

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
    QPointer<TAboutBox> m_about;
    bool m_closing = false;

    // The controls, named as the window resource names them; the engine reaches them through the
    // window's views, and the parts are given the ones they work on. The menus, the popups and the
    // tool panel's buttons are the menus' own.
    QLineEdit* edURL = nullptr;
    QPushButton* btnLocation = nullptr;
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

    std::unique_ptr<SitepatrolMenus> m_menus;
    std::unique_ptr<SitepatrolFetchView> m_fetchView;
    std::unique_ptr<NetworkEngine> m_networkEngine;
    std::unique_ptr<QObject> m_locationKeys;
    std::unique_ptr<SitepatrolRunView> m_runView;
    std::unique_ptr<RunSupervisor> m_runSupervisor;
    std::unique_ptr<LinkRun> m_linkRun;
    std::unique_ptr<QuickVerification> m_quickVerification;
    // The engine's part of the start-up and of the close.
    std::unique_ptr<EngineLife> m_engineLife;
    std::unique_ptr<SitepatrolPageList> m_pageList;
    std::unique_ptr<PageListCommands> m_pageListCommands;
    std::unique_ptr<SitepatrolCommands> m_commands;
    std::unique_ptr<SitepatrolBrowser> m_browser;
    std::unique_ptr<SitepatrolResults> m_results;
};

} // namespace linkverifier
