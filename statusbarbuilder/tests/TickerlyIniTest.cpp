/*
 * Tests TickerlyIni, which reads and writes key values in sections of the file named by
 * context.IniFile. Reads ignore case in names, trim blanks, drop one pair of quotes and keep at
 * most 249 characters; writes create a missing file, edit an existing one in place and keep its
 * other lines. A batch holds writes in memory until endBatch and reports whether the save worked.
 * The object looks up context.IniFile on each call, so changing that field switches files.
 */
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;
using statusbarbuilder::testing::TempFolder;

struct ReadCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::string value;
};

// A missing key or section reads as empty rather than failing; 300 x characters come back as 249,
// and exactly 249 are kept whole.
const ReadCase kReadCases[] = {
    {"names ignore case", "[SplashScreen]\r\nAnimations=Off\r\n", "splashscreen", "ANIMATIONS", "Off"},
    {"blanks around the value dropped", "[Browser]\r\nFile=   /usr/bin/x  \r\n", "Browser", "File", "/usr/bin/x"},
    {"one pair of double quotes dropped", "[A]\r\nk=\"\"quoted\"\"\r\n", "A", "k", "\"quoted\""},
    {"one pair of single quotes dropped", "[A]\r\nk='x'\r\n", "A", "k", "x"},
    {"missing key reads empty", "[A]\r\nk=1\r\n", "A", "other", ""},
    {"missing section reads empty", "[A]\r\nk=1\r\n", "B", "k", ""},
    {"empty value", "[Working Directory]\r\nDirectory=\r\n", "Working Directory", "Directory", ""},
    {"at most 249 characters", "[A]\r\nk=" + std::string(300, 'x') + "\r\n", "A", "k", std::string(249, 'x')},
    {"exactly 249 kept", "[A]\r\nk=" + std::string(249, 'y') + "\r\n", "A", "k", std::string(249, 'y')},
    {"bare LF lines", "[A]\nk=v\n", "A", "k", "v"},
};

TEST(TickerlyIni, ReadsWithTheProfileRules)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("tickerly.ini", c.file);
        ProgramContext context;
        context.IniFile = folder.file("tickerly.ini");
        TickerlyIni ini(context);
        EXPECT_EQ(ini.ReadIni(c.section, c.key), c.value);
    }
}

// Without a file, a read gives empty and the first write creates it; sections follow in the order
// written, every line ends in \r\n, and an empty value is still written as Directory=.
TEST(TickerlyIni, MissingFileReadsEmptyAndWriteCreatesIt)
{
    TempFolder folder;
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    EXPECT_EQ(ini.ReadIni("SplashScreen", "Animations"), "");
    ini.WriteIni("Links", "Remind", "False");
    ini.WriteIni("Working Directory", "Directory", "");
    EXPECT_EQ(folder.read("tickerly.ini"),
              "[Links]\r\n"
              "Remind=False\r\n"
              "[Working Directory]\r\n"
              "Directory=\r\n");
    EXPECT_EQ(ini.ReadIni("Working Directory", "Directory"), "");
}

// The section is found ignoring case and keeps its stored spelling [browser], but the key line is
// rewritten with the caller's spelling File. A new key in an existing section goes after that
// section's last key, and the comment and blank line are left alone.
TEST(TickerlyIni, WritesInPlaceAndKeepsTheRestOfTheFile)
{
    TempFolder folder;
    folder.write("tickerly.ini",
                 "; kept comment\r\n"
                 "[browser]\r\n"
                 "file=/old\r\n"
                 "Other=1\r\n"
                 "\r\n"
                 "[Links]\r\n"
                 "Remind=True\r\n");
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    ini.WriteIni("Browser", "File", "/usr/bin/browser");
    ini.WriteIni("Links", "Forget", "True");
    EXPECT_EQ(folder.read("tickerly.ini"),
              "; kept comment\r\n"
              "[browser]\r\n"
              "File=/usr/bin/browser\r\n"
              "Other=1\r\n"
              "\r\n"
              "[Links]\r\n"
              "Remind=True\r\n"
              "Forget=True\r\n");
}

// Inside a batch nothing reaches the disk, yet reads already see the pending values, still
// ignoring case; endBatch then writes everything in one go.
TEST(TickerlyIni, ABatchWritesOnceAtItsEnd)
{
    TempFolder folder;
    ProgramContext context;
    context.IniFile = folder.file("doc.tkr");
    TickerlyIni ini(context);
    ini.beginBatch();
    ini.WriteIni("List Count", "Value", "2");
    ini.WriteIni("Txt Content", "Value", "x");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "doc.tkr"));
    EXPECT_EQ(ini.ReadIni("list count", "value"), "2");
    EXPECT_TRUE(ini.endBatch());
    EXPECT_EQ(folder.read("doc.tkr"), "[List Count]\r\nValue=2\r\n[Txt Content]\r\nValue=x\r\n");
}

// The file's folder does not exist, so the save at endBatch fails and endBatch returns false.
TEST(TickerlyIni, ABatchThatCannotWriteSaysSo)
{
    TempFolder folder;
    ProgramContext context;
    context.IniFile = folder.file("missing-folder/doc.tkr");
    TickerlyIni ini(context);
    ini.beginBatch();
    ini.WriteIni("A", "k", "v");
    EXPECT_FALSE(ini.endBatch());
}

TEST(TickerlyIni, FollowsTheCurrentFileAndOutsideChanges)
{
    TempFolder folder;
    folder.write("tickerly.ini", "[A]\r\nk=settings\r\n");
    folder.write("doc.tkr", "[A]\r\nk=document\r\n");
    ProgramContext context;
    context.IniFile = folder.file("tickerly.ini");
    TickerlyIni ini(context);
    EXPECT_EQ(ini.ReadIni("A", "k"), "settings");
    // Changing context.IniFile after construction is enough for the next read to use the other
    // file.
    context.IniFile = folder.file("doc.tkr");
    EXPECT_EQ(ini.ReadIni("A", "k"), "document");
    context.IniFile = folder.file("tickerly.ini");
    folder.write("tickerly.ini", "[A]\r\nk=changed\r\n");
    // The modification time is set 5 seconds ahead so the rewritten file surely shows a different
    // time from the one seen at the first read.
    std::filesystem::last_write_time(folder.path() / "tickerly.ini",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_EQ(ini.ReadIni("A", "k"), "changed");
}

TEST(TickerlyIni, StartingAnEmptyFileDropsTheOldKeys)
{
    TempFolder folder;
    folder.write("doc.tkr", "[Old]\r\nkey=1\r\n");
    ProgramContext context;
    context.IniFile = folder.file("doc.tkr");
    TickerlyIni ini(context);
    ini.beginBatch();
    // startEmptyFile inside the batch discards the old contents, so only the section written
    // afterwards is saved.
    ini.startEmptyFile();
    ini.WriteIni("New", "key", "2");
    EXPECT_TRUE(ini.endBatch());
    EXPECT_EQ(folder.read("doc.tkr"), "[New]\r\nkey=2\r\n");
}
