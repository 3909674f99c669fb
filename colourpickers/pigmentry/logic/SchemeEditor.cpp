/*
 * Carries out the scheme editor's commands on top of ColourState and the scheme library. It
 * reaches files, the clipboard, dialogs, forms and the launcher only through the EditorServices it
 * is given. Across commands it shares the current scheme path, the chosen list row, the remembered
 * file name, the title and the status line. Colour changes go through m_colours, so they count as
 * bar edits and feed undo and the exit question. Save, Save As and Add all write through
 * writeCurrentScheme and put back the previous path when the write fails.
 */
#include "colourpickers/pigmentry/logic/SchemeEditor.h"

#include "colourpickers/pigmentry/logic/HtmlColourScan.h"
#include "colourpickers/pigmentry/logic/PastedColour.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Launcher.h"

#include <random>
#include <system_error>

namespace pigmentry {

namespace {

constexpr const char* kSchemeFilter = "Scheme File (*.sch)|*.sch|All Files (*.*)|*.*";
constexpr const char* kHtmlFilter = "HTML (*.htm)|*.htm|All Files (*.*)|*.*";
constexpr const char* kImageFilter = "Windows BITMAP Files (*.bmp)|*.bmp|All Files (*.*)|*.*";
constexpr const char* kDragText = "Drop the cursor over any element of the preview area to change it's color";
// What the status line says after a save, followed by the file's path; it stays, as Open HTML's
// report does, until a help text takes its place.
constexpr const char* kSavedReport = "Scheme saved as ";
constexpr const char* kPreviewFileName = "Preview.htm";
constexpr const char* kHelpFileName = "pigmentr.hlp";
constexpr const char* kReadmeFileName = "pigmentr.txt";
constexpr std::uint32_t kSchemeNumberLimit = 600000000;
constexpr int kSchemeNameAttempts = 1000;

// The generator sits behind a shared_ptr, so every copy of the returned function draws from one
// sequence; it is seeded from std::random_device.
std::function<std::uint32_t()> clockSeededRandom()
{
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    return [generator] { return static_cast<std::uint32_t>((*generator)()); };
}

} // namespace

const std::array<std::string, 3>& defaultLineTexts()
{
    // Built once; the editor copies these into its own texts at construction and on reset.
    static const std::array<std::string, 3> texts = {"To go somewhere you've already been, click the following",
                                                     "However, to go somewhere you haven't, click the following",
                                                     "When you click a link, it appear the same as the following "};
    return texts;
}

const std::array<std::string, 3>& defaultLinkTexts()
{
    static const std::array<std::string, 3> texts = {"visited link", "unvisited link", "active link"};
    return texts;
}

std::string statusHelp(HelpTarget target, const std::string& current)
{
    switch (target) {
    case HelpTarget::AddButton:
        return "Click here to add the current scheme to the list";
    case HelpTarget::PickButton:
        return "Click to choose a common color, or change custom colors.";
    case HelpTarget::ColourBlock:
        return "(block view of current color) Click to choose a common color, or change custom colors.";
    case HelpTarget::ChannelBlock:
        return "Red, green and blue intensities. Click and use the cursor keys to change the respective scrollbar.";
    case HelpTarget::Darken10:
        return "Click this arrow to darken the current color by 10%";
    case HelpTarget::Darken5:
        return "Click this arrow to darken the current color by 5%";
    case HelpTarget::Lighten10:
        return "Click this arrow to lighten the current color by 10%";
    case HelpTarget::Lighten5:
        return "Click this arrow to lighten the current color by 5%";
    case HelpTarget::ElementOption:
        return "<BODY.... element options.";
    case HelpTarget::Swatch:
        return "Click and drag this color to the above preview area to change an element's color";
    case HelpTarget::LinkWord:
        return "Click here to manipulate the color of a link";
    case HelpTarget::TextLine:
        return "Click here to manipulate the document text element";
    case HelpTarget::Background:
        return "Click here to manipulate the color of the background";
    case HelpTarget::TagBox:
        return "HTML <BODY.... tag. Hold CTRL+C to copy.";
    case HelpTarget::StatusLine:
        return kCreditsText;
    case HelpTarget::Window:
        // Over the window, a scan report or a saved report stays on the status line; any other
        // text is cleared.
        return platform::startsWith(current, "Found") || platform::startsWith(current, kSavedReport) ? current
                                                                                                     : std::string();
    case HelpTarget::Frame:
        return {};
    }
    return {};
}

// An empty random function falls back to the seeded generator.
SchemeEditor::SchemeEditor(EditorServices services, std::filesystem::path schemeFolder,
                           std::filesystem::path workFolder, std::function<std::uint32_t()> random)
    : m_services(services)
    , m_workFolder(std::move(workFolder))
    , m_random(random ? std::move(random) : clockSeededRandom())
    , m_lineTexts(defaultLineTexts())
    , m_linkTexts(defaultLinkTexts())
    , m_schemeFolder(std::move(schemeFolder))
{
}

void SchemeEditor::load()
{
    // The order matters: the list is read before finishLoading shows the current element on the
    // bars.
    m_pasteEnabled = m_services.clipboard.hasText();
    m_library.list(m_schemeFolder);
    m_colours.finishLoading();
}

std::string SchemeEditor::bodyTag() const
{
    return buildBodyTag(m_colours.tagColours());
}

void SchemeEditor::message(const std::string& text)
{
    // An untitled-kind message with OK only, titled with the application name.
    m_services.dialogs.message({platform::MessageKind::None, kAppTitle, text, platform::Buttons::Ok, {}});
}

// ---- Colour selection ----

void SchemeEditor::pick()
{
    platform::ColourRequest request;
    // The picker opens at the bars' colour, given as the window system's number; the choice is
    // converted back and goes through setBars, so it counts as an edit. Cancel leaves the bars as
    // they are.
    request.initial = colourNumber(m_colours.bars());
    const std::optional<std::uint32_t> chosen = m_services.dialogs.chooseColour(request);
    if (!chosen)
        return;
    m_colours.setBars(getColor(*chosen));
}

void SchemeEditor::swatchPressed(int swatch)
{
    // Ending any earlier drag first lets a press always start a new drag, which beginSwatchDrag
    // would otherwise refuse.
    m_colours.endSwatchDrag();
    swatchDragOver(swatch);
}

void SchemeEditor::swatchDragOver(int swatch)
{
    // The status text is set only when a drag actually begins, not on each repeated drag-over.
    if (m_colours.beginSwatchDrag(swatch))
        m_status = kDragText;
}

void SchemeEditor::swatchDrop(int element)
{
    // The status is cleared only when a drag was running and was dropped.
    if (m_colours.dropSwatch(element))
        m_status.clear();
}

void SchemeEditor::timer1Tick()
{
    m_colours.timer1Tick();
}

void SchemeEditor::timer3Tick()
{
    m_colours.timer3Tick();
    // Paste is enabled from the clipboard's state on every timer3 tick.
    m_pasteEnabled = m_services.clipboard.hasText();
}

void SchemeEditor::pointerOver(HelpTarget target)
{
    // The current status is passed in so that a report can survive the pointer moving over the
    // window.
    m_status = statusHelp(target, m_status);
}

// ---- Scheme files ----

std::string SchemeEditor::schemeFilter() const
{
    return kSchemeFilter;
}

void SchemeEditor::chooseEntry(std::size_t row)
{
    // A row beyond the list is ignored.
    if (row >= m_library.rows().size())
        return;
    const SchemeRow& entry = m_library.rows()[row];
    m_chosenEntry = row;
    m_currentSchemePath = m_library.pathOf(row);
    // Names from the list are kept upper-cased, while an opened file keeps its name as given.
    m_rememberedFileName = platform::upperCase(entry.fileName);
    m_title = entry.scheme.title;
    // This goes through the bars, so choosing an entry counts as a colour change.
    m_colours.setElementColours(entry.scheme.colours);
}

void SchemeEditor::newScheme()
{
    m_colours.restoreDefaultColours();
}

void SchemeEditor::openScheme()
{
    platform::FileDialogRequest request;
    request.filter = schemeFilter();
    const auto answer = m_services.dialogs.openFile(request);
    // Cancel, or an empty file name, does nothing.
    if (!answer || answer->fileName.empty())
        return;
    const std::filesystem::path path = answer->fileName;
    const std::optional<std::string> text = platform::readFile(path);
    if (!text) {
        message("Unable to open the file");
        return;
    }
    const auto result = readScheme(*text);
    // A file that is not a scheme gets its own message; every other read error gets the generic
    // one.
    if (const auto* error = std::get_if<SchemeReadError>(&result)) {
        message(*error == SchemeReadError::NotAScheme ? "Not a Orlisk Scheme File" : "Unable to open the file");
        return;
    }
    // Only a file that has read whole as a scheme becomes the current scheme.
    const Scheme& scheme = std::get<Scheme>(result);
    m_currentSchemePath = path;
    m_rememberedFileName = path.filename().string();
    // An opened file is not tied to a list row, even when it lies in the scheme folder.
    m_chosenEntry.reset();
    m_title = scheme.title;
    m_colours.setElementColours(scheme.colours);
}

bool SchemeEditor::chosenEntryIsCurrent() const
{
    // True only when a row is chosen and that row's file is the current scheme path.
    return m_chosenEntry && m_library.pathOf(*m_chosenEntry) == m_currentSchemePath;
}

SaveOutcome SchemeEditor::writeCurrentScheme()
{
    std::error_code error;
    const std::filesystem::path folder = m_currentSchemePath.parent_path();
    // An empty folder means a bare file name. The error_code form does not throw, and a missing
    // folder is reported rather than written to.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        message("File not found");
        return SaveOutcome::Failed;
    }
    // tagColours takes the current element from the bars, so unsaved bar moves are written too.
    const Scheme scheme{m_colours.tagColours(), m_title};
    if (!platform::writeFileAtomic(m_currentSchemePath, writeScheme(scheme))) {
        message("Unable to write to the file");
        return SaveOutcome::Failed;
    }
    // The list shows what its files hold, so it shows the new title and choosing the entry
    // again gives these colours.
    if (const std::optional<std::size_t> row = m_library.rowOf(m_currentSchemePath))
        m_library.setScheme(*row, scheme);
    m_status = kSavedReport + m_currentSchemePath.string();
    // The flag is cleared first. selectElement then copies the bars into the current element, and
    // because the bars already match, setBars leaves the flag clear.
    m_colours.clearColoursChanged();
    m_colours.selectElement(m_colours.currentElement());
    return SaveOutcome::Saved;
}

