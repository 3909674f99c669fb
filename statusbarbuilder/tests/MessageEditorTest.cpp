/*
 * Tests MessageEditor, the form logic over EditorState. It covers the message list and its box,
 * conversion between slider steps and seconds, the link list, which buttons are enabled, and the
 * save question asked before work would be lost. Each Rig gives the editor its own settings file
 * and ScriptedDialogs, which answer message boxes and file dialogs in advance. FakeDocuments
 * stands in for the real save and open, so a test can choose their outcomes and count the calls.
 * kStateCases drives the editor through a sequence of events and then compares the enabled flags
 * with the expected table row.
 */
#include "statusbarbuilder/logic/MessageEditor.h"

#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

using namespace statusbarbuilder;
using platform::Answer;

namespace {

// Counts calls and returns the outcome a case sets. No file is touched, so the question tests see
// only the editor's own decision to go on or stop.
class FakeDocuments : public DocumentActions {
public:
    SaveOutcome SaveFile() override
    {
        ++saves;
        return saveOutcome;
    }
    bool OpenFile() override
    {
        ++opens;
        return openSucceeds;
    }
    SaveOutcome saveOutcome = SaveOutcome::Saved;
    bool openSucceeds = true;
    int saves = 0;
    int opens = 0;
};

// A started editor over a settings file of its own.
struct Rig {
    // The settings text lets a case seed sections such as [Browser] or [Working Directory] before
    // Form_Load reads them. The document actions are handed over before Form_Load.
    explicit Rig(const std::string& settings = "")
    {
        folder.write("tickerly.ini", settings);
        context.IniFile = folder.file("tickerly.ini");
        editor.setDocumentActions(&documents);
        editor.Form_Load();
    }
    // Types the text and presses Add, as a user would. Add stores the text with the current style
    // and slider settings.
    void addMessage(const std::string& text)
    {
        editor.txtMainText_Change(text);
        editor.ButAdd_Click();
    }
    EditorState& state() { return editor.state(); }

    statusbarbuilder::testing::TempFolder folder;
    ProgramContext context;
    TickerlyIni ini{context};
    platform::ScriptedDialogs dialogs;
    FakeDocuments documents;
    MessageEditor editor{context, ini, dialogs};
};

// A single flag covers both Remove and Update, because every row of the table expects the two to
// switch together.
struct Enabled {
    bool add;
    bool removeUpdate;
    bool clear;
    bool output;
};

struct StateCase {
    const char* name;
    std::function<void(Rig&)> steps;
    Enabled enabled;
};

// After start only Add is enabled. Add turns itself off until the box changes, and turns Clear and
// output on. Loading a message enables everything, while Update, Insert, Remove and Refresh return
// to the state after Add. Removing the last message disables Clear and output. Clear answered Yes
// still leaves output enabled, but New leaves it disabled.
const StateCase kStateCases[] = {
    {"after start", [](Rig&) {}, {true, false, false, false}},
    {"after Add", [](Rig& r) { r.addMessage("One"); }, {false, false, true, true}},
    {"after a message is loaded",
     [](Rig& r) {
         r.addMessage("One");
         // The click loads message 0 into the blank box, which is what enables Remove and Update
         // in this row.
         r.editor.List1_MouseDown(0);
     },
     {true, true, true, true}},
    {"after Update",
     [](Rig& r) {
         r.addMessage("One");
         r.editor.List1_MouseDown(0);
         r.editor.butUpdate_Click();
     },
     {false, false, true, true}},
    {"after Insert",
     [](Rig& r) {
         r.addMessage("One");
         r.editor.List1_MouseDown(0);
         r.editor.List1_DblClick();
     },
     {false, false, true, true}},
    {"after Remove of one of two",
     [](Rig& r) {
         r.addMessage("One");
         r.addMessage("Two");
         r.editor.List1_MouseDown(0);
         r.editor.butRemoveItem_Click();
     },
     {false, false, true, true}},
    {"after Remove of the only message",
     [](Rig& r) {
         r.addMessage("One");
         r.editor.List1_MouseDown(0);
         r.editor.butRemoveItem_Click();
     },
     {false, false, false, false}},
    {"after Clear answered Yes",
     [](Rig& r) {
         r.addMessage("One");
         r.dialogs.answerMessage(Answer::Yes);
         // Yes empties the list, so Clear turns off while output stays on.
         r.editor.ButClearAll_Click();
     },
     {false, false, false, true}},
    {"after Clear answered No",
     [](Rig& r) {
         r.addMessage("One");
         r.editor.List1_MouseDown(0);
         r.dialogs.answerMessage(Answer::No);
         r.editor.ButClearAll_Click();
     },
     {true, true, false, true}},
    {"after New",
     [](Rig& r) {
         r.addMessage("One");
         r.dialogs.answerMessage(Answer::No);
         r.editor.butNew_Click();
     },
     {false, false, false, false}},
    {"after Open returning OK",
     [](Rig& r) {
         // With DocumentTouched cleared there is nothing to lose, so Open asks no question and
         // goes straight to the fake's OpenFile.
         r.context.DocumentTouched = false;
         r.editor.ButOpen_Click();
     },
     {true, false, false, true}},
    {"after Open cancelled",
     [](Rig& r) {
         r.context.DocumentTouched = false;
         // A failed or cancelled open leaves output disabled.
         r.documents.openSucceeds = false;
         r.editor.ButOpen_Click();
     },
     {true, false, false, false}},
    {"after Refresh",
     [](Rig& r) {
         r.addMessage("One");
         r.editor.List1_MouseDown(0);
         r.editor.Command1_Click();
     },
     {false, false, true, true}},
    {"typing into the empty box",
     [](Rig& r) {
         r.addMessage("One");
         // Typing into the box enables Add again, while Clear and output stay on because the list
         // still holds a message.
         r.editor.txtMainText_Change("T");
     },
     {true, false, true, true}},
    {"a drop onto the list", [](Rig& r) { r.editor.List1_DragDrop(); }, {true, false, false, true}},
};

} // namespace

