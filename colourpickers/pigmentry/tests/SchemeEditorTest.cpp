/*
 * Tests SchemeEditor, the logic behind the colour-scheme window, through scripted dialogs, forms,
 * clipboard and launcher plus a queue of random numbers. Each test builds an EditorFixture, seeds
 * files or the clipboard, and calls start() to build and load the editor. It then queues the
 * answers the next commands will take, runs those commands and checks the results: the body tag
 * and status text, the files in the scheme and work folders, the library rows, and the dialogs
 * that were recorded. A dialog with no queued answer comes back cancelled, so a test that queues
 * nothing proves the command did nothing. For example, Save then returns Cancelled and Pick leaves
 * the bars as they were.
 */
#include "colourpickers/pigmentry/logic/SchemeEditor.h"

#include "colourpickers/pigmentry/tests/ScriptedForms.h"
#include "colourpickers/pigmentry/tests/TestFolder.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <deque>

using namespace pigmentry;
using pigmentry::testing::schemeText;
using pigmentry::testing::ScriptedForms;
using pigmentry::testing::TestFolder;
using platform::Answer;
using platform::DialogRecord;

namespace {

// The five colours appear in a fixed attribute order, VLINK, LINK, ALINK, TEXT, BGCOLOR, the same
// order as the colour lines of a scheme file.
const std::string kStartTag =
    "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">";
// A scheme file holds a header line, a creator line, a blank line, five r,g,b lines and a quoted
// title, each ending in CRLF. 255,0,0 here matches VLINK #FF0000 in kStartTag.
const std::string kStartScheme = "Orlisk Scheme File\r\n"
                                 "Created with the Orlisk Pigmentry version 2.2\r\n"
                                 "\r\n"
                                 "255,0,0\r\n"
                                 "0,0,255\r\n"
                                 "0,128,0\r\n"
                                 "0,0,0\r\n"
                                 "255,255,255\r\n"
                                 "\"Untitled Homepage\"\r\n";

// Indices into the five element colours. The background is the fifth one, as the save in
// ChoosingAnEntryLoadsItAndSaveKeepsItsRow shows, and the bars start on it.
constexpr int kUnvisited = static_cast<int>(PreviewElement::UnvisitedLink);
constexpr int kBackground = static_cast<int>(PreviewElement::DocumentBackground);

// One editor over its own scheme folder and work folder, with scripted services.
struct EditorFixture {
    // schemes is the folder the library lists. work holds files opened or saved through dialogs,
    // and it is also where Preview.htm and the help and readme paths are found.
    TestFolder schemes;
    TestFolder work;
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    platform::RecordingLauncher launcher;
    ScriptedForms forms;
    // The editor's random source takes these values front first and falls back to 12345678 when
    // the queue is empty.
    std::deque<std::uint32_t> randoms;
    // Built only in start(), so a test can put files and clipboard text in place before loading.
    std::unique_ptr<SchemeEditor> editor;

    void start()
    {
        editor = std::make_unique<SchemeEditor>(EditorServices{dialogs, clipboard, launcher, forms}, schemes.path(),
                                                work.path(), [this] {
                                                    std::uint32_t value = 12345678;
                                                    if (!randoms.empty()) {
                                                        value = randoms.front();
                                                        randoms.pop_front();
                                                    }
                                                    return value;
                                                });
        // load() fills the library from the scheme folder and sets the paste state from the
        // clipboard, as the first test checks.
        editor->load();
    }

    // Counts recorded dialogs of one kind. Counting SaveFile shows whether a save asked for a name
    // or reused the remembered one.
    int count(DialogRecord::Kind kind) const
    {
        int total = 0;
        for (const auto& record : dialogs.records())
            total += record.kind == kind ? 1 : 0;
        return total;
    }
};

// The library's scheme titles, in row order.
std::vector<std::string> titlesOf(const SchemeEditor& editor)
{
    std::vector<std::string> titles;
    for (const auto& row : editor.library().rows())
        titles.push_back(row.scheme.title);
    return titles;
}

} // namespace

