/*
 * Checks how QtLauncher picks and starts programs that open files. Each test uses a temporary PATH
 * folder of links to the system's true and false programs, so no real editor ever starts.
 * ProgramsOnPath clears the editor variables and sets PATH for its lifetime, so it must exist
 * before a case sets its variables and before the launcher is asked. Failure messages are read
 * back from ScriptedDialogs. Openers run in the background are awaited with waitForOpeners before
 * their messages are checked.
 */
#include "platform/ui/QtLauncher.h"

#include "platform/ui/QtEventPump.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using platform::LaunchCommand;

// A PATH that holds only the given programs (each one does nothing), and an environment
// without editor settings; the old values come back at the end.
class ProgramsOnPath {
public:
    // `failing` programs end with exit code 1 instead.
    explicit ProgramsOnPath(const std::vector<QString>& programs, const std::vector<QString>& failing = {})
    {
        // Each variable's value and whether it was set at all are kept separately, so an unset
        // variable is unset again rather than set to empty.
        for (const char* name : kVariables) {
            m_saved[name] = qgetenv(name);
            m_wasSet[name] = qEnvironmentVariableIsSet(name);
            qunsetenv(name);
        }
        // Links to a program that does nothing, so that one started is done with its file at once.
        const QString doNothing = QStandardPaths::findExecutable(QStringLiteral("true"));
        // Both programs are looked up before PATH is replaced, while the normal PATH can still
        // find them.
        const QString fail = QStandardPaths::findExecutable(QStringLiteral("false"));
        for (const QString& program : programs)
            QFile::link(doNothing, m_folder.filePath(program));
        for (const QString& program : failing)
            QFile::link(fail, m_folder.filePath(program));
        // PATH becomes the temporary folder alone, so only the linked names can be found.
        qputenv("PATH", m_folder.path().toLocal8Bit());
    }
    ~ProgramsOnPath()
    {
        for (const char* name : kVariables) {
            if (m_wasSet[name])
                qputenv(name, m_saved[name]);
            else
                qunsetenv(name);
        }
    }
    QString path(const QString& program) const { return m_folder.filePath(program); }
    QString folder() const { return m_folder.path(); }

private:
    // The variables the launcher's choice depends on; the constructor saves them and the
    // destructor restores them.
    static constexpr const char* kVariables[] = {"PATH", "VISUAL", "EDITOR", "KIT_TEXT_EDITOR"};
    QTemporaryDir m_folder;
    std::map<std::string, QByteArray> m_saved;
    std::map<std::string, bool> m_wasSet;
};

struct EditorCase {
    const char* name;
    std::vector<QString> programs;
    // Variables the case sets after ProgramsOnPath has cleared them.
    std::map<const char*, QString> environment;
    // The program's name in the PATH folder and its arguments; no program means none is found.
    QString program;
    QStringList arguments;
};

// The cases spell out the order of choice. KIT_TEXT_EDITOR comes first. VISUAL and EDITOR come
// next when they name a windowed program on the PATH, with any arguments split off as in "mygui
// --new-window". After them comes an editor found on the PATH, then xdg-open, then gio with
// "open". Terminal editors such as vim, nano, vi or "emacs -nw" are passed over, while plain emacs
// is taken.
const EditorCase kEditorCases[] = {
    {"nothing to start", {}, {}, {}, {}},
    {"a graphical VISUAL with its arguments",
     {"mygui", "gedit"},
     {{"VISUAL", "mygui --new-window"}},
     "mygui",
     {"--new-window", "/f/Log.txt"}},
    {"a terminal VISUAL is passed over for a graphical EDITOR",
     {"vim", "mygui"},
     {{"VISUAL", "vim"}, {"EDITOR", "mygui"}},
     "mygui",
     {"/f/Log.txt"}},
    {"terminal editors give way to an editor on the PATH",
     {"nano", "gedit"},
     {{"VISUAL", "nano"}, {"EDITOR", "/usr/bin/vi"}},
     "gedit",
     {"/f/Log.txt"}},
    {"an editor setting whose program is missing", {"xdg-open"}, {{"VISUAL", "nosuchgui"}}, "xdg-open", {"/f/Log.txt"}},
    {"emacs told to stay in the terminal",
     {"emacs", "xdg-open"},
     {{"EDITOR", "emacs -nw"}},
     "xdg-open",
     {"/f/Log.txt"}},
    {"emacs in a window", {"emacs", "xdg-open"}, {{"EDITOR", "emacs"}}, "emacs", {"/f/Log.txt"}},
    {"the desktop's opener as the last resort", {"vim", "xdg-open"}, {{"VISUAL", "vim"}}, "xdg-open", {"/f/Log.txt"}},
    {"gio when there is no xdg-open", {"gio"}, {}, "gio", {"open", "/f/Log.txt"}},
    {"the kit's own editor setting first",
     {"mygui", "kate"},
     {{"KIT_TEXT_EDITOR", "kate"}, {"VISUAL", "mygui"}},
     "kate",
     {"/f/Log.txt"}},
};