// Only the enabled flags are compared. New is expected to be enabled in every row.
TEST(TickerlyMessageEditor, FollowsTheStateTable)
{
    for (const auto& c : kStateCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.steps(rig);
        const EditorState& s = rig.state();
        EXPECT_EQ(s.addEnabled, c.enabled.add);
        EXPECT_EQ(s.removeEnabled, c.enabled.removeUpdate);
        EXPECT_EQ(s.updateEnabled, c.enabled.removeUpdate);
        EXPECT_EQ(s.clearEnabled, c.enabled.clear);
        EXPECT_EQ(s.outputEnabled, c.enabled.output);
        EXPECT_TRUE(s.newEnabled);
    }
}

// Both sliders start at 40 steps, which is 1 second in each box (40 × 0.025). Form_Load also reads
// the browser path from [Browser] File into the context.
TEST(TickerlyMessageEditor, StartsWithThePlaceholderAndOneSecond)
{
    Rig rig("[Browser]\r\nFile=/usr/bin/web\r\n");
    const EditorState& s = rig.state();
    EXPECT_EQ(s.txtMainText, "Enter Text Here");
    EXPECT_EQ(s.Slider1, 40);
    EXPECT_EQ(s.Slider2, 40);
    EXPECT_EQ(s.Text1, "1");
    EXPECT_EQ(s.txtBreak, "1");
    EXPECT_EQ(s.style, ScrollStyle::Normal);
    EXPECT_EQ(s.order, LineOrder::Forward);
    EXPECT_EQ(rig.context.BrowserFile, "/usr/bin/web");
}

// The first Add stores the untouched placeholder with style 4. TypeWriter stores style 7, Slider1
// at 1 gives 0.025 and Slider2 at 200 gives 5. "   Hello" is stored as Hello, with one warning
// about leading spaces. No style stores an empty code. An all-space text is neither added nor
// warned about, and stays in the box. Add also sets DocumentTouched and clears FirstClick.
TEST(TickerlyMessageEditor, AddStoresTheCurrentSettings)
{
    Rig rig;
    rig.editor.ButAdd_Click(); // the placeholder itself, untouched
    rig.editor.selectStyle(ScrollStyle::TypeWriter);
    rig.editor.Slider1_Change(1);
    rig.editor.Slider2_Change(200);
    rig.addMessage("   Hello");
    rig.editor.selectStyle(ScrollStyle::None);
    rig.addMessage("Bare");
    rig.addMessage("   ");
    const std::vector<Message> expected = {
        {"Enter Text Here", "4", "1", "1"}, {"Hello", "7", "0.025", "5"}, {"Bare", "", "0.025", "5"}};
    EXPECT_EQ(rig.state().messages, expected);
    EXPECT_EQ(rig.dialogs.messageTexts(),
              std::vector<std::string>{"This browser does not allow leading spaces in list items"});
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Browser Error");
    EXPECT_EQ(rig.state().txtMainText, "   "); // a blank message is not added and stays
    EXPECT_TRUE(rig.context.DocumentTouched);
    EXPECT_FALSE(rig.context.FirstClick);
}

