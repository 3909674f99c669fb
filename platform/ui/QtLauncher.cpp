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
    for (const QString& candidate : candidates) {
        const QString found = QStandardPaths::findExecutable(candidate);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool startDetached(const LaunchCommand& command)
{
    if (command.program.isEmpty())
        return false;
    return QProcess::startDetached(command.program, command.arguments);
}

// An editor command from the environment, split as a shell would split its words (it is never
// run through one), with the file added; nothing when its program is not on the PATH.
std::optional<LaunchCommand> commandFromEnvironment(const QString& value, const QString& file)
{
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
    const QString name = QFileInfo(words.first()).fileName();
    // Editors that only ever draw in a terminal; "editor" and "sensible-editor" are Debian's
    // names for the console editor.
    static const QStringList terminalOnly = {
        "vi",   "vim",  "nvim", "nvi",   "elvis", "vis", "nano",   "pico",  "ed",     "ex",
        "red",  "joe",  "jed",  "jmacs", "jstar", "jpico", "micro", "mcedit", "ne",   "kak",
        "hx",   "helix", "mg",  "zile",  "editor", "sensible-editor", "busybox"};
    if (terminalOnly.contains(name))
        return false;
    // Emacs draws a window of its own unless it is told to stay in the terminal.
    if (name.startsWith(QStringLiteral("emacs"))) {
        for (const QString& word : words.mid(1)) {
            if (word == QStringLiteral("-nw") || word == QStringLiteral("-t") || word == QStringLiteral("--tty")
                || word == QStringLiteral("--no-window-system"))
                return false;
        }
    }
    return true;
}

std::optional<LaunchCommand> desktopOpenerCommand(const QString& file)
{
    if (const QString opener = firstProgramOnPath({QStringLiteral("xdg-open")}); !opener.isEmpty())
        return LaunchCommand{opener, {file}};
    if (const QString gio = firstProgramOnPath({QStringLiteral("gio")}); !gio.isEmpty())
        return LaunchCommand{gio, {QStringLiteral("open"), file}};
    return std::nullopt;
}

std::optional<LaunchCommand> textEditorCommand(const QString& file)
{
    // A single program, for a user who wants one editor for the kit alone.
    if (const QString chosen = qEnvironmentVariable("KIT_TEXT_EDITOR"); !chosen.isEmpty()) {
        if (const QString program = QStandardPaths::findExecutable(chosen); !program.isEmpty())
            return LaunchCommand{program, {file}};
    }
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!isGraphicalEditor(value))
            continue;
        if (auto command = commandFromEnvironment(value, file))
            return command;
    }
    const QString editor = firstProgramOnPath(
        {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"), QStringLiteral("kwrite"),
         QStringLiteral("mousepad"), QStringLiteral("xed"), QStringLiteral("pluma"), QStringLiteral("featherpad"),
         QStringLiteral("leafpad"), QStringLiteral("l3afpad"), QStringLiteral("geany")});
    if (!editor.isEmpty())
        return LaunchCommand{editor, {file}};
    return desktopOpenerCommand(file);
}

QtLauncher::QtLauncher(DialogService& dialogs, std::string caption)
    : m_dialogs(dialogs)
    , m_caption(std::move(caption))
{
}

void QtLauncher::report(const std::string& text)
{
    m_dialogs.warn(m_caption, text);
}

bool QtLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    LaunchCommand command{toQString(program), {}};
    for (const auto& argument : arguments)
        command.arguments << toQString(argument);
    return startDetached(command);
}

bool QtLauncher::openInTextEditor(const std::string& file)
{
    const auto command = textEditorCommand(toQString(file));
    if (!command) {
        report("The file " + file
               + " could not be opened: no graphical text editor was found. Set VISUAL to the editor you use.");
        return false;
    }
    if (!startDetached(*command)) {
        report("The file " + file + " could not be opened: " + fromQString(command->program)
               + " could not be started.");
        return false;
    }
    return true;
}

bool QtLauncher::showHelp(const std::string& helpFile, const std::string& topic)
{
    Q_UNUSED(topic);
    const QString file = toQString(helpFile);
    if (!QFileInfo(file).isFile()) {
        report("The help file " + helpFile + " could not be opened: the file does not exist.");
        return false;
    }
    const auto command = desktopOpenerCommand(file);
    if (!command) {
        report("The help file " + helpFile + " could not be opened: no program to show it was found.");
        return false;
    }
    if (!startDetached(*command)) {
        report("The help file " + helpFile + " could not be opened: " + fromQString(command->program)
               + " could not be started.");
        return false;
    }
    return true;
}

bool QtLauncher::openInBrowser(const std::string& location)
{
    const auto command = desktopOpenerCommand(toQString(location));
    return command && startDetached(*command);
}

void QtLauncher::playSound(const std::string& soundFile)
{
    const QString file = toQString(soundFile);
    if (soundFile.empty() || !QFileInfo::exists(file))
        return;
    startDetached({soundPlayerProgram(), {file}});
}

} // namespace platform
