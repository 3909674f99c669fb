#pragma once
// Finds the tables of a document and lets the user choose one of them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tablebuilder {

class ProgressView;

enum class TableEntryKind { Beginning, Table, End };

// One entry of the table finder's list, its line numbers as the list shows them.
// An unclosed table has an empty end.
struct TableEntry {
    TableEntryKind kind = TableEntryKind::Table;
    std::string name;
    std::string start;
    std::string end;
    // Where the table's own tags stand on those lines (not shown): the offset of its "<TABLE"
    // on the start line and the offset just past its "</TABLE>" on the end line.
    std::size_t startColumn = 0;
    std::size_t endColumn = 0;
};

// Whether the finder offers the places "Beginning" and "End" besides the tables.
enum class FinderMode { TablesOnly = 0, WithEnds = 1 };

// The table finder dialog: shows the entries and gives the one chosen with OK.
class TableChooser {
public:
    virtual ~TableChooser() = default;
    virtual std::optional<std::size_t> chooseTable(const std::vector<TableEntry>& entries) = 0;
};

struct FoundTable {
    TableEntryKind kind = TableEntryKind::Table;
    int start = 0;
    // 0 when the chosen table has no closing line.
    int end = 0;
    bool closed = false;
    // The offset of the table's "<TABLE" on its start line and the offset just past its
    // "</TABLE>" on its end line, so the text beside the tags can be told from the table.
    std::size_t startColumn = 0;
    std::size_t endColumn = 0;
};

// Lists the tables of `lines` (adding one empty line to an empty document, as the finder always
// has a line to offer), pairing each "<TABLE" with its own "</TABLE>" so that a nested table gets
// its own entry and the table around it ends at its own closing tag. Tables are named Table1,
// Table2, ... in the order of their opening tags. Tags are found in any case, and as a browser
// finds them: a table written inside a comment, a script or an attribute value is none.
std::vector<TableEntry> listTables(std::vector<std::string>& lines, FinderMode mode, ProgressView* progress);

// Lists the tables and asks the user; nothing when the user cancels.
std::optional<FoundTable> FindTables(std::vector<std::string>& lines, FinderMode mode, TableChooser& chooser,
                                     ProgressView* progress);

} // namespace tablebuilder
