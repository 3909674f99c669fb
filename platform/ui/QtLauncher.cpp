/*
 * Starts outside programs for the launcher, with argument lists and never through a shell: text
 * editors, help files, browsers, sound players and any named program. The free functions choose
 * the command, and textEditorCommand falls back step by step down to desktopOpenerCommand.
 * QtLauncher::start runs a plain program detached, but keeps a desktop opener as a QProcess child
 * of m_openers. That child's finished handler reports a failing exit from the event loop. Files
 * and help files that cannot be opened are reported as warnings with m_caption; browser and sound
 * failures are not reported.
 */
#include "platform/ui/QtLauncher.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

QString firstProgramOnPath(const QStringList& candidates)
{
    // Candidates are tried in order, so the earlier name wins when several are installed; an empty
    // result means none is on the PATH.
    for (const QString& candidate : candidates) {
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool startDetached(const LaunchCommand& command)
{
    // An empty program, as soundPlayerProgram gives when no player exists, fails without trying to
    // start anything.
    if (command.program.isEmpty())
        return false;
    return QProcess::startDetached(command.program, command.arguments);
}

// How long an opener may take to start before it counts as not started.
constexpr int kOpenerStartMs = 5000;

// An editor command from the environment, split as a shell would split its words (it is never
// run through one), with the file added; nothing when its program is not on the PATH.
std::optional<LaunchCommand> commandFromEnvironment(const QString& value, const QString& file)
{
    // Example: "myedit --wait" becomes the program myedit found on the PATH, with the arguments
    // --wait and the file.
    QStringList words = QProcess::splitCommand(value);
    if (words.isEmpty())
        return std::nullopt;
    const QString program = QStandardPaths::findExecutable(words.takeFirst());
    if (program.isEmpty())
        return std::nullopt;
    return LaunchCommand{program, words << file};
}

} // namespace

QString soundPlayerProgram()
{
    return firstProgramOnPath({QStringLiteral("paplay"), QStringLiteral("aplay")});
}

bool isGraphicalEditor(const QString& command)
{
    const QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty())
        return false;
    // Only the file name of the first word counts, so "/usr/bin/vim -f" matches "vim".
    const QString name = QFileInfo(words.first()).fileName();
    // Editors that only ever draw in a terminal; "editor" and "sensible-editor" are Debian's
    // names for the console editor.
    static const QStringList terminalOnly = {"vi",     "vim",
                                             "nvim",   "nvi",
                                             "elvis",  "vis",
                                             "nano",   "pico",
                                             "ed",     "ex",
                                             "red",    "joe",
                                             "jed",    "jmacs",
                                             "jstar",  "jpico",
                                             "micro",  "mcedit",
                                             "ne",     "kak",
                                             "hx",     "helix",
                                             "mg",     "zile",
                                             "editor", "sensible-editor",
                                             "busybox"};
    if (terminalOnly.contains(name))
        return false;
    // Emacs draws a window of its own unless it is told to stay in the terminal.
    if (name.startsWith(QStringLiteral("emacs"))) {
        // Only the words after the program name are checked: "emacsclient -t" stays in the
        // terminal, while a plain "emacs" opens a window.
        for (const QString& word : words.mid(1)) {
            if (word == QStringLiteral("-nw") || word == QStringLiteral("-t") || word == QStringLiteral("--tty")
                || word == QStringLiteral("--no-window-system"))
                return false;
        }
    }
    // Any name not on the list counts as graphical, even a program nobody knows.
    return true;
}

std::optional<LaunchCommand> desktopOpenerCommand(const QString& file)
{
    // xdg-open comes before gio, which needs the extra word "open"; both are marked as openers so
    // start() watches their exit code.
    if (const QString opener = firstProgramOnPath({QStringLiteral("xdg-open")}); !opener.isEmpty())
        return LaunchCommand{opener, {file}, true};
    if (const QString gio = firstProgramOnPath({QStringLiteral("gio")}); !gio.isEmpty())
        return LaunchCommand{gio, {QStringLiteral("open"), file}, true};
    return std::nullopt;
}

std::optional<LaunchCommand> textEditorCommand(const QString& file)
{
    // A single program, for a user who wants one editor for the kit alone.
    if (const QString chosen = qEnvironmentVariable("KIT_TEXT_EDITOR"); !chosen.isEmpty()) {
        // KIT_TEXT_EDITOR is taken as one program name, never split into words; if it is not found
        // on the PATH, VISUAL and EDITOR are tried next.
        if (const QString program = QStandardPaths::findExecutable(chosen); !program.isEmpty())
            return LaunchCommand{program, {file}};
    }
    // VISUAL comes before EDITOR; an unset or empty variable is skipped because isGraphicalEditor
    // gives false when there are no words.
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!isGraphicalEditor(value))
            continue;
        if (auto command = commandFromEnvironment(value, file))
            return command;
    }
    // Known graphical editors in a fixed order of preference; the first one installed is used.
    const QString editor = firstProgramOnPath(
        {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"), QStringLiteral("kwrite"),
         QStringLiteral("mousepad"), QStringLiteral("xed"), QStringLiteral("pluma"), QStringLiteral("featherpad"),
         QStringLiteral("leafpad"), QStringLiteral("l3afpad"), QStringLiteral("geany")});
    if (!editor.isEmpty())
        return LaunchCommand{editor, {file}};
    // With no editor at all, the desktop's opener gets the file and picks a program for it.
    return desktopOpenerCommand(file);
}

