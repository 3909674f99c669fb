#pragma once
// The launcher on real processes, started detached with an argument list.

#include "platform/ui/Launcher.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class DialogService;

// The system's command-line sound player, or an empty text when there is none.
QString soundPlayerProgram();

// A program and its arguments, as the launcher starts them.
struct LaunchCommand {
    QString program;
    QStringList arguments;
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
// program's caption that names the file and says why, so no program's command fails silently.
class QtLauncher : public Launcher {
public:
    QtLauncher(DialogService& dialogs, std::string caption);

    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    bool openInTextEditor(const std::string& file) override;
    bool showHelp(const std::string& helpFile, const std::string& topic) override;
    bool openInBrowser(const std::string& location) override;
    void playSound(const std::string& soundFile) override;

private:
    void report(const std::string& text);

    DialogService& m_dialogs;
    std::string m_caption;
};

} // namespace platform
