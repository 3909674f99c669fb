/*
 * Drives the updater's dialog: settings come from and go back to the registry store, and m_members
 * holds the folder lists and status the view shows. OnUpdateFiles() builds a Run and recurses
 * through ProcessDirectory() and processFiles() to write rewritten copies into each folder's work
 * folder. It then commits the log or, on failure, discards every work folder the run filled.
 * m_copiesMade maps each copied page to its stamp from before reading, and OnReplace() puts a copy
 * over its page only while that stamp still matches. ProcessDirectory() moves CurrentDir through
 * the folders, so both passes reset it afterwards.
 */
#include "expiryupdater/logic/UpdaterSession.h"

#include "expiryupdater/logic/DirectoryListing.h"
#include "expiryupdater/logic/SourceStamp.h"
#include "expiryupdater/logic/UpdateLog.h"
#include "expiryupdater/logic/UpdaterSettings.h"
#include "expiryupdater/logic/WorkFolder.h"
#include "platform/profile/RegistryStore.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace expiryupdater {

namespace fs = std::filesystem;

namespace {

// Problems are listed in one message; a long list is cut short.
constexpr std::size_t kMaxListedProblems = 20;

std::string withSeparator(std::string dir)
{
    // "/a" becomes "/a/", "/a/" stays, and an empty string becomes "/".
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

bool isFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// The stored folder when it is still there, else the home folder, else the root.
std::string startFolder(const std::string& lastDir, const std::string& homeDir)
{
    if (isFolder(lastDir))
        return withSeparator(lastDir);
    if (isFolder(homeDir))
        return withSeparator(homeDir);
    return "/";
}

// "[name]" gives "name"; anything else gives nothing.
std::string bracketedName(const std::string& entry)
{
    // The size check rejects "[]", so an empty result always means no match; "[..]" gives "..".
    if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']')
        return {};
    return entry.substr(1, entry.size() - 2);
}

std::tm localTime(TimeValue value)
{
    const std::time_t time = static_cast<std::time_t>(value);
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

} // namespace

// Holds one update pass; it exists only while OnUpdateFiles() runs, and failRun() writes into it,
// so m_run must be set whenever ProcessDirectory() runs.
struct UpdaterSession::Run {
    explicit Run(MarkerEngine markerEngine)
        : engine(std::move(markerEngine))
    {
    }

