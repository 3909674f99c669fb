/*
 * Tests MessageDocuments, which saves the editor's EditorState as a sectioned key=value document
 * and opens such a document back into the editor. Each Rig owns a temporary folder, its own
 * settings file, scripted dialogs and an editor. File dialogs are answered in advance through
 * ScriptedDialogs, so SaveFile and OpenFile receive the queued path. The tests fix the exact saved
 * bytes and check round trips of awkward text, an earlier layout, and clamping of stored seconds
 * to the slider range. They also check that a malformed document is refused with a precise reason
 * and changes nothing. After every save or open, context.IniFile is expected to point at the
 * settings file again.
 */
#include "statusbarbuilder/logic/MessageDocuments.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace statusbarbuilder;

namespace {

// An editor and its documents over a settings file of their own.
struct Rig {
    // The settings file holds a Links/Remind entry, and context.IniFile is pointed at it before
    // Form_Load runs. The refusal test reads that entry back to show the settings file was left
    // intact.
    Rig()
    {
        folder.write("tickerly.ini", "[Links]\r\nRemind=True\r\n");
        context.IniFile = folder.file("tickerly.ini");
        editor.Form_Load();
    }
    // Queues the dialog answer first, because SaveFile takes its path from the next file dialog.
    // The result is true only for Saved, not for Cancelled or Failed.
    bool save(const std::string& name)
    {
        dialogs.answerFile(folder.file(name));
        return documents.SaveFile() == SaveOutcome::Saved;
    }
    bool open(const std::string& name)
    {
        dialogs.answerFile(folder.file(name));
        return documents.OpenFile();
    }
    EditorState& state() { return editor.state(); }

    // Members are constructed in declaration order. That puts the folder, context, ini and dialogs
    // in place before editor and documents, which are built from them.
    statusbarbuilder::testing::TempFolder folder;
    ProgramContext context;
    TickerlyIni ini{context};
    platform::ScriptedDialogs dialogs;
    MessageEditor editor{context, ini, dialogs};
    MessageDocuments documents{context, ini, dialogs, editor};
};

// The slider positions agree with their boxes at 0.025 seconds per step: Slider1 60 gives 1.5 and
// Slider2 100 gives 2.5. Messages use style codes 4, 7 and 6.
void fillExample(EditorState& state)
{
    state.txtMainText = "draft";
    state.messages = {{"Welcome", "4", "1", "2"}, {"Sale today", "7", "0.5", "1.5"}, {"Bye", "6", "0.025", "5"}};
    state.style = ScrollStyle::Scroll;
    state.Slider1 = 60;
    state.Text1 = "1.5";
    state.Slider2 = 100;
    state.txtBreak = "2.5";
    state.order = LineOrder::Random;
    state.txtDestination = "half.htm";
    state.links = {"prices.htm", "http://x.example/"};
}

// The sections appear in a fixed order, and flags are written as True or False. Message keys are
// numbered from 0, unlike the generated page code, which numbers from 1. [Delay] and [Break] store
// the box texts, not the slider positions, and [List Content] groups the four keys of each message
// together.
const std::string kExampleDocument = "[Txt Content]\r\n"
                                     "Value=draft\r\n"
                                     "[List Count]\r\n"
                                     "Value=3\r\n"
                                     "[Scroll Style]\r\n"
                                     "Normal=False\r\n"
                                     "Scroll Forward=True\r\n"
                                     "Type Writer=False\r\n"
                                     "[Delay]\r\n"
                                     "Scroll=1.5\r\n"
                                     "[Break]\r\n"
                                     "Scroll=2.5\r\n"
                                     "[List Content]\r\n"
                                     "line0=Welcome\r\n"
                                     "Style0=4\r\n"
                                     "Delay0=1\r\n"
                                     "Break0=2\r\n"
                                     "line1=Sale today\r\n"
                                     "Style1=7\r\n"
                                     "Delay1=0.5\r\n"
                                     "Break1=1.5\r\n"
                                     "line2=Bye\r\n"
                                     "Style2=6\r\n"
                                     "Delay2=0.025\r\n"
                                     "Break2=5\r\n"
                                     "[Multi Line Order]\r\n"
                                     "forward=False\r\n"
                                     "Reverse=False\r\n"
                                     "Random=True\r\n"
                                     "[Tickerly Links]\r\n"
                                     "Text=half.htm\r\n"
                                     "Count=2\r\n"
                                     "Link0=prices.htm\r\n"
                                     "Link1=http://x.example/\r\n";

} // namespace

