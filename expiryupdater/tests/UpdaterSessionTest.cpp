/*
 * Tests the updater's session logic without widgets: Harness builds the recording services over a
 * temporary tree, start() creates the session with a fixed clock and calls OnInitDialog, and each
 * test then drives OnUpdateFiles, OnReplace or the folder handlers and checks messages, statuses,
 * the log and the files on disk. A pass leaves rewritten copies in a work folder beside the pages,
 * and only OnReplace puts them in place, which is why tests check both the originals and the work
 * folder. Settings reach the session through the registry, written before start() so that init
 * reads them. Ownership and permission cases need root and switch to another user.
 */
#include "expiryupdater/logic/UpdaterSession.h"

#include "ActingUser.h"
#include "TempTree.h"
#include "expiryupdater/logic/UpdaterSettings.h"
#include "expiryupdater/logic/WorkFolder.h"
#include "platform/profile/RegistryStore.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace expiryupdater {
namespace {

using platform::Answer;
using testing::ActingUser;
using testing::TempTree;

// The settings key that every registry read and write in these tests goes through.
const char* const kKey = UpdaterSettings::kKey;
// The work folder's name with a trailing slash, for paths such as "site/" + kWork + "a.htm".
const std::string kWork = std::string(WorkFolder::kName) + "/";

// A session over a temporary tree; "site/" is the folder it starts in.
class Harness {
public:
    // The optional callback edits the registry after LastDir is written, so it can also override
    // or delete that value.
    explicit Harness(std::function<void(platform::RegistryStore&)> settings = {})
        : registry(config.root() + "registry.ini")
    {
        // The log's header shows the local time; pin the zone so the text is known.
        setenv("TZ", "UTC", 1);
        // setenv alone does not change what the C time functions use; tzset rereads TZ.
        tzset();
        tree.makeFolder("site");
        site = tree.root() + "site/";
        // The session starts in the folder stored as LastDir, which here is site/.
        registry.writeString(kKey, "LastDir", site);
        if (settings)
            settings(registry);
    }

    // The clock always returns 10:05, which the log header shows as 10:05 AM under the pinned UTC
    // zone.
    UpdaterSession& start()
    {
        session = std::make_unique<UpdaterSession>(UpdaterServices{
            dialogs, cursor, launcher, registry, [] { return makeLocalTime(1996, 12, 24, 10, 5); }, config.root()});
        // Each refresh with a nonempty status is recorded together with the progress position and
        // maximum, for example "Processing file 2 of 2... @1/2".
        session->setShowMembers([this] {
            const std::string& status = session->members().StatusText;
            if (!status.empty())
                statuses.push_back(status + " @" + std::to_string(session->members().progressPosition) + "/"
                                   + std::to_string(session->members().progressMax));
        });
        // OnInitDialog loads the settings and fills the lists, so members() is only meaningful
        // after it.
        session->OnInitDialog();
        return *session;
    }

