/*
 * Tests the output commands that turn a compiled block into clipboard text or a preview page, and
 * the links notice that decides whether to warn first. The Rig gathers one temporary folder, a
 * context pointing at it, and recording fakes for dialogs, clipboard, launcher, DDE and the event
 * pump, all handed to one OutputCommands. Its compile callback logs the context's PreviewMode at
 * the moment of compiling and returns a fixed block. Preview writes HTMLFile.HTM into the program
 * folder, then either hands it to a running browser over DDE or starts the browser, and reports
 * which happened as a PreviewOutcome.
 */
#include "statusbarbuilder/logic/OutputCommands.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/dde/DdeClient.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;
using Step = platform::RecordingDde::Step;

namespace {

// Members are built in declaration order, so folder, context and the fakes exist before output
// takes references to them. The constructor body runs only after every member is built, so the
// settings file is written and the context pointed at it after ini and output already hold that
// context.
struct Rig {
    explicit Rig(const std::string& settings = "")
    {
        folder.write("tickerly.ini", settings);
        context.programFolder = folder.path().string();
        context.IniFile = folder.file("tickerly.ini");
    }
    std::string compile()
    {
        // Records whether preview mode was on when compiling, so tests can see that the clipboard
        // route compiles with it off and the preview route with it on, whatever the flag was
        // beforehand.
        compiledInPreview.push_back(context.PreviewMode);
        return "BLOCK\r\n";
    }
    PreviewOutcome preview(const std::string& browser, const std::string& title = kDirectPreviewTitle)
    {
        // The browser goes into the context as well as into the call, so both routes see the same
        // value.
        context.BrowserFile = browser;
        return output.previewOutput([this] { return compile(); }, title, browser);
    }

    statusbarbuilder::testing::TempFolder folder;
    ProgramContext context;
    TickerlyIni ini{context};
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    platform::RecordingLauncher launcher;
    platform::RecordingDde dde;
    platform::CountingPump pump;
    OutputCommands output{context, dialogs, clipboard, launcher, dde, pump};
    std::vector<bool> compiledInPreview;
};

} // namespace

// links is the count passed to isNeeded, shown is its expected answer, and options is the pair of
// radio states Form_Load must report.
struct GateCase {
    const char* name;
    std::string settings;
    std::size_t links;
    bool shown;
    NoticeOptions options;
};

// In these rows Form_Load reads the stored words as truth values: True or true count as true, 0 as
// false, -1 as true, and an unknown word as false. The gate is open only with at least one link
// and Remind either absent or spelled exactly True. Missing keys default to Remind on and Forget
// off.
const GateCase kGateCases[] = {
    {"no setting yet", "", 1, true, {true, false}},
    {"remind stored", "[Links]\r\nRemind=True\r\nForget=False\r\n", 2, true, {true, false}},
    {"forget stored", "[Links]\r\nRemind=False\r\nForget=True\r\n", 1, false, {false, true}},
    {"no links never asks", "", 0, false, {true, false}},
    {"no links with remind", "[Links]\r\nRemind=True\r\n", 0, false, {true, false}},
    {"remind in other case is not the word", "[Links]\r\nRemind=true\r\n", 1, false, {true, false}},
    {"unreadable remind counts as false", "[Links]\r\nRemind=maybe\r\nForget=0\r\n", 1, false, {false, false}},
    {"numbers read as truth values", "[Links]\r\nRemind=0\r\nForget=-1\r\n", 1, false, {false, true}},
};

TEST(TickerlyLinksNotice, GateAndOptionsFollowTheStoredSettings)
{
    for (const auto& c : kGateCases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.settings);
        LinksNotice notice(rig.ini);
        EXPECT_EQ(notice.isNeeded(c.links), c.shown);
        const NoticeOptions options = notice.Form_Load();
        EXPECT_EQ(options.OptRemind, c.options.OptRemind);
        EXPECT_EQ(options.OptForget, c.options.OptForget);
    }
}

