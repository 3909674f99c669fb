#pragma once
// The main window's commands that reach beyond its controls: clipboard, scheme files, the
// colour dialog, the example links and the question on leaving.

#include "colourpickers/tintsmith/logic/ColourTarget.h"

#include <string>

namespace platform {
class Clipboard;
class DialogService;
} // namespace platform

namespace tintsmith {

class ColourTargets;

// The application title: the title of the information boxes.
inline constexpr const char* kApplicationTitle = "Tintsmith";

enum class CodeKind { BodyTag, StyleSheet };

enum class SaveOutcome { Saved, Cancelled, Failed };

enum class LoadOutcome { Loaded, Unreadable, TooShort, NotText, Malformed };

// Works on the targets through ColourTargets and asks everything through the dialog service.
// It keeps SchemePath and the name the file dialogs propose. It holds no widgets.
class MainCommands {
public:
    MainCommands(ColourTargets& targets, platform::DialogService& dialogs, platform::Clipboard& clipboard);

    void CopyBodyTag();
    void CopyStyleSheet();
    void copyCode(CodeKind kind);

    // Asks for a name and writes the scheme; a failed write is reported.
    SaveOutcome saveCommand();
    // Asks for a scheme file and loads it.
    void openCommand();
    // Reads SchemePath into the five targets, all or nothing.
    LoadOutcome LoadScheme();
    // The scheme named on the command line, taken whole as a file name; nothing when empty.
    void loadCommandLineScheme(const std::string& commandLine);

    // The colour dialog for one target, opened at its colour; Cancel changes nothing.
    void chooseColour(ColourTarget target);

    // The leaving rule: true when the program may end. Unsaved changes bring the save
    // question; a Yes whose save is cancelled or fails keeps the window.
    bool mayLeave();

    // The boxes behind the three example links (TEXT and BGCOLOR have none).
    void exampleLinkClick(ColourTarget link);

    const std::string& SchemePath() const { return m_SchemePath; }

private:
    void reportUnreadable();
    // `reason` says what is wrong with the file, as in "it is empty".
    void reportUnusable(const std::string& reason);

    ColourTargets& m_targets;
    platform::DialogService& m_dialogs;
    platform::Clipboard& m_clipboard;
    std::string m_SchemePath;
    // One dialog serves every file choice, so Save proposes the name last chosen in either.
    std::string m_dialogFileName;
};

} // namespace tintsmith