TEST(TickerlyMessageDocuments, SavesTheDocumentByteForByte)
{
    Rig rig;
    fillExample(rig.state());
    ASSERT_TRUE(rig.save("doc.tkr"));
    EXPECT_EQ(rig.folder.read("doc.tkr"), kExampleDocument);
    EXPECT_EQ(rig.context.IniFile, rig.folder.file("tickerly.ini"));
    const platform::FileDialogRequest& request = rig.dialogs.records().back().file;
    EXPECT_EQ(request.filter, "TKR files (*.tkr)|*.tkr");
    EXPECT_EQ(request.fileName, "*.tkr");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.defaultExtension, "");
}

// With no messages, no [List Content] section is written at all. The defaults show as Normal
// style, forward order, and a delay and break of 1.
TEST(TickerlyMessageDocuments, SavingAnEmptyListWritesNoListContent)
{
    Rig rig;
    rig.state().txtMainText = "";
    ASSERT_TRUE(rig.save("empty.tkr"));
    EXPECT_EQ(rig.folder.read("empty.tkr"),
              "[Txt Content]\r\n"
              "Value=\r\n"
              "[List Count]\r\n"
              "Value=0\r\n"
              "[Scroll Style]\r\n"
              "Normal=True\r\n"
              "Scroll Forward=False\r\n"
              "Type Writer=False\r\n"
              "[Delay]\r\n"
              "Scroll=1\r\n"
              "[Break]\r\n"
              "Scroll=1\r\n"
              "[Multi Line Order]\r\n"
              "forward=True\r\n"
              "Reverse=False\r\n"
              "Random=False\r\n"
              "[Tickerly Links]\r\n"
              "Text=\r\n"
              "Count=0\r\n");
}

// Sections and keys already in the target file do not survive, so saving replaces the file instead
// of merging into it.
TEST(TickerlyMessageDocuments, SavingOverADocumentReplacesItCompletely)
{
    Rig rig;
    rig.folder.write("doc.tkr", "[Old]\r\nkey=1\r\n[List Content]\r\nline7=stale\r\n");
    fillExample(rig.state());
    ASSERT_TRUE(rig.save("doc.tkr"));
    EXPECT_EQ(rig.folder.read("doc.tkr"), kExampleDocument);
}

// Three failures are checked in turn. A read-only file gives Failed, keeps its old contents and
// shows a message mentioning read-only. A path inside a missing folder gives Failed with an Error
// message. A cancelled dialog (nullopt) gives Cancelled. In each case IniFile points back at the
// settings file.
TEST(TickerlyMessageDocuments, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    Rig rig;
    fillExample(rig.state());
    rig.folder.write("locked.tkr", "old\r\n");
    // With only the owner's read permission, the save cannot write to the file.
    std::filesystem::permissions(rig.folder.path() / "locked.tkr", std::filesystem::perms::owner_read);
    rig.dialogs.answerFile(rig.folder.file("locked.tkr"));
    EXPECT_EQ(rig.documents.SaveFile(), SaveOutcome::Failed);
    EXPECT_EQ(rig.folder.read("locked.tkr"), "old\r\n");
    EXPECT_NE(rig.dialogs.lastMessage().text.find("read-only"), std::string::npos);

    rig.dialogs.answerFile(rig.folder.file("no-such-folder/doc.tkr"));
    EXPECT_EQ(rig.documents.SaveFile(), SaveOutcome::Failed);
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_EQ(rig.context.IniFile, rig.folder.file("tickerly.ini"));

    rig.dialogs.answerFile(std::nullopt);
    EXPECT_EQ(rig.documents.SaveFile(), SaveOutcome::Cancelled);
}