// Before start the clipboard has text and the folder one scheme. After load, Paste is on, Remove
// is off because no row is chosen, and Exit quits without asking because nothing has changed.
TEST(SchemeEditor, StartsAsTheWindowLoads)
{
    EditorFixture f;
    f.clipboard.setText("x");
    f.schemes.write("a.sch", schemeText("Alpha"));
    f.start();
    EXPECT_EQ(f.editor->bodyTag(), kStartTag);
    EXPECT_EQ(f.editor->status(), "Welcome to the Orlisk Pigmentry");
    EXPECT_EQ(f.editor->title(), "Untitled Homepage");
    EXPECT_TRUE(f.editor->includeTitle());
    EXPECT_TRUE(f.editor->pasteEnabled());
    EXPECT_FALSE(f.editor->removeEnabled());
    EXPECT_EQ(titlesOf(*f.editor), (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(f.editor->exitCommand(), ExitOutcome::Quit);
    EXPECT_TRUE(f.dialogs.records().empty());
}

// The first save has no file, so it asks, offering a filter of pipe-separated description and
// pattern pairs. Once the path is remembered, a later save writes without a second dialog, and
// after saving Exit quits without a prompt.
TEST(SchemeEditor, SaveWithoutASchemeAsksForANameAndWritesNineLines)
{
    EditorFixture f;
    f.start();
    f.dialogs.answerFile((f.work.path() / "start.sch").string());
    EXPECT_EQ(f.editor->save(), SaveOutcome::Saved);
    EXPECT_EQ(f.work.read("start.sch"), kStartScheme);
    EXPECT_EQ(f.dialogs.records().at(0).file.filter, "Scheme File (*.sch)|*.sch|All Files (*.*)|*.*");

    // Moving bar 0 away and back counts as a change, which the second save writes to the same
    // file.
    f.editor->colours().barChanged(0, 1);
    f.editor->colours().barChanged(0, 255);
    EXPECT_EQ(f.editor->save(), SaveOutcome::Saved);
    EXPECT_EQ(f.count(DialogRecord::Kind::SaveFile), 1);
    EXPECT_EQ(f.editor->exitCommand(), ExitOutcome::Quit);
}

// The one file answer is used up by the HTML save, so Save gets no answer and cancels; the HTML
// path is never taken as the scheme path.
TEST(SchemeEditor, SaveNeverTakesTheNameOfAnotherDialog)
{
    EditorFixture f;
    f.start();
    f.dialogs.answerFile((f.work.path() / "page.htm").string());
    f.editor->saveHtml();
    EXPECT_EQ(f.editor->save(), SaveOutcome::Cancelled);
    EXPECT_EQ(f.count(DialogRecord::Kind::SaveFile), 2);
    EXPECT_EQ(f.work.read("page.htm"), "<HEAD><TITLE>Untitled Homepage</TITLE></HEAD>\r\n" + kStartTag + "\r\n");
}

// Save As always asks; it leaves the opened file untouched and makes the new name current.
TEST(SchemeEditor, SaveAsWritesToTheNameChosen)
{
    EditorFixture f;
    const auto original = f.work.write("mine.sch", schemeText("Mine"));
    f.start();
    f.dialogs.answerFile(original.string());
    f.editor->openScheme();
    f.editor->colours().setBars({9, 9, 9});

    f.dialogs.answerFile((f.work.path() / "copy.sch").string());
    EXPECT_EQ(f.editor->saveAs(), SaveOutcome::Saved);
    EXPECT_EQ(f.work.read("mine.sch"), schemeText("Mine"));
    EXPECT_EQ(f.editor->currentSchemePath(), f.work.path() / "copy.sch");
    EXPECT_NE(f.work.read("copy.sch").find("9,9,9\r\n\"Mine\"\r\n"), std::string::npos);
}

// Each unreadable file brings one message telling a non-scheme apart from a damaged scheme, leaves
// the start colours in place and sets no current path.
TEST(SchemeEditor, OpenTakesOnlyAFileThatReadsWholeAsAScheme)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"an HTML page", "<HTML><BODY BGCOLOR=\"#000000\">\r\n", "Not a Orlisk Scheme File"},
        {"an image", std::string("BM\x36\x00\x00\x00\xff\xfe", 8), "Not a Orlisk Scheme File"},
        {"a scheme cut short", "Orlisk Scheme File\r\nCreated\r\n\r\n1,2,3\r\n4,5,6\r\n", "Unable to open the file"},
        {"a scheme with a bad colour", schemeText("Bad", "1,2,999"), "Unable to open the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        const auto file = f.work.write("other.htm", c.text);
        f.start();
        f.dialogs.answerFile(file.string());
        f.editor->openScheme();
        EXPECT_EQ(f.dialogs.messageTexts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(f.editor->colours().elementColours(), startColours());
        EXPECT_TRUE(f.editor->currentSchemePath().empty());

        // A later Save asks for a name instead of writing over the file.
        f.editor->colours().setBars({1, 2, 3});
        // No file answer is queued, so Save's dialog cancels and the HTML file keeps its text.
        EXPECT_EQ(f.editor->save(), SaveOutcome::Cancelled);
        EXPECT_EQ(f.work.read("other.htm"), c.text);
    }
}

TEST(SchemeEditor, OpenAppliesTheSchemeAndItsTitle)
{
    EditorFixture f;
    // schemeText puts its colour on all five lines, as the saved b.sch below shows, so the bars
    // read 10,20,30 whichever element is current.
    const auto file = f.work.write("mine.sch", schemeText("Mine", "10,20,30"));
    f.start();
    f.dialogs.answerFile(file.string());
    f.editor->openScheme();
    EXPECT_TRUE(f.dialogs.messageTexts().empty());
    EXPECT_EQ(f.editor->title(), "Mine");
    EXPECT_EQ(f.editor->colours().elementColours()[0], (Rgb{10, 20, 30}));
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{10, 20, 30}));
    EXPECT_EQ(f.editor->currentSchemePath(), file);

    // For a file opened through the dialog, the exit prompt names the file in upper case, and
    // Cancel keeps the window open.
    f.dialogs.answerMessage(Answer::Cancel);
    EXPECT_EQ(f.editor->exitCommand(), ExitOutcome::Stay);
    EXPECT_EQ(f.dialogs.lastMessage().text, "Save changes to MINE.SCH?");
    EXPECT_EQ(f.dialogs.lastMessage().caption, "Exit Orlisk Pigmentry");
    EXPECT_EQ(f.dialogs.lastMessage().buttons, platform::Buttons::YesNoCancel);
}

