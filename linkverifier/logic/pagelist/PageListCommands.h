#pragma once
// The page-list commands of the main window: Open Page List, Add Web Page, Add File, Delete and
// the start-up load the preferences ask for. Each reads "pagelist.htm" into a list of its own, so
// the page shown stays as it is, and puts the link option back when it ends. They ask through the
// dialog service and show through the fetch view and the page-list view; the list commands that
// only move pages between the window's two lists stay with the window.

#include "linkverifier/logic/settings/KeptLinkChoice.h"
#include "linkverifier/logic/values/StringList.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class CursorService;
class DialogService;
class EventPump;
} // namespace platform

namespace linkverifier {

class FetchCommands;
class FetchView;
struct EngineTimers;
struct SitepatrolState;

// What the page-list commands ask of the main window beyond what the fetch view shows: the
// Options menu's link items, and the delete window.
class PageListView {
public:
    virtual ~PageListView() = default;

    // The Options menu's link items tick `choice` without running its command: the choice the
    // rest of the verifier reads stays as it is.
    virtual void tickLinkChoice(LinkChoice choice) = 0;
    // The Options menu, its panels and the preferences window show the shared choices again.
    virtual void showOptions() = 0;
    // The delete window on `pages`, shown modally; `note` stands under its list when not empty.
    virtual void showDeleteWindow(const StringList& pages, const std::string& note) = 0;
};

// Not while a run goes or a connection is being made or used.
bool isPageListOpenRefused(const SitepatrolState& state);

// Once the display is reset for the chosen list: the links read go to the page list, and no
// base or connection of an earlier page is left.
void startPageListLoad(SitepatrolState& state);

// The status line when the list read is not shown: it was empty, or the user stopped; nothing
// when it is shown.
std::optional<std::string> unshownPageListStatus(const SitepatrolState& state, bool listEmpty);

// Writes "pagelist.htm" with `pages`; false, with the message shown, when it cannot be written.
bool rewritePageList(const SitepatrolState& state, platform::DialogService& dialogs, const StringList& pages);
// The delete window's Delete: the file is written with `remaining` first, so a list that cannot
// be written keeps the page; then the pages collected from the file lose `page`.
bool deleteFromPageList(SitepatrolState& state, platform::DialogService& dialogs, const std::string& page,
                        const StringList& remaining);

class PageListCommands {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        PageListView& listView;
        FetchCommands& fetch;
        EngineTimers& timers;
        platform::DialogService& dialogs;
        platform::CursorService& cursor;
        platform::EventPump& pump;
    };

    explicit PageListCommands(Collaborators collaborators);

    // Refused while a run goes or a connection is busy; then it only ends the load.
    void mnuInternetPageListClick();
    // Not while the socket is connected; then they only end the writer's modes.
    void mnuInternetAddWebClick();
    void mnuInternetAddFileClick();
    void mnuInternetDeleteClick();
    // The preferences' start-up once the settings are read: the connections take the time-out,
    // the page list is loaded when the settings ask for it and the program has no parameters,
    // and the link choice the settings gave comes back.
    void settingsLoaded(const KeptLinkChoice& saved);
    // Makes the file when it is missing and shows its pages in the page list.
    void LoadPageListAtStartUp();

private:
    std::filesystem::path pageListFile() const;
    bool clientConnected() const;
    bool makePageListWhenMissing();
    std::optional<StringList> readPageListEntries(const std::filesystem::path& file);
    void showPageList(const std::filesystem::path& file);
    bool addPageToPageList(const std::string& page);
    // True when the user chose a list in the dialog.
    bool openPageList();
    void addWebPage();
    void addFilePage();
    void deletePages();
    void loadAtStartUp();
    void chooseLinks(LinkChoice choice);
    // Puts the link option back, ticks and preference; a failure leaves the ticks as they are.
    void giveBack(const KeptLinkChoice& kept);
    // A writer of the page list: not while the socket is connected; the link option back however
    // it ends; what it throws shown as `failure`, or passed on when there is none.
    void runWriter(void (PageListCommands::*write)(), const char* failure);
    void endPageListWriter();
    // What the end of a load does to the go button: off after a list was read, as it was when
    // none was (the dialog cancelled or the command refused), so the location box works as before.
    enum class GoButton { Off, AsItWas };
    void endPageListLoad(GoButton go);

    Collaborators m_collaborators;
    SitepatrolState& m_state;
    FetchView& m_view;
};

} // namespace linkverifier