// The first click clears the placeholder, and the empty box turns Add off. Once text has been
// typed, a later click leaves it alone.
TEST(TickerlyMessageEditor, FirstClickEmptiesThePlaceholderOnce)
{
    Rig rig;
    rig.editor.txtMainText_Click();
    EXPECT_EQ(rig.state().txtMainText, "");
    EXPECT_FALSE(rig.state().addEnabled);
    rig.editor.txtMainText_Change("typed");
    rig.editor.txtMainText_Click();
    EXPECT_EQ(rig.state().txtMainText, "typed");
}

// Refresh puts the style back to Normal. A box holding text blocks loading, so the sliders stay at
// 40. A box holding only spaces counts as blank, so the click loads the text, the style and both
// timings, with 1.5 seconds setting Slider1 to 60.
TEST(TickerlyMessageEditor, LoadsAMessageOnlyIntoABlankBox)
{
    Rig rig;
    rig.editor.selectStyle(ScrollStyle::Scroll);
    rig.editor.Slider1_Change(60);
    rig.editor.Slider2_Change(100);
    rig.addMessage("One");
    rig.editor.Command1_Click();
    EXPECT_EQ(rig.state().style, ScrollStyle::Normal);

    rig.editor.txtMainText_Change("typed");
    rig.editor.List1_MouseDown(0);
    EXPECT_EQ(rig.state().txtMainText, "typed");
    EXPECT_EQ(rig.state().Slider1, 40);

    rig.editor.txtMainText_Change("  ");
    rig.editor.List1_MouseDown(0);
    EXPECT_EQ(rig.state().txtMainText, "One");
    EXPECT_EQ(rig.state().Slider1, 60);
    EXPECT_EQ(rig.state().Text1, "1.5");
    EXPECT_EQ(rig.state().Slider2, 100);
    EXPECT_EQ(rig.state().txtBreak, "2.5");
    EXPECT_EQ(rig.state().style, ScrollStyle::Scroll);
}

struct SecondsCase {
    const char* name;
    std::string stored;
    int slider;
    std::string box;
    bool complains;
};

// A stored value becomes a slider position at 0.025 seconds per step, held to 0 to 200 steps. A
// value between steps keeps its own text in the box. Values beyond the range are clamped, and the
// box shows the end of the range. A value that is not a number is refused: both sliders stay at 40
// with boxes at 1, two dialog records are expected, and the text is still loaded.
const SecondsCase kSecondsCases[] = {
    {"in range", "2.5", 100, "2.5", false},
    {"between steps keeps its text", "0.01", 0, "0.01", false},
    {"above the range is clamped", "60", 200, "5", false},
    {"below the range is clamped", "-3", 0, "0", false},
    {"not a number is refused", "fast", 40, "1", true},
    {"empty is refused", "", 40, "1", true},
    {"absurd is clamped", "1e300", 200, "5", false},
};

TEST(TickerlyMessageEditor, StoredSpeedsOutsideTheSliderAreClampedOrRefused)
{
    for (const auto& c : kSecondsCases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.state().messages = {{"M", "4", c.stored, c.stored}};
        // The box is emptied first, because a message only loads into a blank box.
        rig.editor.txtMainText_Change("");
        rig.editor.List1_MouseDown(0);
        EXPECT_EQ(rig.state().Slider1, c.slider);
        EXPECT_EQ(rig.state().Text1, c.box);
        EXPECT_EQ(rig.state().Slider2, c.slider);
        EXPECT_EQ(rig.state().txtBreak, c.box);
        EXPECT_EQ(rig.dialogs.records().size(), c.complains ? 2u : 0u);
        EXPECT_EQ(rig.state().txtMainText, "M");
    }
}

