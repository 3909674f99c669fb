/*
 * Cuts HTML text into trimmed lines at tag boundaries. feed appends plain characters in runs and,
 * at each character marked in kSpecial, decides whether to emit the current piece into m_lines.
 * feedEntry feeds one list entry in strides, and finish emits the last piece. With KeepInTag, the
 * markup scanner first lists the offsets of quoted angles, and those angles are appended as text.
 */
#include "linkverifier/logic/fetch/LineCutter.h"

#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>

namespace linkverifier {

namespace {

bool isControlBreak(char c)
{
    return c == 8 || c == 9 || c == 10 || c == 13;
}

// The characters that can end a piece; every other one is only appended.
const std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'\b', '\t', '\n', '\r', '<', '>', ' '})
        table[c] = true;
    return table;
}();

} // namespace

LineCutter::LineCutter(ShortPieces shortPieces, LetterCase letterCase, QuotedValues quotedValues)
    : m_shortPieces(shortPieces)
    , m_letterCase(letterCase)
    , m_quotedValues(quotedValues)
{
}

void LineCutter::emit()
{
    // Bytes up to and including the blank, control characters among them, are trimmed from both
    // ends, so a piece of blanks only adds no line.
    std::size_t first = 0;
    std::size_t end = m_piece.size();
    while (first < end && static_cast<unsigned char>(m_piece[first]) <= ' ')
        ++first;
    while (end > first && static_cast<unsigned char>(m_piece[end - 1]) <= ' ')
        --end;
    if (end > first)
        m_lines.emplace_back(m_piece, first, end - first);
    m_piece.clear();
}

void LineCutter::appendRun(std::string_view run)
{
    const std::size_t start = m_piece.size();
    m_piece.append(run);
    if (m_letterCase == LetterCase::Upper)
        std::transform(m_piece.begin() + static_cast<std::ptrdiff_t>(start), m_piece.end(),
                       m_piece.begin() + static_cast<std::ptrdiff_t>(start), platform::upperAscii);
}

void LineCutter::feed(std::string_view text)
{
    const bool shortStays = m_shortPieces == ShortPieces::StayWithNext;
    // The loop walks m_quotedAngles with a single forward index and compares only against the next
    // offset, so the offsets must come in ascending order.
    if (m_quotedValues == QuotedValues::KeepInTag)
        m_markup.feed(text, nullptr, &m_quotedAngles);
    std::size_t quotedAngle = 0; // the next of m_quotedAngles still to come
    std::size_t index = 0;
    while (index < text.size()) {
        // Plain characters go in as one run up to the next one that can end the piece.
        std::size_t runEnd = index;
        while (runEnd < text.size() && !kSpecial[static_cast<unsigned char>(text[runEnd])])
            ++runEnd;
        if (runEnd > index) {
            appendRun(text.substr(index, runEnd - index));
            index = runEnd;
            continue;
        }
        const char c = text[index];
        if (quotedAngle < m_quotedAngles.size() && m_quotedAngles[quotedAngle] == index) {
            ++quotedAngle;
            appendRun(text.substr(index, 1));
            ++index;
            continue;
        }
        ++index;
        // With StayWithNext, abcdefghij followed by LF makes an 11-character piece and is emitted
        // as abcdefghij; with StandAlone a control break never ends a piece.
        if (isControlBreak(c)) {
            m_piece += ' ';
            if (shortStays && m_piece.size() > kShortPiece)
                emit();
        } else if (c == '<') {
            // With StayWithNext a piece of 10 characters or fewer, such as <P>, is not emitted
            // here, so the next tag joins it: <P><B> stays one piece.
            if (!shortStays || m_piece.size() > kShortPiece)
                emit();
            m_piece += '<';
        } else if (c == '>') {
            m_piece += '>';
            if (!shortStays || m_piece.size() > kShortPiece)
                emit();
        } else { // a blank
            m_piece += ' ';
            // Only a piece grown past 150 characters is cut at a blank, so ordinary text between
            // tags stays on one line.
            if (m_piece.size() > kLongText)
                emit();
        }
    }
}

bool LineCutter::feedEntry(const StringList& entries, std::size_t index, PassProgress& progress)
{
    // The entry is looked up again on each stride, since a handler may change the list while
    // progress is asked. An empty entry returns true without asking progress.
    for (std::size_t offset = 0;;) {
        if (index >= entries.size())
            return false;
        const std::string_view entry = entries[index];
        if (offset >= entry.size())
            return true;
        // An entry of 10,000 characters goes in as 4096, 4096 and 1808.
        const std::size_t count = std::min(kPollStride, entry.size() - offset);
        feed(entry.substr(offset, count));
        offset += count;
        if (!progress.keepGoing())
            return false;
    }
}

void LineCutter::finish()
{
    emit();
}

} // namespace linkverifier
