#pragma once
// Cuts a stream of HTML text into lines so that tags stand at the start or end of lines: the
// shared core of the page preparation and of the reply preparation of a checked link.

#include "linkverifier/logic/links/MarkupScanner.h"
#include "linkverifier/logic/values/StringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace linkverifier {

class PassProgress;

// How pieces of 10 characters or fewer are treated at a tag.
enum class ShortPieces {
    // A piece becomes a line at "<", ">" or a control character only when it is longer than 10
    // characters: `<P>Some words` stays one line (the page preparation).
    StayWithNext,
    // Every tag stands alone and every text between tags is a line of its own; control
    // characters never end a line (the reply preparation).
    StandAlone,
};

enum class LetterCase { AsWritten, Upper };

// What a "<" or ">" inside a quoted attribute value of a tag does.
enum class QuotedValues {
    // It ends a piece as every other "<" and ">" does (the reply preparation).
    BreakAnywhere,
    // It belongs to the value, so the tag stays whole: `<img alt="<-" src="left.gif">` is one
    // piece (the page preparation). A page without such values is cut as with BreakAnywhere.
    KeepInTag,
};

// Fed text in any pieces, it cuts the same lines as it would from the whole text. Backspace,
// tab, LF and CR each become a blank; a piece longer than 150 characters ends at the next blank;
// every line is trimmed and empty lines are dropped. Linear in the text.
class LineCutter {
public:
    static constexpr std::size_t kShortPiece = 10;
    static constexpr std::size_t kLongText = 150;
    static constexpr std::size_t kPollStride = 4096;

    LineCutter(ShortPieces shortPieces, LetterCase letterCase, QuotedValues quotedValues = QuotedValues::BreakAnywhere);

    // Makes room for about `lineCount` lines, so a large page does not move its lines again and again.
    void reserve(std::size_t lineCount) { m_lines.reserve(lineCount); }

    void feed(std::string_view text);
    // Feeds entry `index` of `entries` a few thousand characters at a time, asking `progress`
    // after each stride. False when the pass is to stop, or when a handler that ran meanwhile
    // took the entry away: the list is read by index, every bound looked at again.
    bool feedEntry(const StringList& entries, std::size_t index, PassProgress& progress);
    // Ends the last piece; call once after the last feed.
    void finish();

    const StringList& lines() const { return m_lines; }
    StringList takeLines() { return std::move(m_lines); }

private:
    void emit();
    void appendRun(std::string_view run);

    ShortPieces m_shortPieces;
    LetterCase m_letterCase;
    QuotedValues m_quotedValues;
    MarkupScanner m_markup;
    std::vector<std::size_t> m_quotedAngles; // of the text being fed, by the markup scanner
    std::string m_piece;
    StringList m_lines;
};

} // namespace linkverifier
