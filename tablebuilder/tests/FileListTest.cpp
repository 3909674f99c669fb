/*
 * Tests the file-list helpers. They group a digit string by thousands, choose the double-click
 * action from a file's extension, and look up one file's name, grouped size, path and change time,
 * passing over folders and missing files.
 */
#include "tablebuilder/logic/FileList.h"

#include "TempFolder.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

TEST(FileList, GroupsDigitsByThreeAtAnyLength)
{
    // Grouping works on the text itself, so even 20 digits group correctly. Text holding any
    // non-digit, such as "12a45", comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"0", "0"},
        {"999", "999"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567890", "1,234,567,890"},
        {"12345678901", "12,345,678,901"},
        {"18446744073709551615", "18,446,744,073,709,551,615"},
        {"12a45", "12a45"},
    };
    for (const auto& [digits, grouped] : cases) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(AddThousandSeparators(digits), grouped);
    }
}

TEST(FileList, ADoubleClickActsByExtensionInAnyCase)
{
    // Extensions compare without case. ".htmlx" and a bare "csv" without a dot both give Nothing.
    EXPECT_EQ(actionForListedFile("data.CsV"), ListedFileAction::ImportCsv);
    EXPECT_EQ(actionForListedFile("a.html"), ListedFileAction::OpenDocument);
    EXPECT_EQ(actionForListedFile("b.HTM"), ListedFileAction::OpenDocument);
    EXPECT_EQ(actionForListedFile("notes.txt"), ListedFileAction::OpenDocument);
    EXPECT_EQ(actionForListedFile("c.htmlx"), ListedFileAction::Nothing);
    EXPECT_EQ(actionForListedFile("csv"), ListedFileAction::Nothing);
}

TEST(FileList, LooksUpFilesAndPassesOverFolders)
{
    TempFolder folder;
    ASSERT_TRUE(platform::writeFileAtomic(folder.path / "a.htm", std::string(1234, 'x')));
    std::filesystem::create_directory(folder.path / "sub.htm");
    const auto file = lookUpListedFile(folder.file("a.htm"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "a.htm");
    EXPECT_EQ(file->sizeText, "1,234");
    EXPECT_EQ(file->path, folder.file("a.htm"));
    const auto age = std::chrono::system_clock::now() - file->changed;
    // The change time is only checked to lie within five minutes of now, either way, so small
    // clock differences don't fail the test.
    EXPECT_LT(std::chrono::abs(age), std::chrono::minutes(5));
    // A folder, even one named like a page, and a missing file both give no entry.
    EXPECT_FALSE(lookUpListedFile(folder.file("sub.htm")));
    EXPECT_FALSE(lookUpListedFile(folder.file("gone.htm")));
}

} // namespace
} // namespace tablebuilder