TEST(TickerlyLinksNotice, StoresTheChoiceAndForgetSkipsTheNotice)
{
    Rig rig;
    LinksNotice notice(rig.ini);
    // Form_Unload rewrites the Links section with both keys in word form. A stored Forget closes
    // the gate even with three links, and storing Remind again reopens it.
    notice.Form_Unload({false, true});
    EXPECT_EQ(rig.folder.read("tickerly.ini"), "[Links]\r\nRemind=False\r\nForget=True\r\n");
    EXPECT_FALSE(notice.isNeeded(3));
    notice.Form_Unload({true, false});
    EXPECT_EQ(rig.folder.read("tickerly.ini"), "[Links]\r\nRemind=True\r\nForget=False\r\n");
    EXPECT_TRUE(notice.isNeeded(3));
}

TEST(TickerlyOutputCommands, PutsTheBlockOnTheClipboard)
{
    Rig rig;
    rig.context.PreviewMode = true;
    rig.clipboard.setText("old");
    // Preview mode was switched on before the call, yet the compile log shows false, and the
    // earlier clipboard text is replaced by the block.
    rig.output.clipboardOutput([&] { return rig.compile(); }, ClearClipboard::Yes);
    EXPECT_EQ(rig.clipboard.text(), "BLOCK\r\n");
    EXPECT_EQ(rig.compiledInPreview, std::vector<bool>{false});
    EXPECT_EQ(rig.dialogs.lastMessage().text,
              "The code for Tickerly has been placed in the Clipboard. Use the Paste Function in your editor to "
              "add this code to your HTML document.");
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Information");
}

TEST(TickerlyOutputCommands, WritesThePreviewPageByteForByte)
{
    Rig rig;
    rig.preview("/usr/bin/web");
    // The page wraps the block in CRLF-terminated html, title and body lines, with a blank line on
    // either side of the block and one at the end. The title text comes from the title argument.
    EXPECT_EQ(rig.folder.read("HTMLFile.HTM"),
              "<html>\r\n"
              "<title> Tickerly 2.0 </title> \r\n"
              "<body>\r\n"
              "\r\n"
              "BLOCK\r\n"
              "\r\n"
              "</body>\r\n"
              "</html>\r\n"
              "\r\n");
    EXPECT_EQ(rig.compiledInPreview, std::vector<bool>{true});
    rig.preview("/usr/bin/web", kNoticePreviewTitle);
    // 39 bytes cover the 37 of the html and title lines plus the first two of the body tag, enough
    // to show that the notice title replaces the direct one in the same template.
    EXPECT_EQ(rig.folder.read("HTMLFile.HTM").substr(0, 39), "<html>\r\n<title> Multiline </title> \r\n<b");
}

TEST(TickerlyOutputCommands, StartsTheBrowserWithAnArgumentListWhenNoBrowserAnswersDde)
{
    Rig rig;
    // No DDE server answers, so after one connect attempt on WWW_ShowFile the browser is started
    // with the page path as its single argument. The blank in the program path is left untouched.
    // The DDE service name is the browser file's stem, web for web.bin.
    EXPECT_EQ(rig.preview("/opt/my browser/web.bin"), PreviewOutcome::BrowserStarted);
    ASSERT_EQ(rig.launcher.starts().size(), 1u);
    EXPECT_EQ(rig.launcher.starts()[0].program, "/opt/my browser/web.bin");
    EXPECT_EQ(rig.launcher.starts()[0].arguments, std::vector<std::string>{rig.folder.file("HTMLFile.HTM")});
    const std::vector<Step> expected = {{"connect", "web", "WWW_ShowFile", ""}};
    EXPECT_EQ(rig.dde.steps(), expected);
}