SaveOutcome SchemeEditor::save()
{
    // Without a current path, Save behaves as Save As.
    if (m_currentSchemePath.empty())
        return saveAs();
    return writeCurrentScheme();
}

SaveOutcome SchemeEditor::saveAs()
{
    platform::FileDialogRequest request;
    request.filter = schemeFilter();
    const auto answer = m_services.dialogs.saveFile(request);
    if (!answer || answer->fileName.empty())
        return SaveOutcome::Cancelled;
    const std::filesystem::path previousPath = m_currentSchemePath;
    m_currentSchemePath = answer->fileName;
    const SaveOutcome outcome = writeCurrentScheme();
    if (outcome != SaveOutcome::Saved) {
        // On failure the previous path returns, so a failed Save As leaves the current scheme as
        // it was.
        m_currentSchemePath = previousPath;
        return outcome;
    }
    m_rememberedFileName = m_currentSchemePath.filename().string();
    // The chosen row is kept only if it names the file just written, for example when saving over
    // a listed scheme.
    if (!chosenEntryIsCurrent())
        m_chosenEntry.reset();
    return outcome;
}

std::optional<std::string> SchemeEditor::newSchemeFileName() const
{
    for (int attempt = 0; attempt < kSchemeNameAttempts; ++attempt) {
        // The remainder lies between 0 and 599999999, at most nine digits, and the first eight are
        // kept: 123456789 gives "12345678.SCH" and 42 gives "42.SCH". A name whose check fails
        // with an error is not used.
        const std::string name = std::to_string(m_random() % kSchemeNumberLimit).substr(0, 8) + ".SCH";
        std::error_code error;
        if (!std::filesystem::exists(m_library.folder() / name, error) && !error)
            return name;
    }
    // After 1000 names that are taken or cannot be checked, no name is given.
    return std::nullopt;
}

