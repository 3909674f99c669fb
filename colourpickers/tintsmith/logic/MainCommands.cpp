/*
 * Carries out the main-window commands that reach beyond the target controls: copying code, saving
 * and opening schemes, the colour dialog, the leave question and the example links. Colours are
 * read from ColourTargets as hex captions, and loaded or chosen colours are handed back to it.
 * m_dialogFileName is offered as the next save name, while m_SchemePath is the file actually
 * written or read. A scheme is applied only once all five fields have been accepted, so a failed
 * load changes no colour.
 */
#include "colourpickers/tintsmith/logic/MainCommands.h"

#include "colourpickers/tintsmith/logic/ColourScheme.h"
#include "colourpickers/tintsmith/logic/ColourTargets.h"
#include "colourpickers/tintsmith/logic/CopyCode.h"

#include "platform/runtime/Files.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogService.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace tintsmith {
namespace {

constexpr const char* kSaveTitle = "Save the Colour Scheme file as...";
constexpr const char* kOpenTitle = "Open a Colour Scheme file";

bool fileExists(const std::string& fileName)
{
    std::error_code error;
    // The error_code overload does not throw; a file whose existence cannot be checked counts as
    // absent.
    return std::filesystem::exists(fileName, error);
}

} // namespace

MainCommands::MainCommands(ColourTargets& targets, platform::DialogService& dialogs, platform::Clipboard& clipboard)
    : m_targets(targets)
    , m_dialogs(dialogs)
    , m_clipboard(clipboard)
{
}

void MainCommands::CopyBodyTag()
{
    // The clipboard is cleared before the new text is set, so no older content is left alongside
    // it.
    m_clipboard.clear();
    m_clipboard.setText(bodyTagText(m_targets.hexCaptions()));
}

void MainCommands::CopyStyleSheet()
{
    m_clipboard.clear();
    m_clipboard.setText(styleSheetText(m_targets.hexCaptions()));
}

void MainCommands::copyCode(CodeKind kind)
{
    if (kind == CodeKind::BodyTag)
        CopyBodyTag();
    else
        CopyStyleSheet();
}

SaveOutcome MainCommands::saveCommand()
{
    platform::FileDialogRequest request;
    request.title = kSaveTitle;
    request.filter = kSchemeFilter;
    request.fileName = m_dialogFileName;
    request.confirmOverwrite = true;
    const auto chosen = m_dialogs.saveFile(request);
    if (!chosen)
        return SaveOutcome::Cancelled;
    // The name as typed is kept for the next dialog even if the overwrite question below cancels
    // the save.
    m_dialogFileName = chosen->fileName;
    m_SchemePath = completeSchemeExtension(chosen->fileName);

    // The dialog asked about the name as typed; a completed name is another file, which must
    // not be replaced without asking too.
    if (m_SchemePath != chosen->fileName && fileExists(m_SchemePath)) {
        const platform::Answer answer = m_dialogs.ask(platform::MessageKind::Warning, kSaveTitle,
                                                      m_SchemePath + " already exists.\nDo you want to replace it?");
        if (answer != platform::Answer::Yes)
            return SaveOutcome::Cancelled;
    }

    // The written result tests true on success and carries the error text otherwise. Only a
    // successful write clears the changed flag.
    const platform::WriteResult written = platform::writeFileAtomic(m_SchemePath, schemeLine(m_targets.hexCaptions()));
    if (!written) {
        m_dialogs.error(kApplicationTitle,
                        "The colour scheme could not be saved as " + m_SchemePath + ".\n" + written.error);
        return SaveOutcome::Failed;
    }
    m_targets.setSchemeChanged(false);
    return SaveOutcome::Saved;
}

void MainCommands::openCommand()
{
    platform::FileDialogRequest request;
    request.title = kOpenTitle;
    request.filter = kSchemeFilter;
    // The dialog itself refuses a name that does not exist, but a file may still fail to read, and
    // LoadScheme reports that.
    request.mustExist = true;
    const auto chosen = m_dialogs.openFile(request);
    if (!chosen)
        return;
    m_dialogFileName = chosen->fileName;
    m_SchemePath = chosen->fileName;
    // Set even before reading, so leaving after any Open asks the save question.
    m_targets.setSchemeChanged(true);
    LoadScheme();
}

