#pragma once
// The main dialog's state and handlers without the widgets: browsing, the run and its two passes.

#include "expiryupdater/logic/MarkerDate.h"
#include "expiryupdater/logic/MarkerEngine.h"
#include "expiryupdater/logic/SourceStamp.h"
#include "expiryupdater/logic/UpdaterSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace platform {
class CursorService;
class DialogService;
class Launcher;
class RegistryStore;
} // namespace platform

namespace expiryupdater {

class UpdateLog;

// What the dialog shows. Folders always end with "/".
struct UpdaterMembers {
    int AutoRep = kDefaultAutoRep;
    int ReplaceSub = 0;     // whether the last run included sub-directories
    std::string ReplaceDir; // the folder the last run started from
    std::string LogFile;
    int Processed = 0;
    int NewDays = kDefaultNewDays;
    int NewLines = kDefaultNewLines;
    int DoLog = kDefaultDoLog;
    std::string CurrentDir;
    std::string StatusText;
    int IncludeSub = 0;

    std::vector<std::string> dirList;
    std::vector<std::string> fileList;
    std::vector<std::string> subDirList;
    int listsVersion = 0; // counts the refreshes of the three lists, so a view redraws them only then
    int progressMax = 0;
    int progressPosition = 0;
    bool viewLogEnabled = false;
    bool replaceEnabled = false;
};

// The four values the options sheet edits.
struct OptionValues {
    int DoLog = kDefaultDoLog;
    int AutoRep = kDefaultAutoRep;
    int NewDays = kDefaultNewDays;
    int NewLines = kDefaultNewLines;
};

struct UpdaterServices {
    platform::DialogService& dialogs;
    platform::CursorService& cursor;
    platform::Launcher& launcher;
    platform::RegistryStore& registry;
    // The current date and time, read once for each file and for the log's header.
    std::function<TimeValue()> now;
    // The user's home folder, where browsing starts when no stored folder exists.
    std::string homeDir;
};

// Holds everything of the main dialog but its widgets. The dialog calls the handlers and shows
// members() whenever the session asks it to; the session never touches a widget.
class UpdaterSession {
public:
    static constexpr const char* kCaption = "Zemba Plus";

    // Reads the settings, as the dialog's constructor does.
    explicit UpdaterSession(UpdaterServices services);
    ~UpdaterSession();

    const UpdaterMembers& members() const { return m_members; }
    // Called whenever the controls should show the members, also in the middle of a pass.
    void setShowMembers(std::function<void()> showMembers) { m_showMembers = std::move(showMembers); }

    void OnInitDialog();
    void OnUpdateFiles();
    void OnReplace();
    void OnViewLog();
    void OnIncludeSub(bool checked);
    OptionValues options() const;
    // The options sheet closed with OK: takes and stores all four values.
    void setOptions(const OptionValues& values);
    void OnDblclkDirList(const std::string& entry);
    void OnDblclkSubDirList(const std::string& entry);

    void FillFileLists();

private:
    struct Run;

    // The directory pass of a run: the files of `dir`, then each sub-directory's whole tree;
    // false when it failed and the run must end.
    bool ProcessDirectory(const std::string& dir);
    // The replacement pass: puts the copies of `dir`'s work folder in place, then those of the
    // sub-directories when the run included them.
    void ReplaceFiles(const std::string& dir);

    void showMembers();
    // False, with the reason shown, when a file of the user's own stands where the log goes.
    bool mayKeepLog(const std::string& path);
    // Puts the finished run's log at `path` for View Log, or, without one, takes an older log of
    // ours there away.
    void finishLog(const std::string& path, const UpdateLog* log);
    // True when `page` is as it was when this run rewrote it; otherwise `reason` says why not,
    // or stays empty for a copy this run did not make.
    bool mayPutInPlace(const std::string& page, std::string& reason) const;
    bool processFiles(const std::string& dir, const std::string& workDir);
    bool failRun(std::string text);
    void reportProblems(const std::string& heading, const std::vector<std::string>& problems);
    void replaceInFolder(const std::string& dir);

    UpdaterServices m_services;
    UpdaterMembers m_members;
    std::function<void()> m_showMembers;
    std::string m_storedLastDir;
    std::unique_ptr<Run> m_run;
    std::vector<std::string> m_replaceFailures;
    // Pages put in place without their owner or group, which this process may not give them.
    std::vector<std::string> m_replaceNotices;
    // Why the folder FillFileLists listed last could not be read; clear when it could.
    std::error_code m_listingFailure;
    // The pages this run rewrote, as they were when their copies were made.
    std::unordered_map<std::string, SourceStamp> m_copiesMade;
};

} // namespace expiryupdater