// Converts slider steps to seconds at 0.025 per step, with no trailing zeros (60 gives 1.5).
// Slider1_Change clamps 500 to 200.
TEST(TickerlyMessageEditor, SliderBoxesShowSeconds)
{
    EXPECT_EQ(MessageEditor::secondsText(1), "0.025");
    EXPECT_EQ(MessageEditor::secondsText(200), "5");
    EXPECT_EQ(MessageEditor::secondsText(60), "1.5");
    EXPECT_EQ(MessageEditor::secondsText(0), "0");
    Rig rig;
    rig.editor.Slider1_Change(500);
    EXPECT_EQ(rig.state().Slider1, 200);
    EXPECT_EQ(rig.state().Text1, "5");
}

// Update writes the box text into the selected message with the current style and sliders,
// stripping the leading space with one warning. An all-space update leaves message 0 unchanged,
// and the box is then expected to be empty.
TEST(TickerlyMessageEditor, UpdateReplacesTheSelectedMessage)
{
    Rig rig;
    rig.addMessage("One");
    rig.addMessage("Two");
    rig.editor.List1_MouseDown(1);
    rig.editor.selectStyle(ScrollStyle::TypeWriter);
    rig.editor.txtMainText_Change(" Deux");
    rig.editor.butUpdate_Click();
    EXPECT_EQ(rig.state().messages[1], (Message{"Deux", "7", "1", "1"}));
    EXPECT_EQ(rig.dialogs.messageTexts().size(), 1u);

    rig.editor.List1_MouseDown(0);
    rig.editor.txtMainText_Change("   ");
    rig.editor.butUpdate_Click();
    EXPECT_EQ(rig.state().messages[0].text, "One");
    EXPECT_EQ(rig.state().txtMainText, "");
}

// The box holds X, so the click on B selects it without loading it. The double click then inserts
// X before B, with Slider1 at 80 giving 2 seconds. After the insert the box is blank again, which
// sets up the copy case that follows.
TEST(TickerlyMessageEditor, DoubleClickInsertsBeforeTheSelectedMessage)
{
    Rig rig;
    rig.addMessage("A");
    rig.addMessage("B");
    rig.addMessage("C");
    rig.editor.selectStyle(ScrollStyle::Scroll);
    rig.editor.Slider1_Change(80);
    rig.editor.txtMainText_Change("X");
    rig.editor.List1_MouseDown(1);
    rig.editor.List1_DblClick();
    const std::vector<Message> expected = {
        {"A", "4", "1", "1"}, {"X", "6", "2", "1"}, {"B", "4", "1", "1"}, {"C", "4", "1", "1"}};
    EXPECT_EQ(rig.state().messages, expected);

    // With an empty box the first click loads the message and the double click copies it.
    rig.editor.List1_MouseDown(0);
    rig.editor.List1_DblClick();
    EXPECT_EQ(rig.state().messages.size(), 5u);
    EXPECT_EQ(rig.state().messages[0].text, "A");
    EXPECT_EQ(rig.state().messages[1].text, "A");
}

// txtDestination_Enter adds x.htm to the links before Clear. Clear asks a Yes/No warning, and on
// Yes it empties only the messages, keeping the links and the line order.
TEST(TickerlyMessageEditor, ClearAsksAndKeepsLinksAndOptions)
{
    Rig rig;
    rig.addMessage("A");
    rig.state().txtDestination = "x.htm";
    rig.editor.txtDestination_Enter();
    rig.editor.selectOrder(LineOrder::Random);
    rig.dialogs.answerMessage(Answer::Yes);
    rig.editor.ButClearAll_Click();
    EXPECT_TRUE(rig.state().messages.empty());
    EXPECT_EQ(rig.state().links, std::vector<std::string>{"x.htm"});
    EXPECT_EQ(rig.state().order, LineOrder::Random);
    EXPECT_EQ(rig.dialogs.lastMessage().text, "Do you really want to delete all elements in the list?");
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Warning");
    EXPECT_EQ(rig.dialogs.lastMessage().buttons, platform::Buttons::YesNo);
}

