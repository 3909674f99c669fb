// The base link of a local file: BASE element, marker comment, the question and the marker it
// leaves in the user's file, byte for byte.

#include "linkverifier/logic/fetch/BaseLink.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/tests/support/TempFolder.h"
#include "platform/ui/ScriptedDialogs.h"
#include "socketclient/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace linkverifier;
using linkverifier::testing::TempFolder;
using socketclient::testing::messageOf;

TEST(FindBaseLink, TakesTheFirstBaseElementThenTheMarkerWithoutAsking)
{
    struct Case {
        const char* name;
        std::string file;
        const char* siteRoot;
        const char* baseFolder;
    };
    const Case cases[] = {
        {"base after the head",
         "<HTML>\r\n<BODY>\r\n<base href=\"http://www.Example.org/docs/index.htm\">\r\n"
         "<BASE HREF=\"http://second.org/\">\r\n</BODY>\r\n",
         "http://www.Example.org", "http://www.Example.org/docs/"},
        {"base wins over a marker",
         "<!- By Sitepatrol \"http://marker.org/m/\" Don't Edit -!>\r\n<BASE HREF=http://base.org/b/>\r\n",
         "http://base.org", "http://base.org/b/"},
        {"marker", "<!- By Sitepatrol \"  http://marker.org/m/  \" Don't Edit -!>\r\n<HTML></HTML>\r\n",
         "http://marker.org", "http://marker.org/m/"},
        {"mended: a secure marker reads back", "<!- By Sitepatrol \"https://secure.org:8443/s/\" Don't Edit -!>\n",
         "https://secure.org:8443", "https://secure.org:8443/s/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.write("page.htm", c.file);
        SitepatrolState state;
        platform::ScriptedDialogs dialogs;
        EXPECT_TRUE(FindBaseLink(state, dialogs, file));
        EXPECT_EQ(state.Page->SiteRoot, c.siteRoot);
        EXPECT_EQ(state.Page->BaseFolder, c.baseFolder);
        // A page read from disk keeps the local-file protocol, whatever base it names.
        EXPECT_EQ(state.LinkProtocol(), Protocol::LocalFile);
        EXPECT_TRUE(dialogs.records().empty());
        EXPECT_EQ(folder.read("page.htm"), c.file);
    }
}

TEST(FindBaseLink, ABaseWithoutALocationFailsAsTheResolutionDoes)
{
    TempFolder folder;
    const std::string file = folder.write("page.htm", "<BASE HREF=\"/relative/\">\r\n");
    SitepatrolState state;
    platform::ScriptedDialogs dialogs;
    // A base with no scheme or host cannot give a site root, so the call throws error 30001. A
    // missing file gives 30002.
    EXPECT_EQ(messageOf([&] { FindBaseLink(state, dialogs, file); }), "ERROR 30001 Could Not Resolve Server.");
    EXPECT_EQ(state.LinkProtocol(), Protocol::LocalFile);
    EXPECT_EQ(messageOf([&] { FindBaseLink(state, dialogs, folder.file("missing.htm")); }),
              "ERROR 30002 Could Not Find File.");
}

// While a verification or a page-list run is under way the user is never asked. The call passes
// "No Base Link" to the display callback and throws 30020.
TEST(FindBaseLink, DuringARunItFailsInsteadOfAsking)
{
    TempFolder folder;
    const std::string file = folder.write("page.htm", "<HTML></HTML>\r\n");
    for (bool pageListRun : {true, false}) {
        // Each kind of run starts on a fresh state, so one loop round does not carry over into the
        // other.
        SitepatrolState state;
        if (pageListRun)
            state.beginPageListRun();
        else
            state.beginVerifying();
        platform::ScriptedDialogs dialogs;
        std::string shown;
        EXPECT_EQ(
            messageOf([&] { FindBaseLink(state, dialogs, file, [&](const std::string& text) { shown = text; }); }),
            "ERROR 30020 Could Not Find Base.");
        // The display callback gets its text even though the call then throws.
        EXPECT_EQ(shown, "No Base Link");
        EXPECT_TRUE(dialogs.records().empty());
    }
}

// A byte-order mark, an 8-bit letter, a lone CR and a NUL byte.
const char kOddBytesText[] = "\xef\xbb\xbf<P>caf\xe9\r</P>\0tail";
// The length comes from the array, so the embedded NUL and the bytes after it stay in the string.
// sizeof counts the terminating NUL, hence the minus one.
const std::string kOddBytes(kOddBytesText, sizeof kOddBytesText - 1);

TEST(FindBaseLink, AnAnswerIsWrittenOnceAsTheFirstLineAndReadBack)
{
    struct Case {
        const char* name;
        std::string original;
        std::string written;
    };
    // The answer goes into the marker exactly as typed, leading space included, and the marker
    // becomes the first line. It ends with LF in the LF file and with CR LF in the others,
    // including the file whose only line end is a lone CR.
    const Case cases[] = {
        {"CR LF file", "<HTML>\r\n<A HREF=\"a.htm\">a</A>\r\n</HTML>\r\n",
         "<!- By Sitepatrol \" http://www.example.org/site/\" Don't Edit -!>\r\n"
         "<HTML>\r\n"
         "<A HREF=\"a.htm\">a</A>\r\n"
         "</HTML>\r\n"},
        {"mended: LF file keeps its line ends", "<HTML>\n</HTML>",
         "<!- By Sitepatrol \" http://www.example.org/site/\" Don't Edit -!>\n"
         "<HTML>\n"
         "</HTML>"},
        {"mended: other bytes untouched", kOddBytes,
         "<!- By Sitepatrol \" http://www.example.org/site/\" Don't Edit -!>\r\n" + kOddBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.write("page.htm", c.original);
        // Unusual permissions are set so the check below can show that the rewrite keeps the
        // file's mode.
        std::filesystem::permissions(file,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                         | std::filesystem::perms::group_read);
        SitepatrolState state;
        platform::ScriptedDialogs dialogs;
        // The leading space is kept in the written marker but trimmed from BaseFolder.
        dialogs.answerInput(" http://www.example.org/site/");
        EXPECT_TRUE(FindBaseLink(state, dialogs, file));
        ASSERT_EQ(dialogs.records().size(), 1u);
        EXPECT_EQ(dialogs.records()[0].input.caption, "Base Link");
        EXPECT_EQ(dialogs.records()[0].input.prompt, "What should Sitepatrol use as the base link?");
        EXPECT_EQ(dialogs.records()[0].input.defaultText, "");
        EXPECT_EQ(state.Page->BaseFolder, "http://www.example.org/site/");
        EXPECT_EQ(folder.read("page.htm"), c.written);
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                      | std::filesystem::perms::group_read);
        // Exactly one entry remains in the folder, so the rewrite leaves no temporary or backup
        // file next to the page.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

        // The next opening reads the marker back and asks nothing.
        SitepatrolState again;
        platform::ScriptedDialogs silent;
        EXPECT_TRUE(FindBaseLink(again, silent, file));
        EXPECT_TRUE(silent.records().empty());
        EXPECT_EQ(again.Page->SiteRoot, "http://www.example.org");
        EXPECT_EQ(folder.read("page.htm"), c.written);
    }
}

TEST(FindBaseLink, RefusedOrCancelledAnswersLeaveTheFileAlone)
{
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        const char* message; // "" when no box follows
        const char* baseFolder;
        const char* siteRoot;
    };
    // An answer that is not http or https is refused with one error box and leaves BaseFolder and
    // SiteRoot empty. A cancel shows no box and leaves them as a single space and a slash.
    const Case cases[] = {
        {"ftp", "ftp://ftp.example.org/", "Only Http(s) Links And Files Allowed In Page List.", "", ""},
        {"local path", "/home/ann/site/", "Only Http(s) Links And Files Allowed In Page List.", "", ""},
        {"cancel", std::nullopt, "", " ", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.write("page.htm", "<HTML></HTML>\r\n");
        SitepatrolState state;
        platform::ScriptedDialogs dialogs;
        dialogs.answerInput(c.answer);
        // In both cases the call returns false instead of throwing, and the file is not touched.
        EXPECT_FALSE(FindBaseLink(state, dialogs, file));
        EXPECT_EQ(state.LinkProtocol(), Protocol::LocalFile);
        EXPECT_EQ(state.Page->BaseFolder, c.baseFolder);
        EXPECT_EQ(state.Page->SiteRoot, c.siteRoot);
        const auto texts = dialogs.messageTexts();
        if (*c.message) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], c.message);
            EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Error);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        EXPECT_EQ(folder.read("page.htm"), "<HTML></HTML>\r\n");
    }
}

