#pragma once
// Tells the markup of a page from its text, read in order in pieces of any size: where tags begin
// and end, and the attributes they carry with their values. It reads a page as a browser does:
// - a tag begins at "<" followed by a letter, "/", "!" or "?"; a "<" followed by anything else is
//   text, and so is everything between tags, `&lt;a href="x.htm"&gt;` among it;
// - a "<" or ">" inside a quoted attribute value belongs to the value, so `<img alt="<-" src="a.gif">`
//   is one tag; a quote opens a value only right after "=" (`<a b=x"y>` has the value `x"y`);
// - what stands between the start tag of a SCRIPT or STYLE element and its end tag is no markup,
//   wherever a "<" or a quote stands in it; the first `</SCRIPT` ends a script, also inside a
//   string of the script, as a browser ends it;
// - a comment `<!-- ... -->` holds no markup; any other "<!" or "<?" runs to the next ">".
// A piece boundary is no break: the scanner goes on where the last piece ended.
//
// It does not say which attributes are links, nor read their values: the image rule and the link
// search do.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace linkverifier {

class MarkupScanner {
public:
    enum class Tag : std::uint8_t { Other, Img, Body, Script, Style };

    // An attribute whose name began in the piece that reported it; positions are 0-based in that
    // piece. The value begins after the "=", the blanks after it and an opening quote; `value` is
    // npos when no "=" followed in that piece.
    struct Attribute {
        std::size_t name = 0;
        std::size_t nameEnd = 0;
        std::size_t value = npos;
        bool assigned = false; // an "=" followed the name
        char quote = 0;        // '"' or '\'' for a quoted value, else 0
        Tag tag = Tag::Other;
        bool tagBegunHere = false; // the "<" of its tag stands in the same piece
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Reads `text` on from where the last piece ended. With `attributes`, it is emptied and given the
    // attributes whose names begin in `text`; with `quotedAngles`, it is emptied and given the
    // positions of the "<" and ">" that stand inside quoted attribute values, in order.
    void feed(std::string_view text, std::vector<Attribute>* attributes = nullptr,
              std::vector<std::size_t>* quotedAngles = nullptr);

    // Whether the text read so far ends inside a quoted attribute value.
    bool inQuotedValue() const { return m_state == State::DoubleQuoted || m_state == State::SingleQuoted; }

private:
    enum class State : std::uint8_t {
        Text,
        TagOpen,    // after "<"
        EndTagOpen, // after "</"
        TagName,
        BeforeName, // between attributes
        Name,
        AfterName,   // blanks after a name, before a possible "="
        BeforeValue, // after "="
        DoubleQuoted,
        SingleQuoted,
        Unquoted,
        DeclarationOpen, // after "<!"
        DeclarationDash, // after "<!-"
        Declaration,     // "<!DOCTYPE ...", "<?xml ...": up to the next ">"
        CommentStart,    // after "<!--"
        CommentStartDash,
        Comment,
        CommentEndDash, // "-" in a comment
        CommentEnd,     // "--" in a comment
        CommentEndBang, // "--!" in a comment
        RawText,        // the content of a SCRIPT or STYLE element
        RawTextOpen,    // "<" in it
        RawTextEndName, // "</" and part of the element's name in it
    };

    struct Piece;
    struct StateTables;
    static const StateTables kStates;
    // False when `c` only ended the state it stood in and is to be read again.
    [[gnu::always_inline]] bool step(Piece& piece, std::size_t at, char c);
    void beginTag(bool endTag);
    void beginName(Piece& piece, std::size_t at);
    void endName(Piece& piece, std::size_t at);
    void setValue(Piece& piece, std::size_t at, char quote);
    void endTag();

    State m_state = State::Text;
    bool m_endTag = false;
    bool m_tagBegunHere = false;
    Tag m_tag = Tag::Other;
    Tag m_rawText = Tag::Other; // the element whose content is being read as raw text
    // The tag's name as far as it tells SCRIPT, STYLE, IMG and BODY apart; longer names are Other.
    char m_name[7] = {};
    std::size_t m_nameLength = 0;
    std::size_t m_rawTextMatched = 0; // characters of the element's name after "</" in raw text
    // The attribute reported last in the current piece, whose value may follow; npos when none.
    std::size_t m_open = npos;
};

} // namespace linkverifier