TEST(SchemeEditor, ChoosingAnEntryLoadsItAndSaveKeepsItsRow)
{
    EditorFixture f;
    f.schemes.write("a.sch", schemeText("Alpha", "1,1,1"));
    f.schemes.write("b.sch", schemeText("Beta", "2,2,2"));
    f.start();
    // Choosing row 1 loads its scheme, makes its file current and turns Remove on.
    f.editor->chooseEntry(1);
    EXPECT_TRUE(f.editor->removeEnabled());
    EXPECT_EQ(f.editor->title(), "Beta");
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{2, 2, 2}));
    EXPECT_EQ(f.editor->currentSchemePath(), f.schemes.path() / "b.sch");

    f.editor->colours().setBars({7, 7, 7});
    EXPECT_EQ(f.editor->save(), SaveOutcome::Saved);
    // Only the fifth, background line takes the new bars; the other four keep the row's 2,2,2.
    EXPECT_EQ(f.schemes.read("b.sch"),
              "Orlisk Scheme File\r\nCreated with the Orlisk Pigmentry version 2.2\r\n\r\n"
              "2,2,2\r\n2,2,2\r\n2,2,2\r\n2,2,2\r\n7,7,7\r\n\"Beta\"\r\n");
    // The save refreshes the chosen row in the library, while row 0 keeps its own colours.
    EXPECT_EQ(f.editor->library().rows()[1].scheme.colours[kBackground], (Rgb{7, 7, 7}));
    EXPECT_EQ(f.editor->library().rows()[0].scheme.colours[kBackground], (Rgb{1, 1, 1}));

    f.editor->colours().setBars({8, 8, 8});
    f.dialogs.answerMessage(Answer::Cancel);
    f.editor->exitCommand();
    // For a library scheme the exit prompt names its title in quotes rather than its file name.
    EXPECT_EQ(f.dialogs.lastMessage().text, "Save changes to 'Beta' scheme?");
}

