/*
 * Tests the file search component on a real temporary tree, with a counting event pump, a
 * hand-driven clock and fake drives. Search wires OnMatch, OnChangeDirectory and OnChangeDrive
 * into lists. Each test sets the scope, pattern and drives, calls Execute and compares the matches
 * and visited folders in order. It also covers stopping, when the interface gets its turn, mask
 * matching and the drive map of mounted volumes.
 */
#include "tablebuilder/components/TFileFind.h"

#include "platform/runtime/Files.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// A temporary tree:
//   b.htm  A.HTM  c.txt  noext  .hidden/  locked/  sub/  loop -> .
//   sub/d.htm  sub/deeper/e.htm  locked/f.htm  .hidden/g.htm
struct Tree {
    Tree()
    {
        for (const char* file :
             {"b.htm", "A.HTM", "c.txt", "noext", "sub/d.htm", "sub/deeper/e.htm", "locked/f.htm", ".hidden/g.htm"}) {
            fs::create_directories((root / file).parent_path());
            EXPECT_TRUE(platform::writeFileAtomic(root / file, "x"));
        }
        // Removing the owner's write permission makes locked a read-only folder, and loop links
        // back to the root, so the search has both to skip when descending.
        fs::permissions(root / "locked", fs::perms::owner_write, fs::perm_options::remove);
        fs::create_directory_symlink(root, root / "loop");
    }
    // Write permission is restored so the temporary folder can be removed.
    ~Tree() { fs::permissions(root / "locked", fs::perms::owner_write, fs::perm_options::add); }
    std::string path(const std::string& name) const { return (root / name).string(); }

    TempFolder temp;
    // Declared after temp so it is initialised from the folder already created.
    fs::path root = temp.path;
};

class FakeDrives : public DriveMap {
public:
    std::optional<FindDrive> drive(char letter) const override
    {
        const auto found = drives.find(letter);
        if (found == drives.end())
            return std::nullopt;
        return found->second;
    }
    std::map<char, FindDrive> drives;
};

struct Search {
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    FakeDrives drives;
    TFileFind find{pump, clock, drives};
    std::vector<std::string> matches;
    std::vector<std::string> folders;
    std::string driveLetters;

    Search()
    {
        // LastMatch is read inside the callback, where it holds the entry just found.
        find.OnMatch = [this](TFileFind& sender) { matches.push_back(sender.LastMatch()); };
        find.OnChangeDirectory = [this](TFileFind&, const std::string& folder) { folders.push_back(folder); };
        find.OnChangeDrive = [this](TFileFind&, char letter) { driveLetters.push_back(letter); };
        // Turned off so the tests see every match unless a case turns it back on.
        find.StopOnFirstMatch = false;
    }
};

TEST(TFileFind, OneFolderReportsEveryEntryButPlainFoldersInNameOrder)
{
    Tree tree;
    Search s;
    s.find.SearchScope = TSearchScope::ssCurrentDir;
    s.find.FileName = tree.path("*.*");
    s.find.Execute();
    // Folders are reported as matches too, except sub: the hidden folder, the read-only folder and
    // the link are listed, all in name order.
    EXPECT_EQ(
        s.matches,
        (std::vector<std::string>{tree.path(".hidden"), tree.path("A.HTM"), tree.path("b.htm"), tree.path("c.txt"),
                                  tree.path("locked"), tree.path("loop"), tree.path("noext")}));
    EXPECT_EQ(s.folders, std::vector<std::string>{tree.root.string()});
    EXPECT_EQ(s.find.LastMatch(), tree.path("noext"));
}

TEST(TFileFind, BelowDescendsIntoPlainFoldersOnly)
{
    Tree tree;
    Search s;
    s.find.SearchScope = TSearchScope::ssCurrentDirAndBelow;
    s.find.FileName = tree.path("*.htm");
    const fs::path before = fs::current_path();
    s.find.Execute();
    EXPECT_EQ(s.matches,
              (std::vector<std::string>{tree.path("A.HTM"), tree.path("b.htm"), tree.path("sub/d.htm"),
                                        tree.path("sub/deeper/e.htm")}));
    EXPECT_EQ(s.folders, (std::vector<std::string>{tree.root.string(), tree.path("sub"), tree.path("sub/deeper")}))
        << "no read-only or hidden folder, and no link back to the root";
    // Execute leaves the process's current folder as it found it.
    EXPECT_EQ(fs::current_path(), before);
}

TEST(TFileFind, StopOnFirstMatchEndsTheSearch)
{
    Tree tree;
    Search s;
    s.find.StopOnFirstMatch = true;
    s.find.SearchScope = TSearchScope::ssCurrentDirAndBelow;
    s.find.FileName = tree.path("*.htm");
    s.find.Execute();
    EXPECT_EQ(s.matches, std::vector<std::string>{tree.path("A.HTM")});
    // Only the root was entered before the first match ended the search.
    EXPECT_EQ(s.folders.size(), 1u);
}

