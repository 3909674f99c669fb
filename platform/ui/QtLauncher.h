#pragma once
// The launcher on real processes, started detached with an argument list.

#include "platform/ui/Launcher.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QObject;

namespace platform {

class DialogService;

// The system's command-line sound player, or an empty text when there is none.
QString soundPlayerProgram();

// A program and its arguments, as the launcher starts them.
struct LaunchCommand {
    QString program;
    QStringList arguments;
    // The desktop's opener, which hands the file to a program of its choice and tells only by
    // its exit code that it found none.
    bool isOpener = false;
    friend bool operator==(const LaunchCommand&, const LaunchCommand&) = default;
};

// What opens `file` in a text editor: the editor KIT_TEXT_EDITOR names, else $VISUAL or $EDITOR
// when they name a graphical program (a terminal editor started without a terminal would show
// nothing), else a graphical text editor found on the PATH, else the desktop's opener. Nothing
// when none of them is there.
std::optional<LaunchCommand> textEditorCommand(const QString& file);
// The desktop's opener on `file` (xdg-open, else gio open); nothing when there is neither.
std::optional<LaunchCommand> desktopOpenerCommand(const QString& file);
// Whether the editor command `command` ($VISUAL's or $EDITOR's value, with its arguments) runs in
// a window of its own rather than in a terminal.
bool isGraphicalEditor(const QString& command);

// A text file or help file that cannot be opened is reported here, in a warning box with the
// program's caption that names the file and says why, so no program's command fails silently. An
// opener that finds no program for the file is reported when it ends, from the event loop.
class QtLauncher : public Launcher {
public:
    QtLauncher(DialogService& dialogs, std::string caption);
    ~QtLauncher() override;

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string* whyNot = nullptr) override;
    bool openInTextEditor(const std::string& file) override;
    bool showHelp(const std::string& helpFile, const std::string& topic) override;
    bool openInBrowser(const std::string& location) override;
    void playSound(const std::string& soundFile) override;

    // Openers started and not yet ended.
    int runningOpeners() const;

private:
    void report(const std::string& text);
    // Starts `command` on the file that `subject` names ("The file /x/Log.txt"): a program
    // detached, the desktop's opener watched until it ends. False, reported, when it cannot start.
    bool start(const LaunchCommand& command, const std::string& subject);

    DialogService& m_dialogs;
    std::string m_caption;
    // Parent of the openers still running.
    std::unique_ptr<QObject> m_openers;
};

} // namespace platform
