#pragma once
// The main dialog: browse to a folder, run the update, replace the files, view the log.

#include "expiryupdater/logic/UpdaterSession.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace platform {
class TimeSource;
}

namespace expiryupdater {

class CAboutDlg;
class CMyPropertySheet;

// Each handler passes the event to the session and shows the members; the session decides.
class CUpdaterDlg : public QDialog {
    Q_OBJECT
public:
    struct Services {
        platform::DialogService& dialogs;
        platform::CursorService& cursor;
        platform::Launcher& launcher;
        platform::RegistryStore& registry;
        platform::TimeSource& time;
        std::string homeDir;
        // The help file the Help button opens.
        std::string helpFile;
    };

    // The system-menu command of the About item.
    static constexpr int kAboutCommand = 16;

    explicit CUpdaterDlg(Services services, QWidget* parent = nullptr);
    ~CUpdaterDlg() override;

    UpdaterSession& session() { return m_session; }
    // How the options sheet and the About box are run; true when the sheet closed with OK.
    // A test replaces these so nothing modal blocks it.
    void setSheetRunner(std::function<bool(CMyPropertySheet&)> runner) { m_runSheet = std::move(runner); }
    void setAboutRunner(std::function<void(CAboutDlg&)> runner) { m_runAbout = std::move(runner); }

public slots:
    void OnUpdateFiles();
    void OnViewLog();
    void OnReplace();
    void OnOptions();
    void OnAbout();
    void OnIncludeSub();
    void OnDblclkDirList(QListWidgetItem* item);
    void OnDblclkSubDirList(QListWidgetItem* item);
    void OnSysCommand(int command);
    void OnHelp();

protected:
    // Stands in for the window's system menu, which a Qt window cannot extend.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Return in a folder list enters the chosen folder.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QVBoxLayout* buildButtonColumn();
    void layOutControls(QVBoxLayout* buttons);
    // Shows the members in the controls (the lists only when they changed).
    void refresh();
    // Shown during a pass: the controls, and a repaint now and then.
    void showMembersDuringPass();

    Services m_services;
    UpdaterSession m_session;
    std::function<bool(CMyPropertySheet&)> m_runSheet;
    std::function<void(CAboutDlg&)> m_runAbout;
    int m_shownListsVersion = -1;
    std::int64_t m_lastRepaint = 0;

    QLabel* CurrentDir = nullptr;
    QListWidget* DirList = nullptr;
    QListWidget* FileList = nullptr;
    QListWidget* SubDirList = nullptr;
    QPushButton* GoButton = nullptr;
    QPushButton* ViewLogButton = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QCheckBox* IncludeSub = nullptr;
    QPushButton* OptionsButton = nullptr;
    QPushButton* AboutButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* DoneButton = nullptr;
    QLabel* StatusText = nullptr;
    QProgressBar* Progress = nullptr;
};

} // namespace expiryupdater
