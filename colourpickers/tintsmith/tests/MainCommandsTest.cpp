/*
 * Drives MainCommands on a loaded window. ScriptedDialogs hands out queued answers and records
 * every request. A MemoryClipboard stands in for the clipboard, and a temporary folder holds real
 * files. Each test queues its answers before calling the command that asks for them. It then
 * checks the targets, the flag, SchemePath, the files written, and the dialog records in the order
 * they were asked.
 */
#include "colourpickers/tintsmith/logic/MainCommands.h"

#include "FakeTargetControls.h"

#include "platform/runtime/Files.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace tintsmith {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::DialogRecord;

// A fresh folder per Window, so cases in one test never see each other's files.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device device;
        // A number from random_device makes the folder name differ between objects and runs.
        m_path = fs::temp_directory_path() / ("tintsmith-test-" + std::to_string(device()));
        fs::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code error;
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        fs::remove_all(m_path, error);
    }
    // Only builds the path; the file itself is made by whatever the test writes, if anything.
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

// A loaded window's logic with scripted dialogs and a clipboard in memory.
struct Window {
    // Members are built in declaration order, so the targets, dialogs and clipboard exist before
    // MainCommands takes references to them.
    Window()
        : commands(loaded.targets, dialogs, clipboard)
    {
    }
    ColourTargets& targets() { return loaded.targets; }

    testing::LoadedTargets loaded;
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    MainCommands commands;
    TempFolder folder;
};

// The line schemeLine writes for the five default colours.
const std::string kDefaultLine = "#FFFFFF,#000000,#0000FF,#FF0000,#400040\r\n";

// The copy replaces whatever the clipboard held. After choosing entry 50 for the background, the
// style text shows FFD700.
TEST(MainCommands, CopyCodeReplacesTheClipboard)
{
    Window window;
    window.clipboard.setText("old");
    window.commands.copyCode(CodeKind::BodyTag);
    EXPECT_EQ(window.clipboard.text(),
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#400040\">");
    window.targets().comboLostFocus(ColourTarget::Background, 50); // Gold
    window.commands.copyCode(CodeKind::StyleSheet);
    EXPECT_EQ(window.clipboard.text(),
              "<STYLE> BODY { background : #FFD700;  color : #000000} A:link { color : #0000FF}"
              " A:active { color: #FF0000} A:visited { color : #400040}</STYLE>");
}

// The file holds exactly the default line, and a successful save clears the flag. The first save
// dialog proposes an empty name, since no file has been chosen yet.
TEST(MainCommands, SaveWritesTheLineAndClearsTheFlag)
{
    Window window;
    window.targets().setSchemeChanged(true);
    const std::string name = window.folder.file("defaults.tintsmith");
    window.dialogs.answerFile(name);
    EXPECT_EQ(window.commands.saveCommand(), SaveOutcome::Saved);
    EXPECT_EQ(platform::readFile(name), kDefaultLine);
    EXPECT_FALSE(window.targets().SchemeChanged());
    EXPECT_EQ(window.commands.SchemePath(), name);

    const DialogRecord& asked = window.dialogs.records().at(0);
    EXPECT_EQ(asked.kind, DialogRecord::Kind::SaveFile);
    EXPECT_EQ(asked.file.title, "Save the Colour Scheme file as...");
    EXPECT_EQ(asked.file.filter, "Colour Schemes (*.tintsmith)|*.tintsmith");
    EXPECT_TRUE(asked.file.confirmOverwrite);
    EXPECT_EQ(asked.file.fileName, "");
}

// A cut ".tin" is completed before writing. The name as chosen then never exists on disk, unless
// completion left it unchanged.
TEST(MainCommands, SaveKeepsTheNameAsChosenUnlessItsExtensionWasCut)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"red", "red"}, {"red.tin", "red.tintsmith"}, {"red.TIN", "red.TIN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Window window;
        window.dialogs.answerFile(window.folder.file(c.chosen));
        EXPECT_EQ(window.commands.saveCommand(), SaveOutcome::Saved);
        EXPECT_TRUE(fs::exists(window.folder.file(c.written)));
        EXPECT_EQ(fs::exists(window.folder.file(c.chosen)), std::string(c.chosen) == c.written);
    }
}