TEST(SchemeEditor, AddNamesTheSchemeAndWritesItUnderANewNumber)
{
    EditorFixture f;
    f.schemes.write("a.sch", schemeText("Alpha"));
    f.start();
    // Queued after start(), so the first draw goes to addScheme.
    f.randoms = {12345678, 987654321};
    // 12345678 is below 600000000, so it names 12345678.SCH. That file already exists, which
    // forces the editor to draw a second number.
    f.schemes.write("12345678.SCH", schemeText("Taken"));
    // The first title repeats an existing library title and is refused with a message, so the form
    // is shown a second time.
    f.forms.answerTitle(TitleChoice{true, "Alpha"});
    f.forms.answerTitle(TitleChoice{true, "Dusk"});
    f.editor->colours().setBars({3, 4, 5});
    f.editor->addScheme();

    EXPECT_EQ(f.dialogs.messageTexts(), (std::vector<std::string>{"That name is not unique"}));
    ASSERT_EQ(f.forms.titleShowings().size(), 2u);
    EXPECT_EQ(f.forms.titleShowings()[0].check, TitleCheck::Disabled);
    EXPECT_EQ(f.forms.titleShowings()[1].check, TitleCheck::Enabled);
    // 987654321 % 600000000 is 387654321, whose first eight digits name the file.
    EXPECT_EQ(f.schemes.read("38765432.SCH"),
              "Orlisk Scheme File\r\n"
              "Created with the Orlisk Pigmentry version 2.2\r\n"
              "\r\n"
              "255,0,0\r\n"
              "0,0,255\r\n"
              "0,128,0\r\n"
              "0,0,0\r\n"
              "3,4,5\r\n"
              "\"Dusk\"\r\n");
    // The file that already held the first number's name is left as it was.
    EXPECT_EQ(f.schemes.read("12345678.SCH"), schemeText("Taken"));
    EXPECT_EQ(titlesOf(*f.editor), (std::vector<std::string>{"Alpha", "Dusk"}));
    // The new scheme is appended as the last row, chosen, and its colours count as saved.
    EXPECT_EQ(f.editor->chosenEntry(), 1u);
    EXPECT_FALSE(f.editor->colours().coloursChanged());
}

TEST(SchemeEditor, AddCancelledChangesNothing)
{
    EditorFixture f;
    f.start();
    // No title answer is queued, so the form cancels and no row or file is made.
    f.editor->addScheme();
    EXPECT_TRUE(f.editor->library().rows().empty());
    EXPECT_TRUE(std::filesystem::is_empty(f.schemes.path()));
}

TEST(SchemeEditor, RemoveDeletesTheChosenEntrysOwnFile)
{
    EditorFixture f;
    f.schemes.write("Alpha.sch", schemeText("Alpha"));
    f.schemes.write("Beta.sch", schemeText("Beta"));
    f.start();
    f.editor->chooseEntry(0);

    // Remove confirms with OK and Cancel, naming the chosen scheme's title; Cancel keeps the file.
    f.dialogs.answerMessage(Answer::Cancel);
    f.editor->removeScheme();
    EXPECT_EQ(f.dialogs.lastMessage().text, "Are you sure you want to remove the scheme 'Alpha'?");
    EXPECT_EQ(f.dialogs.lastMessage().caption, "Remove Scheme");
    EXPECT_EQ(f.dialogs.lastMessage().buttons, platform::Buttons::OkCancel);
    EXPECT_TRUE(std::filesystem::exists(f.schemes.path() / "Alpha.sch"));

    f.dialogs.answerMessage(Answer::Ok);
    // OK deletes the chosen row's own file only, drops that row and leaves nothing chosen, so
    // Remove goes off.
    f.editor->removeScheme();
    EXPECT_FALSE(std::filesystem::exists(f.schemes.path() / "Alpha.sch"));
    EXPECT_TRUE(std::filesystem::exists(f.schemes.path() / "Beta.sch"));
    EXPECT_EQ(titlesOf(*f.editor), (std::vector<std::string>{"Beta"}));
    EXPECT_FALSE(f.editor->removeEnabled());
}