    TempTree tree;
    TempTree config;
    std::string site;
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    platform::RecordingLauncher launcher;
    platform::RegistryStore registry;
    std::unique_ptr<UpdaterSession> session;
    // Filled by the recorder set in start(); a test that sets its own recorder leaves it empty.
    std::vector<std::string> statuses;
};

using Texts = std::vector<std::string>;

// Users and groups that no account on a test machine has.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12345;
// The tree is handed to these ids when a test stops acting as root.
constexpr uid_t kActingUser = 12346;
constexpr gid_t kActingGroup = 12346;

// Fails the test when stat fails but still returns the zero-filled struct.
struct stat statusOf(const std::string& path)
{
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// The single scripted Yes answers the confirmation; the summary and the replacement message that
// follow go unscripted.
void runAndReplace(Harness& h)
{
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    session.OnReplace();
}

// Only lowercase .htm and .html names are listed and dot folders are skipped, so INDEX.HTM,
// notes.txt and .hidden/x.htm carry markers yet are never changed.
TEST(UpdaterSession, GoAndReplaceRewriteTheTreeAndLogEveryChange)
{
    Harness h;
    const std::string index = "<html>\r\n<!--ZEMBA 12/25/96 -->\r\nsale\r\n<!--ENDZ -->\r\n</html>\r\n";
    h.tree.write("site/index.html", index);
    h.tree.write("site/plain.htm", "a\nb\n");
    h.tree.write("site/INDEX.HTM", "<!--ZNEW 1/1/96\nx\n");
    h.tree.write("site/notes.txt", "<!--ZNEW 1/1/96\nx\n");
    h.tree.write("site/sub/news.htm", "<!--ZNEW 1/1/96 -->\r\n<img src=new.gif>\r\nNews\r\n");
    h.tree.write("site/znew/old.htm", "<!--ZON 1/1/96\r\nnow\r\nZON-->\r\n");
    h.tree.write("site/znew/keep.txt", "mine");
    h.tree.write("site/.hidden/x.htm", "<!--ZNEW 1/1/96\nx\n");
    UpdaterSession& session = h.start();
    EXPECT_EQ(session.members().fileList, (Texts{"index.html", "plain.htm"}));
    EXPECT_EQ(session.members().subDirList, (Texts{"[sub]", "[znew]"}));

    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();

    // Processed 4 counts index.html and plain.htm in site/, news.htm in sub/ and old.htm in znew/.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?", "Processed 4 files."}));
    EXPECT_EQ(h.dialogs.records()[0].message.kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(h.dialogs.records()[0].message.caption, "Zemba Plus");
    // Processing statuses give the position before each file, so the first of two reads @0/2; each
    // folder starts its own count.
    EXPECT_EQ(h.statuses,
              (Texts{"Processing file 1 of 2... @0/2", "Processing file 2 of 2... @1/2",
                     "Processing file 1 of 1... @0/1", "Processing file 1 of 1... @0/1"}));
    EXPECT_EQ(h.tree.read("site/Log.txt"),
              "Zemba Plus log file for December 24, 1996 10:05 AM\r\n" + h.site
                  + "\r\n"
                    "Including sub-directories.\r\n"
                    "\r\n"
                  + h.site
                  + "index.html\r\n"
                    "<!--ZEMBA 12/25/96 -->\r\n"
                    "sale\r\n"
                    "<!--ENDZ -->\r\n"
                    "\r\n"
                  + h.site
                  + "sub/news.htm\r\n"
                    "<!--ZNEW 1/1/96 -->\r\n"
                    "<img src=new.gif>\r\n"
                    "\r\n"
                  + h.site
                  + "znew/old.htm\r\n"
                    "<!--ZON 1/1/96\r\n"
                    "now\r\n"
                    "ZON-->\r\n");
    // The copies wait in the work folders; the user's files are as they were.
    EXPECT_EQ(h.tree.read("site/" + kWork + "index.html"), "<html>\r\n</html>\r\n");
    // Going through the pass alone changes no page; only the copy in the work folder is rewritten.
    EXPECT_EQ(h.tree.read("site/index.html"), index);
    EXPECT_TRUE(session.members().replaceEnabled);
    EXPECT_TRUE(session.members().viewLogEnabled);
    EXPECT_EQ(session.members().CurrentDir, h.site);
    EXPECT_EQ(h.cursor.cursor(), platform::CursorShape::Normal);

    h.statuses.clear();
    h.dialogs.clearRecords();
    session.OnReplace();

    // Each folder counts its waiting copies plus two steps, so one copy in each of the three
    // folders gives "of 3" three times; with no copies the count is "of 2", as a later test shows.
    EXPECT_EQ(h.dialogs.messageTexts(), Texts{"Files replaced!"});
    // plain.htm has no marker, so no copy of it waits.
    EXPECT_EQ(
        h.statuses,
        (Texts{"Replacing file 1 of 3... @1/3", "Replacing file 2 of 3... @2/3", "Replacing file 3 of 3... @3/3",
               "Replacing file 1 of 3... @1/3", "Replacing file 2 of 3... @2/3", "Replacing file 3 of 3... @3/3",
               "Replacing file 1 of 3... @1/3", "Replacing file 2 of 3... @2/3", "Replacing file 3 of 3... @3/3"}));
    // The rewritten copy replaces the page; plain.htm, which had no copy, is left as it was.
    EXPECT_EQ(h.tree.read("site/index.html"), "<html>\r\n</html>\r\n");
    EXPECT_EQ(h.tree.read("site/plain.htm"), "a\nb\n");
    EXPECT_EQ(h.tree.read("site/sub/news.htm"), "News\r\n");
    EXPECT_EQ(h.tree.read("site/znew/old.htm"), "now\r\n");
    EXPECT_EQ(h.tree.read("site/znew/keep.txt"), "mine");
    EXPECT_EQ(h.tree.read("site/INDEX.HTM"), "<!--ZNEW 1/1/96\nx\n");
    EXPECT_EQ(h.tree.read("site/notes.txt"), "<!--ZNEW 1/1/96\nx\n");
    EXPECT_EQ(h.tree.read("site/.hidden/x.htm"), "<!--ZNEW 1/1/96\nx\n");
    // Every work folder is gone after replacing, and Log.txt is the only file added.
    EXPECT_EQ(h.tree.listing(),
              (Texts{"site/", "site/.hidden/", "site/.hidden/x.htm", "site/INDEX.HTM", "site/Log.txt",
                     "site/index.html", "site/notes.txt", "site/plain.htm", "site/sub/", "site/sub/news.htm",
                     "site/znew/", "site/znew/keep.txt", "site/znew/old.htm"}));
    EXPECT_FALSE(session.members().replaceEnabled);
    EXPECT_TRUE(session.members().viewLogEnabled);

    // View log opens the log file from site/ in an editor.
    session.OnViewLog();
    ASSERT_EQ(h.launcher.starts().size(), 1u);
    EXPECT_EQ(h.launcher.starts()[0].what, "editor");
    EXPECT_EQ(h.launcher.starts()[0].arguments, Texts{h.site + "Log.txt"});
}

// With IncludeSub 0 the question ends in " ?" instead of naming sub-directories; answering No
// makes neither a log nor a work folder and keeps Replace disabled.
TEST(UpdaterSession, DecliningTheQuestionChangesNothing)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "IncludeSub", 0); });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\n");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::No);
    session.OnUpdateFiles();
    EXPECT_EQ(h.dialogs.messageTexts(), Texts{"Update all HTML files in " + h.site + " ?"});
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/a.htm"}));
    EXPECT_EQ(session.members().Processed, 0);
    EXPECT_FALSE(session.members().replaceEnabled);
}

