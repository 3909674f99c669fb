/*
 * Tests the comma-delimited reader and writer, and the file import and export built on them. The
 * helpers run text through readCommaDelimited and TableGrid::assignCells, then reduce the grid to
 * Cells, so each read case compares a whole grid. written joins the writer's pieces into one
 * string, which lets written-then-read round trips be checked. The CommaDelimitedFiles tests drive
 * import and export through scripted dialogs. Import first asks a yes/no question about starting a
 * new table, then asks for a file if no name was given, and shows a warning when reading or
 * writing fails.
 */
#include "tablebuilder/logic/ByteSource.h"
#include "tablebuilder/logic/CommaDelimitedFiles.h"
#include "tablebuilder/logic/CommaDelimitedText.h"
#include "tablebuilder/logic/TableEditor.h"
#include "tablebuilder/logic/WorkingFolder.h"

#include "platform/runtime/Files.h"
#include "platform/ui/ScriptedDialogs.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// The data cells as rows of texts, the grid's size beside them.
struct Cells {
    // Both counts include the fixed column and row 0, so one data line of three fields is 4 x 2.
    int colCount = 0;
    int rowCount = 0;
    std::vector<std::vector<std::string>> texts;
    friend bool operator==(const Cells&, const Cells&) = default;
};

// Indexes start at 1 to skip the fixed row and column, so texts has rowCount - 1 rows of colCount
// - 1 texts each.
Cells cellsOf(const TableGrid& grid)
{
    Cells cells{grid.colCount(), grid.rowCount(), {}};
    for (int r = 1; r < grid.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 1; c < grid.colCount(); ++c)
            row.emplace_back(grid.text(c, r));
        cells.texts.push_back(row);
    }
    return cells;
}

// gtest finds this overload by argument-dependent lookup and uses it to print Cells when a
// comparison fails.
void PrintTo(const Cells& cells, std::ostream* out)
{
    *out << cells.colCount << " x " << cells.rowCount << ":";
    for (const auto& row : cells.texts) {
        *out << " [";
        for (const auto& text : row)
            *out << '"' << text << "\" ";
        *out << "]";
    }
}

// The grid starts at 2 x 2 and assignCells resizes it, so a read that yields nothing leaves the
// new-table size with one empty cell.
Cells read(std::string_view text)
{
    MemorySource source(text);
    CommaDelimitedCells read = readCommaDelimited(source);
    TableGrid grid(2, 2);
    grid.assignCells(read.colCount, std::move(read.rows));
    return cellsOf(grid);
}

std::string written(const TableGrid& grid)
{
    std::string text;
    // The sink appends every piece in the order given and returns true for each, so text ends up
    // as the whole output.
    writeCommaDelimited(grid, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

// rows must not be empty, because rows.front() sets the width. Two rows of three texts give a grid
// of 3 rows by 4 columns, since the fixed row and column are added.
void fill(TableGrid& grid, const std::vector<std::vector<std::string>>& rows)
{
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    grid.setColCount(static_cast<int>(rows.front().size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
    }
}

struct ReadCase {
    const char* name;
    std::string text;
    Cells cells;
};

// Quotes only open a field at its very start. A trailing comma adds no column. Shorter lines are
// padded with empty texts up to the widest line.
const ReadCase kReadCases[] = {
    {"three fields", "a,b,c\r\n", {4, 2, {{"a", "b", "c"}}}},
    {"a leading comma leaves column 1 empty", ",a\r\n", {3, 2, {{"", "a"}}}},
    {"a trailing comma adds no column", "a,b,\r\n", {3, 2, {{"a", "b"}}}},
    {"two commas in a row leave an empty cell", "a,,b\r\n", {4, 2, {{"a", "", "b"}}}},
    {"blanks and stray quotes are kept", " a ,b\"c\", d\"\r\n", {4, 2, {{" a ", "b\"c\"", " d\""}}}},
    {"shorter lines stay short", "a,b\r\nc,d,e\r\n", {4, 3, {{"a", "b", ""}, {"c", "d", "e"}}}},
    {"empty lines are skipped", "\r\n\r\na\r\n\r\nb\r\n\r\n", {2, 3, {{"a"}, {"b"}}}},
    {"only empty lines: the new table", "\r\n\n\r\n", {2, 2, {{""}}}},
    {"an empty file: the new table", "", {2, 2, {{""}}}},
    {"no line end at the end", "a,b", {3, 2, {{"a", "b"}}}},
    {"LF ends a line too", "a\nb,c\n", {3, 3, {{"a", ""}, {"b", "c"}}}},
    {"a lone CR is a character", "a\rb,c\r\n", {3, 2, {{"a\rb", "c"}}}},
    {"a lone CR after a comma is a field", "a,\r", {3, 2, {{"a", "\r"}}}},
    {"quoted comma", "\"Smith, John\",42\r\n", {3, 2, {{"Smith, John", "42"}}}},
    {"doubled quotes", "\"say \"\"hi\"\"\",x\r\n", {3, 2, {{"say \"hi\"", "x"}}}},
    {"quoted line breaks are kept",
     "\"one\r\ntwo\nthree\",x\r\nnext\r\n",
     {3, 3, {{"one\r\ntwo\nthree", "x"}, {"next", ""}}}},
    {"quoted empty field keeps its column", "a,\"\"\r\n", {3, 2, {{"a", ""}}}},
    {"a quoted empty line is a row", "\"\"\r\n\"\"\r\n", {2, 3, {{""}, {""}}}},
    {"text after the closing quote is kept", "\"ab\"cd,e\r\n", {3, 2, {{"abcd", "e"}}}},
    {"a quote inside a field is no quoting", "a\"b,\"c\"\r\n", {3, 2, {{"a\"b", "c"}}}},
    {"a quote never closed is a character", "\"abc,def\r\nx\r\n", {3, 3, {{"\"abc", "def"}, {"x", ""}}}},
    {"an unclosed quote after good ones", "\"a\",\"b\r\n", {3, 2, {{"a", "\"b"}}}},
    {"NUL bytes are kept", std::string("a\0b,\0\r\n", 7), {3, 2, {{std::string("a\0b", 3), std::string("\0", 1)}}}},
    {"bytes of any encoding are kept", "caf\xE9,\xC3\xA9t\xE9\r\n", {3, 2, {{"caf\xE9", "\xC3\xA9t\xE9"}}}},
};

TEST(CommaDelimited, ReadsFieldsAndLines)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.text), c.cells);
    }
}

