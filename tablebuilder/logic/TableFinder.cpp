/*
 * Lists the TABLE tags in a document's lines for the user to choose from, then turns the choice
 * into line and column bounds while moving a progress bar. listTables pairs each closing tag with
 * the table opened most recently and can add Beginning and End entries. FindTables hands the list
 * to the chooser and converts the chosen entry's text fields back into numbers. progressPosition,
 * which SpreadsheetImport also uses for its bar, is defined here.
 */
#include "tablebuilder/logic/TableFinder.h"

#include "tablebuilder/logic/HtmlTagScanner.h"
#include "tablebuilder/logic/ProgressView.h"

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <utility>

namespace tablebuilder {

int progressPosition(double fraction)
{
    // 0.4567 gives 457 and 1.2 is held to 1000; the negated test also sends NaN, such as 0 / 0, to
    // 0.
    const double position = std::round(fraction * kProgressMax);
    if (!(position > 0))
        return 0;
    if (position > kProgressMax)
        return kProgressMax;
    return static_cast<int>(position);
}

namespace {

// Moves the finder's bar to each line in turn, up to `line`, as the walk passes them.
class LineProgress {
public:
    LineProgress(ProgressView* progress, std::size_t lineCount)
        : m_progress(progress)
        , m_count(static_cast<double>(lineCount))
    {
    }

    void passTo(std::size_t line)
    {
        if (!m_progress)
            return;
        // Every line from the last one passed up to `line` takes a step, and the bar is told only
        // when the position changes.
        for (; m_next <= line; ++m_next) {
            const double previous = static_cast<double>(m_next) - 1;
            // With 4 lines, steps 0 to 4 give 0, 0, 250, 500 and 750; at step 0 the fraction is
            // above 1, so it is clamped to 1000 before the subtraction.
            const int position = kProgressMax - progressPosition((m_count - previous) / m_count);
            if (position != m_lastPosition)
                m_progress->setProgressPosition(position);
            m_lastPosition = position;
        }
    }

private:
    ProgressView* m_progress;
    double m_count;
    std::size_t m_next = 0;
    int m_lastPosition = -1;
};

} // namespace

std::vector<TableEntry> listTables(std::vector<std::string>& lines, FinderMode mode, ProgressView* progress)
{
    // The caller's vector gains one empty line when it was empty, so the line count the bar
    // divides by is at least 1.
    if (lines.empty())
        lines.emplace_back();
    std::vector<TableEntry> entries;
    if (mode == FinderMode::WithEnds)
        entries.push_back({TableEntryKind::Beginning, "Beginning", "0", "0"});

    // Each closing tag belongs to the table opened last, so a nested table gets its own entry.
    std::vector<std::size_t> open;
    int opened = 0;
    LineProgress bar(progress, lines.size());
    HtmlTagScanner tags(lines);
    while (const auto tag = tags.next()) {
        if (tag->name != TagName::Table)
            continue;
        bar.passTo(tag->begin.line);
        if (!tag->closing) {
            // Tables are numbered in the order their opening tags appear, so an outer table is
            // Table1 and a table nested in it is Table2.
            ++opened;
            TableEntry entry{TableEntryKind::Table,
                             "Table" + platform::intToStr(opened),
                             platform::intToStr(static_cast<long long>(tag->begin.line)),
                             {}};
            entry.startColumn = tag->begin.column;
            entries.push_back(std::move(entry));
            open.push_back(entries.size() - 1);
            continue;
        }
        // A closing tag with no table open belongs to no entry.
        if (open.empty())
            continue;
        TableEntry& entry = entries[open.back()];
        // A table whose closing tag never comes keeps an empty end, which FindTables reports as
        // not closed, with end 0.
        entry.end = platform::intToStr(static_cast<long long>(tag->end.line));
        entry.endColumn = tag->end.column;
        open.pop_back();
    }
    // The walk runs one step past the last line, which reads as an empty line.
    bar.passTo(lines.size());

    if (mode == FinderMode::WithEnds) {
        const std::string end = platform::intToStr(static_cast<long long>(lines.size()));
        entries.push_back({TableEntryKind::End, "End", end, end});
    }
    return entries;
}

std::optional<FoundTable> FindTables(std::vector<std::string>& lines, FinderMode mode, TableChooser& chooser,
                                     ProgressView* progress)
{
    const auto entries = listTables(lines, mode, progress);
    const auto chosen = chooser.chooseTable(entries);
    // No choice, or an index past the end of the list, gives nothing.
    if (!chosen || *chosen >= entries.size())
        return std::nullopt;
    const TableEntry& entry = entries[*chosen];
    FoundTable found;
    found.kind = entry.kind;
    found.start = platform::strToIntDef(entry.start, 0);
    found.end = platform::strToIntDef(entry.end, 0);
    found.closed = !entry.end.empty();
    found.startColumn = entry.startColumn;
    found.endColumn = entry.endColumn;
    return found;
}

} // namespace tablebuilder
