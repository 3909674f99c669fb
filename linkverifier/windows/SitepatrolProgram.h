#pragma once
// The program block: the design size, the splash window, and the windows in the order the
// program makes them, main window first. main() runs the message loop between start-up and end().

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/Services.h"

#include <QPointer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace linkverifier {

class AnnouncementPacer;
class TAboutBox;
class TfrmInformation;
class TfrmLinkInformation;
class TfrmNetwork;
class TfrmPref;
class TfrmSitepatrol;
class TfrmSplash;

// The least time between two drawings of the main window: while links are checked (a run, a
// quick verification, a page list) the window shows their progress ten times a second.
constexpr int kScreenPaceMs = 20;
constexpr int kRunPaceMs = 100;
int paceMs(const SitepatrolState& state);

class SitepatrolProgram {
public:
    // `arguments` are the command line's parameters after the program's name.
    SitepatrolProgram(Services& services, std::filesystem::path programFolder, std::vector<std::string> arguments);
    ~SitepatrolProgram();
    SitepatrolProgram(const SitepatrolProgram&) = delete;
    SitepatrolProgram& operator=(const SitepatrolProgram&) = delete;

    // What the message loop starts with: the main window on the screen.
    void showMainWindow();
    // The program's end: the preferences save the settings.
    void end();

    SitepatrolState& state() { return m_state; }
    TfrmSitepatrol& frmSitepatrol() { return *m_frmSitepatrol; }
    TAboutBox& AboutBox() { return *m_AboutBox; }
    TfrmInformation& frmInformation() { return *m_frmInformation; }
    TfrmLinkInformation& frmLinkInformation() { return *m_frmLinkInformation; }
    TfrmNetwork& frmNetwork() { return *m_frmNetwork; }
    TfrmPref& frmPref() { return *m_frmPref; }
    // The splash window while it is there; it frees itself when it closes.
    TfrmSplash* frmSplash();

private:
    // First, so that it goes after every window whose changes it may still hold.
    std::unique_ptr<AnnouncementPacer> m_announcements;
    SitepatrolState m_state;
    QPointer<TfrmSplash> m_frmSplash;
    std::unique_ptr<TfrmSitepatrol> m_frmSitepatrol;
    std::unique_ptr<TAboutBox> m_AboutBox;
    std::unique_ptr<TfrmInformation> m_frmInformation;
    std::unique_ptr<TfrmLinkInformation> m_frmLinkInformation;
    std::unique_ptr<TfrmNetwork> m_frmNetwork;
    std::unique_ptr<TfrmPref> m_frmPref;
    bool m_ended = false;
};

} // namespace linkverifier