TEST(CommaDelimited, ReadsALongLineAcrossTheBuffer)
{
    // 3 << 20 is 3,145,728 bytes, so each field spans many reads. The quoted field holds only
    // commas, and they must still come back as one field.
    const std::string longField(3 << 20, 'x');
    const std::string quoted = "\"" + std::string(3 << 20, ',') + "\"";
    const Cells cells = read(longField + "," + quoted + "\r\nend\r\n");
    ASSERT_EQ(cells.texts.size(), 2u);
    EXPECT_EQ(cells.texts[0][0], longField);
    EXPECT_EQ(cells.texts[0][1], std::string(3 << 20, ','));
    EXPECT_EQ(cells.texts[1][0], "end");
}

TEST(CommaDelimited, WritesGoldenLines)
{
    TableGrid grid;
    // Fields holding a comma, a quote or a line break are quoted, with inner quotes doubled. An
    // empty last field still leaves its comma before the CR LF.
    fill(grid, {{"Name", "Price", "Note"}, {"Smith, John", "4.50", "say \"hi\""}, {"x\r\ny", "", "z"}, {"a", "b", ""}});
    EXPECT_EQ(written(grid),
              "Name,Price,Note\r\n"
              "\"Smith, John\",4.50,\"say \"\"hi\"\"\"\r\n"
              "\"x\r\ny\",,z\r\n"
              "a,b,\r\n");

    TableGrid oneColumn;
    fill(oneColumn, {{"a"}, {"b"}});
    EXPECT_EQ(written(oneColumn), "a\r\nb\r\n") << "one field per line, no comma";
}

TEST(CommaDelimited, APlainFileReadAndWrittenIsTheSameFile)
{
    // A file that needs no quoting comes back byte for byte. The blanks around 7 are kept, and the
    // empty ",,," line is kept as a row of empty cells.
    const std::string plain = "id,price,date,word\r\n"
                              "1,4.50,2024-01-31,apple\r\n"
                              "2, 7 ,1999-12-31,two words\r\n"
                              ",,,\r\n"
                              "3,,,last\r\n";
    MemorySource source(plain);
    CommaDelimitedCells cells = readCommaDelimited(source);
    TableGrid grid;
    grid.assignCells(cells.colCount, std::move(cells.rows));
    EXPECT_EQ(written(grid), plain);
}

