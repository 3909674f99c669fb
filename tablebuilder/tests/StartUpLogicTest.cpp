/*
 * Tests the start-up and shut-down logic: reading the program location from the registry store,
 * naming and writing the auto-save copy, converting the preferences interval between milliseconds
 * and minutes, and the questions asked before the main window closes. Each test works in its own
 * temporary folder, with any registry file inside it. Dialogs get queued answers, so every
 * question asked can be checked.
 */
#include "tablebuilder/components/TRegFile.h"
#include "tablebuilder/logic/AutoSaver.h"
#include "tablebuilder/logic/ExitQuestions.h"
#include "tablebuilder/logic/Preferences.h"
#include "tablebuilder/logic/ProgramLocation.h"

#include "platform/profile/RegistryStore.h"
#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

using Folder = TempFolder;

TEST(ProgramLocation, GetsItsTrailingSlashAndIsWrittenBack)
{
    const struct {
        const char* name;
        std::optional<std::string> stored;
        std::string location;
    } cases[] = {
        {"missing: the program folder", std::nullopt, "/home/me/.local/share/cellforge/"},
        {"without its slash", "/srv/cellforge", "/srv/cellforge/"},
        {"with its slash, left alone", "/srv/cellforge/", "/srv/cellforge/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        platform::RegistryStore store(folder.path / "registry.ini");
        TRegFile reg(store);
        useLocationKey(reg);
        if (c.stored) {
            // WriteValue returns an error only on failure, so a false result means the value was
            // stored.
            ASSERT_FALSE(reg.WriteValue("Location", Variant::ofString(*c.stored)));
        }
        // The second argument is the fallback folder, used when no location is stored. The result
        // always ends with a slash and is written back under the options key of the local-machine
        // root, which is created if needed.
        const LocationResult result = readLocation(reg, "/home/me/.local/share/cellforge");
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.location, c.location);
        EXPECT_EQ(reg.ReadValue("Location").value, Variant::ofString(c.location));
        EXPECT_TRUE(store.keyExists(platform::RegistryRoot::LocalMachine, "SOFTWARE\\Cellforge\\Options"));
    }
}

TEST(AutoSaver, NamesTheCopyAfterTheDocument)
{
    // The copy goes to the AutoSave folder under the location. It is named after the document's
    // file name up to its first dot, or the whole name when there is no dot, with .ASV added.
    EXPECT_EQ(autoSaveName("/p/", "/pages/my.page.html"), "/p/AutoSave/my.ASV");
    EXPECT_EQ(autoSaveName("/p/", "Document1.html"), "/p/AutoSave/Document1.ASV");
    EXPECT_EQ(autoSaveName("/p/", "/pages/README"), "/p/AutoSave/README.ASV");
}

TEST(AutoSaver, WritesEveryLineAndMakesItsFolder)
{
    Folder folder;
    platform::ScriptedDialogs dialogs;
    AutoSaver saver(dialogs);
    const std::string location = folder.path.string() + "/";
    saver.AutoSaveTimerOnTimer(location, "/pages/my.page.html", [] { return std::vector<std::string>{"<P>", "x"}; });
    // Each line is written followed by CR LF.
    EXPECT_EQ(platform::readFile(folder.file("AutoSave/my.ASV")), "<P>\r\nx\r\n");
    saver.AutoSaveTimerOnTimer(location, "/pages/my.page.html", [] { return std::vector<std::string>{}; });
    EXPECT_EQ(platform::readFile(folder.file("AutoSave/my.ASV")), "") << "replaced, also when empty";
    EXPECT_TRUE(dialogs.records().empty());
}

TEST(AutoSaver, AFailureIsReportedAndATickDuringTheReportDoesNothing)
{
    Folder folder;
    // "AutoSave" is a file, so no copy can go there.
    ASSERT_TRUE(platform::writeFileAtomic(folder.file("AutoSave"), "x"));
    platform::ScriptedDialogs dialogs;
    AutoSaver saver(dialogs);
    int linesAsked = 0;
    const auto lines = [&linesAsked] {
        ++linesAsked;
        return std::vector<std::string>{"x"};
    };
    const std::string location = folder.path.string() + "/";
    // The handler re-enters the saver from inside the error box, as a timer tick would.
    dialogs.setMessageHandler([&](const platform::MessageRequest&) {
        // The next tick arrives while the box is still open.
        saver.AutoSaveTimerOnTimer(location, "a.html", lines);
        return platform::Answer::Ok;
    });
    saver.AutoSaveTimerOnTimer(location, "a.html", lines);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_TRUE(dialogs.lastMessage().text.starts_with("Cannot write \"" + folder.file("AutoSave/a.ASV") + "\": "));
    // The tick during the box returned before asking for the lines, so they were asked for only
    // once.
    EXPECT_EQ(linesAsked, 1);
    saver.AutoSaveTimerOnTimer(location, "a.html", lines);
    EXPECT_EQ(dialogs.records().size(), 2u) << "the next tick after the box reports again";
}