void SchemeEditor::addScheme()
{
    // The first form shows the check box disabled. Each retry after a duplicate title enables it,
    // and Cancel at any point adds nothing.
    std::optional<TitleChoice> choice = m_services.forms.showTitleForm(m_title, TitleCheck::Disabled);
    if (!choice)
        return;
    applyTitleChoice(*choice);
    while (m_library.hasTitle(m_title)) {
        message("That name is not unique");
        choice = m_services.forms.showTitleForm(m_title, TitleCheck::Enabled);
        if (!choice)
            return;
        applyTitleChoice(*choice);
    }
    const std::optional<std::string> fileName = newSchemeFileName();
    if (!fileName) {
        message("Unable to write to the file");
        return;
    }
    const std::filesystem::path previousPath = m_currentSchemePath;
    const std::optional<std::size_t> previousEntry = m_chosenEntry;
    // The chosen row and the path are saved and restored together if the write fails.
    m_chosenEntry.reset();
    m_currentSchemePath = m_library.folder() / *fileName;
    if (writeCurrentScheme() != SaveOutcome::Saved) {
        m_currentSchemePath = previousPath;
        m_chosenEntry = previousEntry;
        return;
    }
    // The new row holds the same colours and title that were just written, and becomes the chosen
    // entry.
    m_chosenEntry = m_library.add({*fileName, {m_colours.tagColours(), m_title}});
    m_rememberedFileName = *fileName;
}

