#include "tablebuilder/logic/CommaDelimitedFiles.h"

#include "tablebuilder/logic/ByteSource.h"
#include "tablebuilder/logic/CommaDelimitedText.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/ui/DialogService.h"

namespace tablebuilder {

namespace {

constexpr const char* kWarningCaption = "Warning";
// The dialogs open on their second filter, "Comma Delimited File".
constexpr int kCommaDelimitedFilter = 2;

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
    CommaDelimitedCells cells = readCommaDelimited(*source);
    const bool failed = cells.readFailed;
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
    platform::AtomicFileWriter file(chosen->fileName);
    writeCommaDelimited(m_editor.grid(), [&file](std::string_view piece) { return file.write(piece); });
    if (!file.commit()) {
        m_dialogs.warn(kWarningCaption, "Could not Save File: " + platform::extractFileName(chosen->fileName));
        return TransferResult::Failed;
    }
    return TransferResult::Done;
}

} // namespace tablebuilder
