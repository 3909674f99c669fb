/*
 * Tests the file helpers. It covers atomic writes that keep the replaced file's permissions and
 * leave no extra files, and line reading and writing with CR LF ends. It also covers failure
 * results that carry a reason, the encoding writeOwnTextFile chooses, and extractFileName. Each
 * test makes its own folder with mkdtemp and removes it at the end.
 */
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path makeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "files-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer it is given, so a writable copy of the pattern
    // is passed.
    return ::mkdtemp(pattern.data());
}

TEST(Files, WritesAtomicallyAndReadsBack)
{
    const auto folder = makeTempFolder();
    const auto file = folder / "page.htm";
    // The length argument keeps the trailing NUL, so the check shows the bytes, NUL and 0x1A
    // included, round-trip unchanged.
    ASSERT_TRUE(platform::writeFileAtomic(file, std::string("one\r\n\x1Atwo\0", 10)));
    EXPECT_EQ(platform::readFile(file), std::string("one\r\n\x1Atwo\0", 10));

    ASSERT_TRUE(platform::writeLines(file, {"a", "b"}));
    EXPECT_EQ(platform::readFile(file), "a\r\nb\r\n");
    EXPECT_EQ(platform::readLines(file), (std::vector<std::string>{"a", "b"}));
    // Many lines, written a block at a time, come back whole and in order.
    std::vector<std::string> many;
    for (int i = 0; i < 30000; ++i)
        many.push_back("line " + std::to_string(i));
    ASSERT_TRUE(platform::writeLines(file, many));
    EXPECT_EQ(platform::readLines(file), many);

    // Nothing but the file itself is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1);
    std::filesystem::remove_all(folder);
}

TEST(Files, KeepsThePermissionsOfTheReplacedFile)
{
    const auto folder = makeTempFolder();
    const auto file = folder / "settings.ini";
    ASSERT_TRUE(platform::writeFileAtomic(file, "old"));
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(platform::writeFileAtomic(file, "new"));
    struct stat info { };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the permission bits are compared; st_mode also holds the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::filesystem::remove_all(folder);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndSaysWhy)
{
    // The super-user can create files in a read-only folder, so the failure would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the super-user";
    const auto folder = makeTempFolder();
    const auto file = folder / "page.htm";
    ASSERT_TRUE(platform::writeFileAtomic(file, "old"));
    ::chmod(folder.c_str(), 0500);
    const auto result = platform::writeFileAtomic(file, "new");
    ::chmod(folder.c_str(), 0700);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(platform::readFile(file), "old");
    std::filesystem::remove_all(folder);
}

TEST(Files, AMissingFolderIsAFailureNotACrash)
{
    const auto result = platform::writeFileAtomic("/nonexistent-folder-for-test/x.txt", "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(platform::readFile("/nonexistent-folder-for-test/x.txt"));
    // Reading a folder rather than a file also fails.
    EXPECT_FALSE(platform::readFile(std::filesystem::temp_directory_path()));
}

TEST(Files, AnOwnTextFileIsWindows1252WhenEveryCharacterFitsElseUtf8)
{
    const auto folder = makeTempFolder();
    const auto file = folder / "table.csv";
    std::vector<std::string> pieces{"Caf\xC3\xA9,", "\xE2\x82\xAC\r\n"};
    // The producer hands each piece to emit and stops once emit returns false; it reads pieces by
    // reference, so the insert below changes the second write.
    const platform::TextProducer produce = [&pieces](const auto& emit) {
        for (const std::string& piece : pieces) {
            if (!emit(piece))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(platform::writeOwnTextFile(file, produce));
    // Every character fits, so C3 A9 is written as E9 and E2 82 AC as 80.
    EXPECT_EQ(platform::readFile(file), "Caf\xE9,\x80\r\n");

    pieces.insert(pieces.begin() + 1, "\xCE\xA9,");
    ASSERT_TRUE(platform::writeOwnTextFile(file, produce));
    // CE A9 has no Windows-1252 byte, so the whole file stays UTF-8, bytes as given.
    EXPECT_EQ(platform::readFile(file), "Caf\xC3\xA9,\xCE\xA9,\xE2\x82\xAC\r\n");
    std::filesystem::remove_all(folder);
}

TEST(Files, FileNamePartFollowsTheLastSlash)
{
    EXPECT_EQ(platform::extractFileName("/pages/index.html"), "index.html");
    EXPECT_EQ(platform::extractFileName("Document1.html"), "Document1.html");
    // A path ending in a slash has an empty file-name part.
    EXPECT_EQ(platform::extractFileName("/pages/"), "");
}

} // namespace