// Writer and reader are separate Rigs that share nothing but the copied bytes. The sliders come
// back from the stored seconds (1.5 gives 60), and the link selection is expected to be 0.
TEST(TickerlyMessageDocuments, OpensWhatItSaved)
{
    Rig writer;
    fillExample(writer.state());
    ASSERT_TRUE(writer.save("doc.tkr"));

    Rig reader;
    reader.folder.write("doc.tkr", writer.folder.read("doc.tkr"));
    ASSERT_TRUE(reader.open("doc.tkr"));
    const EditorState& s = reader.state();
    EXPECT_EQ(s.txtMainText, "draft");
    EXPECT_EQ(s.messages, writer.state().messages);
    EXPECT_EQ(s.style, ScrollStyle::Scroll);
    EXPECT_EQ(s.Slider1, 60);
    EXPECT_EQ(s.Text1, "1.5");
    EXPECT_EQ(s.Slider2, 100);
    EXPECT_EQ(s.txtBreak, "2.5");
    EXPECT_EQ(s.order, LineOrder::Random);
    EXPECT_EQ(s.txtDestination, "half.htm");
    EXPECT_EQ(s.links, writer.state().links);
    EXPECT_EQ(s.selectedLink, 0);
    EXPECT_EQ(reader.context.IniFile, reader.folder.file("tickerly.ini"));
}

// Each text targets a point where reading a key=value file could go wrong: spaces at either end,
// single and double quotes, a 600-character value, and leading =, [ or ;. Every one must come back
// unchanged, as must the box text, links and destination.
TEST(TickerlyMessageDocuments, AwkwardTextsSurviveARoundTrip)
{
    const std::vector<std::string> texts = {
        "  leading and trailing  ", "\"quoted\"", "'single'", "\"half quoted", "a \"middle\" quote",
        std::string(600, 'x'),      " ",          "\t tab",   "=equals=",      "[not a section]",
        "; not a comment",
    };
    Rig writer;
    for (const std::string& text : texts)
        writer.state().messages.push_back({text, "4", "1", "1"});
    writer.state().txtMainText = " box ";
    writer.state().links = {" spaced.htm ", "\"q.htm\""};
    writer.state().txtDestination = "'x'";
    ASSERT_TRUE(writer.save("awkward.tkr"));

    Rig reader;
    reader.folder.write("awkward.tkr", writer.folder.read("awkward.tkr"));
    ASSERT_TRUE(reader.open("awkward.tkr"));
    EXPECT_EQ(reader.state().messages, writer.state().messages);
    EXPECT_EQ(reader.state().txtMainText, " box ");
    EXPECT_EQ(reader.state().links, writer.state().links);
    EXPECT_EQ(reader.state().txtDestination, "'x'");
}

// The earlier layout writes flags as 0 or -1 and in any letter case. It has no per-message Style
// or Break keys, no [Break] section and no links section. Each message is expected to take the
// document's style (Type Writer, code 7) and the [Delay] value for both speed and break. The
// missing [Break] falls back to 2.5, which puts Slider2 at 100. The stray Delay0=9 does not show
// in the expected messages.
TEST(TickerlyMessageDocuments, ReadsTheEarlierLayout)
{
    Rig rig;
    rig.folder.write("old.tkr",
                     "[Txt Content]\r\nValue=\r\n"
                     "[List Count]\r\nValue=2\r\n"
                     "[Scroll Style]\r\nNormal=0\r\nScroll Forward=0\r\nType Writer=-1\r\n"
                     "[Delay]\r\nScroll=2.5\r\n"
                     "[List Content]\r\nline0=First\r\nline1=Second\r\nDelay0=9\r\n"
                     "[Multi Line Order]\r\nforward=false\r\nReverse=TRUE\r\nRandom=0\r\n");
    ASSERT_TRUE(rig.open("old.tkr"));
    const std::vector<Message> expected = {{"First", "7", "2.5", "2.5"}, {"Second", "7", "2.5", "2.5"}};
    EXPECT_EQ(rig.state().messages, expected);
    EXPECT_EQ(rig.state().style, ScrollStyle::TypeWriter);
    EXPECT_EQ(rig.state().Slider2, 100);
    EXPECT_EQ(rig.state().txtBreak, "2.5");
    EXPECT_EQ(rig.state().order, LineOrder::Reverse);
    EXPECT_TRUE(rig.state().links.empty());
}