void SchemeEditor::removeScheme()
{
    if (!m_chosenEntry)
        return;
    const platform::Answer answer =
        m_services.dialogs.message({platform::MessageKind::Confirmation,
                                    "Remove Scheme",
                                    "Are you sure you want to remove the scheme '" + m_title + "'?",
                                    platform::Buttons::OkCancel,
                                    {}});
    if (answer == platform::Answer::Cancel)
        return;
    // The chosen row is cleared only when removal succeeds; the current path and colours stay.
    if (m_library.remove(*m_chosenEntry))
        m_chosenEntry.reset();
}

void SchemeEditor::schemePath()
{
    const std::optional<std::filesystem::path> folder = m_services.forms.showPathForm(m_library.folder());
    if (!folder)
        return;
    m_schemeFolder = *folder;
    // Row numbers belong to the old list, so the choice is dropped before the new folder is
    // listed.
    m_chosenEntry.reset();
    m_library.list(m_schemeFolder);
}

std::string SchemeEditor::exitQuestion() const
{
    // There are three forms: with no remembered name the scheme is Untitled; with a chosen row it
    // uses that row's title; otherwise it uses the upper-cased file name.
    if (m_rememberedFileName.empty())
        return "Save changes to Untitled Scheme?";
    if (m_chosenEntry)
        return "Save changes to '" + m_library.rows()[*m_chosenEntry].scheme.title + "' scheme?";
    return "Save changes to " + platform::upperCase(m_rememberedFileName) + "?";
}

ExitOutcome SchemeEditor::exitCommand()
{
    // With no unsaved change, the editor quits without asking.
    if (!m_colours.coloursChanged())
        return ExitOutcome::Quit;
    const platform::Answer answer = m_services.dialogs.message({platform::MessageKind::Confirmation,
                                                                "Exit Orlisk Pigmentry",
                                                                exitQuestion(),
                                                                platform::Buttons::YesNoCancel,
                                                                {}});
    switch (answer) {
    case platform::Answer::Yes:
        // Leaving only once the scheme is safely written.
        return save() == SaveOutcome::Saved ? ExitOutcome::Quit : ExitOutcome::Stay;
    case platform::Answer::No:
        return ExitOutcome::Quit;
    default:
        // Cancel, and any other answer, keeps the editor open.
        return ExitOutcome::Stay;
    }
}

// ---- HTML output and input ----

void SchemeEditor::copyAs(CopyKind kind)
{
    // The clipboard text is built from the kind, the BODY tag, the bars, the title and the
    // include-title option.
    m_services.clipboard.setText(
        copyAsText(kind, bodyTag(), m_colours.bars(), m_title, m_includeTitle ? IncludeTitle::Yes : IncludeTitle::No));
}

void SchemeEditor::paste()
{
    if (!m_services.clipboard.hasText()) {
        message("The data stored on the clipboard is not text: unable to retrieve color.");
        return;
    }
    // The text is read only after hasText says it is text.
    const std::optional<Rgb> colour = parsePastedColour(m_services.clipboard.text());
    if (!colour) {
        message("Invalid color. Colors must be stored in the hex '#xxxxxx' format");
        return;
    }
    m_colours.setBars(*colour);
}

void SchemeEditor::clearClipboard()
{
    m_services.clipboard.clear();
    m_pasteEnabled = false;
}

void SchemeEditor::saveHtml()
{
    // The file is asked for only when no target is set yet; after that, later saves write to the
    // same file without asking.
    if (m_htmlTarget.empty()) {
        platform::FileDialogRequest request;
        request.title = "Save HTML Header";
        request.filter = kHtmlFilter;
        const auto answer = m_services.dialogs.saveFile(request);
        if (!answer || answer->fileName.empty())
            return;
        m_htmlTarget = answer->fileName;
    }
    const std::string text = htmlFileText(bodyTag(), m_title, m_includeTitle ? IncludeTitle::Yes : IncludeTitle::No);
    // On failure the target is kept, so the next Save HTML tries the same file again.
    if (!platform::writeFileAtomic(m_htmlTarget, text))
        message("Unable to write to the file");
}

void SchemeEditor::openInNotepad()
{
    // Setting the target first makes saveHtml write the preview file without asking. Clearing it
    // afterwards also drops any target chosen before, so the next Save HTML asks again.
    m_htmlTarget = m_workFolder / kPreviewFileName;
    saveHtml();
    m_services.launcher.openInTextEditor((m_workFolder / kPreviewFileName).string());
    m_htmlTarget.clear();
}

