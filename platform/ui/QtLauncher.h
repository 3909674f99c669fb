#pragma once
// The launcher on real processes, started detached with an argument list.

#include "platform/ui/Launcher.h"

class QString;

namespace platform {

// The system's command-line sound player, or an empty text when there is none.
QString soundPlayerProgram();

class QtLauncher : public Launcher {
public:
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    // The editor named by KIT_TEXT_EDITOR (a program, no arguments), else the first plain text
    // editor found on the PATH, else the desktop's opener.
    bool openInTextEditor(const std::string& file) override;
    bool showHelp(const std::string& helpFile, const std::string& topic) override;
    bool openInBrowser(const std::string& location) override;
    void playSound(const std::string& soundFile) override;
};

} // namespace platform