TEST(UpdaterSession, AutomaticReplacementFollowsTheSummary)
{
    Harness h([](platform::RegistryStore& r) {
        r.writeInt(kKey, "AutoRep", 1);
        r.writeInt(kKey, "DoLog", 0);
        r.writeInt(kKey, "IncludeSub", 0);
    });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\ny\n");
    h.tree.write("site/empty/b.htm", "b");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    // With AutoRep on, the replacement follows the summary at once, with no OnReplace call.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + " ?", "Processed 1 files.", "Files replaced!"}));
    // empty/ is not visited because IncludeSub is 0, and DoLog 0 leaves no Log.txt.
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/a.htm", "site/empty/", "site/empty/b.htm"}));
    // The ZNEW marker and the one following line go, leaving only "y".
    EXPECT_EQ(h.tree.read("site/a.htm"), "y\n");
    EXPECT_FALSE(session.members().viewLogEnabled);
}

TEST(UpdaterSession, FolderWithoutHtmlFilesStillGetsAWorkFolder)
{
    Harness h;
    h.tree.write("site/readme.txt", "text");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    EXPECT_EQ(h.dialogs.lastMessage().text, "Processed 0 files.");
    // The work folder is made even with nothing to copy into it.
    EXPECT_TRUE(h.tree.exists("site/" + kWork));
    session.OnReplace();
    // With no copies, the folder still goes through the two steps.
    EXPECT_EQ(h.statuses, (Texts{"Replacing file 1 of 2... @1/2", "Replacing file 2 of 2... @2/2"}));
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/Log.txt", "site/readme.txt"}));
}

TEST(UpdaterSession, WorkFolderOfTheUserIsNeverAdopted)
{
    Harness h;
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\n");
    // Without the tag file this work folder counts as the user's, so the pass refuses to use it.
    h.tree.write("site/" + kWork + "a.htm", "the user's own");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    EXPECT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_EQ(h.dialogs.lastMessage().text,
              "The folder " + h.site + kWork
                  + " was not made by Zemba Plus, so the rewritten files cannot be "
                    "kept there. Rename it and try again.\n\nNo file has been changed.");
    EXPECT_EQ(h.tree.read("site/" + kWork + "a.htm"), "the user's own");
    EXPECT_EQ(h.tree.read("site/a.htm"), "<!--ZNEW 1/1/96\nx\n");
    EXPECT_FALSE(session.members().replaceEnabled);
    // Nor is it emptied by a replacement.
    session.OnReplace();
    // A replacement after the refused pass does not empty that folder either.
    EXPECT_EQ(h.tree.read("site/" + kWork + "a.htm"), "the user's own");
}

TEST(UpdaterSession, UsersOwnLogFileIsKept)
{
    {
        // With logging off, a Log.txt without the program's header line is left alone rather than
        // removed.
        Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
        h.tree.write("site/Log.txt", "my own notes");
        h.dialogs.answerMessage(Answer::Yes);
        h.start().OnUpdateFiles();
        EXPECT_EQ(h.tree.read("site/Log.txt"), "my own notes");
        EXPECT_EQ(h.dialogs.lastMessage().text, "Processed 0 files.");
    }
    {
        Harness h;
        // With logging on, the same file stops the pass before any copy or log is written.
        h.tree.write("site/Log.txt", "my own notes");
        h.tree.write("site/a.htm", "a");
        h.dialogs.answerMessage(Answer::Yes);
        UpdaterSession& session = h.start();
        session.OnUpdateFiles();
        EXPECT_EQ(h.tree.read("site/Log.txt"), "my own notes");
        EXPECT_EQ(
            h.dialogs.lastMessage().text,
            "The folder " + h.site
                + " already holds a file Log.txt that Zemba Plus did not write, so the log "
                  "cannot be kept there.\n\nRename that file, or turn the log off in the options, and try again.");
        EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/Log.txt", "site/a.htm"}));
        EXPECT_FALSE(session.members().replaceEnabled);
    }
}

