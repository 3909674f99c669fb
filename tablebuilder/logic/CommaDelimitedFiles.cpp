#include "tablebuilder/logic/CommaDelimitedFiles.h"

#include "tablebuilder/logic/ByteSource.h"
#include "tablebuilder/logic/CommaDelimitedText.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/TextCodec.h"
#include "platform/ui/DialogService.h"

namespace tablebuilder {

namespace {

constexpr const char* kWarningCaption = "Warning";
// The dialogs open on their second filter, "Comma Delimited File".
constexpr int kCommaDelimitedFilter = 2;

struct FileBytes {
    std::string bytes;
    bool readFailed = false;
};

// The whole file, so that its encoding is decided once for all of it; on a read error, the
// bytes that came before.
FileBytes readAll(ByteSource& source)
{
    FileBytes file;
    char buffer[64 * 1024];
    while (const auto count = source.read(buffer, sizeof buffer)) {
        if (*count == 0)
            return file;
        file.bytes.append(buffer, *count);
    }
    file.readFailed = true;
    return file;
}

} // namespace

CommaDelimitedFiles::CommaDelimitedFiles(TableEditor& editor, platform::DialogService& dialogs,
                                         WorkingFolder& folder)
    : m_editor(editor)
    , m_dialogs(dialogs)
    , m_folder(folder)
{
}

TransferResult CommaDelimitedFiles::ImportCSVFile(const std::string& fileName)
{
    if (!m_editor.MakeNewTable())
        return TransferResult::Cancelled;
    std::string name = fileName;
    if (name.empty()) {
        platform::FileDialogRequest request;
        request.filter = "HTML Files|*.html;*.htm|Comma Delimited File|*.csv|All Files|*.*";
        request.filterIndex = kCommaDelimitedFilter;
        request.mustExist = true;
        const auto chosen = m_folder.openFile(m_dialogs, request);
        if (!chosen)
            return TransferResult::Cancelled;
        name = chosen->fileName;
    }
    const auto source = openFileSource(name);
    if (!source) {
        m_dialogs.warn(kWarningCaption, "Could not Open File: " + platform::extractFileName(name));
        return TransferResult::Failed;
    }
    // The grid holds text: the file is decoded once, as a whole, before it is split into cells.
    FileBytes file = readAll(*source);
    const platform::DecodedText text = platform::decodeText(file.bytes);
    std::string().swap(file.bytes); // the text is what stays
    if (!text.exact) {
        // Its byte-order mark names an encoding its bytes are not in: no cell could be trusted.
        m_dialogs.warn(kWarningCaption, "Could not Open File: " + platform::extractFileName(name));
        return TransferResult::Failed;
    }
    MemorySource decoded(text.text);
    CommaDelimitedCells cells = readCommaDelimited(decoded);
    const bool failed = file.readFailed || cells.readFailed;
    m_editor.grid().assignCells(cells.colCount, std::move(cells.rows));
    if (failed) {
        m_dialogs.warn(kWarningCaption, "Could not Open File: " + platform::extractFileName(name));
        return TransferResult::Failed;
    }
    return TransferResult::Done;
}

TransferResult CommaDelimitedFiles::ExportToCSVFile()
{
    platform::FileDialogRequest request;
    request.filter = "HTML File|*.htm;*.html|Comma Delimited File|*.csv|All Files|*.*";
    request.filterIndex = kCommaDelimitedFilter;
    request.confirmOverwrite = true;
    const auto chosen = m_folder.saveFile(m_dialogs, request);
    if (!chosen)
        return TransferResult::Cancelled;
    const TableGrid& grid = m_editor.grid();
    if (!platform::writeOwnTextFile(chosen->fileName,
                                    [&grid](const auto& emit) { return writeCommaDelimited(grid, emit); })) {
        m_dialogs.warn(kWarningCaption, "Could not Save File: " + platform::extractFileName(chosen->fileName));
        return TransferResult::Failed;
    }
    return TransferResult::Done;
}

} // namespace tablebuilder
