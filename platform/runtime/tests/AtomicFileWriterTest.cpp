/*
 * Tests that AtomicFileWriter keeps its writes from the file until commit, and that it commits
 * only once. It must also leave the old file when not committed and report a missing folder with
 * an error text. Each test gets its own Folder, removed on destruction. An entryCount of 1 shows
 * no temporary file was left beside the target.
 */
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Folder {
    // Naming by test and process id keeps separate test runs from sharing a folder.
    fs::path path = fs::temp_directory_path()
        / ("atomic-writer-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-"
           + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
    }
};

TEST(AtomicFileWriter, WritesThePiecesOnCommitOnly)
{
    Folder folder;
    const auto file = folder.path / "page.htm";
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    {
        AtomicFileWriter writer(file);
        EXPECT_TRUE(writer.write("<TABLE>\r\n"));
        EXPECT_TRUE(writer.write("</TABLE>\r\n"));
        // Before commit, readers still see the old content.
        EXPECT_EQ(readFile(file), "old");
        EXPECT_TRUE(writer.commit());
        EXPECT_FALSE(writer.commit()) << "a writer commits once";
    }
    EXPECT_EQ(readFile(file), "<TABLE>\r\n</TABLE>\r\n");
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(AtomicFileWriter, AWriterLeftUncommittedLeavesTheOldFile)
{
    Folder folder;
    const auto file = folder.path / "page.htm";
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    {
        AtomicFileWriter writer(file);
        // The writer is destroyed here without a commit.
        writer.write("new");
    }
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(AtomicFileWriter, AMissingFolderFailsWithItsReason)
{
    Folder folder;
    AtomicFileWriter writer(folder.path / "missing" / "page.htm");
    // The failure already shows at write, before commit.
    EXPECT_FALSE(writer.write("x"));
    const auto result = writer.commit();
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
}

} // namespace
} // namespace platform