// Adding or browsing a link first needs a working directory, and without one both refuse and leave
// the links empty. Enter adds the destination even when it is empty, selects it and moves focus to
// the destination box.
TEST(TickerlyMessageEditor, LinkButtonsNeedAWorkingDirectoryButEnterDoesNot)
{
    Rig rig;
    EXPECT_EQ(rig.editor.vaBtn1_Click(), LinkOutcome::NeedsWorkingDirectory);
    EXPECT_EQ(rig.dialogs.lastMessage().text, "Before you include any links, you must select a working directory.");
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Tickerly");
    EXPECT_EQ(rig.editor.Picture11_Click(), LinkOutcome::NeedsWorkingDirectory);
    EXPECT_TRUE(rig.state().links.empty());

    rig.editor.txtDestination_Enter();
    EXPECT_EQ(rig.state().links, std::vector<std::string>{""});
    EXPECT_EQ(rig.state().selectedLink, 0);
    EXPECT_EQ(rig.state().focus, Focus::Destination);
}

// With a working directory, an empty box adds no link. Browsing opens in the working directory and
// puts the chosen file's name, without that folder, into the box, but does not add it. A cancelled
// browse keeps the box. Each add empties the box. Removing link 0 is expected to leave the
// selection at 1, and with no selection (-1) nothing is removed.
TEST(TickerlyMessageEditor, AddsBrowsesAndRemovesLinks)
{
    Rig rig("[Working Directory]\r\nDirectory=/home/ann/web\r\n");
    EXPECT_EQ(rig.editor.vaBtn1_Click(), LinkOutcome::Done);
    EXPECT_TRUE(rig.state().links.empty()); // an empty box adds nothing

    rig.dialogs.answerFile("/home/ann/web/prices.htm");
    EXPECT_EQ(rig.editor.Picture11_Click(), LinkOutcome::Done);
    const platform::FileDialogRequest& request = rig.dialogs.records().back().file;
    EXPECT_EQ(request.filter, "HTM files (*.htm)|*.htm | HTML files (*.html)|*.html");
    EXPECT_EQ(request.fileName, "*.htm");
    EXPECT_EQ(request.initialFolder, "/home/ann/web");
    EXPECT_EQ(rig.state().txtDestination, "prices.htm");
    EXPECT_TRUE(rig.state().links.empty()); // chosen, not yet added

    rig.dialogs.answerFile(std::nullopt);
    rig.editor.Picture11_Click();
    EXPECT_EQ(rig.state().txtDestination, "prices.htm");

    rig.editor.vaBtn1_Click();
    rig.state().txtDestination = "b.htm";
    rig.editor.vaBtn1_Click();
    rig.state().txtDestination = "c.htm";
    rig.editor.vaBtn1_Click();
    EXPECT_EQ(rig.state().links, (std::vector<std::string>{"prices.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(rig.state().txtDestination, "");

    rig.editor.selectLink(0);
    rig.editor.vaBtn2_Click();
    EXPECT_EQ(rig.state().links, (std::vector<std::string>{"b.htm", "c.htm"}));
    EXPECT_EQ(rig.state().selectedLink, 1);
    rig.editor.selectLink(-1);
    rig.editor.vaBtn2_Click();
    EXPECT_EQ(rig.state().links.size(), 2u);
}

struct QuestionCase {
    const char* name;
    Answer answer;
    SaveOutcome saveOutcome;
    bool goesOn;
    int saves;
};

// No goes on without saving, and Cancel stops. Yes calls SaveFile and goes on only when it returns
// Saved, so a cancelled or failed save keeps the work.
const QuestionCase kQuestionCases[] = {
    {"No goes on without saving", Answer::No, SaveOutcome::Saved, true, 0},
    {"Cancel stops", Answer::Cancel, SaveOutcome::Saved, false, 0},
    {"Yes saves and goes on", Answer::Yes, SaveOutcome::Saved, true, 1},
    {"Yes with a cancelled save stops", Answer::Yes, SaveOutcome::Cancelled, false, 1},
    {"Yes with a failed save stops", Answer::Yes, SaveOutcome::Failed, false, 1},
};

// The same answer and save outcome are tried on New, on Open, on Quit and on the close box. Going
// on shows as an emptied list for New, one OpenFile call for Open and a true result for quitting.
// New asks whether to save the current file, while Quit and the close box ask to save changes.
TEST(TickerlyMessageEditor, NewOpenQuitAndCloseKeepWorkWhoseSaveDidNotHappen)
{
    for (const auto& c : kQuestionCases) {
        SCOPED_TRACE(c.name);
        {
            Rig rig;
            rig.addMessage("Keep me");
            rig.documents.saveOutcome = c.saveOutcome;
            rig.dialogs.answerMessage(c.answer);
            rig.editor.butNew_Click();
            EXPECT_EQ(rig.state().messages.empty(), c.goesOn);
            EXPECT_EQ(rig.documents.saves, c.saves);
            EXPECT_EQ(rig.dialogs.lastMessage().text, "Do you want to save the current file?");
            EXPECT_EQ(rig.dialogs.lastMessage().buttons, platform::Buttons::YesNoCancel);
        }
        {
            Rig rig;
            rig.addMessage("Keep me");
            rig.documents.saveOutcome = c.saveOutcome;
            rig.dialogs.answerMessage(c.answer);
            rig.editor.ButOpen_Click();
            EXPECT_EQ(rig.documents.opens, c.goesOn ? 1 : 0);
        }
        for (bool byCloseBox : {false, true}) {
            Rig rig;
            rig.addMessage("Keep me");
            rig.documents.saveOutcome = c.saveOutcome;
            rig.dialogs.answerMessage(c.answer);
            const bool quits = byCloseBox ? rig.editor.closeRequested() : rig.editor.ButQuit_Click();
            EXPECT_EQ(quits, c.goesOn);
            EXPECT_EQ(rig.dialogs.lastMessage().text, "Save changes to the current file?");
            EXPECT_EQ(rig.documents.saves, c.saves);
        }
    }
}

// An editor nothing has touched quits and opens without asking. For New, the placeholder alone
// counts as content, so it asks once, and DocumentTouched is then true. A second New on the
// emptied editor asks nothing. After a cancelled Open, DocumentTouched is expected to be true, so
// Quit asks the save question.
TEST(TickerlyMessageEditor, QuestionsAreAskedOnlyWhenThereIsSomethingToLose)
{
    Rig rig;
    EXPECT_TRUE(rig.editor.ButQuit_Click()); // nothing touched yet
    rig.editor.ButOpen_Click();
    EXPECT_TRUE(rig.dialogs.records().empty());

    Rig fresh;
    fresh.dialogs.answerMessage(Answer::No);
    fresh.editor.butNew_Click(); // the placeholder counts as content
    EXPECT_EQ(fresh.dialogs.records().size(), 1u);
    EXPECT_TRUE(fresh.context.DocumentTouched);
    fresh.editor.butNew_Click(); // now empty: no question
    EXPECT_EQ(fresh.dialogs.records().size(), 1u);

    Rig cancelled;
    cancelled.documents.openSucceeds = false;
    cancelled.editor.ButOpen_Click();
    EXPECT_TRUE(cancelled.context.DocumentTouched);
    cancelled.dialogs.answerMessage(Answer::No);
    EXPECT_TRUE(cancelled.editor.ButQuit_Click());
    EXPECT_EQ(cancelled.dialogs.lastMessage().text, "Save changes to the current file?");
}

// New resets the messages, links, destination, line order and style. It also resets Slider1 to 40
// steps with 1 in its box, replacing the 7 set just before.
TEST(TickerlyMessageEditor, NewEmptiesEverything)
{
    Rig rig;
    rig.addMessage("A");
    rig.editor.txtDestination_Enter();
    rig.state().txtDestination = "half";
    rig.editor.selectOrder(LineOrder::Reverse);
    rig.editor.selectStyle(ScrollStyle::Scroll);
    rig.editor.Slider1_Change(7);
    rig.dialogs.answerMessage(Answer::No);
    rig.editor.butNew_Click();
    const EditorState& s = rig.state();
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.links.empty());
    EXPECT_EQ(s.txtDestination, "");
    EXPECT_EQ(s.order, LineOrder::Forward);
    EXPECT_EQ(s.style, ScrollStyle::Normal);
    EXPECT_EQ(s.Slider1, 40);
    EXPECT_EQ(s.Text1, "1");
}