TEST(SchemeEditor, ExitSavesOnlyWhenAskedAndLeavesOnlyAfterASave)
{
    struct Case {
        const char* name;
        Answer answer;
        std::optional<std::string> saveName;
        ExitOutcome outcome;
        std::vector<std::string> messages;
    };
    // Exit quits only on No or on a save that succeeds. Yes runs Save: a cancelled save dialog, or
    // a write into a missing folder that reports "File not found", keeps the window open.
    const Case cases[] = {
        {"No leaves without saving", Answer::No, std::nullopt, ExitOutcome::Quit, {"Save changes to Untitled Scheme?"}},
        {"Cancel stays", Answer::Cancel, std::nullopt, ExitOutcome::Stay, {"Save changes to Untitled Scheme?"}},
        {"Yes with the save dialog cancelled stays",
         Answer::Yes,
         std::nullopt,
         ExitOutcome::Stay,
         {"Save changes to Untitled Scheme?"}},
        {"Yes with a failing save stays",
         Answer::Yes,
         "/nonexistent/folder/x.sch",
         ExitOutcome::Stay,
         {"Save changes to Untitled Scheme?", "File not found"}},
        {"Yes with a save leaves", Answer::Yes, "saved.sch", ExitOutcome::Quit, {"Save changes to Untitled Scheme?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.start();
        // Any bar change marks the untitled scheme as changed, so Exit asks.
        f.editor->colours().barChanged(2, 0);
        f.dialogs.answerMessage(c.answer);
        if (c.saveName)
            f.dialogs.answerFile(c.saveName->front() == '/' ? *c.saveName : (f.work.path() / *c.saveName).string());
        EXPECT_EQ(f.editor->exitCommand(), c.outcome);
        EXPECT_EQ(f.dialogs.messageTexts(), c.messages);
    }
}

TEST(SchemeEditor, SchemePathListsTheNewFolder)
{
    EditorFixture f;
    f.schemes.write("a.sch", schemeText("Alpha"));
    f.work.write("z.sch", schemeText("Zeta"));
    f.start();
    f.editor->chooseEntry(0);
    // No path answer is queued, so the form cancels and the list stays as it was.
    f.editor->schemePath();
    EXPECT_EQ(titlesOf(*f.editor), (std::vector<std::string>{"Alpha"}));
    f.forms.answerPath(f.work.path());
    // The library now lists the chosen folder, and the earlier choice is cleared, which turns
    // Remove off.
    f.editor->schemePath();
    EXPECT_EQ(titlesOf(*f.editor), (std::vector<std::string>{"Zeta"}));
    EXPECT_FALSE(f.editor->removeEnabled());
}

TEST(SchemeEditor, NewRestoresTheStartColoursAndKeepsTheFile)
{
    EditorFixture f;
    f.schemes.write("a.sch", schemeText("Alpha"));
    f.start();
    f.editor->chooseEntry(0);
    // New puts back the start colours but keeps the title and the current file, so a later Save
    // writes over a.sch.
    f.editor->newScheme();
    EXPECT_EQ(f.editor->bodyTag(), kStartTag);
    EXPECT_EQ(f.editor->title(), "Alpha");
    EXPECT_EQ(f.editor->currentSchemePath(), f.schemes.path() / "a.sch");
}

TEST(SchemeEditor, CopyAsPutsTheTextOnTheClipboard)
{
    EditorFixture f;
    f.start();
    f.editor->copyAs(CopyKind::BodyTag);
    // The clipboard copy joins the HEAD line and the body tag with no line break, unlike the saved
    // HTML file.
    EXPECT_EQ(f.clipboard.text(), "<HEAD><TITLE>Untitled Homepage</TITLE></HEAD>" + kStartTag);
    f.editor->toggleIncludeTitle();
    f.editor->copyAs(CopyKind::BodyTag);
    EXPECT_EQ(f.clipboard.text(), kStartTag);
    f.editor->colours().setBars({255, 128, 0});
    // A font tag uses the bars as hex, so 255,128,0 gives #FF8000.
    f.editor->copyAs(CopyKind::FontColorTag);
    EXPECT_EQ(f.clipboard.text(), "<FONT COLOR=\"#FF8000\">");
}

TEST(SchemeEditor, PasteSetsTheBarsOrSaysWhyNot)
{
    struct Case {
        const char* name;
        std::optional<std::string> clipboard;
        Rgb bars;
        std::vector<std::string> messages;
    };
    // Hex with or without quotes and in either case goes into the bars and the background.
    // Anything else leaves white and shows a message captioned Pigmentry.
    const Case cases[] = {
        {"quoted colour", "\"#FF8000\"", {255, 128, 0}, {}},
        {"bare colour", "ff8000", {255, 128, 0}, {}},
        {"a word", "hello", {255, 255, 255}, {"Invalid color. Colors must be stored in the hex '#xxxxxx' format"}},
        {"no text",
         std::nullopt,
         {255, 255, 255},
         {"The data stored on the clipboard is not text: unable to retrieve color."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        if (c.clipboard)
            f.clipboard.setText(*c.clipboard);
        f.start();
        f.editor->paste();
        EXPECT_EQ(f.editor->colours().bars(), c.bars);
        EXPECT_EQ(f.editor->colours().elementColours()[kBackground], c.bars);
        EXPECT_EQ(f.dialogs.messageTexts(), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(f.dialogs.lastMessage().caption, "Pigmentry");
        }
    }
}

TEST(SchemeEditor, ClearClipboardDisablesPaste)
{
    EditorFixture f;
    f.clipboard.setText("#FFFFFF");
    f.start();
    // Clearing empties the clipboard and turns Paste off. Paste comes back on when timer3Tick next
    // finds text.
    f.editor->clearClipboard();
    EXPECT_FALSE(f.clipboard.hasText());
    EXPECT_FALSE(f.editor->pasteEnabled());
    f.clipboard.setText("x");
    f.editor->timer3Tick();
    EXPECT_TRUE(f.editor->pasteEnabled());
}

TEST(SchemeEditor, SaveHtmlAsksOnceAndNotepadAlwaysWritesThePreview)
{
    EditorFixture f;
    f.start();
    f.dialogs.answerFile((f.work.path() / "head.htm").string());
    // The first HTML save asks for a name and writes the HEAD line and body tag, each ending in
    // CRLF.
    f.editor->saveHtml();
    EXPECT_EQ(f.dialogs.records().at(0).file.title, "Save HTML Header");
    EXPECT_EQ(f.dialogs.records().at(0).file.filter, "HTML (*.htm)|*.htm|All Files (*.*)|*.*");
    EXPECT_EQ(f.work.read("head.htm"),
              "<HEAD><TITLE>Untitled Homepage</TITLE></HEAD>\r\n"
              "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">\r\n");

    f.editor->toggleIncludeTitle();
    // The name is remembered, so the second save asks nothing and, with the title switched off,
    // writes the tag alone.
    f.editor->saveHtml();
    EXPECT_EQ(f.count(DialogRecord::Kind::SaveFile), 1);
    EXPECT_EQ(f.work.read("head.htm"), kStartTag + "\r\n");

    // The preview is written to Preview.htm in the work folder and opened by launching "editor"
    // with that path.
    f.editor->openInNotepad();
    EXPECT_EQ(f.work.read("Preview.htm"), kStartTag + "\r\n");
    ASSERT_EQ(f.launcher.starts().size(), 1u);
    EXPECT_EQ(f.launcher.starts()[0],
              (platform::RecordingLauncher::Start{"editor", {}, {(f.work.path() / "Preview.htm").string()}}));

    // After the preview has been written, the next HTML save asks for a name again.
    f.editor->saveHtml();
    EXPECT_EQ(f.count(DialogRecord::Kind::SaveFile), 2);
}

TEST(SchemeEditor, OpenHtmlReadsTheBodyColours)
{
    EditorFixture f;
    const auto page = f.work.write("page.htm",
                                   "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" "
                                   "VLINK=\"#800080\" ALINK=\"#FF0000\">\r\n</BODY></HTML>\r\n");
    f.start();
    f.editor->colours().setBars({1, 2, 3});
    f.dialogs.answerFile(page.string());
    // Attributes may come in any order. The status lists the elements found in a fixed order, and
    // the bars show the current background, 255,255,255.
    f.editor->openHtml();
    EXPECT_EQ(f.editor->status(),
              "Found visited link, active link, document text, background, unvisited link elements.");
    EXPECT_EQ(f.editor->bodyTag(),
              "<BODY VLINK=\"#800080\" LINK=\"#0000FF\" ALINK=\"#FF0000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">");
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{255, 255, 255}));

    // The status survives pointerOver(Window) until pointerOver(Frame) clears it, and after that
    // Window keeps it empty.
    f.editor->pointerOver(HelpTarget::Window);
    EXPECT_EQ(f.editor->status(),
              "Found visited link, active link, document text, background, unvisited link elements.");
    f.editor->pointerOver(HelpTarget::Frame);
    EXPECT_EQ(f.editor->status(), "");
    f.editor->pointerOver(HelpTarget::Window);
    EXPECT_EQ(f.editor->status(), "");
}

TEST(SchemeEditor, OpenHtmlAppliesNothingThatIsNotAColour)
{
    EditorFixture f;
    const auto page =
        f.work.write("names.htm", "<body bgcolor=\"navy\" text=#FFF link=\"#ZZ00ZZ\" vlink=\"#00FF00\">\r\n");
    const auto plain = f.work.write("plain.htm", "<HTML><BODY>hello</BODY></HTML>\r\n");
    f.start();
    f.dialogs.answerFile(plain.string());
    f.editor->colours().setBars({1, 2, 3});
    // A BODY with no attributes gives a message and "Found no colors.", and the bars keep 1,2,3.
    f.editor->openHtml();
    EXPECT_EQ(f.dialogs.messageTexts(),
              (std::vector<std::string>{"File does not contain any elements of the <BODY.. tag"}));
    EXPECT_EQ(f.editor->status(), "Found no colors.");
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{1, 2, 3}));

    f.dialogs.answerFile(page.string());
    // Only vlink's six-digit hex is applied. The colour name, the three-digit hex and the hex with
    // Z digits are skipped, leaving the start colours.
    f.editor->openHtml();
    EXPECT_EQ(f.editor->bodyTag(),
              "<BODY VLINK=\"#00FF00\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">");
}

TEST(SchemeEditor, PickTakesTheColourDialogsChoice)
{
    EditorFixture f;
    f.start();
    // With no colour answer the dialog cancels and the bars stay as they were.
    f.editor->pick();
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{255, 255, 255}));
    f.dialogs.answerColour(platform::rgb(1, 2, 3));
    f.editor->pick();
    // The colour dialog opens on the current bars, and the read-outs show each channel as two hex
    // digits, so 1 becomes "01".
    EXPECT_EQ(f.dialogs.records().back().colour.initial, platform::rgb(255, 255, 255));
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{1, 2, 3}));
    EXPECT_EQ(f.editor->colours().readOuts(), (std::array<std::string, 3>{"01", "02", "03"}));
}