// A Log.txt that starts with the program's header line is taken as the program's own and is
// removed when logging is off.
TEST(UpdaterSession, OwnOldLogIsRemovedWhenLoggingIsOff)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/Log.txt", "Zemba Plus log file for May 01, 1996 09:00 AM\r\n");
    h.dialogs.answerMessage(Answer::Yes);
    h.start().OnUpdateFiles();
    EXPECT_FALSE(h.tree.exists("site/Log.txt"));
}

TEST(UpdaterSession, ReadOnlyFileStaysAsItWasAndIsReported)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/a.htm", "a\n");
    h.tree.write("site/locked.htm", "<!--ZNEW 1/1/96\nx\n");
    // Only the owner may read the page; the pass accepts it, but replacing it fails and is
    // reported as a warning by OnReplace.
    std::filesystem::permissions(h.site + "locked.htm", std::filesystem::perms::owner_read);
    h.tree.write("site/z.htm", "z\n");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    session.OnReplace();
    EXPECT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(h.dialogs.lastMessage().text,
              "These files could not be replaced and were left as they are:\n\n" + h.site
                  + "locked.htm: the file is read-only\n");
    EXPECT_EQ(h.tree.read("site/locked.htm"), "<!--ZNEW 1/1/96\nx\n");
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\n");
    EXPECT_EQ(h.tree.read("site/z.htm"), "z\n");
    // Neither a copy nor a work folder is left behind, even for the page that failed.
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/a.htm", "site/locked.htm", "site/z.htm"}));
}

TEST(UpdaterSession, ReplacedFilesKeepTheirPermissions)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    namespace fs = std::filesystem;
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\na\n");
    const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(h.site + "a.htm", perms);
    h.dialogs.answerMessage(Answer::Yes);
    UpdaterSession& session = h.start();
    session.OnUpdateFiles();
    session.OnReplace();
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\n");
    // The replaced page has the same permission bits it had before.
    EXPECT_EQ(fs::status(h.site + "a.htm").permissions(), perms);
}

TEST(UpdaterSession, BadFilesAreReportedAndThePassGoesOn)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    // Month 13 is an invalid date: the file gets a message of its own, is kept unchanged and still
    // counts as processed.
    h.tree.write("site/a.htm", "<!--ZEMBA 13/1/96\r\nkept\r\n");
    // The length of 25 keeps the two NUL bytes that make the file count as binary.
    h.tree.write("site/b.htm", std::string("GIF89a\0\0<!--ZNEW 1/1/96\n", 25));
    h.tree.write("site/c.htm", "gone before it is read");
    h.tree.write("site/d.htm", "<!--ZNEW 1/1/96\nx\nd\n");
    UpdaterSession& session = h.start();
    // The file disappears between the listing and its turn.
    session.setShowMembers([&] {
        if (session.members().StatusText == "Processing file 3 of 4...")
            std::filesystem::remove(h.site + "c.htm");
    });
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    // Of four files, b.htm and c.htm are listed as left, so the summary counts 2. The invalid-date
    // message shows the marker line without its CR.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?",
                     "Invalid date in a.htm:\n\n<!--ZEMBA 13/1/96\n",
                     "These files were left as they are:\n\n" + h.site
                         + "b.htm: it holds NUL bytes, so it is not a text file\n" + h.site
                         + "c.htm: it could not be read (No such file or directory)\n",
                     "Processed 2 files."}));
    session.OnReplace();
    EXPECT_EQ(h.tree.read("site/a.htm"), "<!--ZEMBA 13/1/96\r\nkept\r\n");
    EXPECT_EQ(h.tree.read("site/b.htm"), std::string("GIF89a\0\0<!--ZNEW 1/1/96\n", 25));
    EXPECT_EQ(h.tree.read("site/d.htm"), "d\n");
}

TEST(UpdaterSession, SkippedFileIsNotReplacedByAnOlderCopy)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    const std::string binary("GIF89a\0\0", 8);
    h.tree.write("site/b.htm", binary);
    h.tree.write("site/c.htm", "gone before it is read");
    // An earlier run left its copies waiting in the work folder.
    h.tree.write("site/" + kWork + WorkFolder::kTagName, "left by an earlier run");
    h.tree.write("site/" + kWork + "b.htm", "older copy of b");
    h.tree.write("site/" + kWork + "c.htm", "older copy of c");
    UpdaterSession& session = h.start();
    session.setShowMembers([&] {
        if (session.members().StatusText == "Processing file 2 of 2...")
            std::filesystem::remove(h.site + "c.htm");
    });
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    session.OnReplace();
    // b.htm was skipped as binary, so the older copy waiting for it must not overwrite it.
    EXPECT_EQ(h.tree.read("site/b.htm"), binary);
    // c.htm vanished during the pass and is not brought back from its older copy.
    EXPECT_FALSE(h.tree.exists("site/c.htm"));
    // The old copies go away with the work folder.
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/b.htm"}));
}