// The dialog's own overwrite check sees "red.tin", which does not exist. The completed name does
// exist, so MainCommands asks itself. No cancels the save, leaves the old file as it was and keeps
// the flag set.
TEST(MainCommands, SaveAsksBeforeReplacingTheCompletedName)
{
    Window window;
    const std::string existing = window.folder.file("red.tintsmith");
    ASSERT_TRUE(platform::writeFileAtomic(existing, "#000000,#000000,#000000,#000000,#000000\r\n"));
    window.targets().setSchemeChanged(true);
    window.dialogs.answerFile(window.folder.file("red.tin"));
    window.dialogs.answerMessage(Answer::No);
    EXPECT_EQ(window.commands.saveCommand(), SaveOutcome::Cancelled);
    EXPECT_EQ(platform::readFile(existing), "#000000,#000000,#000000,#000000,#000000\r\n");
    EXPECT_TRUE(window.targets().SchemeChanged());
    EXPECT_EQ(window.dialogs.lastMessage().text, existing + " already exists.\nDo you want to replace it?");
}

// Record 0 is the open dialog, proposing "". Record 1 is the save dialog, which proposes the file
// just opened even though that save is then cancelled.
TEST(MainCommands, SaveProposesTheNameLastChosenInEitherDialog)
{
    Window window;
    const std::string opened = window.folder.file("opened.tintsmith");
    ASSERT_TRUE(platform::writeFileAtomic(opened, kDefaultLine));
    window.dialogs.answerFile(opened);
    window.commands.openCommand();
    window.dialogs.answerFile(std::nullopt);
    window.commands.saveCommand();
    EXPECT_EQ(window.dialogs.records().at(0).file.fileName, "");
    EXPECT_EQ(window.dialogs.records().at(1).file.fileName, opened);
}

