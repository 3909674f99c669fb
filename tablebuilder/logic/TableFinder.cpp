#include "tablebuilder/logic/TableFinder.h"

#include "tablebuilder/logic/ProgressView.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <cmath>
#include <utility>

namespace tablebuilder {

int progressPosition(double fraction)
{
    const double position = std::round(fraction * kProgressMax);
    if (!(position > 0))
        return 0;
    if (position > kProgressMax)
        return kProgressMax;
    return static_cast<int>(position);
}

namespace {

constexpr std::string_view kOpenTag = "<TABLE";
constexpr std::string_view kCloseTag = "</TABLE>";

// Walks the tags of one upper-cased line in the order they stand, opening and closing entries.
// Each kind of tag is searched for once past the last one taken, so a long line with many tags
// of one kind and few of the other is still read in one pass.
void scanLine(const std::string& upper, int lineIndex, std::vector<TableEntry>& entries,
              std::vector<std::size_t>& open, int& opened)
{
    auto nextOpen = upper.find(kOpenTag);
    auto nextClose = upper.find(kCloseTag);
    while (nextOpen != std::string::npos || nextClose != std::string::npos) {
        if (nextOpen < nextClose) {
            ++opened;
            TableEntry entry{TableEntryKind::Table, "Table" + platform::intToStr(opened),
                             platform::intToStr(lineIndex), {}};
            entry.startColumn = nextOpen;
            entries.push_back(std::move(entry));
            open.push_back(entries.size() - 1);
            nextOpen = upper.find(kOpenTag, nextOpen + kOpenTag.size());
            continue;
        }
        // A closing tag with no table open belongs to no entry.
        if (!open.empty()) {
            entries[open.back()].end = platform::intToStr(lineIndex);
            entries[open.back()].endColumn = nextClose + kCloseTag.size();
            open.pop_back();
        }
        nextClose = upper.find(kCloseTag, nextClose + kCloseTag.size());
    }
}

} // namespace

std::vector<TableEntry> listTables(std::vector<std::string>& lines, FinderMode mode,
                                   ProgressView* progress)
{
    if (lines.empty())
        lines.emplace_back();
    std::vector<TableEntry> entries;
    if (mode == FinderMode::WithEnds)
        entries.push_back({TableEntryKind::Beginning, "Beginning", "0", "0"});

    const auto count = static_cast<double>(lines.size());
    std::vector<std::size_t> open;
    int opened = 0;
    int lastPosition = -1;
    // The walk runs one step past the last line, which reads as an empty line.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (progress) {
            const double previous = static_cast<double>(i) - 1;
            const int position = kProgressMax - progressPosition((count - previous) / count);
            if (position != lastPosition)
                progress->setProgressPosition(position);
            lastPosition = position;
        }
        if (i < lines.size())
            scanLine(platform::upperCase(lines[i]), static_cast<int>(i), entries, open, opened);
    }

    if (mode == FinderMode::WithEnds) {
        const std::string end = platform::intToStr(static_cast<long long>(lines.size()));
        entries.push_back({TableEntryKind::End, "End", end, end});
    }
    return entries;
}

std::optional<FoundTable> FindTables(std::vector<std::string>& lines, FinderMode mode,
                                     TableChooser& chooser, ProgressView* progress)
{
    const auto entries = listTables(lines, mode, progress);
    const auto chosen = chooser.chooseTable(entries);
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