TEST(FindBaseLink, AnAnswerThatWouldBreakTheMarkerIsRefusedBeforeWriting)
{
    struct Case {
        const char* name;
        const char* answer;
    };
    // An answer containing a line break, a double quote or the comment's closing characters would
    // spoil the marker when it is read back. So the call throws 30001, with no box, before writing
    // anything.
    const Case cases[] = {
        {"a line break", "http://example.org/\r\n<SCRIPT>"},
        // Read back, the marker would name http://example.org/a as the base.
        {"mended: a double quote", "http://example.org/a\"b/"},
        // The comment would end there and show "<B>bold</B>/" Don't Edit -!>" on the page.
        {"mended: a closing bracket", "http://example.org/-><B>bold</B>/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = folder.write("page.htm", "<HTML></HTML>\r\n");
        SitepatrolState state;
        platform::ScriptedDialogs dialogs;
        dialogs.answerInput(std::string(c.answer));
        EXPECT_EQ(messageOf([&] { FindBaseLink(state, dialogs, file); }), "ERROR 30001 Could Not Resolve Server.");
        EXPECT_EQ(state.LinkProtocol(), Protocol::LocalFile);
        EXPECT_TRUE(dialogs.messageTexts().empty());
        EXPECT_EQ(folder.read("page.htm"), "<HTML></HTML>\r\n");
        // Nothing is left over either: the folder still holds only the page.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
}

} // namespace