    MarkerEngine engine;
    std::unique_ptr<UpdateLog> log;
    std::vector<std::string> workFolderDirs; // folders whose work folder this run filled
    std::vector<std::string> skipped;        // "path: reason" for files and folders left as they are
    bool skippedFolder = false;              // a folder is among them
    std::string failure;                     // why the run ended early
};

UpdaterSession::UpdaterSession(UpdaterServices services)
    : m_services(std::move(services))
{
    const UpdaterSettings settings = UpdaterSettings::load(m_services.registry);
    m_members.IncludeSub = settings.IncludeSub;
    m_members.DoLog = settings.DoLog;
    m_members.AutoRep = settings.AutoRep;
    m_members.NewDays = settings.NewDays;
    m_members.NewLines = settings.NewLines;
    m_members.CurrentDir = startFolder(settings.LastDir, m_services.homeDir);
    // The raw stored value is kept, not the chosen start folder, so when the stored folder is gone
    // the first FillFileLists() stores the folder actually shown.
    m_storedLastDir = settings.LastDir;
}

UpdaterSession::~UpdaterSession() = default;

void UpdaterSession::showMembers()
{
    if (m_showMembers)
        m_showMembers();
}

void UpdaterSession::OnInitDialog()
{
    FillFileLists();
    showMembers();
}

void UpdaterSession::FillFileLists()
{
    // LastDir is written only when the folder differs from the one last stored, so refreshing the
    // same folder costs no registry write.
    if (m_members.CurrentDir != m_storedLastDir) {
        m_services.registry.writeString(UpdaterSettings::kKey, "LastDir", m_members.CurrentDir);
        m_storedLastDir = m_members.CurrentDir;
    }
    FileLists lists = buildFileLists(m_members.CurrentDir);
    m_members.dirList = std::move(lists.dirList);
    m_members.fileList = std::move(lists.fileList);
    m_members.subDirList = std::move(lists.subDirList);
    // The listing failure is kept for ProcessDirectory(), which skips a folder that could not be
    // read; listsVersion grows on each call, even for the same folder.
    m_listingFailure = lists.failure;
    ++m_members.listsVersion;
}

void UpdaterSession::OnDblclkDirList(const std::string& entry)
{
    // An entry starting with "[-" goes to the root and "[..]" to the parent; "[.]" and unbracketed
    // entries leave the folder as it is, though the lists are still refilled.
    if (entry.starts_with("[-"))
        m_members.CurrentDir.assign(1, '/');
    else if (entry == "[..]")
        m_members.CurrentDir = parentFolder(m_members.CurrentDir);
    else if (entry != "[.]" && !bracketedName(entry).empty())
        m_members.CurrentDir += bracketedName(entry) + "/";
    FillFileLists();
    showMembers();
}

void UpdaterSession::OnDblclkSubDirList(const std::string& entry)
{
    const std::string name = bracketedName(entry);
    if (!name.empty())
        m_members.CurrentDir += name + "/";
    FillFileLists();
    showMembers();
}

void UpdaterSession::OnIncludeSub(bool checked)
{
    m_members.IncludeSub = checked ? 1 : 0;
    m_services.registry.writeInt(UpdaterSettings::kKey, "IncludeSub", m_members.IncludeSub);
}

OptionValues UpdaterSession::options() const
{
    return {m_members.DoLog, m_members.AutoRep, m_members.NewDays, m_members.NewLines};
}

void UpdaterSession::setOptions(const OptionValues& values)
{
    m_members.DoLog = values.DoLog;
    m_members.AutoRep = values.AutoRep;
    m_members.NewDays = values.NewDays;
    m_members.NewLines = values.NewLines;
    platform::RegistryStore& registry = m_services.registry;
    registry.writeInt(UpdaterSettings::kKey, "DoLog", values.DoLog);
    registry.writeInt(UpdaterSettings::kKey, "AutoRep", values.AutoRep);
    registry.writeInt(UpdaterSettings::kKey, "NewDays", values.NewDays);
    registry.writeInt(UpdaterSettings::kKey, "NewLines", values.NewLines);
}

void UpdaterSession::OnViewLog()
{
    m_services.launcher.openInTextEditor(m_members.LogFile);
}

bool UpdaterSession::mayKeepLog(const std::string& path)
{
    std::error_code error;
    // symlink_status() does not follow a link, so a dangling link of that name still counts as
    // present; an absent file or one of this program's logs may be replaced.
    if (!fs::exists(fs::symlink_status(path, error)) || UpdateLog::isOurs(path))
        return true;
    // A "Log.txt" of the user's own is left alone; with logging off it does not matter.
    if (!m_members.DoLog)
        return true;
    m_services.dialogs.error(kCaption,
                             "The folder " + m_members.CurrentDir + " already holds a file " + UpdateLog::kFileName
                                 + " that Zemba Plus did not write, so the log cannot be kept there.\n\n"
                                   "Rename that file, or turn the log off in the options, and try again.");
    return false;
}

void UpdaterSession::OnUpdateFiles()
{
    UpdaterMembers& m = m_members;
    const std::string question =
        "Update all HTML files in " + m.CurrentDir + (m.IncludeSub ? ", including sub-directories?" : " ?");
    m.Processed = 0;
    if (m_services.dialogs.ask(platform::MessageKind::Confirmation, kCaption, question, platform::Buttons::YesNo)
        != platform::Answer::Yes)
        return;

    m_services.cursor.setCursor(platform::CursorShape::Busy);
    const std::string logFile = m.CurrentDir + UpdateLog::kFileName;
    if (!mayKeepLog(logFile)) {
        m_services.cursor.setCursor(platform::CursorShape::Normal);
        return;
    }
    platform::DialogService& dialogs = m_services.dialogs;
    // The invalid-date handler captures the dialog service by reference, so a marker with an
    // unreadable date raises a warning while the run goes on.
    m_run = std::make_unique<Run>(
        MarkerEngine({m.NewDays, m.NewLines}, [&dialogs](const std::string& text) { dialogs.warn(kCaption, text); }));
    if (m.DoLog) {
        m_run->log =
            std::make_unique<UpdateLog>(UpdateLog::header(localTime(m_services.now()), m.CurrentDir, m.IncludeSub));
    }
    // Stamps of an earlier run that was never replaced are dropped, so Replace can only put in
    // place copies made by this run.
    m_copiesMade.clear();

    const std::string start = m.CurrentDir;
    const bool succeeded = ProcessDirectory(start);
    std::unique_ptr<Run> run = std::move(m_run);
    if (!succeeded) {
        // Nothing of the run stays: no copies waiting, and the log of an earlier run as it was.
        m_copiesMade.clear();
        // workFolderDirs also lists folders whose work folder already existed as this program's,
        // so discard() is called for those too.
        for (const std::string& dir : run->workFolderDirs)
            WorkFolder(dir).discard();
        m.CurrentDir = start;
        FillFileLists();
        showMembers();
        m_services.cursor.setCursor(platform::CursorShape::Normal);
        dialogs.error(kCaption, run->failure + "\n\nNo file has been changed.");
        return;
    }

    // With logging off the log pointer is null, and finishLog() then removes an older log of this
    // program at that path.
    finishLog(logFile, run->log.get());
    m.replaceEnabled = true;
    // ReplaceDir and ReplaceSub record this run's start and scope, so Replace works on the folders
    // this run filled even if the user browses elsewhere or changes the sub-folder box.
    m.ReplaceDir = start;
    m.ReplaceSub = m.IncludeSub ? 1 : 0;
    const std::string summary = "Processed " + std::to_string(m.Processed) + " files.";
    m.CurrentDir = start;
    FillFileLists();
    showMembers();
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    reportProblems(run->skippedFolder ? "These files and folders were left as they are:"
                                      : "These files were left as they are:",
                   run->skipped);
    dialogs.inform(kCaption, summary);
    // With automatic replace on, the copies are put in place right after the summary is shown.
    if (m.AutoRep)
        OnReplace();
}

void UpdaterSession::finishLog(const std::string& path, const UpdateLog* log)
{
    if (log && log->commit(path)) {
        m_members.LogFile = path;
        m_members.viewLogEnabled = true;
        return;
    }
    // Without a new log an older one there would pass for this run's.
    std::error_code error;
    // Only a file recognised as this program's log is removed; a user's own file of that name
    // stays.
    if (fs::exists(fs::symlink_status(path, error)) && UpdateLog::isOurs(path))
        fs::remove(path, error);
    // View Log goes on showing the log of an earlier run, as long as there is one.
    if (m_members.viewLogEnabled && !fs::exists(fs::symlink_status(m_members.LogFile, error)))
        m_members.viewLogEnabled = false;
}

bool UpdaterSession::failRun(std::string text)
{
    m_run->failure = std::move(text);
    m_members.StatusText.clear();
    m_members.progressPosition = 0;
    return false;
}

bool UpdaterSession::ProcessDirectory(const std::string& dir)
{
    m_members.CurrentDir = dir;
    FillFileLists();
    showMembers();
    // A folder that cannot be listed gets no work folder; its files and sub-folders stay as they are.
    if (m_listingFailure) {
        m_run->skipped.push_back(dir + ": the folder could not be read (" + m_listingFailure.message() + ")");
        m_run->skippedFolder = true;
        // A folder that could not be read ends only its own part of the run: the result is true,
        // and its sub-folders are not visited.
        return true;
    }

    const WorkFolder work(dir);
    std::string createFailure;
    // A missing work folder is made and one of this program's is reused; any other folder of that
    // name ends the whole run, since nothing may be written into it.
    switch (work.state()) {
    case WorkFolder::State::Missing:
        if (work.create(createFailure))
            m_run->workFolderDirs.push_back(dir);
        break;
    case WorkFolder::State::Ours:
        m_run->workFolderDirs.push_back(dir);
        break;
    case WorkFolder::State::Foreign:
        return failRun("The folder " + work.path()
                       + " was not made by Zemba Plus, so the rewritten files cannot be kept there. "
                         "Rename it and try again.");
    }
    FillFileLists();
    // A failed create ends the run only when the folder has files to copy; a folder without files
    // can go without a work folder.
    if (!createFailure.empty() && !m_members.fileList.empty())
        return failRun("The work folder " + work.path() + " could not be created: " + createFailure + ".");
    if (!processFiles(dir, work.path()))
        return false;

    if (!m_members.IncludeSub)
        return true;
    // Sub-folders are walked depth-first from a fresh listing, and the first failure below unwinds
    // the whole recursion.
    for (const DirectoryEntry& entry : listDirectory(dir)) {
        if (isSubDirectory(entry) && !ProcessDirectory(dir + entry.name + "/"))
            return false;
    }
    return true;
}

bool UpdaterSession::processFiles(const std::string& dir, const std::string& workDir)
{
    const std::vector<std::string> files = m_members.fileList;
    const std::string count = std::to_string(files.size());
    m_members.progressMax = static_cast<int>(files.size());
    TextSink* log = m_run->log ? m_run->log->sink() : nullptr;
    for (std::size_t i = 0; i < files.size(); ++i) {
        m_members.StatusText = "Processing file " + std::to_string(i + 1) + " of " + count + "...";
        // The bar shows files finished: position 0 while the first of three files is processed, 2
        // while the last is.
        m_members.progressPosition = static_cast<int>(i);
        showMembers();
        // Taken before the page is read, so an edit saved while it is read counts as a change.
        const std::optional<SourceStamp> stamp = SourceStamp::of(dir + files[i]);
        const FileOutcome outcome = m_run->engine.ProcessFile(dir, workDir, files[i], log, m_services.now());
        // A page whose stamp could not be taken is not entered, so its copy is never put in place;
        // insert_or_assign keeps the latest stamp for a path.
        if (outcome.status == FileStatus::Rewritten && stamp)
            m_copiesMade.insert_or_assign(dir + files[i], *stamp);
        // A file left as it is must not get a copy that an earlier run left in the work folder.
        if (outcome.status != FileStatus::Rewritten && outcome.status != FileStatus::TargetFailed)
            WorkFolder(dir).discardCopy(files[i]);
        switch (outcome.status) {
        case FileStatus::Rewritten:
        case FileStatus::Unchanged:
            ++m_members.Processed;
            break;
        case FileStatus::Unreadable:
            m_run->skipped.push_back(dir + files[i] + ": it could not be read (" + outcome.reason + ")");
            break;
        case FileStatus::NotText:
        case FileStatus::Unbalanced:
            m_run->skipped.push_back(dir + files[i] + ": " + outcome.reason);
            break;
        case FileStatus::TargetFailed:
            // A copy that cannot be written ends the whole run, and OnUpdateFiles() then discards
            // every work folder the run filled.
            return failRun("The rewritten copy of " + dir + files[i] + " could not be written: " + outcome.reason
                           + ".");
        }
    }
    m_members.StatusText.clear();
    m_members.progressPosition = 0;
    showMembers();
    return true;
}

void UpdaterSession::OnReplace()
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    m_replaceFailures.clear();
    m_replaceNotices.clear();
    ReplaceFiles(m_members.ReplaceDir);
    // Clearing the stamps means a second Replace without a new run puts nothing in place; the
    // button is turned off too.
    m_copiesMade.clear();
    m_members.CurrentDir = m_members.ReplaceDir;
    FillFileLists();
    m_members.replaceEnabled = false;
    showMembers();
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    if (m_replaceFailures.empty())
        m_services.dialogs.inform(kCaption, "Files replaced!");
    else
        reportProblems("These files could not be replaced and were left as they are:", m_replaceFailures);
    reportProblems("These files were replaced, but could not keep their owner or group:", m_replaceNotices);
}

