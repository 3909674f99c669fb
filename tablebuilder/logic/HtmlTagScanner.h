#pragma once
// Finds the tags of a document's lines as a browser tells them from text, comments and scripts.

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tablebuilder {

// A place in the document: a line index and an offset in that line. The offset may be the line's
// size, which stands for its end.
struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;
    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

// The tags the table readers tell apart; every other tag is `Other`.
enum class TagName { Table, Caption, Thead, Tbody, Tfoot, Tr, Td, Th, Other };

struct HtmlTag {
    TagName name = TagName::Other;
    // An end tag such as "</TD>".
    bool closing = false;
    // The tag's "<", and the place just past its ">" (which may stand on a later line).
    TextPosition begin;
    TextPosition end;
};

// Walks the tags of `lines` in order, from a place where text (not a tag, comment or script)
// begins. A tag starts with "<" and a letter ("</" and a letter for an end tag), names are read in
// any case, and it ends at the first ">" outside a quoted attribute value, also on a later line.
// Comments, declarations and the content of SCRIPT, STYLE, TEXTAREA and TITLE hold no tags, so a
// "<TD" written there or inside an attribute value is none. A tag that does not end before the
// document does is no tag. The scanner reads every character at most a few times, whatever the
// layout.
class HtmlTagScanner {
public:
    explicit HtmlTagScanner(const std::vector<std::string>& lines, TextPosition from = {});

    // The next tag, or nothing at the document's end.
    std::optional<HtmlTag> next();

private:
    // What the scan does after "<" at the current place; a tag when one was read.
    std::optional<HtmlTag> readMarkup();
    std::optional<HtmlTag> readTag(bool closing, std::size_t nameStart);
    // Moves past the next ">" (or to the document's end), as a declaration or a bogus comment ends.
    void skipPast(char wanted);
    void skipComment(std::size_t from);
    // Moves to the "<" of the end tag that closes the raw text element being read.
    void skipRawText();

    const std::vector<std::string>& m_lines;
    TextPosition m_at;
    // The upper-case name of the element whose content is read as text, or empty.
    std::string m_rawText;
};

// The text from `from` up to `to`, its line ends read as blanks: the text of a tag spread over
// several lines, as its attributes are scanned.
std::string textBetween(const std::vector<std::string>& lines, TextPosition from, TextPosition to);

} // namespace tablebuilder