TEST(UpdaterSession, RemovalWithoutAnEndLeavesTheFileAndTheLogAlone)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "IncludeSub", 0); });
    const std::string open = "<p>a</p>\r\n<!--ZEMBA 1/1/96 -->\r\n<p>sale</p>\r\n</body></html>\r\n";
    h.tree.write("site/a.htm", open);
    h.tree.write("site/b.htm", "<!--ZNEW 1/1/96\r\nnew\r\nb\r\n");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + " ?",
                     "These files were left as they are:\n\n" + h.site
                         + "a.htm: the section removed from line 2 on has no <!--ENDZ line\n",
                     "Processed 1 files."}));
    // With IncludeSub 0 the header has no "Including sub-directories." line, only the blank line;
    // a.htm is not logged.
    EXPECT_EQ(h.tree.read("site/Log.txt"),
              "Zemba Plus log file for December 24, 1996 10:05 AM\r\n" + h.site
                  + "\r\n"
                    "\r\n"
                  + h.site
                  + "b.htm\r\n"
                    "<!--ZNEW 1/1/96\r\n"
                    "new\r\n");
    session.OnReplace();
    EXPECT_EQ(h.tree.read("site/a.htm"), open);
    EXPECT_EQ(h.tree.read("site/b.htm"), "b\r\n");
}

TEST(UpdaterSession, FailedCopyEndsTheRunAndCleansUp)
{
    Harness h;
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\n");
    h.tree.write("site/sub/b.htm", "b\n");
    h.tree.write("site/sub/" + kWork + WorkFolder::kTagName, "left by an earlier run");
    // Something in the way of the copy makes writing it fail.
    h.tree.makeFolder("site/sub/" + kWork + "b.htm");
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    EXPECT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_EQ(h.dialogs.lastMessage().text,
              "The rewritten copy of " + h.site
                  + "sub/b.htm could not be written: Is a directory.\n\nNo file has been changed.");
    // The work folder made in site/ before sub/ failed is removed as well.
    EXPECT_FALSE(h.tree.exists("site/" + kWork));
    EXPECT_EQ(h.tree.read("site/a.htm"), "<!--ZNEW 1/1/96\nx\n");
    EXPECT_EQ(h.tree.read("site/sub/b.htm"), "b\n");
    EXPECT_FALSE(session.members().replaceEnabled);
    // The current folder is back where the pass began.
    EXPECT_EQ(session.members().CurrentDir, h.site);
}

TEST(UpdaterSession, PagesEditedBetweenGoAndReplaceKeepTheEdits)
{
    namespace fs = std::filesystem;
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    const std::string marked = "<!--ZNEW 1/1/96\nx\nkept\n";
    for (const char* name : {"site/a.htm", "site/b.htm", "site/c.htm", "site/d.htm"})
        h.tree.write(name, marked);
    UpdaterSession& session = h.start();
    h.dialogs.answerMessage(Answer::Yes);
    session.OnUpdateFiles();
    // Saved again with more text; saved with the same length; deleted; left alone.
    h.tree.write("site/a.htm", marked + "more\n");
    h.tree.write("site/b.htm", "<!--ZNEW 1/1/96\ny\nkept\n");
    // b.htm keeps its length, so only its modification time, moved 2 seconds ahead, shows the
    // edit.
    fs::last_write_time(h.site + "b.htm", fs::last_write_time(h.site + "b.htm") + std::chrono::seconds(2));
    fs::remove(h.site + "c.htm");
    session.OnReplace();
    // Pages edited or deleted after the pass are skipped and listed in a warning instead of being
    // overwritten.
    EXPECT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(h.dialogs.lastMessage().text,
              "These files could not be replaced and were left as they are:\n\n" + h.site
                  + "a.htm: it was changed after it was rewritten, so your changes are kept\n" + h.site
                  + "b.htm: it was changed after it was rewritten, so your changes are kept\n" + h.site
                  + "c.htm: it was removed after it was rewritten\n");
    EXPECT_EQ(h.tree.read("site/a.htm"), marked + "more\n");
    EXPECT_EQ(h.tree.read("site/b.htm"), "<!--ZNEW 1/1/96\ny\nkept\n");
    // d.htm, left alone after the pass, is the only page replaced.
    EXPECT_EQ(h.tree.read("site/d.htm"), "kept\n");
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/a.htm", "site/b.htm", "site/d.htm"}));
}