TEST(TickerlyOutputCommands, HandsThePageToARunningBrowserOverDde)
{
    Rig rig;
    rig.dde.setServerRunning(true);
    rig.dde.setReply(std::string("\xC8rest", 5));
    // A program folder with a blank in its name shows how the page address is written for DDE.
    // With this upper-case service name the blank becomes %20.
    rig.context.programFolder = rig.folder.file("with blank");
    std::filesystem::create_directories(rig.context.programFolder);
    EXPECT_EQ(rig.preview("/usr/bin/NETSCAPE.EXE"), PreviewOutcome::ShownByRunningBrowser);
    const std::string address = rig.folder.file("with%20blank/HTMLFile.HTM");
    // Two separate conversations, each opened, used for one request and closed before the next
    // begins. The ShowFile item is the address followed by ,text/html,-1, and the Activate item
    // comes from the scripted reply.
    const std::vector<Step> expected = {
        {"connect", "NETSCAPE", "WWW_ShowFile", ""},
        {"request", "NETSCAPE", "WWW_ShowFile", address + ",text/html,-1,"},
        {"disconnect", "NETSCAPE", "WWW_ShowFile", ""},
        {"connect", "NETSCAPE", "WWW_Activate", ""},
        {"request", "NETSCAPE", "WWW_Activate", "200,0"},
        {"disconnect", "NETSCAPE", "WWW_Activate", ""},
    };
    EXPECT_EQ(rig.dde.steps(), expected);
    // One event-pump pass happens during the exchange, and because a running browser took the
    // page, nothing is launched.
    EXPECT_EQ(rig.pump.count(), 1);
    EXPECT_TRUE(rig.launcher.starts().empty());
}

TEST(TickerlyOutputCommands, TheOneBrowserNamedNetscapeKeepsTheBlanks)
{
    Rig rig;
    rig.dde.setServerRunning(true);
    rig.context.programFolder = rig.folder.file("with blank");
    std::filesystem::create_directories(rig.context.programFolder);
    rig.preview("/usr/bin/netscape.exe");
    // With the lower-case file name the blank stays as it is in the address.
    EXPECT_EQ(rig.dde.steps()[1].item, rig.folder.file("with blank/HTMLFile.HTM") + ",text/html,-1,");
    EXPECT_EQ(rig.dde.steps()[4].item, ",0"); // an empty reply
}

TEST(TickerlyOutputCommands, ReportsAMissingOrUnstartableBrowser)
{
    Rig rig;
    // A browser name made only of blanks counts as no browser at all, but the page has already
    // been written before that check.
    EXPECT_EQ(rig.preview("   "), PreviewOutcome::NoBrowser);
    EXPECT_EQ(rig.dialogs.lastMessage().text, "In order to preview the Text, a Browser needs to be chosen.");
    EXPECT_TRUE(std::filesystem::exists(rig.folder.path() / "HTMLFile.HTM"));

    // A failed start with no reason text is reported as BrowserNotFound, under the Tickerly
    // caption.
    rig.launcher.setSucceeds(false);
    EXPECT_EQ(rig.preview(rig.folder.file("no-such-browser")), PreviewOutcome::BrowserNotFound);
    EXPECT_EQ(rig.dialogs.lastMessage().text,
              "An error occured While trying to load the browser you have specified. Please check that you have "
              "typed the name and path correctly, or choose another browser");
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Tickerly");

    // The records are cleared so the next check can show that exactly one message follows.
    rig.dialogs.clearRecords();
    // With a reason text the outcome is StartFailed, and the single message quotes the path and
    // that reason.
    rig.launcher.setSucceeds(false, "Permission denied");
    EXPECT_EQ(rig.preview(rig.folder.file("tickerly.ini")), PreviewOutcome::StartFailed);
    EXPECT_EQ(rig.dialogs.messageTexts(),
              std::vector<std::string>{"The browser \"" + rig.folder.file("tickerly.ini")
                                       + "\" could not be started: Permission denied. Please choose another browser "
                                         "in the Options."});
}

TEST(TickerlyOutputCommands, ReportsAPreviewPageThatCannotBeWritten)
{
    Rig rig;
    // The program folder does not exist, so writing the page fails. An error message is shown and
    // no browser start is tried.
    rig.context.programFolder = rig.folder.file("missing");
    EXPECT_EQ(rig.preview("/usr/bin/web"), PreviewOutcome::PageNotWritten);
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_TRUE(rig.launcher.starts().empty());
}
