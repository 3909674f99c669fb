/*
 * Checks ScriptedDialogs, which answers dialog requests from answers queued beforehand and records
 * every request it gets. Answers are queued per kind of dialog and used in order. A request with
 * nothing queued is closed with a cancelling result and counted. Forms are never run modally: a
 * handler set by the test works them, and then they are closed. The file ends with the dialog
 * service's filter parsing and colour packing.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasAsked)
{
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerFile("/tmp/table.htm", 2);
    dialogs.answerColour(platform::rgb(1, 2, 3));
    dialogs.answerInput(std::string("42"));

    // ask with no buttons given is recorded as YesNo, as the record check below shows.
    EXPECT_EQ(dialogs.ask(MessageKind::Warning, "Cellforge", "Are you sure?"), Answer::Yes);
    const auto file = dialogs.saveFile({"Save", "HTML (*.htm)|*.htm", 1, "", "", "htm", true, false});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName, "/tmp/table.htm");
    // The file answer carries the chosen filter index as well as the name.
    EXPECT_EQ(file->filterIndex, 2);
    EXPECT_EQ(dialogs.chooseColour({}), platform::rgb(1, 2, 3));
    EXPECT_EQ(dialogs.input({"Width", "Enter the width", ""}), "42");

    ASSERT_EQ(dialogs.records().size(), 4u);
    EXPECT_EQ(dialogs.records()[0].message.kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.records()[0].message.buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.records()[1].kind, platform::DialogRecord::Kind::SaveFile);
    EXPECT_EQ(dialogs.records()[1].file.filter, "HTML (*.htm)|*.htm");
    EXPECT_EQ(dialogs.unscriptedCount(), 0);
    // Every queued answer was consumed and no request went unanswered.
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

TEST(ScriptedDialogs, UnscriptedRequestsAreClosedAndCounted)
{
    platform::ScriptedDialogs dialogs;
    // Without a scripted answer, a question ends with its cancelling button: No for YesNo, Cancel
    // for YesNoCancel, and Ok when Ok is the only button. File, colour, input and folder requests
    // give no value. All seven requests are counted.
    EXPECT_EQ(dialogs.ask(MessageKind::Warning, "", "?", Buttons::YesNo), Answer::No);
    EXPECT_EQ(dialogs.ask(MessageKind::Warning, "", "?", Buttons::YesNoCancel), Answer::Cancel);
    EXPECT_EQ(dialogs.ask(MessageKind::Error, "", "!", Buttons::Ok), Answer::Ok);
    EXPECT_FALSE(dialogs.openFile({}));
    EXPECT_FALSE(dialogs.chooseColour({}));
    EXPECT_FALSE(dialogs.input({}));
    EXPECT_FALSE(dialogs.chooseFolder({}));
    EXPECT_EQ(dialogs.unscriptedCount(), 7);
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"?", "?", "!"}));
    EXPECT_EQ(dialogs.lastMessage().text, "!");
}

TEST(ScriptedDialogs, AnswersTheFindDialogAndRecordsWhereItOpened)
{
    platform::ScriptedDialogs dialogs;
    dialogs.answerFind(std::string("news"));
    EXPECT_EQ(dialogs.findText({"old", 100, 120}), "news");
    // The one queued find answer is already used, so this second request is unscripted.
    EXPECT_FALSE(dialogs.findText({}));
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].kind, platform::DialogRecord::Kind::Find);
    EXPECT_EQ(dialogs.records()[0].find.text, "old");
    EXPECT_EQ(dialogs.records()[0].find.left, 100);
    EXPECT_EQ(dialogs.records()[0].find.top, 120);
    EXPECT_EQ(dialogs.unscriptedCount(), 1);
}

TEST(ScriptedDialogs, CancelCanBeScripted)
{
    platform::ScriptedDialogs dialogs;
    // A queued nullopt answers as a cancel and is not counted as unscripted.
    dialogs.answerFile(std::nullopt);
    dialogs.answerInput(std::nullopt);
    EXPECT_FALSE(dialogs.openFile({}));
    EXPECT_FALSE(dialogs.input({}));
    EXPECT_EQ(dialogs.unscriptedCount(), 0);
}

class CountingForm : public platform::ModalForm {
public:
    std::string caption() const override { return "Paused"; }
    void showModal() override { ++shown; }
    void close() override { ++closes; }
    int shown = 0;
    int closes = 0;
};

TEST(ScriptedDialogs, FormsAreWorkedByTheScriptThenClosedNeverRunModally)
{
    platform::ScriptedDialogs dialogs;
    CountingForm form;
    // No handler is set yet, so the form is closed and counted as unscripted.
    dialogs.showForm(form);
    int worked = 0;
    dialogs.setFormHandler([&](platform::ModalForm& shown) {
        EXPECT_EQ(&shown, &form);
        // The handler runs before the form is closed, so only the first close has happened at this
        // point.
        EXPECT_EQ(form.closes, 1);
        ++worked;
    });
    dialogs.showForm(form);

    EXPECT_EQ(worked, 1);
    EXPECT_EQ(form.shown, 0);
    EXPECT_EQ(form.closes, 2);
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].kind, platform::DialogRecord::Kind::Form);
    EXPECT_EQ(dialogs.records()[0].formCaption, "Paused");
    EXPECT_EQ(dialogs.unscriptedCount(), 1);
}

TEST(DialogService, ParsesWindowsFilterStrings)
{
    const auto filters = platform::parseFilterString("HTML (*.htm)|*.htm;*.html|All files (*.*)|*.*");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].description, "HTML (*.htm)");
    EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.htm", "*.html"}));
    EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_TRUE(platform::parseFilterString("").empty());
    // A trailing description with no patterns after it is dropped.
    EXPECT_EQ(platform::parseFilterString("Odd|*.x|Dangling").size(), 1u);
    EXPECT_EQ(platform::parseFilterString("HTML File (*.htm)(*.html)|*.htm,*.html")[0].patterns,
              (std::vector<std::string>{"*.htm", "*.html"}));
}

TEST(DialogService, ColourValuesHoldRedInTheLowByte)
{
    constexpr auto colour = platform::rgb(0x12, 0x34, 0x56);
    // Red sits in the low byte and blue in the high one: 0x12, 0x34 and 0x56 pack to 0x563412.
    static_assert(colour == 0x563412);
    EXPECT_EQ(platform::redOf(colour), 0x12);
    EXPECT_EQ(platform::greenOf(colour), 0x34);
    EXPECT_EQ(platform::blueOf(colour), 0x56);
}

} // namespace