TEST(UpdaterSession, CopyLeftByAnEarlierSessionIsNeverPutInPlace)
{
    Harness h([](platform::RegistryStore& r) {
        r.writeInt(kKey, "DoLog", 0);
        r.writeInt(kKey, "AutoRep", 1);
    });
    h.tree.write("site/a.htm", "a\n");
    h.tree.write("site/" + kWork + WorkFolder::kTagName, "left by an earlier run");
    h.tree.write("site/" + kWork + "gone.htm", "copy of a page deleted since");
    // A copy named like a page that this run does not list must not be put over that page.
    h.tree.write("site/" + kWork + "B.HTM", "copy of a page this run does not list");
    h.tree.write("site/B.HTM", "the user's page");
    h.dialogs.answerMessage(Answer::Yes);
    h.start().OnUpdateFiles();
    EXPECT_EQ(h.dialogs.lastMessage().text, "Files replaced!");
    EXPECT_EQ(h.tree.read("site/B.HTM"), "the user's page");
    // The stale work folder and all its copies are removed.
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/B.HTM", "site/a.htm"}));
}

TEST(UpdaterSession, RunThatDoesNotFinishWritesNoLog)
{
    const std::string earlierLog = "Zemba Plus log file for May 01, 1996 09:00 AM\r\n/site/\r\n";
    struct Case {
        const char* name;
        std::function<void(TempTree&)> obstacle;
    };
    // Two ways to stop a pass in sub/ after site/ is done: a work folder without the tag file, or
    // a tagged one whose copy is blocked by a folder of the same name.
    const Case cases[] = {
        {"refused: a work folder the program did not make",
         [](TempTree& tree) { tree.write("site/sub/" + kWork + "b.htm", "the user's own"); }},
        {"failed: a copy that cannot be written",
         [](TempTree& tree) {
             tree.write("site/sub/" + kWork + WorkFolder::kTagName, "left by an earlier run");
             tree.makeFolder("site/sub/" + kWork + "b.htm");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\n");
        h.tree.write("site/sub/b.htm", "b\n");
        h.tree.write("site/Log.txt", earlierLog);
        c.obstacle(h.tree);
        UpdaterSession& session = h.start();
        h.dialogs.answerMessage(Answer::Yes);
        session.OnUpdateFiles();
        ASSERT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Error);
        EXPECT_TRUE(h.dialogs.lastMessage().text.ends_with("\n\nNo file has been changed."));
        // The earlier log stays as it was; the unfinished run leaves no partial log in its place.
        EXPECT_EQ(h.tree.read("site/Log.txt"), earlierLog);
        EXPECT_EQ(h.tree.read("site/a.htm"), "<!--ZNEW 1/1/96\nx\n");
        EXPECT_FALSE(h.tree.exists("site/" + kWork));
        EXPECT_FALSE(session.members().viewLogEnabled);
    }
}

TEST(UpdaterSession, PageWithoutAChangeIsLeftAloneAndAChangedOneKeepsItsLineEnds)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    struct Page {
        const char* name;
        std::string before;
        std::string after; // empty: the page is not to be touched
    };
    // In mixed.htm the kept lines keep their own endings, lone CR included, whatever endings the
    // removed lines had.
    const Page pages[] = {
        {"plain-lf.htm", "<p>a</p>\n<p>b</p>\n", ""},
        {"plain-crlf.htm", "<p>a</p>\r\n<p>b</p>", ""},
        {"not-due.htm", "<!--ZEMBA 12/31/99 -->\n<p>soon</p>\n<!--ENDZ -->\n", ""},
        {"lf.htm", "<p>a</p>\n<!--ZNEW 1/1/96 -->\n<img src=new.gif>\n<p>b</p>\n", "<p>a</p>\n<p>b</p>\n"},
        {"crlf.htm", "<p>a</p>\r\n<!--ZEMBA 1/1/96 -->\r\n<p>sale</p>\r\n<!--ENDZ -->\r\n<p>b</p>\r\n",
         "<p>a</p>\r\n<p>b</p>\r\n"},
        {"mixed.htm", "<p>a\rb</p>\r\n<!--ZON 1/1/96\n<p>now</p>\r\nZON-->\n<p>c</p>",
         "<p>a\rb</p>\r\n<p>now</p>\r\n<p>c</p>"},
    };
    std::vector<struct stat> before;
    for (const Page& page : pages) {
        h.tree.write(std::string("site/") + page.name, page.before);
        const std::string path = h.site + page.name;
        // Fixed times with a nonzero nanosecond part make any rewrite show in st_mtim.
        const struct timespec times[2] = {{800000000, 0}, {800000000, 123456789}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        before.push_back(statusOf(path));
    }
    runAndReplace(h);
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?", "Processed 6 files.",
                     "Files replaced!"}));
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        const Page& page = pages[i];
        SCOPED_TRACE(page.name);
        const bool untouched = page.after.empty();
        EXPECT_EQ(h.tree.read(std::string("site/") + page.name), untouched ? page.before : page.after);
        const struct stat after = statusOf(h.site + page.name);
        // A page counts as untouched only when both its inode and its modification time are
        // unchanged.
        EXPECT_EQ(after.st_ino == before[i].st_ino && after.st_mtim.tv_sec == before[i].st_mtim.tv_sec
                      && after.st_mtim.tv_nsec == before[i].st_mtim.tv_nsec,
                  untouched);
    }
    // No work folder remains after the replacement.
    EXPECT_FALSE(h.tree.exists("site/" + kWork));
}

