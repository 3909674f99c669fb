#include "tablebuilder/logic/CellLineSplitter.h"

#include "tablebuilder/logic/HtmlTagScanner.h"
#include "tablebuilder/logic/ProgressView.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tablebuilder {

namespace {

// The tags of one line that decide where it is cut, all of them in a table that is not inside
// another one's cell.
struct LineTags {
    // A cell of a table begins on the line.
    bool opensCell = false;
    // The offsets just past each cell's end tag.
    std::vector<std::size_t> cellEnds;
    // Where each row tag that stands on the line begins and ends.
    std::vector<std::pair<std::size_t, std::size_t>> rowTags;

    void clear()
    {
        opensCell = false;
        cellEnds.clear();
        rowTags.clear();
    }
};

// The offsets at which a line of `size` characters is cut, in order; none when it stays whole.
void cutsOf(const LineTags& tags, std::size_t size, std::vector<std::size_t>& cuts)
{
    cuts.clear();
    if (!tags.opensCell)
        return;
    std::size_t start = 0;
    std::size_t cell = 0;
    std::size_t row = 0;
    while (start < size) {
        while (cell < tags.cellEnds.size() && tags.cellEnds[cell] <= start)
            ++cell;
        if (cell == tags.cellEnds.size())
            return;
        const std::size_t end = tags.cellEnds[cell];
        // A row tag in front of a further cell stands on its own line, so that the document
        // shows where each row begins and ends.
        while (row < tags.rowTags.size() && tags.rowTags[row].first < start)
            ++row;
        if (row < tags.rowTags.size() && tags.rowTags[row].first == start && tags.rowTags[row].second < end) {
            start = tags.rowTags[row].second;
            cuts.push_back(start);
            continue;
        }
        start = end;
        if (start < size)
            cuts.push_back(start);
    }
}

// Walks the tags of the document, `depth` tables deep at its start, and hands each line in turn
// to `visit` with the offsets where it is cut and whether a cell begins on it. A line is handed on
// once the scan has passed it for good, so `visit` may take the line's text away.
template <typename Visit> void walkLines(const std::vector<std::string>& lines, int depth, Visit&& visit)
{
    LineTags current;
    std::vector<std::size_t> cuts;
    std::size_t line = 0;
    auto passTo = [&](std::size_t target) {
        for (; line < target && line < lines.size(); ++line) {
            cutsOf(current, lines[line].size(), cuts);
            visit(line, current.opensCell, cuts);
            current.clear();
        }
    };
    HtmlTagScanner tags(lines);
    while (const auto tag = tags.next()) {
        passTo(tag->begin.line);
        if (tag->name == TagName::Table) {
            if (!tag->closing)
                ++depth;
            else if (depth > 0)
                --depth;
            continue;
        }
        if (depth < 1 || (tag->name != TagName::Td && tag->name != TagName::Th && tag->name != TagName::Tr))
            continue;
        if (tag->name == TagName::Tr) {
            if (depth == 1 && tag->begin.line == tag->end.line)
                current.rowTags.emplace_back(tag->begin.column, tag->end.column);
        } else if (!tag->closing) {
            current.opensCell = true;
        } else if (depth == 1) {
            passTo(tag->end.line);
            current.cellEnds.push_back(tag->end.column);
        }
    }
    passTo(lines.size());
}

void appendPieces(const std::string& line, const std::vector<std::size_t>& cuts, std::vector<std::string>& pieces)
{
    std::size_t start = 0;
    for (const std::size_t cut : cuts) {
        pieces.emplace_back(line, start, cut - start);
        start = cut;
    }
    pieces.emplace_back(line, start);
}

} // namespace

std::vector<std::string> splitCellLine(std::string_view line)
{
    const std::vector<std::string> lines{std::string(line)};
    std::vector<std::string> pieces;
    walkLines(lines, 1, [&](std::size_t, bool, const std::vector<std::size_t>& cuts) {
        appendPieces(lines.front(), cuts, pieces);
    });
    return pieces;
}

std::optional<DocumentSplice> CheckHTML(std::vector<std::string>& lines, ProgressView* progress)
{
    // The lines up to the first one that changes stay where they are; from there on the
    // document is built anew in one pass, so a long document with many cells stays linear.
    std::vector<std::string> result;
    const std::size_t count = lines.size();
    std::size_t firstChanged = count;
    std::size_t lastChanged = 0;
    int lastPosition = -1;
    walkLines(lines, 0, [&](std::size_t i, bool cellLine, const std::vector<std::size_t>& cuts) {
        const bool changing = firstChanged < count;
        if (cellLine && progress) {
            // The bar follows the line index in the document as it grows.
            const std::size_t written = changing ? result.size() : i;
            const double total = static_cast<double>(written + count - i);
            const int position = kProgressMax - progressPosition((total - static_cast<double>(written)) / total);
            if (position != lastPosition)
                progress->setProgressPosition(position);
            lastPosition = position;
        }
        if (cuts.empty()) {
            if (changing)
                result.push_back(std::move(lines[i]));
            return;
        }
        if (!changing) {
            firstChanged = i;
            result.reserve(count + count / 2);
            std::move(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i), std::back_inserter(result));
        }
        lastChanged = i;
        appendPieces(lines[i], cuts, result);
    });
    if (firstChanged == count)
        return std::nullopt;

    DocumentSplice splice;
    splice.start = static_cast<int>(firstChanged);
    splice.removeCount = static_cast<int>(lastChanged - firstChanged + 1);
    const std::size_t unchangedTail = count - 1 - lastChanged;
    splice.insertedCount = static_cast<int>(result.size() - unchangedTail - firstChanged);
    lines.swap(result);
    return splice;
}

} // namespace tablebuilder