TEST(CommaDelimited, EveryGridSurvivesExportAndImport)
{
    // These grids include quotes, commas, lone CR and LF, NUL, a high byte and trailing empty
    // cells. Writing then reading any of them must give back the same cells and the same grid
    // size.
    const std::vector<std::vector<std::vector<std::string>>> grids = {
        {{"a", "b", ""}, {"c", "", ""}},
        {{""}, {"x"}, {""}},
        {{"", ""}, {"", ""}},
        {{"\"", ",", "\r"}, {"\n", "\r\n", "\"\""}},
        {{" lead", "trail ", "\"start"}, {std::string("\0", 1), "\xFF", "a,b\r\nc"}},
        {{""}},
    };
    for (const auto& rows : grids) {
        TableGrid grid;
        fill(grid, rows);
        const std::string text = written(grid);
        // The written text is traced so that a failure shows exactly what the reader was given.
        SCOPED_TRACE(text);
        EXPECT_EQ(read(text), cellsOf(grid));
    }
}

// A source that fails after handing out some bytes.
class FailingSource : public ByteSource {
public:
    explicit FailingSource(std::string text)
        : m_text(std::move(text))
    {
    }
    // The first call hands out up to size bytes of the text, and every later call returns nullopt,
    // which the reader must treat as a failed read.
    std::optional<std::size_t> read(char* buffer, std::size_t size) override
    {
        if (m_done)
            return std::nullopt;
        m_done = true;
        const std::size_t count = std::min(size, m_text.size());
        std::memcpy(buffer, m_text.data(), count);
        return count;
    }
    // Seeking always fails, so the reader cannot go back over bytes it has already taken.
    bool seek(std::uint64_t) override { return false; }

private:
    std::string m_text;
    bool m_done = false;
};

TEST(CommaDelimited, AReadErrorKeepsTheCellsReadSoFar)
{
    // The last line "e" has no line end. The failed read still keeps it, and rowCount 4 counts the
    // fixed row plus three lines; rows is indexed like the grid, with row 0 fixed.
    FailingSource source("a,b\r\nc,d\r\ne");
    const CommaDelimitedCells cells = readCommaDelimited(source);
    EXPECT_TRUE(cells.readFailed);
    ASSERT_EQ(cells.rowCount(), 4);
    EXPECT_EQ(cells.rows[3][1].view(), "e");
}

// Members are built in declaration order, so dialogs and workingFolder exist before editor and
// files take them by reference.
struct Files {
    TempFolder temp;
    fs::path folder = temp.path;
    std::string path(const std::string& name) const { return temp.file(name); }

    platform::ScriptedDialogs dialogs;
    TableEditor editor{dialogs};
    WorkingFolder workingFolder;
    CommaDelimitedFiles files{editor, dialogs, workingFolder};
};

TEST(CommaDelimitedFiles, ImportAsksForANewTableThenForTheFile)
{
    Files f;
    ASSERT_TRUE(platform::writeFileAtomic(f.path("t.csv"), "a,b\r\nc,d,e\r\n"));
    f.editor.grid().setText(1, 1, "old");
    // The Yes answers the new-table question. The file answer then serves the open dialog, which
    // opens because the name passed in is empty.
    f.dialogs.answerMessage(platform::Answer::Yes);
    f.dialogs.answerFile(f.path("t.csv"));
    EXPECT_EQ(f.files.ImportCSVFile(""), TransferResult::Done);
    // The second line is the widest, with three fields, so the first line gains an empty third
    // cell: 4 columns and 3 rows with the fixed ones.
    EXPECT_EQ(cellsOf(f.editor.grid()), (Cells{4, 3, {{"a", "b", ""}, {"c", "d", "e"}}}));
    // Record 0 is the new-table question, so the file request is record 1. filterIndex 2, counting
    // from 1, selects the "Comma Delimited File" entry.
    const auto& request = f.dialogs.records()[1].file;
    EXPECT_EQ(request.filter, "HTML Files|*.html;*.htm|Comma Delimited File|*.csv|All Files|*.*");
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.filterIndex, 2);
}

TEST(CommaDelimitedFiles, AFileIsDecodedOnceAsAWhole)
{
    struct FileCase {
        const char* name;
        std::string bytes;
        std::string first;
    };
    const FileCase files[] = {
        {"Windows-1252", "Caf\xE9,\x80\r\n", "Caf\xC3\xA9"},
        {"UTF-8", "Caf\xC3\xA9,\xE2\x82\xAC\r\n", "Caf\xC3\xA9"},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9,\xE2\x82\xAC\r\n",
         "Caf\xC3\xA9"},
        // The quote that nothing closes is read again as an ordinary character, after the mark.
        {"UTF-8 mark and an open quote", "\xEF\xBB\xBF\"Caf\xC3\xA9,\xE2\x82\xAC\r\n", "\"Caf\xC3\xA9"},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "C\0a\0f\0\xE9\0,\0\xAC\x20\r\0\n\0",
                     18),
         "Caf\xC3\xA9"},
    };
    // A fresh Files for each case means no earlier import can leave cells or a format behind.
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.name);
        Files f;
        ASSERT_TRUE(platform::writeFileAtomic(f.path("t.csv"), c.bytes));
        f.dialogs.answerMessage(platform::Answer::Yes);
        EXPECT_EQ(f.files.ImportCSVFile(f.path("t.csv")), TransferResult::Done);
        // Every encoding must give the same second-cell text, and the expected first cell is given
        // in UTF-8 for each case.
        EXPECT_EQ(cellsOf(f.editor.grid()), (Cells{3, 2, {{c.first, "\xE2\x82\xAC"}}}));
    }
}

