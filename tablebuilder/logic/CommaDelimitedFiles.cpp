#include "tablebuilder/logic/CommaDelimitedFiles.h"

#include "tablebuilder/logic/ByteSource.h"
#include "tablebuilder/logic/CommaDelimitedText.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/TextCodec.h"
#include "platform/ui/DialogService.h"

#include <algorithm>
#include <optional>

namespace tablebuilder {

namespace {

constexpr const char* kWarningCaption = "Warning";
// The dialogs open on their second filter, "Comma Delimited File".
constexpr int kCommaDelimitedFilter = 2;

// The source after its first bytes, as a source of its own: offsets count from there.
class SourceAfter : public ByteSource {
public:
    SourceAfter(ByteSource& source, std::uint64_t skipped)
        : m_source(source)
        , m_skipped(skipped)
    {
    }
    std::optional<std::size_t> read(char* buffer, std::size_t size) override { return m_source.read(buffer, size); }
    bool seek(std::uint64_t offset) override { return m_source.seek(m_skipped + offset); }

private:
    ByteSource& m_source;
    std::uint64_t m_skipped;
};

// The whole rest of the source after `start`; on a read error, what came before.
std::optional<std::string> readRest(ByteSource& source, std::string start)
{
    char buffer[64 * 1024];
    while (const auto count = source.read(buffer, sizeof buffer)) {
        if (*count == 0)
            return start;
        start.append(buffer, *count);
    }
    return std::nullopt;
}

// Up to `size` bytes from the start of the source; nothing on a read error.
std::optional<std::string> readStart(ByteSource& source, std::size_t size)
{
    std::string start(size, '\0');
    std::size_t have = 0;
    while (have < size) {
        const auto count = source.read(start.data() + have, size - have);
        if (!count)
            return std::nullopt;
        if (*count == 0)
            break;
        have += *count;
    }
    start.resize(have);
    return start;
}

// The cells of a comma-delimited file as text: the file is decoded once, as a whole, the way
// every file is (a byte-order mark names its encoding; else UTF-8 when it is valid UTF-8, else
// Windows-1252). Nothing when a byte-order mark names an encoding the bytes are not in.
//
// A file of 8-bit text is split into cells as it is read, without being held whole: its commas,
// quotes and line ends are ASCII, so the file is valid UTF-8 exactly when every cell is, and the
// cells are decoded once that is known. A UTF-16 file is decoded whole first.
std::optional<CommaDelimitedCells> readCells(ByteSource& source)
{
    const auto start = readStart(source, 3);
    if (!start) {
        CommaDelimitedCells failed;
        failed.readFailed = true;
        return failed;
    }
    if (start->starts_with("\xFF\xFE") || start->starts_with("\xFE\xFF")) {
        const auto bytes = readRest(source, *start);
        const platform::DecodedText text = platform::decodeText(bytes ? *bytes : *start);
        if (!text.exact)
            return std::nullopt;
        MemorySource decoded(text.text);
        CommaDelimitedCells cells = readCommaDelimited(decoded);
        cells.readFailed = cells.readFailed || !bytes;
        return cells;
    }
    const bool utf8Mark = *start == "\xEF\xBB\xBF";
    SourceAfter text(source, utf8Mark ? start->size() : 0);
    if (!text.seek(0)) {
        CommaDelimitedCells failed;
        failed.readFailed = true;
        return failed;
    }
    CommaDelimitedCells cells = readCommaDelimited(text);
    const bool utf8 = std::all_of(cells.rows.begin(), cells.rows.end(), [](const TableGrid::Row& row) {
        return std::all_of(row.begin(), row.end(),
                           [](const CellText& cell) { return platform::isValidUtf8(cell.view()); });
    });
    if (utf8)
        return cells;
    if (utf8Mark)
        return std::nullopt;
    for (TableGrid::Row& row : cells.rows) {
        for (CellText& cell : row) {
            if (!platform::isAscii(cell.view()))
                cell.assign(platform::windows1252ToUtf8(cell.view()));
        }
    }
    return cells;
}

} // namespace

CommaDelimitedFiles::CommaDelimitedFiles(TableEditor& editor, platform::DialogService& dialogs, WorkingFolder& folder)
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
    auto cells = readCells(*source);
    if (!cells) {
        m_dialogs.warn(kWarningCaption, "Could not Open File: " + platform::extractFileName(name));
        return TransferResult::Failed;
    }
    const bool failed = cells->readFailed;
    m_editor.grid().assignCells(cells->colCount, std::move(cells->rows));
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