TEST(QtLauncher, ChoosesAGraphicalEditorOrTheDesktopsOpener)
{
    for (const auto& c : kEditorCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and cleared variables; the destructor at the end of each
        // pass restores the environment before the next.
        ProgramsOnPath path(c.programs);
        for (const auto& [variable, value] : c.environment)
            qputenv(variable, value.toLocal8Bit());
        const auto command = platform::textEditorCommand(QStringLiteral("/f/Log.txt"));
        if (c.program.isEmpty()) {
            EXPECT_FALSE(command.has_value());
            continue;
        }
        ASSERT_TRUE(command.has_value());
        // The command marks only xdg-open and gio as openers; an editor is not marked.
        const bool isOpener = c.program == "xdg-open" || c.program == "gio";
        // The program is expected as its full path in the temporary folder, as found through PATH.
        EXPECT_EQ(*command, (LaunchCommand{path.path(c.program), c.arguments, isOpener}));
    }
}

// A file of its own in the PATH folder, which the tests remove with it.
std::string makeFile(const ProgramsOnPath& path, const char* name)
{
    const QString file = QDir(path.folder()).filePath(QString::fromLatin1(name));
    QFile created(file);
    // Opened for writing only to create the empty file, which closes when the QFile goes out of
    // scope.
    created.open(QIODevice::WriteOnly);
    return file.toStdString();
}

// Handles events until every opener the launcher started has ended, within a bound.
void waitForOpeners(const platform::QtLauncher& launcher)
{
    platform::QtEventPump pump;
    QElapsedTimer bound;
    bound.start();
    // Waits in 100 ms steps for up to 10 seconds; the check after the loop fails the test if an
    // opener is still running.
    while (launcher.runningOpeners() > 0 && bound.elapsed() < 10000)
        pump.waitForEvents(100);
    EXPECT_EQ(launcher.runningOpeners(), 0);
}

TEST(QtLauncher, SaysWhichFileCouldNotBeOpenedAndWhy)
{
    // No programs at all, so neither an editor nor an opener can be found.
    ProgramsOnPath path({});
    const std::string log = makeFile(path, "Log.txt");
    const std::string missing = QDir(path.folder()).filePath("pigmentr.txt").toStdString();
    platform::ScriptedDialogs dialogs;
    platform::QtLauncher launcher(dialogs, "Zemba Plus");
    // An existing file with nothing to open it and a missing file give two different reasons. Both
    // are warnings, captioned with the name the launcher was made with.
    EXPECT_FALSE(launcher.openInTextEditor(log));
    EXPECT_FALSE(launcher.openInTextEditor(missing));
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{
                  "The file " + log
                      + " could not be opened: no graphical text editor was found. Set VISUAL to the editor you use.",
                  "The file " + missing + " could not be opened: the file does not exist."}));
    EXPECT_EQ(dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(dialogs.lastMessage().caption, "Zemba Plus");
}