// With no style selected, Add stores a message with an empty style code. Slider2 at 120 gives a
// break of 3 seconds (120 × 0.025). The loop checks that links and the break time come back, both
// when the first message has no style and when there are no messages.
TEST(TickerlyMessageDocuments, KeepsLinksAndBreaksWhenTheFirstMessageHasNoStyle)
{
    for (const bool withMessages : {true, false}) {
        SCOPED_TRACE(withMessages ? "first message without style" : "no messages");
        Rig writer;
        writer.state().style = ScrollStyle::None;
        if (withMessages)
            writer.editor.ButAdd_Click();
        writer.editor.Slider2_Change(120);
        writer.state().links = {"a.htm"};
        ASSERT_TRUE(writer.save("doc.tkr"));

        Rig reader;
        reader.folder.write("doc.tkr", writer.folder.read("doc.tkr"));
        ASSERT_TRUE(reader.open("doc.tkr"));
        EXPECT_EQ(reader.state().links, std::vector<std::string>{"a.htm"});
        EXPECT_EQ(reader.state().txtBreak, "3");
        EXPECT_EQ(reader.state().messages, writer.state().messages);
    }
}

struct RefusedCase {
    const char* name;
    std::string from;
    std::string to;
    std::string reason;
};

// Each case replaces the first occurrence of from in the example document with to, and an empty to
// deletes the text. A count of 4 claims more messages than the three present, and Count=3 claims
// more links than the two present. The bad Delay1 belongs to the second message, so the expected
// reason counts messages from 1.
const RefusedCase kRefusedCases[] = {
    {"bad count", "[List Count]\r\nValue=3", "[List Count]\r\nValue=three", "the number of messages is not a count"},
    {"absurd count", "[List Count]\r\nValue=3", "[List Count]\r\nValue=99999999999",
     "the number of messages is not a count"},
    {"count beyond the messages", "[List Count]\r\nValue=3", "[List Count]\r\nValue=4",
     "it holds fewer messages than it says"},
    {"negative count", "[List Count]\r\nValue=3", "[List Count]\r\nValue=-1", "the number of messages is not a count"},
    {"bad boolean", "Normal=False", "Normal=perhaps", "the scroll style \"Normal\" is neither True nor False"},
    {"missing style keys", "[Scroll Style]\r\nNormal=False\r\nScroll Forward=True\r\nType Writer=False\r\n", "",
     "its \"Scroll Style\" keys are missing"},
    {"one style key missing", "Type Writer=False\r\n", "", "its \"Scroll Style\" key \"Type Writer\" is missing"},
    {"bad speed", "[Delay]\r\nScroll=1.5", "[Delay]\r\nScroll=quick", "the speed is not a number"},
    {"bad break", "[Break]\r\nScroll=2.5", "[Break]\r\nScroll=", "the break time is not a number"},
    {"bad message speed", "Delay1=0.5", "Delay1=half", "the speed or break time of message 2 is not a number"},
    {"bad order", "Random=True", "Random=yes", "the line order \"Random\" is neither True nor False"},
    {"missing order keys", "[Multi Line Order]\r\nforward=False\r\nReverse=False\r\nRandom=True\r\n", "",
     "its \"Multi Line Order\" keys are missing"},
    {"bad link count", "Count=2", "Count=many", "the number of links is not a count"},
    {"link count beyond the links", "Count=2", "Count=3", "it holds fewer links than it says"},
};

