#pragma once
// Everything the Colors window knows and does, without its widgets: colours, preview texts, schemes and HTML.

#include "colourpickers/pigmentry/logic/ColourState.h"
#include "colourpickers/pigmentry/logic/FormService.h"
#include "colourpickers/pigmentry/logic/SchemeLibrary.h"
#include "colourpickers/pigmentry/logic/TagText.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class Clipboard;
class DialogService;
class Launcher;
} // namespace platform

namespace pigmentry {

inline constexpr const char* kAppTitle = "Pigmentry";
inline constexpr const char* kUntitledTitle = "Untitled Homepage";
inline constexpr const char* kWelcomeText = "Welcome to the Orlisk Pigmentry";
inline constexpr const char* kCreditsText = "Orlisk Pigmentry 2.3: colour schemes for hand-written pages";

// What the pointer is over, for the help texts of the status line.
enum class HelpTarget {
    AddButton,
    PickButton,
    ColourBlock,
    ChannelBlock,
    Darken10,
    Darken5,
    Lighten10,
    Lighten5,
    ElementOption,
    Swatch,
    LinkWord,
    TextLine,
    Background,
    TagBox,
    StatusLine,
    Window,
    Frame,
};

// The preview texts a user can change, numbered as the menu numbers them.
enum class PreviewText { LineOne, LineTwo, LineThree, VisitedLink, UnvisitedLink, ActiveLink };

enum class ExitOutcome { Quit, Stay };
enum class SaveOutcome { Saved, Cancelled, Failed };

struct EditorServices {
    platform::DialogService& dialogs;
    platform::Clipboard& clipboard;
    platform::Launcher& launcher;
    FormService& forms;
};

// The state and commands of the scheme editor's window. The window shows what this holds and
// calls one command per event; the questions and messages go through the services.
class SchemeEditor {
public:
    // `schemeFolder` is the folder the scheme list starts in; `workFolder` holds "Preview.htm",
    // the help file and the readme. `random` gives the numbers of new scheme file names.
    SchemeEditor(EditorServices services, std::filesystem::path schemeFolder, std::filesystem::path workFolder,
                 std::function<std::uint32_t()> random = {});

    // What the window does as it loads: the scheme list, the Paste item, the bars.
    void load();

    ColourState& colours() { return m_colours; }
    const ColourState& colours() const { return m_colours; }
    std::string bodyTag() const;

    // Colour selection.
    void pick();
    // A press on a swatch starts its drag afresh, ending what an earlier drag still shows.
    void swatchPressed(int swatch);
    void swatchDragOver(int swatch);
    void swatchDrop(int element);
    void timer1Tick();
    void timer3Tick();

    // The status line.
    const std::string& status() const { return m_status; }
    void pointerOver(HelpTarget target);
    bool statusLineShown() const { return m_statusLineShown; }

    // Preview texts and the title.
    const std::string& title() const { return m_title; }
    bool includeTitle() const { return m_includeTitle; }
    const std::array<std::string, 3>& lineTexts() const { return m_lineTexts; }
    const std::array<std::string, 3>& linkTexts() const { return m_linkTexts; }
    const std::string& previewFont() const { return m_previewFont; }

    // Scheme files and the scheme list.
    const SchemeLibrary& library() const { return m_library; }
    std::optional<std::size_t> chosenEntry() const { return m_chosenEntry; }
    bool removeEnabled() const { return m_chosenEntry.has_value(); }
    const std::filesystem::path& currentSchemePath() const { return m_currentSchemePath; }
    void chooseEntry(std::size_t row);
    void newScheme();
    void openScheme();
    SaveOutcome save();
    SaveOutcome saveAs();
    void addScheme();
    void removeScheme();
    void schemePath();
    ExitOutcome exitCommand();

    // HTML output and input.
    bool pasteEnabled() const { return m_pasteEnabled; }
    void copyAs(CopyKind kind);
    void paste();
    void clearClipboard();
    void saveHtml();
    void openInNotepad();
    void openHtml();

    // Options and help.
    void titleInHtml();
    void toggleIncludeTitle() { m_includeTitle = !m_includeTitle; }
    bool backgroundShown() const { return m_backgroundShown; }
    bool displayOnBackgroundEnabled() const { return m_displayOnBackgroundEnabled; }
    bool displayOnBackgroundChecked() const { return m_displayOnBackgroundChecked; }
    void toggleDisplayOnBackground();
    // Asks for the image file; the window loads it and reports success with imageLoaded().
    std::optional<std::string> askBackgroundImage();
    void imageLoaded();
    void previewFontStyle();
    void editPreviewText(PreviewText text);
    void resetDefaultTexts();
    void revertToDefaults() { m_colours.restoreDefaultColours(); }
    void howToUse();
    void viewReadme();
    void toggleToolTips() { m_statusLineShown = !m_statusLineShown; }
    void about();

private:
    void message(const std::string& text);
    void applyTitleChoice(const TitleChoice& choice);
    std::optional<std::string> newSchemeFileName() const;
    SaveOutcome writeCurrentScheme();
    bool chosenEntryIsCurrent() const;
    std::string exitQuestion() const;
    std::string schemeFilter() const;

    EditorServices m_services;
    std::filesystem::path m_workFolder;
    std::function<std::uint32_t()> m_random;
    ColourState m_colours;

    std::string m_status = kWelcomeText;
    bool m_statusLineShown = true;

    std::string m_title = kUntitledTitle;
    bool m_includeTitle = true;
    std::array<std::string, 3> m_lineTexts;
    std::array<std::string, 3> m_linkTexts;
    std::string m_previewFont;

    SchemeLibrary m_library;
    std::filesystem::path m_schemeFolder;
    std::optional<std::size_t> m_chosenEntry;
    std::filesystem::path m_currentSchemePath;
    std::string m_rememberedFileName;

    bool m_pasteEnabled = false;
    std::filesystem::path m_htmlTarget;

    bool m_backgroundShown = true;
    bool m_displayOnBackgroundEnabled = false;
    bool m_displayOnBackgroundChecked = true;
};

// The preview texts as the window first shows them.
const std::array<std::string, 3>& defaultLineTexts();
const std::array<std::string, 3>& defaultLinkTexts();

// The status line's text for what the pointer is over; `current` is the text it shows now.
std::string statusHelp(HelpTarget target, const std::string& current);

} // namespace pigmentry