void SchemeEditor::openHtml()
{
    platform::FileDialogRequest request;
    request.filter = kHtmlFilter;
    const auto answer = m_services.dialogs.openFile(request);
    if (!answer || answer->fileName.empty())
        return;
    const auto lines = platform::readLines(answer->fileName);
    if (!lines) {
        message("Unable to open the file");
        return;
    }
    const HtmlColourScan scan = scanBodyColours(*lines);
    // The scan report becomes the status even when nothing was found.
    m_status = scan.status;
    if (!scan.foundAny()) {
        message("File does not contain any elements of the <BODY.. tag");
        return;
    }
    // Defaults come first, so an element missing from the page keeps its default; setElementColour
    // moves the bars when it changes the current element. Example: BGCOLOR="#000080" yields found
    // text "\"#000080\"", which reads as {0, 0, 128}.
    m_colours.restoreDefaultColours();
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        const std::string& found = scan.found[attribute];
        if (found.empty())
            continue;
        // A colour name or a damaged value leaves that element at its default.
        if (const std::optional<Rgb> colour = parseFoundColour(found))
            m_colours.setElementColour(elementOf(static_cast<BodyAttribute>(attribute)), *colour);
    }
}

// ---- Options and help ----

void SchemeEditor::applyTitleChoice(const TitleChoice& choice)
{
    m_includeTitle = choice.includeTitle;
    // With the check box cleared, the typed title is dropped and the untitled title is used.
    m_title = choice.includeTitle ? choice.title : kUntitledTitle;
}

void SchemeEditor::titleInHtml()
{
    // Cancel leaves the title and the option unchanged.
    if (const std::optional<TitleChoice> choice = m_services.forms.showTitleForm(m_title, TitleCheck::Enabled))
        applyTitleChoice(*choice);
}

void SchemeEditor::toggleDisplayOnBackground()
{
    // Both flags flip together. After imageLoaded sets checked on and shown off, the two always
    // stay opposite.
    m_backgroundShown = !m_backgroundShown;
    m_displayOnBackgroundChecked = !m_displayOnBackgroundChecked;
}

std::optional<std::string> SchemeEditor::askBackgroundImage()
{
    platform::FileDialogRequest request;
    request.title = "Open Background Image";
    request.filter = kImageFilter;
    const auto answer = m_services.dialogs.openFile(request);
    if (!answer || answer->fileName.empty())
        return std::nullopt;
    // Only the chosen name is returned, and nothing is loaded here; Cancel or an empty name gives
    // nothing.
    return answer->fileName;
}

void SchemeEditor::imageLoaded()
{
    m_displayOnBackgroundEnabled = true;
    m_displayOnBackgroundChecked = true;
    m_backgroundShown = false;
}

void SchemeEditor::previewFontStyle()
{
    // Cancel keeps the current font.
    if (const std::optional<std::string> family = m_services.forms.chooseFont(m_previewFont))
        m_previewFont = *family;
}

void SchemeEditor::editPreviewText(PreviewText text)
{
    const int index = static_cast<int>(text);
    static const char* const linkPrompts[3] = {"Please enter the text to appear as the visited link",
                                               "Please enter the text to appear as the unvisited link",
                                               "Please enter the text to appear as the active link"};
    const std::string prompt = index < 3
        ? "Please enter the text to appear on line " + std::to_string(index + 1) + " of the text area."
        : linkPrompts[index - 3];
    const std::optional<std::string> answer = m_services.dialogs.input({kAppTitle, prompt, ""});
    // Cancel, or an empty answer, keeps the old text.
    if (!answer || answer->empty())
        return;
    (index < 3 ? m_lineTexts[index] : m_linkTexts[index - 3]) = *answer;
}

void SchemeEditor::resetDefaultTexts()
{
    m_lineTexts = defaultLineTexts();
    m_linkTexts = defaultLinkTexts();
    // Only the texts and the title are reset; the colours stay.
    m_title = kUntitledTitle;
}

void SchemeEditor::howToUse()
{
    // The help and readme files are looked for in the work folder.
    m_services.launcher.showHelp((m_workFolder / kHelpFileName).string(), "");
}

void SchemeEditor::viewReadme()
{
    m_services.launcher.openInTextEditor((m_workFolder / kReadmeFileName).string());
}

void SchemeEditor::about()
{
    m_services.forms.showAboutForm();
}

} // namespace pigmentry