QtLauncher::QtLauncher(DialogService& dialogs, std::string caption)
    : m_dialogs(dialogs)
    , m_caption(std::move(caption))
    , m_openers(std::make_unique<QObject>())
{
}

QtLauncher::~QtLauncher()
{
    // An opener still running when the program ends is told nothing more; the program it may
    // have started for the file runs on by itself.
    for (QProcess* opener : m_openers->findChildren<QProcess*>())
        opener->disconnect();
}

int QtLauncher::runningOpeners() const
{
    // A finished opener is removed by deleteLater, so the count falls only once the event loop has
    // run.
    return static_cast<int>(m_openers->findChildren<QProcess*>().size());
}

void QtLauncher::report(const std::string& text)
{
    m_dialogs.warn(m_caption, text);
}

bool QtLauncher::start(const LaunchCommand& command, const std::string& subject)
{
    // Messages name only the program's file name, so /usr/bin/xdg-open appears as xdg-open.
    const std::string program = fromQString(QFileInfo(command.program).fileName());
    if (!command.isOpener) {
        if (startDetached(command))
            return true;
        report(subject + " could not be opened: " + program + " could not be started.");
        return false;
    }
    // The opener belongs to m_openers and deletes itself after it finishes.
    auto* opener = new QProcess(m_openers.get());
    opener->setProgram(command.program);
    opener->setArguments(command.arguments);
    // The opener's output and errors go to the null device rather than this program's own streams.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [this, opener, subject, program](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::NormalExit && exitCode == 0)
                             return;
                         report(subject + " could not be opened: " + program + " found no program for it.");
                     });
    opener->start();
    // Blocks the caller for up to kOpenerStartMs while waiting for the process to start.
    if (opener->waitForStarted(kOpenerStartMs))
        return true;
    // The handler is disconnected before the delete so that a failed start is reported once, here,
    // and not again through finished.
    opener->disconnect();
    delete opener;
    report(subject + " could not be opened: " + program + " could not be started.");
    return false;
}

bool QtLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              std::string* whyNot)
{
    QProcess process;
    process.setProgram(toQString(program));
    QStringList list;
    for (const auto& argument : arguments)
        list << toQString(argument);
    process.setArguments(list);
    // An empty program is never started, and whyNot then says so instead of giving Qt's error
    // text.
    if (!program.empty() && process.startDetached())
        return true;
    if (whyNot) {
        // Qt puts the failed call in front of the system's reason: "execv: Permission denied".
        const QString text = process.errorString();
        // Example: "execv: Permission denied" has ": " at 5, so the text from 7 on, "Permission
        // denied", is kept; a text with no ": " is kept whole.
        const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
        *whyNot =
            program.empty() ? std::string("no program is named") : fromQString(colon < 0 ? text : text.mid(colon + 2));
    }
    return false;
}

bool QtLauncher::openInTextEditor(const std::string& file)
{
    const std::string subject = "The file " + file;
    // isFile is false both for a missing path and for a folder, and both are reported as not
    // existing.
    if (!QFileInfo(toQString(file)).isFile()) {
        report(subject + " could not be opened: the file does not exist.");
        return false;
    }
    const auto command = textEditorCommand(toQString(file));
    if (!command) {
        report(subject + " could not be opened: no graphical text editor was found. Set VISUAL to the editor you use.");
        return false;
    }
    return start(*command, subject);
}

bool QtLauncher::showHelp(const std::string& helpFile, const std::string& topic)
{
    // The topic is not used: the whole help file is opened.
    Q_UNUSED(topic);
    const std::string subject = "The help file " + helpFile;
    const QString file = toQString(helpFile);
    if (!QFileInfo(file).isFile()) {
        report(subject + " could not be opened: the file does not exist.");
        return false;
    }
    const auto command = desktopOpenerCommand(file);
    if (!command) {
        report(subject + " could not be opened: no program to show it was found.");
        return false;
    }
    return start(*command, subject);
}

bool QtLauncher::openInBrowser(const std::string& location)
{
    const auto command = desktopOpenerCommand(toQString(location));
    // Neither a missing opener nor a failed start is reported; the opener runs detached and is not
    // watched as in start().
    return command && startDetached(*command);
}

void QtLauncher::playSound(const std::string& soundFile)
{
    const QString file = toQString(soundFile);
    // Nothing plays for an empty name or a missing file, and a player that fails to start goes
    // unreported.
    if (soundFile.empty() || !QFileInfo::exists(file))
        return;
    startDetached({soundPlayerProgram(), {file}});
}

} // namespace platform