TEST(QtLauncher, HelpSaysWhyItCouldNotBeOpened)
{
    ProgramsOnPath path({});
    const std::string helpFile = QDir(path.folder()).filePath("tickerly.hlp").toStdString();
    platform::ScriptedDialogs dialogs;
    platform::QtLauncher launcher(dialogs, "Tickerly");

    // Asked once before the help file exists and once after it is created, so the two messages
    // differ only in the reason.
    EXPECT_FALSE(launcher.showHelp(helpFile, ""));
    makeFile(path, "tickerly.hlp");
    EXPECT_FALSE(launcher.showHelp(helpFile, ""));
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{"The help file " + helpFile + " could not be opened: the file does not exist.",
                                        "The help file " + helpFile
                                            + " could not be opened: no program to show it was found."}));
    EXPECT_EQ(dialogs.lastMessage().caption, "Tickerly");
}

TEST(QtLauncher, AnOpenerThatFindsNoProgramIsReportedWhenItEnds)
{
    // xdg-open here is a link to false, so it starts but ends with exit code 1.
    ProgramsOnPath path({}, {"xdg-open"});
    const std::string preview = makeFile(path, "Preview.htm");
    const std::string helpFile = makeFile(path, "pigmentr.hlp");
    platform::ScriptedDialogs dialogs;
    platform::QtLauncher launcher(dialogs, "Pigmentry");
    // Starting the opener succeeds, so true is returned; the failure is only known when the
    // process ends.
    EXPECT_TRUE(launcher.openInTextEditor(preview));
    EXPECT_TRUE(launcher.showHelp(helpFile, ""));
    waitForOpeners(launcher);
    std::vector<std::string> texts = dialogs.messageTexts();
    // Sorted because the two openers may end in either order.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "The file " + preview + " could not be opened: xdg-open found no program for it.",
                  "The help file " + helpFile + " could not be opened: xdg-open found no program for it."}));
}

TEST(QtLauncher, AFileThatCanBeShownGivesNoMessage)
{
    ProgramsOnPath path({"xdg-open"});
    const std::string helpFile = makeFile(path, "pigmentr.hlp");
    platform::ScriptedDialogs dialogs;
    platform::QtLauncher launcher(dialogs, "Pigmentry");
    EXPECT_TRUE(launcher.showHelp(helpFile, ""));
    EXPECT_TRUE(launcher.openInTextEditor(helpFile));
    waitForOpeners(launcher);
    // Openers that end with exit code 0 leave no message.
    EXPECT_TRUE(dialogs.records().empty());
}

TEST(QtLauncher, SaysWhyAProgramCouldNotBeStarted)
{
    // "web" links to true, so starting it succeeds.
    ProgramsOnPath path({"web"});
    const std::string plain = makeFile(path, "notes.txt");
    const std::string folder = path.folder().toStdString();
    const std::string missing = QDir(path.folder()).filePath("no-such-browser").toStdString();
    const struct Case {
        const char* name;
        std::string program;
        std::string whyNot;
    } cases[] = {
        {"a missing file", missing, "No such file or directory"},
        {"a file that may not be run", plain, "Permission denied"},
        {"a folder", folder, "Permission denied"},
    };
    platform::ScriptedDialogs dialogs;
    platform::QtLauncher launcher(dialogs, "Tickerly");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        // whyNot receives the system's error text for the failed start, such as "Permission
        // denied" for both a plain file and a folder.
        EXPECT_FALSE(launcher.startProgram(c.program, {"/tmp/page.htm"}, &whyNot));
        EXPECT_EQ(whyNot, c.whyNot);
    }
    // A failed start fills whyNot; a successful start must leave it as it was.
    std::string whyNot = "untouched";
    EXPECT_TRUE(launcher.startProgram(path.path("web").toStdString(), {}, &whyNot));
    EXPECT_EQ(whyNot, "untouched");
    // The caller reports a program that did not start; the launcher itself says nothing.
    EXPECT_TRUE(dialogs.records().empty());
}

} // namespace