TEST(CommaDelimitedFiles, NoToTheNewTableChangesNothingAndOpensNoDialog)
{
    Files f;
    f.editor.grid().setText(1, 1, "kept");
    f.dialogs.answerMessage(platform::Answer::No);
    // Answering No ends the import before any file dialog. The grid keeps its text and its
    // starting width of 5 columns, and only the question is recorded.
    EXPECT_EQ(f.files.ImportCSVFile(""), TransferResult::Cancelled);
    EXPECT_EQ(f.editor.grid().text(1, 1), "kept");
    EXPECT_EQ(f.editor.grid().colCount(), 5);
    EXPECT_EQ(f.dialogs.records().size(), 1u);
}

TEST(CommaDelimitedFiles, AFileThatCannotBeReadIsReported)
{
    Files f;
    // A file cut in the middle of a UTF-16 character cannot be read as text either.
    ASSERT_TRUE(platform::writeFileAtomic(f.path("cut.csv"),
                                          std::string("\xFF\xFE"
                                                      "a\0,",
                                                      5)));
    ASSERT_TRUE(platform::writeFileAtomic(f.path("marked.csv"),
                                          "\xEF\xBB\xBF"
                                          "caf\xE9\r\n"));
    // The four names are a missing file, a folder, a cut UTF-16 file and a marked file. Each must
    // fail with a warning that names only the file. The Yes has already emptied the table, so it
    // stays 2 columns wide.
    for (const std::string& name :
         {f.path("missing.csv"), f.folder.string(), f.path("cut.csv"), f.path("marked.csv")}) {
        f.dialogs.answerMessage(platform::Answer::Yes);
        EXPECT_EQ(f.files.ImportCSVFile(name), TransferResult::Failed);
        EXPECT_EQ(f.dialogs.lastMessage().text, "Could not Open File: " + platform::extractFileName(name));
        EXPECT_EQ(f.dialogs.lastMessage().kind, platform::MessageKind::Warning);
        EXPECT_EQ(f.editor.grid().colCount(), 2) << "the table stays new";
    }
}

TEST(CommaDelimitedFiles, ExportReplacesTheFileOnlyWhenWrittenWhole)
{
    Files f;
    fill(f.editor.grid(), {{"Smith, John", "x"}});
    f.dialogs.answerFile(f.path("out.csv"));
    EXPECT_EQ(f.files.ExportToCSVFile(), TransferResult::Done);
    EXPECT_EQ(platform::readFile(f.path("out.csv")), "\"Smith, John\",x\r\n");
    // The save dialog is asked to confirm overwriting an existing file.
    EXPECT_TRUE(f.dialogs.records()[0].file.confirmOverwrite);

    f.dialogs.answerFile(f.path("no-such-folder/out.csv"));
    EXPECT_EQ(f.files.ExportToCSVFile(), TransferResult::Failed);
    // A missing folder fails, and the message gives only the file name, not the path.
    EXPECT_EQ(f.dialogs.lastMessage().text, "Could not Save File: out.csv");

    // A folder that cannot be written keeps the old file.
    fs::permissions(f.folder, fs::perms::owner_write, fs::perm_options::remove);
    f.dialogs.answerFile(f.path("out.csv"));
    const TransferResult result = f.files.ExportToCSVFile();
    fs::permissions(f.folder, fs::perms::owner_write, fs::perm_options::add);
    // A process running as root ignores the permission bits, so the failure checks only hold for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(result, TransferResult::Failed);
        EXPECT_EQ(platform::readFile(f.path("out.csv")), "\"Smith, John\",x\r\n");
    }
    // A dialog answered with nullopt stands for Cancel and gives Cancelled, not Failed.
    f.dialogs.answerFile(std::nullopt);
    EXPECT_EQ(f.files.ExportToCSVFile(), TransferResult::Cancelled);
}

} // namespace
} // namespace tablebuilder