TEST(Preferences, MinutesOfTheIntervalAndTheUpDownsRange)
{
    // 6000000 ms / 60000 = 100 minutes. The up-down position is held at 90, its largest value, and
    // the filter keeps only the file-name part of the pattern.
    const PreferencesForm form = preferencesFormOf(6000000, true, "/pages/*.htm", false);
    EXPECT_EQ(form.minutesText, "100");
    EXPECT_EQ(form.position, 90);
    EXPECT_EQ(form.filter, "*.htm");
    EXPECT_EQ(preferencesFormOf(0, false, "*.*", true).minutesText, "0");
    // 90000 ms is 1.5 minutes and shows as 1, so minutes are truncated.
    EXPECT_EQ(preferencesFormOf(90000, true, "*.*", true).minutesText, "1");
    // Stepping is held within 0 to 90.
    EXPECT_EQ(steppedPosition(90, 1), 90);
    EXPECT_EQ(steppedPosition(0, -1), 0);
    EXPECT_EQ(steppedPosition(10, 1), 11);
    // 100 minutes converts back to 6000000 ms when the flag is set, and to 0 when it is not.
    EXPECT_EQ(intervalOfMinutes("100", true), 6000000);
    EXPECT_EQ(intervalOfMinutes("100", false), 0);
}

class FakeSaver : public DocumentSaver {
public:
    explicit FakeSaver(bool saves)
        : m_saves(saves)
    {
    }
    // Counts the calls and reports the save as done or not, so the test can see whether closing
    // waited on it.
    bool saveDocument() override
    {
        ++saves;
        return m_saves;
    }
    int saves = 0;

private:
    bool m_saves;
};

TEST(ExitQuestions, TheWindowClosesOnlyWhenNothingIsLost)
{
    using platform::Answer;
    const struct {
        const char* name;
        bool modified;
        std::vector<Answer> answers;
        bool saveWorks;
        bool closes;
        int saves;
    } cases[] = {
        {"No to exit", false, {Answer::No}, true, false, 0},
        {"No to exit asks nothing more", true, {Answer::No}, true, false, 0},
        {"Yes, nothing to save", false, {Answer::Yes}, true, true, 0},
        {"Yes, then No to saving", true, {Answer::Yes, Answer::No}, true, true, 0},
        {"Yes, then Cancel", true, {Answer::Yes, Answer::Cancel}, true, false, 0},
        {"Yes, then a save that works", true, {Answer::Yes, Answer::Yes}, true, true, 1},
        {"Yes, then a save that does not happen", true, {Answer::Yes, Answer::Yes}, false, false, 1},
    };
    // A first No ends the query without a second question. After Yes, an unmodified document
    // closes at once, while a modified one asks whether to save. No then closes without saving,
    // Cancel keeps the window open, and Yes closes only if saveDocument returns true.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs dialogs;
        for (Answer answer : c.answers)
            dialogs.answerMessage(answer);
        FakeSaver saver(c.saveWorks);
        EXPECT_EQ(MainFormOnCloseQuery(dialogs, c.modified, saver), c.closes);
        EXPECT_EQ(saver.saves, c.saves);
        // Every queued answer must have been used, and no question may go beyond them.
        EXPECT_TRUE(dialogs.allAnswersUsed());
        EXPECT_EQ(dialogs.unscriptedCount(), 0);
    }
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerMessage(Answer::No);
    FakeSaver saver(true);
    MainFormOnCloseQuery(dialogs, true, saver);
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[0].message.text, "Are you sure you wish to Exit?");
    EXPECT_EQ(dialogs.records()[0].message.kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(dialogs.records()[1].message.text, "The Open Document has not been saved!  Do you want to save it now?");
    EXPECT_EQ(dialogs.records()[1].message.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.records()[1].message.kind, platform::MessageKind::Warning);
}

} // namespace
} // namespace tablebuilder
