/*
 * Tests folderLines and normalFolder. folderLines lists a folder as the chain of folders from the
 * root down to it, each one level deeper and open. Its subfolders follow one level below, closed
 * and in name order. normalFolder cleans a path into the form that the listed paths use.
 */
#include "tablebuilder/logic/FolderList.h"

#include "TempFolder.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tablebuilder {

// These are defined in tablebuilder, FolderLine's namespace, so gtest finds them by
// argument-dependent lookup for comparing and printing.
bool operator==(const FolderLine& a, const FolderLine& b)
{
    return a.name == b.name && a.path == b.path && a.level == b.level && a.open == b.open;
}

void PrintTo(const FolderLine& line, std::ostream* out)
{
    *out << "{" << line.name << ", " << line.path << ", " << line.level << (line.open ? ", open}" : "}");
}

namespace {

namespace fs = std::filesystem;

TEST(FolderList, TheWayDownFromTheRootThenTheSubFoldersInNameOrder)
{
    TempFolder tree;
    const fs::path top = tree.path / "site";
    for (const char* folder : {"site/beta", "site/Alpha", "site/gamma/deep", "site/.hidden"})
        fs::create_directories(tree.path / folder);
    ASSERT_TRUE(platform::writeFileAtomic(top / "index.htm", "x"));
    fs::create_directory_symlink(top / "gamma", top / "link");

    // "/./beta/../" must resolve back to site itself.
    const std::vector<FolderLine> lines = folderLines(top.string() + "/./beta/../");
    std::vector<FolderLine> expected{{"/", "/", 0, true}};
    std::string path;
    for (const fs::path& step : top.relative_path()) {
        path += "/" + step.string();
        // Each step's level is its position in the list, with the root at 0.
        expected.push_back({step.string(), path, static_cast<int>(expected.size()), true});
    }
    const int level = static_cast<int>(expected.size());
    // The hidden folder, the file index.htm and the nested deep are not listed. The symbolic link
    // to a folder is listed like a folder.
    for (const char* name : {"Alpha", "beta", "gamma", "link"})
        expected.push_back({name, top.string() + "/" + name, level, false});
    EXPECT_EQ(lines, expected);
}

TEST(FolderList, TheRootAndAFolderThatCannotBeRead)
{
    const std::vector<FolderLine> root = folderLines("/");
    ASSERT_FALSE(root.empty());
    EXPECT_EQ(root.front(), (FolderLine{"/", "/", 0, true}));
    // Below the root, every entry is a child of "/" at level 1.
    for (std::size_t i = 1; i < root.size(); ++i) {
        EXPECT_EQ(root[i].level, 1);
        EXPECT_EQ(root[i].path, "/" + root[i].name);
    }

    TempFolder tree;
    const std::string gone = (tree.path / "gone").string();
    const std::vector<FolderLine> lines = folderLines(gone);
    // A folder that cannot be read still ends the chain, open at its own depth.
    EXPECT_EQ(lines.back(), (FolderLine{"gone", gone, static_cast<int>(lines.size()) - 1, true}));
    EXPECT_EQ(normalFolder(""), "/");
    // An empty path becomes "/". Doubled slashes collapse, and a trailing slash is dropped.
    EXPECT_EQ(normalFolder("/a//b/"), "/a/b");
}

} // namespace
} // namespace tablebuilder
