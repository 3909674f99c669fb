#include "tablebuilder/logic/CellLineSplitter.h"

#include "tablebuilder/logic/ProgressView.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <iterator>

namespace tablebuilder {

namespace {

constexpr std::string_view kRowTagName = "<TR";
constexpr std::string_view kRowClose = "</TR>";

// What may follow "<TR" in a row's start tag: its ">", or the white space before its
// attributes.
bool endsRowTagName(char c)
{
    return c == '>' || c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\n';
}

// Whether "<TR" at `at` of the upper-cased text opens a row, not a longer tag name.
bool opensRow(std::string_view upper, std::size_t at)
{
    const std::size_t after = at + kRowTagName.size();
    return after == upper.size() || endsRowTagName(upper[after]);
}

bool isCellLine(const std::string& upper)
{
    return upper.find("<TH") != std::string::npos || upper.find("<TD") != std::string::npos;
}

bool holdsAt(const std::string& upper, std::size_t at, std::string_view tag)
{
    return upper.compare(at, tag.size(), tag) == 0;
}

// The length of the row tag that stands at `at`: a row's start tag up to its ">" or a
// "</TR>"; 0 when there is none, or when the start tag does not close before another tag
// begins.
std::size_t rowTagLength(const std::string& upper, std::size_t at)
{
    if (holdsAt(upper, at, kRowClose))
        return kRowClose.size();
    if (!holdsAt(upper, at, kRowTagName) || !opensRow(upper, at))
        return 0;
    const std::size_t tagEnd = upper.find_first_of("<>", at + kRowTagName.size());
    if (tagEnd == std::string::npos || upper[tagEnd] != '>')
        return 0;
    return tagEnd + 1 - at;
}

// The offset just past the first "</TH>" or "</TD>" at or after `from`, or npos. Each tag's
// next place is kept between calls, so a long line is searched once for each.
class ClosingTags {
public:
    explicit ClosingTags(const std::string& upper)
        : m_upper(upper)
    {
    }

    std::size_t nextEnd(std::size_t from)
    {
        m_header = advance(m_header, "</TH>", from);
        m_data = advance(m_data, "</TD>", from);
        const std::size_t first = std::min(m_header, m_data);
        return first == std::string::npos ? first : first + 5;
    }

private:
    std::size_t advance(std::size_t known, std::string_view tag, std::size_t from) const
    {
        if (known != kUnknown && (known == std::string::npos || known >= from))
            return known;
        return m_upper.find(tag, from);
    }

    static constexpr std::size_t kUnknown = std::string::npos - 1;
    const std::string& m_upper;
    std::size_t m_header = kUnknown;
    std::size_t m_data = kUnknown;
};

// The pieces of a cell line, `upper` being its upper-case copy. What is left after the last
// cut, "</TR>" or "</TR></TABLE>" say, stays one piece.
std::vector<std::string> splitUpperCellLine(std::string_view line, const std::string& upper)
{
    std::vector<std::string> pieces;
    ClosingTags closing(upper);
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = closing.nextEnd(start);
        if (end == std::string::npos) {
            pieces.emplace_back(line.substr(start));
            break;
        }
        // A row tag in front of a further cell stands on its own line, so that the reader
        // sees where each row begins and ends.
        const std::size_t rowTag = rowTagLength(upper, start);
        if (rowTag > 0 && start + rowTag < end) {
            pieces.emplace_back(line.substr(start, rowTag));
            start += rowTag;
            continue;
        }
        pieces.emplace_back(line.substr(start, end - start));
        start = end;
    }
    if (pieces.empty())
        pieces.emplace_back();
    return pieces;
}

} // namespace

bool holdsRowStart(std::string_view upper)
{
    for (std::size_t at = upper.find(kRowTagName); at != std::string::npos;
         at = upper.find(kRowTagName, at + 1)) {
        if (opensRow(upper, at))
            return true;
    }
    return false;
}

std::vector<std::string> splitCellLine(std::string_view line)
{
    const std::string upper = platform::upperCase(line);
    if (!isCellLine(upper))
        return {std::string(line)};
    return splitUpperCellLine(line, upper);
}

std::optional<DocumentSplice> CheckHTML(std::vector<std::string>& lines, ProgressView* progress)
{
    // The lines up to the first one that changes stay where they are; from there on the
    // document is built anew in one pass, so a long document with many cells stays linear.
    std::vector<std::string> result;
    std::size_t firstChanged = lines.size();
    std::size_t lastChanged = 0;
    int lastPosition = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string upper = platform::upperCase(lines[i]);
        if (!isCellLine(upper)) {
            if (firstChanged < lines.size())
                result.push_back(std::move(lines[i]));
            continue;
        }
        const std::size_t written = firstChanged < lines.size() ? result.size() : i;
        if (progress) {
            // The bar follows the line index in the document as it grows.
            const double count = static_cast<double>(written + lines.size() - i);
            const int position =
                kProgressMax - progressPosition((count - static_cast<double>(written)) / count);
            if (position != lastPosition)
                progress->setProgressPosition(position);
            lastPosition = position;
        }
        std::vector<std::string> pieces = splitUpperCellLine(lines[i], upper);
        if (pieces.size() == 1 && firstChanged == lines.size())
            continue;
        if (pieces.size() > 1) {
            if (firstChanged == lines.size()) {
                firstChanged = i;
                result.reserve(lines.size() + lines.size() / 2);
                std::move(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i),
                          std::back_inserter(result));
            }
            lastChanged = i;
        }
        std::move(pieces.begin(), pieces.end(), std::back_inserter(result));
    }
    if (firstChanged == lines.size())
        return std::nullopt;

    DocumentSplice splice;
    splice.start = static_cast<int>(firstChanged);
    splice.removeCount = static_cast<int>(lastChanged - firstChanged + 1);
    const std::size_t unchangedTail = lines.size() - 1 - lastChanged;
    splice.insertedCount = static_cast<int>(result.size() - unchangedTail - firstChanged);
    lines.swap(result);
    return splice;
}

} // namespace tablebuilder
