/*
 * Opens, saves and closes the single document and keeps its state: name, modified flag, stored
 * text format and button set. OpenFile and openListedFile both go through readDocument, which
 * decodes the file and restores a new document on failure. SaveFile encodes the lines in the
 * stored format and writes them atomically. Each operation sets the button set as a whole, so
 * callers read it after the call. Failures reach the user as warnings through the dialog service.
 */
#include "tablebuilder/logic/Document.h"

#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/DialogService.h"

#include <filesystem>

namespace tablebuilder {

namespace {

constexpr const char* kWarningCaption = "Warning";

std::string fileNamePart(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

} // namespace

Document::Document(platform::DialogService& dialogs, WorkingFolder& folder)
    : m_dialogs(dialogs)
    , m_folder(folder)
{
}

std::string Document::sheetCaption() const
{
    if (m_name == kNewDocumentName)
        return "Document1";
    return fileNamePart(m_name);
}

std::optional<std::string> Document::readDocument(const std::string& path)
{
    // The name and flag are set before the read, so the failure path below resets the name, while
    // the format changes only on success.
    m_name = path;
    m_modified = false;
    if (const auto bytes = platform::readFile(path)) {
        // Decoded once; the editor never shows a file's bytes as text.
        platform::DecodedText decoded = platform::decodeText(*bytes);
        // An inexact decode, such as a byte-order mark naming an encoding the bytes are not valid
        // in, is reported like an unreadable file.
        if (decoded.exact) {
            m_format = decoded.format;
            return std::move(decoded.text);
        }
    }
    m_dialogs.warn(kWarningCaption, "Could not Open File: " + fileNamePart(path));
    m_name = kNewDocumentName;
    m_format = {};
    return std::nullopt;
}

std::optional<std::string> Document::OpenFile()
{
    platform::FileDialogRequest request;
    request.filter = "HTML Files|*.html;*.htm|Comma Delimited File|*.csv|All Files|*.*";
    request.mustExist = true;
    const auto chosen = m_folder.openFile(m_dialogs, request);
    if (!chosen)
        return std::nullopt;
    auto text = readDocument(chosen->fileName);
    // This runs after a failed read too, so Close stays enabled for the new document that the
    // failure leaves.
    m_buttons = {false, false, true};
    return text;
}

bool Document::mayCloseForListedFile()
{
    return !m_modified
        || m_dialogs.ask(platform::MessageKind::Warning, kWarningCaption, "Do you wish to Close Current Document?")
        == platform::Answer::Yes;
}

std::string Document::openListedFile(const std::string& path)
{
    if (auto text = readDocument(path)) {
        m_buttons = {false, true, true};
        return std::move(*text);
    }
    closeDocument();
    return {};
}

bool Document::SaveFile(SaveMode mode, const std::vector<std::string>& lines)
{
    // An empty name or the new-document name means there is no file yet, so Save takes the Save As
    // path.
    if (mode == SaveMode::SaveAs || m_name.empty() || m_name == kNewDocumentName) {
        platform::FileDialogRequest request;
        request.filter = "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*";
        request.confirmOverwrite = true;
        const auto chosen = m_folder.saveFile(m_dialogs, request);
        if (!chosen)
            return false;
        m_name = chosen->fileName;
    }
    // The question comes after the file dialog, so a No here leaves m_name already set to the
    // chosen file.
    if (m_saveWarning
        && m_dialogs.ask(platform::MessageKind::Information, "Information", "Are you sure you wish to Save?")
            != platform::Answer::Yes)
        return false;
    // A temporary file renamed over the document: a failed write keeps the old file whole.
    if (!platform::writeFileAtomic(m_name, platform::encodeText(platform::joinLines(lines), m_format))) {
        m_dialogs.warn(kWarningCaption, "Could not Save to File: " + fileNamePart(m_name));
        return false;
    }
    m_modified = false;
    m_buttons.save = false;
    return true;
}

void Document::closeDocument()
{
    m_name = kNewDocumentName;
    m_format = {};
    m_modified = false;
    m_buttons = {true, false, false};
}

void Document::RichEdit1OnChange()
{
    m_modified = true;
    m_buttons = {false, true, true};
}

} // namespace tablebuilder
