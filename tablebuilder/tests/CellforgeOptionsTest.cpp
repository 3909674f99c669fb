/*
 * Tests reading and writing the options file. readOptions fills four keys from [Options] and uses
 * each key's default when the file, the key or a usable number is missing. writePreferences writes
 * the four preference keys in a fixed order and keeps the file's other lines and sections.
 */
#include "tablebuilder/logic/CellforgeOptions.h"

#include "platform/runtime/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder; ini can use folder.path because folder is declared, and
// so built, first.
struct IniFolder {
    TempFolder folder;
    fs::path ini = folder.path / kOptionsFileName;
};

struct ReadCase {
    const char* name;
    std::string text;
    int autoSave;
    bool autoSaveOption;
    bool saveWarning;
    std::string filter;
};

// The defaults are 600000, true, false and "*.*". Section and key names ignore case, and any
// nonzero integer reads as true. A word keeps the default, and a negative interval reads as 0.
const ReadCase kReadCases[] = {
    {"no file: the defaults", "", 600000, true, false, "*.*"},
    {"every key", "[Options]\r\nAutoSave=120000\r\nAutoSaveOption=0\r\nSaveWarning=1\r\nFileFilter=*.htm\r\n", 120000,
     false, true, "*.htm"},
    {"names ignore case", "[options]\r\nautosave=60000\r\n", 60000, true, false, "*.*"},
    {"booleans are integers", "[Options]\r\nAutoSaveOption=7\r\nSaveWarning=-1\r\n", 600000, true, true, "*.*"},
    {"a word is no number", "[Options]\r\nAutoSave=often\r\nSaveWarning=yes\r\n", 600000, true, false, "*.*"},
    {"a negative interval is 0", "[Options]\r\nAutoSave=-5\r\n", 0, true, false, "*.*"},
    {"no auto-save", "[Options]\r\nAutoSave=0\r\n", 0, true, false, "*.*"},
};

TEST(CellforgeOptions, ReadsEveryKeyWithItsDefault)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        IniFolder f;
        // The first case writes no file, so its values come from a missing file.
        if (!c.text.empty()) {
            ASSERT_TRUE(platform::writeFileAtomic(f.ini, c.text));
        }
        const CellforgeOptions options = readOptions(f.ini);
        EXPECT_EQ(options.AutoSave, c.autoSave);
        EXPECT_EQ(options.AutoSaveOption, c.autoSaveOption);
        EXPECT_EQ(options.SaveWarning, c.saveWarning);
        EXPECT_EQ(options.FileFilter, c.filter);
    }
}

TEST(CellforgeOptions, WritesThePreferencesInTheirOrder)
{
    IniFolder f;
    CellforgeOptions options;
    options.AutoSave = 0;
    options.AutoSaveOption = false;
    options.SaveWarning = true;
    options.FileFilter = "*.html";
    ASSERT_TRUE(writePreferences(f.ini, options));
    // The order is AutoSave, FileFilter, AutoSaveOption, SaveWarning, with booleans written as 0
    // or 1 and lines ending in CRLF.
    EXPECT_EQ(platform::readFile(f.ini),
              "[Options]\r\n"
              "AutoSave=0\r\n"
              "FileFilter=*.html\r\n"
              "AutoSaveOption=0\r\n"
              "SaveWarning=1\r\n");
}

TEST(CellforgeOptions, RewritingKeepsTheOtherLines)
{
    IniFolder f;
    ASSERT_TRUE(platform::writeFileAtomic(f.ini,
                                          "; Cellforge\r\n"
                                          "[Options]\r\n"
                                          "Browser=/usr/bin/firefox\r\n"
                                          "SaveWarning=0\r\n"
                                          "\r\n"
                                          "[Other]\r\n"
                                          "Key=1\r\n"));
    CellforgeOptions options;
    options.AutoSave = 300000;
    ASSERT_TRUE(writePreferences(f.ini, options));
    // Browser and SaveWarning keep their lines. The three missing keys are added after the
    // section's last key, before its blank line, and the comment and [Other] stay as they were.
    EXPECT_EQ(platform::readFile(f.ini),
              "; Cellforge\r\n"
              "[Options]\r\n"
              "Browser=/usr/bin/firefox\r\n"
              "SaveWarning=0\r\n"
              "AutoSave=300000\r\n"
              "FileFilter=*.*\r\n"
              "AutoSaveOption=1\r\n"
              "\r\n"
              "[Other]\r\n"
              "Key=1\r\n");
}

} // namespace
} // namespace tablebuilder