// Reads the file named by m_SchemePath, which openCommand or loadCommandLineScheme sets just
// before calling.
LoadOutcome MainCommands::LoadScheme()
{
    const std::optional<std::string> text = platform::readFile(m_SchemePath);
    if (!text) {
        reportUnreadable();
        return LoadOutcome::Unreadable;
    }
    const ColourScheme scheme = readColourScheme(*text);
    switch (scheme.status) {
    case SchemeReadStatus::TooShort:
        // Empty text yields no fields and so arrives here as TooShort; the message tells the two
        // cases apart.
        reportUnusable(text->empty() ? "it is empty" : "it holds fewer than five colours");
        return LoadOutcome::TooShort;
    case SchemeReadStatus::NotText:
        reportUnusable("it is not a text file");
        return LoadOutcome::NotText;
    case SchemeReadStatus::MalformedField:
        reportUnusable("field " + std::to_string(scheme.badField) + " (\"" + scheme.badText
                       + "\") is not a colour written as #RRGGBB");
        return LoadOutcome::Malformed;
    case SchemeReadStatus::Read:
        break;
    }
    // applyScheme does not set the changed flag itself. After Open the flag is already set, while
    // a scheme from the command line leaves it as it was.
    m_targets.applyScheme(scheme.colours);
    return LoadOutcome::Loaded;
}

void MainCommands::reportUnusable(const std::string& reason)
{
    m_dialogs.error(kApplicationTitle,
                    "The colour scheme file " + m_SchemePath + " cannot be used: " + reason
                        + ".\nThe colours have not been changed.");
}

void MainCommands::loadCommandLineScheme(const std::string& commandLine)
{
    if (commandLine.empty())
        return;
    // The whole command line is taken as the path, unchanged.
    m_SchemePath = commandLine;
    LoadScheme();
}

void MainCommands::chooseColour(ColourTarget target)
{
    platform::ColourRequest request;
    // The dialog opens on the target's current colour number.
    request.initial = m_targets.colour(target);
    const std::optional<std::uint32_t> chosen = m_dialogs.chooseColour(request);
    if (!chosen)
        return;
    m_targets.applyDialogColour(target, *chosen);
}

// Returns true when the window may close. Yes closes only after a successful save, No closes
// without saving, and Cancel or any other answer keeps the window open.
bool MainCommands::mayLeave()
{
    if (!m_targets.SchemeChanged())
        return true;
    platform::MessageRequest question;
    question.kind = platform::MessageKind::Warning;
    question.caption = "The Tagvault Tintsmith";
    question.text = "Do you want to save the colour scheme?";
    question.buttons = platform::Buttons::YesNoCancel;
    question.defaultAnswer = platform::Answer::Yes;
    switch (m_dialogs.message(question)) {
    case platform::Answer::Yes:
        return saveCommand() == SaveOutcome::Saved;
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainCommands::exampleLinkClick(ColourTarget link)
{
    switch (link) {
    case ColourTarget::Link:
        m_dialogs.inform(kApplicationTitle, "This link doesn't go anywhere");
        break;
    case ColourTarget::Alink:
        m_dialogs.inform(kApplicationTitle, "Neither does this one");
        break;
    case ColourTarget::Vlink:
        // The visited-link example shows its two messages one after the other.
        m_dialogs.inform(kApplicationTitle, "Third time lucky?");
        m_dialogs.inform(kApplicationTitle, "No");
        break;
    default:
        break;
    }
}

void MainCommands::reportUnreadable()
{
    m_dialogs.error(kApplicationTitle,
                    "The colour scheme file " + m_SchemePath
                        + " could not be read.\nThe colours have not been changed.");
}

} // namespace tintsmith