TEST(SchemeEditor, SwatchDropSelectsTheTargetAndClearsTheStatus)
{
    EditorFixture f;
    f.start();
    f.editor->swatchDragOver(9);
    // Dragging a swatch over the window shows how to drop it.
    EXPECT_EQ(f.editor->status(), "Drop the cursor over any element of the preview area to change it's color");
    f.editor->swatchDrop(kUnvisited);
    EXPECT_EQ(f.editor->status(), "");
    EXPECT_EQ(f.editor->colours().currentElement(), kUnvisited);
    // The bars read 255,128,0, which none of the five start colours has, so the drop sets the
    // target's colour as well as selecting it.
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{255, 128, 0}));
}

TEST(SchemeEditor, TitleFormSetsTheTitleAndTheOption)
{
    EditorFixture f;
    f.start();
    f.forms.answerTitle(TitleChoice{true, "My Page"});
    // An accepted, ticked choice sets both the title and the option.
    f.editor->titleInHtml();
    EXPECT_EQ(f.editor->title(), "My Page");
    EXPECT_TRUE(f.editor->includeTitle());

    // No answer is queued, so the form cancels and the title and option stay.
    f.editor->titleInHtml();
    EXPECT_EQ(f.editor->title(), "My Page");
    EXPECT_TRUE(f.editor->includeTitle());

    f.forms.answerTitle(TitleChoice{false, "Ignored"});
    // The form is shown the current title. An unticked choice ignores its text, puts back the
    // default title and turns the option off.
    f.editor->titleInHtml();
    EXPECT_EQ(f.forms.titleShowings().back().title, "My Page");
    EXPECT_EQ(f.editor->title(), "Untitled Homepage");
    EXPECT_FALSE(f.editor->includeTitle());
}