TEST(TFileFind, StopFromTheInterfaceEndsTheSearchUnlessOnStopRefuses)
{
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        Tree tree;
        Search s;
        s.find.SearchScope = TSearchScope::ssCurrentDirAndBelow;
        s.find.FileName = tree.path("*.htm");
        int stopsAsked = 0;
        s.find.OnStop = [&](TFileFind&, bool& canStop) {
            ++stopsAsked;
            canStop = !refuse;
        };
        // Each look at the clock is a minute later, so the interface gets its turn after every
        // match; its first turn asks for the stop.
        s.clock.setAutoAdvance(60'000);
        // The first turn of the pump calls Stop. OnStop decides the outcome, so refusing lets all
        // four .htm files be found.
        s.pump.setHook([&] {
            if (s.pump.count() == 1)
                s.find.Stop();
        });
        s.find.Execute();
        EXPECT_EQ(stopsAsked, 1);
        EXPECT_EQ(s.matches.size(), refuse ? 4u : 1u);
    }
}

TEST(TFileFind, TheInterfaceRunsByTimeNotPerMatch)
{
    Tree tree;
    Search s;
    s.find.SearchScope = TSearchScope::ssCurrentDirAndBelow;
    s.find.FileName = tree.path("*.*");
    s.find.Execute();
    // The clock never advanced, so no match reached the time for a turn and the pump was never
    // called.
    EXPECT_EQ(s.pump.count(), 0) << "the clock stood still";
}

TEST(TFileFind, DrivesAreSearchedInTurnFromTheirRootOrCurrentFolder)
{
    Tree tree;
    Search s;
    s.drives.drives['C'] = {tree.root, tree.root / "sub"};
    s.drives.drives['E'] = {tree.root / "locked", tree.root / "locked"};
    s.find.FileName = "*.HTM";
    // The unknown x is skipped, and lower-case letters are accepted. Drives go in list order, E
    // before C. With the current-folder scope each drive is searched only from its current folder:
    // locked for E, sub for C.
    s.find.DriveList = "xec";
    s.find.SearchScope = TSearchScope::ssCurrentDir;
    s.find.Execute();
    EXPECT_EQ(s.driveLetters, "EC");
    EXPECT_EQ(s.matches, (std::vector<std::string>{tree.path("locked/f.htm"), tree.path("sub/d.htm")}));

    // With no DriveList the search still goes by drive, starting with C.
    Search all;
    all.drives.drives['C'] = {tree.root, tree.root};
    all.drives.drives['D'] = {tree.root / "sub", tree.root / "sub"};
    all.find.FileName = "*.htm";
    all.find.StopOnFirstMatch = true;
    all.find.Execute();
    EXPECT_EQ(all.driveLetters, "C") << "the first match ends the drives too";
    EXPECT_EQ(all.matches, std::vector<std::string>{tree.path("A.HTM")});
}

TEST(TFileFind, AnUnreadableFolderGivesNothing)
{
    Search s;
    s.find.FileName = "/nonexistent-folder-of-the-test/*.*";
    s.find.Execute();
    EXPECT_TRUE(s.matches.empty());
    // A folder that cannot be read gives no match and leaves LastMatch empty.
    EXPECT_EQ(s.find.LastMatch(), "");
}

TEST(TFileFind, MasksIgnoreCase)
{
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"noext", "*.*", true},
        {"Page.HTML", "*.htm*", true},
        {"page.htm", "*.HTM", true},
        {"page.html", "*.htm", false},
        {"a1.txt", "a?.txt", true},
        {"a12.txt", "a?.txt", false},
        {"abcabd", "*abd", true},
        {"", "*", true},
        {"x", "", false},
    };
    // Matching ignores case, and ? takes exactly one character. * takes any run, including none,
    // and backs up when a later part fails, as with abcabd against *abd. *.* also matches a name
    // with no dot, and an empty mask does not match x.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.mask);
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches);
    }
}

TEST(MountedDrives, TheRootIsDriveCAndHoldsTheCurrentFolderOrItsRoot)
{
    // Uses the real mounted volumes: / is listed first and is drive C, and a path on no volume
    // falls back to C. Letters are accepted in lower case, and B is not a drive. The drive holding
    // the process's current folder reports that folder as its current one.
    const MountedDrives drives;
    ASSERT_FALSE(drives.volumes().empty());
    EXPECT_EQ(drives.volumes().front(), "/");
    EXPECT_EQ(drives.letterOf("/"), 'C');
    EXPECT_EQ(drives.letterOf("/no/such/folder"), 'C');
    EXPECT_EQ(drives.drive('c')->root, "/");
    EXPECT_FALSE(drives.drive('B'));
    const auto current = std::filesystem::current_path();
    const char letter = *drives.letterOf(current);
    EXPECT_EQ(drives.drive(letter)->currentFolder, current);
}

} // namespace
} // namespace tablebuilder