TEST(UpdaterSession, ReplacedPageKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a page that belongs to another user";
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\na\n");
    ASSERT_EQ(::chown((h.site + "a.htm").c_str(), kOtherUser, kOtherGroup), 0);
    // Mode 0640 is checked after the replacement together with the owner and group.
    ASSERT_EQ(::chmod((h.site + "a.htm").c_str(), 0640), 0);
    const ino_t inode = statusOf(h.site + "a.htm").st_ino;
    runAndReplace(h);
    EXPECT_EQ(h.dialogs.lastMessage().text, "Files replaced!");
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\n");
    const struct stat after = statusOf(h.site + "a.htm");
    EXPECT_NE(after.st_ino, inode); // renamed into place
    EXPECT_EQ(after.st_uid, kOtherUser);
    EXPECT_EQ(after.st_gid, kOtherGroup);
    // Only the permission bits are compared, not the file type bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST(UpdaterSession, OwnerThatMayNotBeGivenBackIsNamed)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\na\n");
    h.tree.write("site/b.htm", "<!--ZNEW 1/1/96\nx\nb\n");
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a page that belongs to another user";
    // The trees are handed to the acting user so the session can still write them after the
    // switch.
    h.tree.giveTo(kActingUser, kActingGroup);
    h.config.giveTo(kActingUser, kActingGroup);
    ASSERT_EQ(::chown((h.site + "a.htm").c_str(), kOtherUser, kOtherGroup), 0);
    // From here on the run is made as kActingUser, which may not give a file to kOtherUser.
    const ActingUser user(kActingUser, kActingGroup);
    if (!user.active())
        GTEST_SKIP() << "this root may not act as another user";
    runAndReplace(h);
    // a.htm is still replaced, and a final warning names the ids it got and the ones it lost;
    // b.htm already belonged to the acting user and is not named.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?", "Processed 2 files.",
                     "Files replaced!",
                     "These files were replaced, but could not keep their owner or group:\n\n" + h.site
                         + "a.htm: it now has owner 12346 and group 12346 instead of owner 12345 and group 12345, "
                           "which Zemba Plus may not give it (Operation not permitted)\n"}));
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\n");
    EXPECT_EQ(h.tree.read("site/b.htm"), "b\n");
}

TEST(UpdaterSession, PageWithASecondHardLinkIsWrittenThroughItsOwnFile)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\r\nx\r\na\r\n");
    h.tree.makeFolder("elsewhere");
    // A second name for the same file, outside the tree the session walks.
    ASSERT_EQ(::link((h.site + "a.htm").c_str(), (h.tree.root() + "elsewhere/a.htm").c_str()), 0);
    ASSERT_EQ(::chmod((h.site + "a.htm").c_str(), 0604), 0);
    const struct stat before = statusOf(h.site + "a.htm");
    runAndReplace(h);
    EXPECT_EQ(h.dialogs.lastMessage().text, "Files replaced!");
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\r\n");
    EXPECT_EQ(h.tree.read("elsewhere/a.htm"), "a\r\n");
    const struct stat after = statusOf(h.site + "a.htm");
    // The inode is the same, so the new text was written into the existing file and both names see
    // it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, 0604u);
    EXPECT_EQ(statusOf(h.tree.root() + "elsewhere/a.htm").st_ino, before.st_ino);
    // Neither the copy nor the saved old text is left behind.
    EXPECT_EQ(h.tree.listing(), (Texts{"elsewhere/", "elsewhere/a.htm", "site/", "site/a.htm"}));
}