TEST(SchemeEditor, PreviewTextsAskAndKeepEmptyAnswersOut)
{
    EditorFixture f;
    f.start();
    // An empty answer is ignored and the previous link text stays.
    f.dialogs.answerInput("");
    f.editor->editPreviewText(PreviewText::VisitedLink);
    EXPECT_EQ(f.dialogs.records().back().input.prompt, "Please enter the text to appear as the visited link");
    EXPECT_EQ(f.dialogs.records().back().input.caption, "Pigmentry");
    EXPECT_EQ(f.editor->linkTexts()[0], "visited link");

    f.dialogs.answerInput("been there");
    f.editor->editPreviewText(PreviewText::VisitedLink);
    EXPECT_EQ(f.editor->linkTexts()[0], "been there");

    f.dialogs.answerInput("Second line");
    f.editor->editPreviewText(PreviewText::LineTwo);
    EXPECT_EQ(f.dialogs.records().back().input.prompt, "Please enter the text to appear on line 2 of the text area.");
    EXPECT_EQ(f.editor->lineTexts()[1], "Second line");

    f.forms.answerTitle(TitleChoice{true, "Mine"});
    f.editor->titleInHtml();
    // Resetting restores the default line and link texts and also the title.
    f.editor->resetDefaultTexts();
    EXPECT_EQ(f.editor->lineTexts(), defaultLineTexts());
    EXPECT_EQ(f.editor->linkTexts(), defaultLinkTexts());
    EXPECT_EQ(f.editor->title(), "Untitled Homepage");
}