// A cancelled dialog shows no message. A write into a missing folder gives Failed and one error
// box with the application title. Only the start of its text, up to the path, is pinned.
TEST(MainCommands, CancelledOrFailedSaveKeepsTheFlag)
{
    Window window;
    window.targets().setSchemeChanged(true);
    window.dialogs.answerFile(std::nullopt);
    EXPECT_EQ(window.commands.saveCommand(), SaveOutcome::Cancelled);
    EXPECT_TRUE(window.dialogs.messageTexts().empty());

    const std::string unwritable = window.folder.file("no-such-folder/red.tintsmith");
    window.dialogs.answerFile(unwritable);
    EXPECT_EQ(window.commands.saveCommand(), SaveOutcome::Failed);
    EXPECT_TRUE(window.targets().SchemeChanged());
    ASSERT_EQ(window.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(window.dialogs.lastMessage().caption, "Tintsmith");
    EXPECT_EQ(window.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_TRUE(window.dialogs.lastMessage().text.starts_with("The colour scheme could not be saved as " + unwritable));
}

// The file mixes commas and line ends and uses lower case; the captions come back in upper case.
// Green C0 is 192. Every combo switches to 1, and the open sets the flag.
TEST(MainCommands, OpenLoadsEveryTargetAndSetsTheFlag)
{
    Window window;
    const std::string name = window.folder.file("pink.tintsmith");
    ASSERT_TRUE(platform::writeFileAtomic(name, "#ffc0cb,#000080\r\n#ff00ff\r\n#00ff00,#400040\r\n"));
    window.dialogs.answerFile(name);
    window.commands.openCommand();
    EXPECT_EQ(window.targets().hexCaptions(), (HexCaptions{"FFC0CB", "000080", "FF00FF", "00FF00", "400040"}));
    EXPECT_EQ(window.targets().boxText(ColourTarget::Background, Channel::Green), "192");
    EXPECT_EQ(window.loaded.controls.combos, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(window.targets().SchemeChanged());
    EXPECT_EQ(window.commands.SchemePath(), name);

    const DialogRecord& asked = window.dialogs.records().at(0);
    EXPECT_EQ(asked.kind, DialogRecord::Kind::OpenFile);
    EXPECT_EQ(asked.file.title, "Open a Colour Scheme file");
    EXPECT_EQ(asked.file.filter, "Colour Schemes (*.tintsmith)|*.tintsmith");
    EXPECT_TRUE(asked.file.mustExist);
}

// Opening sets the flag even when every loaded colour equals the current one. Leaving therefore
// still brings the save question, and No lets the program end.
TEST(MainCommands, OpenOfTheDefaultsStillAsksOnLeaving)
{
    Window window;
    const std::string name = window.folder.file("defaults.tintsmith");
    ASSERT_TRUE(platform::writeFileAtomic(name, kDefaultLine));
    window.dialogs.answerFile(name);
    window.commands.openCommand();
    window.dialogs.answerMessage(Answer::No);
    EXPECT_TRUE(window.commands.mayLeave());
    EXPECT_EQ(window.dialogs.lastMessage().text, "Do you want to save the colour scheme?");
}

// Cancelling the file dialog leaves the flag clear and SchemePath empty.
TEST(MainCommands, CancelledOpenChangesNothing)
{
    Window window;
    window.dialogs.answerFile(std::nullopt);
    window.commands.openCommand();
    EXPECT_FALSE(window.targets().SchemeChanged());
    EXPECT_EQ(window.commands.SchemePath(), "");
}

// Each bad file leaves all five captions at their defaults and every combo at 0, so nothing is
// applied in part, and exactly one message box reports it.
TEST(MainCommands, ABadSchemeIsRefusedWhole)
{
    const struct {
        const char* name;
        std::string text;
        bool reported;
    } cases[] = {
        {"malformed third field", "#102030,#405060,#7080ZZ,#A0B0C0,#D0E0F0\r\n", true},
        {"ends before the fifth field", "#102030,#405060,#708090\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        const std::string name = window.folder.file("bad.tintsmith");
        ASSERT_TRUE(platform::writeFileAtomic(name, c.text));
        window.dialogs.answerFile(name);
        window.commands.openCommand();
        EXPECT_EQ(window.targets().hexCaptions(), (HexCaptions{"FFFFFF", "000000", "0000FF", "FF0000", "400040"}));
        EXPECT_EQ(window.loaded.controls.combos, (std::array<int, 5>{0, 0, 0, 0, 0}));
        EXPECT_EQ(window.dialogs.messageTexts().size(), c.reported ? 1u : 0u);
    }
}

// loadCommandLineScheme needs no file dialog. The message names the field by number, counted from
// 1, and quotes its text.
TEST(MainCommands, MalformedSchemeMessageNamesTheField)
{
    Window window;
    const std::string name = window.folder.file("bad.tintsmith");
    ASSERT_TRUE(platform::writeFileAtomic(name, "#102030,#405060,#7080ZZ,#A0B0C0,#D0E0F0\r\n"));
    window.commands.loadCommandLineScheme(name);
    EXPECT_EQ(window.dialogs.lastMessage().text,
              "The colour scheme file " + name
                  + " cannot be used: field 3 (\"#7080ZZ\") is not a colour written as #RRGGBB.\n"
                    "The colours have not been changed.");
    EXPECT_EQ(window.dialogs.lastMessage().caption, "Tintsmith");
}

// Unlike openCommand, a command-line load sets the flag only when a bar really moves. SchemePath
// is set either way. The file name holds a blank, as main passes it whole.
TEST(MainCommands, CommandLineSchemeSetsTheFlagOnlyWhenColoursDiffer)
{
    const struct {
        const char* name;
        std::string text;
        bool changed;
    } cases[] = {
        {"the defaults", kDefaultLine, false},
        {"one channel differs", "#FFFFFF,#000000,#0000FF,#FF0000,#400041\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        const std::string name = window.folder.file("given scheme.tintsmith");
        ASSERT_TRUE(platform::writeFileAtomic(name, c.text));
        window.commands.loadCommandLineScheme(name);
        EXPECT_EQ(window.targets().SchemeChanged(), c.changed);
        EXPECT_EQ(window.commands.SchemePath(), name);
    }
}

// A missing file gets the "could not be read" box. An empty command line does nothing, so the
// count stays at one.
TEST(MainCommands, MissingCommandLineSchemeIsReported)
{
    Window window;
    const std::string name = window.folder.file("missing.tintsmith");
    window.commands.loadCommandLineScheme(name);
    EXPECT_EQ(window.dialogs.lastMessage().text,
              "The colour scheme file " + name + " could not be read.\nThe colours have not been changed.");
    window.commands.loadCommandLineScheme("");
    EXPECT_EQ(window.dialogs.messageTexts().size(), 1u);
}

// Records 0 and 1 come from the first two calls. The dialog then opens on the target's current
// colour number in blue-green-red order: 0 for the text, and 0x030201 for the active link after
// the choice above.
TEST(MainCommands, ColourDialogChoiceOrCancel)
{
    Window window;
    window.dialogs.answerColour(std::nullopt);
    window.commands.chooseColour(ColourTarget::Alink);
    EXPECT_EQ(window.targets().hexCaption(ColourTarget::Alink), "FF0000");
    EXPECT_FALSE(window.targets().SchemeChanged());

    window.dialogs.answerColour(0x030201);
    window.commands.chooseColour(ColourTarget::Alink);
    EXPECT_EQ(window.targets().hexCaption(ColourTarget::Alink), "010203");
    EXPECT_TRUE(window.targets().SchemeChanged());
    // The dialog opens on the colour of its target.
    window.dialogs.answerColour(std::nullopt);
    window.commands.chooseColour(ColourTarget::Text);
    EXPECT_EQ(window.dialogs.records().at(2).colour.initial, 0x000000u);
    window.dialogs.answerColour(std::nullopt);
    window.commands.chooseColour(ColourTarget::Alink);
    EXPECT_EQ(window.dialogs.records().at(3).colour.initial, 0x030201u);
}

// answer is nothing when no question is expected. saveAs is read only after a Yes.
struct LeaveCase {
    const char* name;
    bool changed;
    std::optional<Answer> answer;
    std::optional<std::string> saveAs; // nothing: the save dialog is cancelled
    bool leaves;
};

// Each case queues exactly the answers its path needs. unscriptedCount and allAnswersUsed then
// prove that no dialog was missing or extra.
TEST(MainCommands, LeavingAsksAboutUnsavedChanges)
{
    const LeaveCase cases[] = {
        {"nothing changed", false, std::nullopt, std::nullopt, true},
        {"No", true, Answer::No, std::nullopt, true},
        {"Cancel", true, Answer::Cancel, std::nullopt, false},
        {"Yes and saved", true, Answer::Yes, "kept.tintsmith", true},
        {"Yes but save cancelled", true, Answer::Yes, std::nullopt, false},
        {"Yes but save failed", true, Answer::Yes, "missing-folder/kept.tintsmith", false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        window.targets().setSchemeChanged(c.changed);
        if (c.answer)
            window.dialogs.answerMessage(*c.answer);
        if (c.answer == Answer::Yes)
            window.dialogs.answerFile(c.saveAs ? std::optional(window.folder.file(*c.saveAs)) : std::nullopt);
        // A save into a missing folder fails, and its error box needs one more answer.
        const bool saveFails = c.saveAs && c.saveAs->starts_with("missing-folder");
        if (saveFails)
            window.dialogs.answerMessage(Answer::Ok);
        EXPECT_EQ(window.commands.mayLeave(), c.leaves);
        EXPECT_EQ(window.dialogs.unscriptedCount(), 0);
        EXPECT_TRUE(window.dialogs.allAnswersUsed());
        // Message texts count only message boxes, not file dialogs. There are none when nothing
        // changed, two when the save fails (the question and the error), and otherwise one.
        EXPECT_EQ(window.dialogs.messageTexts().size(), !c.changed ? 0u : saveFails ? 2u : 1u);
        if (!c.changed) {
            EXPECT_TRUE(window.dialogs.records().empty());
            continue;
        }
        // The leaving question carries its own caption, unlike the application title used by the
        // information and error boxes.
        const platform::MessageRequest& question = window.dialogs.records().at(0).message;
        EXPECT_EQ(question.caption, "The Tagvault Tintsmith");
        EXPECT_EQ(question.text, "Do you want to save the colour scheme?");
        EXPECT_EQ(question.buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(question.kind, platform::MessageKind::Warning);
    }
}

// Three clicks give four boxes, so one click shows two boxes in turn. Every box is an information
// box with the application title as its caption.
TEST(MainCommands, ExampleLinksShowTheirBoxesInTurn)
{
    Window window;
    window.commands.exampleLinkClick(ColourTarget::Link);
    window.commands.exampleLinkClick(ColourTarget::Alink);
    window.commands.exampleLinkClick(ColourTarget::Vlink);
    EXPECT_EQ(window.dialogs.messageTexts(),
              (std::vector<std::string>{"This link doesn't go anywhere", "Neither does this one", "Third time lucky?",
                                        "No"}));
    for (const DialogRecord& record : window.dialogs.records()) {
        EXPECT_EQ(record.message.caption, "Tintsmith");
        EXPECT_EQ(record.message.kind, platform::MessageKind::Information);
    }
}

} // namespace
} // namespace tintsmith