TEST(UpdaterSession, UnreadableFolderIsNamedAmongWhatWasLeft)
{
    Harness h([](platform::RegistryStore& r) { r.writeInt(kKey, "DoLog", 0); });
    h.tree.write("site/a.htm", "<!--ZNEW 1/1/96\nx\na\n");
    const std::string locked = "<!--ZNEW 1/1/96\nx\nb\n";
    h.tree.write("site/locked/b.htm", locked);
    // Root reads every folder; the run is made as an ordinary user instead.
    std::unique_ptr<ActingUser> user;
    if (::geteuid() == 0) {
        h.tree.giveTo(kActingUser, kActingGroup);
        h.config.giveTo(kActingUser, kActingGroup);
        user = std::make_unique<ActingUser>(kActingUser, kActingGroup);
        if (!user->active())
            GTEST_SKIP() << "this root may not act as another user";
    }
    // Mode 0 makes the folder unreadable to an ordinary user.
    ASSERT_EQ(::chmod((h.site + "locked").c_str(), 0), 0);
    runAndReplace(h);
    // Restored while still acting as the folder's owner, so that the checks and the clean-up can
    // read it.
    ASSERT_EQ(::chmod((h.site + "locked").c_str(), 0755), 0);
    // Switches back to root before the checks.
    user.reset();
    // The unreadable folder is listed with a trailing slash, and a.htm is still processed and
    // replaced.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?",
                     "These files and folders were left as they are:\n\n" + h.site
                         + "locked/: the folder could not be read (Permission denied)\n",
                     "Processed 1 files.", "Files replaced!"}));
    EXPECT_EQ(h.tree.read("site/a.htm"), "a\n");
    EXPECT_EQ(h.tree.read("site/locked/b.htm"), locked);
    EXPECT_EQ(h.tree.listing(), (Texts{"site/", "site/a.htm", "site/locked/", "site/locked/b.htm"}));
}

TEST(UpdaterSession, ReadsAndWritesItsSettings)
{
    {
        // With no LastDir, the session starts in the config folder and stores it as LastDir.
        Harness h([](platform::RegistryStore& r) { r.deleteValue(kKey, "LastDir"); });
        const UpdaterMembers& m = h.start().members();
        // Defaults when nothing is stored: IncludeSub and DoLog on, AutoRep off, 30 days, 1 line.
        EXPECT_EQ(m.IncludeSub, 1);
        EXPECT_EQ(m.DoLog, 1);
        EXPECT_EQ(m.AutoRep, 0);
        EXPECT_EQ(m.NewDays, 30);
        EXPECT_EQ(m.NewLines, 1);
        EXPECT_EQ(m.CurrentDir, h.config.root());
        EXPECT_EQ(h.registry.readString(kKey, "LastDir", ""), h.config.root());
    }
    {
        Harness h([](platform::RegistryStore& r) {
            // A folder that does not exist falls back the same way, while other stored values
            // still load.
            r.writeString(kKey, "LastDir", "/no/such/folder/");
            r.writeInt(kKey, "NewDays", 7);
        });
        UpdaterSession& session = h.start();
        EXPECT_EQ(session.members().CurrentDir, h.config.root());
        EXPECT_EQ(session.members().NewDays, 7);
        // The change is written to the registry at once.
        session.OnIncludeSub(false);
        EXPECT_EQ(h.registry.readInt(kKey, "IncludeSub"), 0);
        // The order is DoLog, AutoRep, NewDays, NewLines, as the registry checks for {0, 1, 12, 3}
        // show.
        session.setOptions({0, 1, 12, 3});
        EXPECT_EQ(h.registry.readInt(kKey, "DoLog"), 0);
        EXPECT_EQ(h.registry.readInt(kKey, "AutoRep"), 1);
        EXPECT_EQ(h.registry.readInt(kKey, "NewDays"), 12);
        EXPECT_EQ(h.registry.readInt(kKey, "NewLines"), 3);
        EXPECT_EQ(session.options().NewLines, 3);
    }
}

TEST(UpdaterSession, BrowsesThroughTheDirectoryList)
{
    Harness h;
    h.tree.makeFolder("site/web/deep");
    UpdaterSession& session = h.start();
    // At the start, the root entry, the parent and the current folder come first, then the single
    // subfolder.
    EXPECT_EQ(session.members().dirList, (Texts{"[-/-]", "[..]", "[.]", "[web]"}));
    struct Step {
        const char* entry;
        std::string folder;
    };
    // "[.]" stays in place, "[..]" goes up one level and stays at "/" when already there, and
    // every step is stored as LastDir.
    const Step steps[] = {
        {"[web]", h.site + "web/"},
        {"[.]", h.site + "web/"},
        {"[deep]", h.site + "web/deep/"},
        {"[..]", h.site + "web/"},
        {"[..]", h.site},
        {"[-/-]", "/"},
        {"[..]", "/"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.entry);
        session.OnDblclkDirList(step.entry);
        EXPECT_EQ(session.members().CurrentDir, step.folder);
        EXPECT_EQ(h.registry.readString(kKey, "LastDir", ""), step.folder);
    }
    EXPECT_EQ(session.members().dirList.front(), "[-/-]");
    // At the root there is no parent entry.
    EXPECT_EQ(std::count(session.members().dirList.begin(), session.members().dirList.end(), "[..]"), 0);
    session.OnDblclkDirList("[-/-]");
    // Subfolder entries are joined to the current folder, so "[tmp]" at "/" gives "/tmp/".
    session.OnDblclkSubDirList("[tmp]");
    EXPECT_EQ(session.members().CurrentDir, "/tmp/");
}

} // namespace
} // namespace expiryupdater