// One message is added first so the editor has state a refused open could disturb. The find must
// succeed, or the case would test the unchanged example document. The expected error names the
// file and the reason, and ends by saying nothing was changed.
TEST(TickerlyMessageDocuments, RefusesADocumentThatDoesNotReadAndChangesNothing)
{
    for (const auto& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        std::string document = kExampleDocument;
        const std::size_t at = document.find(c.from);
        ASSERT_NE(at, std::string::npos);
        document.replace(at, c.from.size(), c.to);
        rig.folder.write("bad.tkr", document);
        rig.editor.ButAdd_Click();
        const EditorState before = rig.state();
        EXPECT_FALSE(rig.open("bad.tkr"));
        EXPECT_EQ(rig.state().messages, before.messages);
        EXPECT_EQ(rig.state().txtMainText, before.txtMainText);
        EXPECT_EQ(rig.state().links, before.links);
        EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
        EXPECT_EQ(rig.dialogs.lastMessage().text,
                  "The file \"" + rig.folder.file("bad.tkr") + "\" cannot be opened: " + c.reason
                      + ". Nothing has been changed.");
        EXPECT_EQ(rig.context.IniFile, rig.folder.file("tickerly.ini"));
        // Settings go to the settings file again, never into the document.
        EXPECT_EQ(rig.ini.ReadIni("Links", "Remind"), "True");
    }
}

// A cancelled open keeps the one message already added and leaves IniFile unchanged.
TEST(TickerlyMessageDocuments, CancelledOpenChangesNothing)
{
    Rig rig;
    rig.editor.ButAdd_Click();
    rig.dialogs.answerFile(std::nullopt);
    EXPECT_FALSE(rig.documents.OpenFile());
    EXPECT_EQ(rig.state().messages.size(), 1u);
    EXPECT_EQ(rig.context.IniFile, rig.folder.file("tickerly.ini"));
}

// The 19 characters replaced are exactly "[Delay]\r\nScroll=1.5". A stored speed of 90 seconds is
// held to the slider's top, 200 steps, whose box reads 5.
TEST(TickerlyMessageDocuments, ClampsAStoredSpeedOutsideTheSlider)
{
    Rig rig;
    std::string document = kExampleDocument;
    document.replace(document.find("[Delay]\r\nScroll=1.5"), 19, "[Delay]\r\nScroll=90");
    rig.folder.write("fast.tkr", document);
    ASSERT_TRUE(rig.open("fast.tkr"));
    EXPECT_EQ(rig.state().Slider1, 200);
    EXPECT_EQ(rig.state().Text1, "5");
}

// "Delay0=1" and "Break0=2" are 8 characters each, so each replace swaps the whole key and value.
// Per-message seconds are held to 0 to 5. A value already inside that range keeps its written
// text.
TEST(TickerlyMessageDocuments, HoldsEachMessagesSpeedAndBreakToTheSliders)
{
    struct Case {
        const char* name;
        std::string delay;
        std::string breakTime;
        std::string speedRead;
        std::string breakRead;
    };
    const Case cases[] = {
        {"too fast and a negative break", "Delay0=99", "Break0=-3", "5", "0"},
        {"within the sliders, as written", "Delay0=0.025", "Break0=4.5", "0.025", "4.5"},
        {"the ends of the sliders", "Delay0=5", "Break0=0", "5", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        std::string document = kExampleDocument;
        document.replace(document.find("Delay0=1"), 8, c.delay);
        document.replace(document.find("Break0=2"), 8, c.breakTime);
        rig.folder.write("held.tkr", document);
        ASSERT_TRUE(rig.open("held.tkr"));
        ASSERT_EQ(rig.state().messages.size(), 3u);
        EXPECT_EQ(rig.state().messages[0].speed, c.speedRead);
        EXPECT_EQ(rig.state().messages[0].breakTime, c.breakRead);
    }
}