TEST(SchemeEditor, BackgroundImageAndItsDisplaySwitch)
{
    EditorFixture f;
    f.start();
    // The switch starts disabled but checked. Asking for an image with no file answer gives
    // nullopt.
    EXPECT_FALSE(f.editor->displayOnBackgroundEnabled());
    EXPECT_TRUE(f.editor->displayOnBackgroundChecked());
    EXPECT_EQ(f.editor->askBackgroundImage(), std::nullopt);
    EXPECT_EQ(f.dialogs.records().back().file.title, "Open Background Image");
    EXPECT_EQ(f.dialogs.records().back().file.filter, "Windows BITMAP Files (*.bmp)|*.bmp|All Files (*.*)|*.*");

    // Once an image has loaded the switch is enabled. Toggling it then shows the background and
    // unchecks the switch, so checked and shown stay opposite.
    f.editor->imageLoaded();
    EXPECT_TRUE(f.editor->displayOnBackgroundEnabled());
    EXPECT_FALSE(f.editor->backgroundShown());
    f.editor->toggleDisplayOnBackground();
    EXPECT_TRUE(f.editor->backgroundShown());
    EXPECT_FALSE(f.editor->displayOnBackgroundChecked());
}

TEST(SchemeEditor, HelpStartsTheViewerAndTheEditor)
{
    EditorFixture f;
    f.start();
    // Help launches "help" with the help file and an empty second argument, the readme is opened
    // with "editor", and About goes through the forms rather than the launcher.
    f.editor->howToUse();
    f.editor->viewReadme();
    f.editor->about();
    ASSERT_EQ(f.launcher.starts().size(), 2u);
    EXPECT_EQ(f.launcher.starts()[0],
              (platform::RecordingLauncher::Start{"help", {}, {(f.work.path() / "pigmentr.hlp").string(), ""}}));
    EXPECT_EQ(f.launcher.starts()[1],
              (platform::RecordingLauncher::Start{"editor", {}, {(f.work.path() / "pigmentr.txt").string()}}));
    EXPECT_EQ(f.forms.aboutShowings(), 1);
}

TEST(SchemeEditor, RevertToDefaultsGivesTheStartTag)
{
    EditorFixture f;
    f.start();
    f.editor->colours().selectElement(0);
    // Changing element 0, then reverting, gives back the whole start tag.
    f.editor->colours().setBars({1, 2, 3});
    f.editor->revertToDefaults();
    EXPECT_EQ(f.editor->bodyTag(), kStartTag);
}

TEST(SchemeEditor, SavingAListedFileKeepsItsEntryUpToDate)
{
    EditorFixture f;
    const auto file = f.schemes.write("a.sch", schemeText("Alpha", "1,1,1"));
    f.start();
    f.dialogs.answerFile(file.string());
    // The file opened through the dialog is the one a library row lists, so saving it refreshes
    // that row, and choosing the row after New brings back 5,6,7.
    f.editor->openScheme();
    f.editor->colours().setBars({5, 6, 7});
    EXPECT_EQ(f.editor->save(), SaveOutcome::Saved);
    f.editor->newScheme();
    f.editor->chooseEntry(0);
    EXPECT_EQ(f.editor->colours().bars(), (Rgb{5, 6, 7}));
}