void UpdaterSession::ReplaceFiles(const std::string& dir)
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    replaceInFolder(dir);
    // Recursion follows ReplaceSub, the scope of the last update run, not the box as it is now.
    if (!m_members.ReplaceSub)
        return;
    for (const DirectoryEntry& entry : listDirectory(dir)) {
        if (isSubDirectory(entry))
            ReplaceFiles(dir + entry.name + "/");
    }
}

void UpdaterSession::replaceInFolder(const std::string& dir)
{
    const WorkFolder work(dir);
    // A folder of that name that this program did not make is never touched.
    const bool ours = work.state() == WorkFolder::State::Ours;
    // A missing or foreign work folder yields no entries, so nothing in that folder is touched and
    // it is not removed.
    const std::vector<std::string> entries = ours ? work.copies() : std::vector<std::string>{};
    const std::string count = std::to_string(entries.size());
    m_members.progressMax = static_cast<int>(entries.size());
    for (std::size_t k = 1; k <= entries.size(); ++k) {
        m_members.StatusText = "Replacing file " + std::to_string(k) + " of " + count + "...";
        m_members.progressPosition = static_cast<int>(k);
        showMembers();
        const std::string& name = entries[k - 1];
        if (name == "." || name == "..")
            continue;
        std::string reason;
        PlaceResult placed;
        // mayPutInPlace() leaves reason empty for a copy this run did not make, so no failure is
        // listed for it.
        if (mayPutInPlace(dir + name, reason))
            placed = putInPlace(work.path() + name, dir + name);
        else
            placed.reason = reason;
        if (!placed.placed) {
            if (!placed.reason.empty())
                m_replaceFailures.push_back(dir + name + ": " + placed.reason);
            // A copy that was not placed is discarded rather than kept for a later Replace.
            work.discardCopy(name);
        } else if (!placed.notice.empty()) {
            m_replaceNotices.push_back(dir + name + ": " + placed.notice);
        }
    }
    if (ours)
        work.removeIfEmpty();
    m_members.StatusText.clear();
    m_members.progressPosition = 0;
    showMembers();
}

bool UpdaterSession::mayPutInPlace(const std::string& page, std::string& reason) const
{
    // A copy this run did not make (one left over from an earlier session) is only dropped:
    // nobody can tell what became of its page since.
    const auto made = m_copiesMade.find(page);
    if (made == m_copiesMade.end())
        return false;
    // Compared with the stamp from before the copy: a page saved again after its copy was made
    // differs in size, modification time or inode, so reason is set and the page keeps the user's
    // edit.
    const std::optional<SourceStamp> now = SourceStamp::of(page);
    if (!now)
        reason = "it was removed after it was rewritten";
    else if (*now != made->second)
        reason = "it was changed after it was rewritten, so your changes are kept";
    return reason.empty();
}

void UpdaterSession::reportProblems(const std::string& heading, const std::vector<std::string>& problems)
{
    if (problems.empty())
        return;
    std::string text = heading + "\n\n";
    // With 25 problems, 20 are listed and the text ends with "... and 5 more."
    for (std::size_t i = 0; i < problems.size() && i < kMaxListedProblems; ++i)
        text += problems[i] + "\n";
    if (problems.size() > kMaxListedProblems)
        text += "... and " + std::to_string(problems.size() - kMaxListedProblems) + " more.\n";
    m_services.dialogs.warn(kCaption, text);
}

} // namespace expiryupdater
