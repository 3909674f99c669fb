/*
 * Scans markup as a state machine fed in pieces. The state, the tag name read so far and the
 * raw-text progress carry over from one feed call to the next. Each call can record where
 * attributes and their values start inside that piece, and optionally where "<" or ">" stand
 * inside quoted values. feed passes runs of characters that cannot change the state at once and
 * hands each deciding character to step. A start tag of SCRIPT or STYLE switches to raw text,
 * which is only left by the matching end tag.
 */
#include "linkverifier/logic/links/MarkupScanner.h"

#include "platform/runtime/Strings.h"

#include <array>
#include <cstring>
#include <string_view>

namespace linkverifier {

namespace {

// Blanks and the control characters that the page preparation turns into blanks.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\b';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view nameOf(MarkupScanner::Tag tag)
{
    return tag == MarkupScanner::Tag::Script ? "SCRIPT" : "STYLE";
}

} // namespace

// For each state, the one character that can end it (0 when there are several), and the
// characters that leave it unchanged.
struct MarkupScanner::StateTables {
    // The tables are sized by RawTextEndName's index, so every State must come no later than it in
    // the enum.
    static constexpr std::size_t kCount = static_cast<std::size_t>(State::RawTextEndName) + 1;
    std::array<char, kCount> wanted{};
    std::array<std::array<bool, 256>, kCount> passed{};
};

// States set in neither table, such as TagOpen and the comment and declaration states, pass no
// characters, so step sees each of their characters in turn.
const MarkupScanner::StateTables MarkupScanner::kStates = [] {
    StateTables tables;
    auto wants = [&tables](State state, char c) { tables.wanted[static_cast<std::size_t>(state)] = c; };
    wants(State::Text, '<');
    wants(State::RawText, '<');
    wants(State::DoubleQuoted, '"');
    wants(State::SingleQuoted, '\'');
    wants(State::Declaration, '>');
    wants(State::Comment, '-');
    for (std::size_t c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        auto passes = [&tables, c](State state, bool passed) {
            tables.passed[static_cast<std::size_t>(state)][c] = passed;
        };
        passes(State::Name, !isSpace(ch) && ch != '/' && ch != '=' && ch != '>');
        passes(State::Unquoted, !isSpace(ch) && ch != '>');
        passes(State::BeforeName, isSpace(ch) || ch == '/');
        passes(State::AfterName, isSpace(ch));
        passes(State::BeforeValue, isSpace(ch));
    }
    return tables;
}();

struct MarkupScanner::Piece {
    std::string_view text;
    std::vector<Attribute>* attributes;
};

// Attribute and angle positions are indexes into this piece. The lists are cleared and m_open is
// reset, so an attribute begun in an earlier piece is never updated.
void MarkupScanner::feed(std::string_view text, std::vector<Attribute>* attributes,
                         std::vector<std::size_t>* quotedAngles)
{
    if (attributes)
        attributes->clear();
    if (quotedAngles)
        quotedAngles->clear();
    Piece piece{text, attributes};
    m_open = npos;
    m_tagBegunHere = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // The characters that leave the state as it is are passed at once: with memchr where only
        // one character can change it (text, quoted values, scripts, comments), else by the table.
        const auto state = static_cast<std::size_t>(m_state);
        if (const char wanted = kStates.wanted[state]; wanted != 0) {
            const void* found = std::memchr(text.data() + at, wanted, text.size() - at);
            const std::size_t end =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
            // The "<" and ">" passed over inside a quoted value are recorded before the skip. A
            // quoted value has a quote as its one wanted character, so none are missed.
            if (quotedAngles && inQuotedValue()) {
                for (std::size_t index = at; index < end; ++index) {
                    if (text[index] == '<' || text[index] == '>')
                        quotedAngles->push_back(index);
                }
            }
            // No wanted character is left in the piece; the state stays as it is for the next
            // feed.
            if (!found)
                return;
            at = end;
        } else if (m_state == State::TagName) {
            // The name is kept as far as it tells the elements apart.
            while (at < text.size() && !isSpace(text[at]) && text[at] != '/' && text[at] != '>') {
                // A name longer than m_name keeps counting, and step then compares it as empty, so
                // a long name never matches "IMG" by its first letters.
                if (m_nameLength < sizeof m_name)
                    m_name[m_nameLength] = platform::upperAscii(text[at]);
                ++m_nameLength;
                ++at;
            }
            if (at == text.size())
                return;
        } else {
            const auto& passed = kStates.passed[state];
            while (at < text.size() && passed[static_cast<unsigned char>(text[at])])
                ++at;
            if (at == text.size())
                return;
        }
        // A character that only ended the state it stood in is read again in the new one.
        if (step(piece, at, text[at]))
            ++at;
    }
}

inline bool MarkupScanner::step(Piece& piece, std::size_t at, char c)
{
    switch (m_state) {
    case State::Text:
        m_state = State::TagOpen;
        // m_tagBegunHere marks attributes whose tag opened in this piece. feed clears it, so a tag
        // opened in an earlier piece gives false.
        m_tagBegunHere = true;
        return true;
    case State::TagOpen:
        if (isLetter(c)) {
            beginTag(false);
            return false; // the letter begins the name
        } else if (c == '/') {
            m_state = State::EndTagOpen;
        } else if (c == '!') {
            m_state = State::DeclarationOpen;
        } else if (c == '?') {
            m_state = State::Declaration;
        } else {
            // The character is read again in Text. In "< b", the blank is then passed like any
            // text.
            m_state = State::Text; // "<" before a blank, a digit or "=" is text
            return false;
        }
        return true;
    case State::EndTagOpen:
        if (isLetter(c)) {
            beginTag(true);
            return false;
        }
        // "</>" is dropped as text, while "</ x" or "</3" is read as a declaration up to its ">".
        m_state = c == '>' ? State::Text : State::Declaration;
        return true;
    case State::TagName:
        if (isSpace(c) || c == '/' || c == '>') {
            // A name that overflowed m_name is compared as empty and gives Tag::Other.
            const std::string_view name(m_name, m_nameLength <= sizeof m_name ? m_nameLength : 0);
            m_tag = name == "IMG"  ? Tag::Img
                : name == "BODY"   ? Tag::Body
                : name == "SCRIPT" ? Tag::Script
                : name == "STYLE"  ? Tag::Style
                                   : Tag::Other;
            if (c == '>')
                endTag();
            else
                m_state = State::BeforeName;
        } else {
            if (m_nameLength < sizeof m_name)
                m_name[m_nameLength] = platform::upperAscii(c);
            ++m_nameLength;
        }
        return true;
    case State::BeforeName:
        if (c == '>')
            endTag();
        else if (!isSpace(c) && c != '/')
            beginName(piece, at);
        return true;
    case State::Name:
        if (isSpace(c)) {
            endName(piece, at);
            m_state = State::AfterName;
        } else if (c == '/') {
            endName(piece, at);
            m_state = State::BeforeName;
        } else if (c == '=') {
            endName(piece, at);
            m_state = State::BeforeValue;
        } else if (c == '>') {
            endName(piece, at);
            endTag();
        }
        return true;
    case State::AfterName:
        if (c == '=')
            m_state = State::BeforeValue;
        else if (c == '/')
            m_state = State::BeforeName;
        else if (c == '>')
            endTag();
        else if (!isSpace(c))
            beginName(piece, at);
        // In `href = "x"` the "=" arrives here, after the blank, and still marks the open
        // attribute as assigned.
        if (m_state == State::BeforeValue && m_open != npos)
            (*piece.attributes)[m_open].assigned = true;
        return true;
    case State::BeforeValue:
        if (c == '"') {
            // A quoted value starts after its quote, and the quote character is kept; an unquoted
            // one starts at its first character with quote 0.
            setValue(piece, at + 1, c);
            m_state = State::DoubleQuoted;
        } else if (c == '\'') {
            setValue(piece, at + 1, c);
            m_state = State::SingleQuoted;
        } else if (c == '>') {
            // ">" before any value ends the tag. The attribute stays assigned but gets no value
            // position.
            endTag();
        } else if (!isSpace(c)) {
            setValue(piece, at, 0);
            m_state = State::Unquoted;
        }
        return true;
    case State::DoubleQuoted:
    case State::SingleQuoted:
        // Only the closing quote comes here; a name may follow it at once.
        m_state = State::BeforeName;
        // Quoted values pass every character but their own quote, so `a="x>y"` keeps its ">" in
        // the value.
        return true;
    case State::Unquoted:
        if (isSpace(c))
            m_state = State::BeforeName;
        else if (c == '>')
            endTag();
        return true;
    case State::DeclarationOpen:
        m_state = c == '-' ? State::DeclarationDash : c == '>' ? State::Text : State::Declaration;
        return true;
    case State::DeclarationDash:
        // "<!--" reaches CommentStart. "<!->" and "<!>" close at once, and any other character
        // gives a declaration.
        m_state = c == '-' ? State::CommentStart : c == '>' ? State::Text : State::Declaration;
        return true;
    case State::Declaration:
        m_state = State::Text; // only its ">" comes here
        return true;
    case State::CommentStart:
        // "<!-->" and "<!--->" are whole, empty comments that end at their ">".
        m_state = c == '-' ? State::CommentStartDash : c == '>' ? State::Text : State::Comment;
        return true;
    case State::CommentStartDash:
        m_state = c == '-' ? State::CommentEnd : c == '>' ? State::Text : State::Comment;
        return true;
    case State::Comment:
        m_state = State::CommentEndDash; // only a "-" comes here
        return true;
    case State::CommentEndDash:
        m_state = c == '-' ? State::CommentEnd : State::Comment;
        return true;
    case State::CommentEnd:
        // "--!>" closes through CommentEndBang, and a further "-" as in "--->" keeps the end
        // pending.
        if (c == '>')
            m_state = State::Text;
        else if (c == '!')
            m_state = State::CommentEndBang;
        else if (c != '-')
            m_state = State::Comment;
        return true;
    case State::CommentEndBang:
        m_state = c == '>' ? State::Text : c == '-' ? State::CommentEndDash : State::Comment;
        return true;
    case State::RawText:
        m_state = State::RawTextOpen; // only a "<" comes here
        return true;
    case State::RawTextOpen:
        if (c == '/') {
            m_state = State::RawTextEndName;
            m_rawTextMatched = 0;
        } else {
            // After "<" in raw text only "/" can begin an end tag. Any other character, even
            // another "<", is read again as raw text.
            m_state = State::RawText; // `c` may be the next "<"
            return false;
        }
        return true;
    case State::RawTextEndName: {
        const std::string_view name = nameOf(m_rawText);
        // The end tag name is matched letter by letter without regard to case against SCRIPT or
        // STYLE.
        if (m_rawTextMatched < name.size() && platform::upperAscii(c) == name[m_rawTextMatched]) {
            ++m_rawTextMatched;
        } else if (m_rawTextMatched == name.size() && (isSpace(c) || c == '/' || c == '>')) {
            // Marking an end tag makes beginName give Tag::Other to any attributes of this closing
            // tag, and makes endTag go back to Text.
            m_endTag = true;
            m_tag = m_rawText;
            m_rawText = Tag::Other;
            if (c == '>')
                endTag();
            else
                m_state = State::BeforeName;
        } else {
            // On a mismatch such as "</sx" the character is read again in RawText.
            m_state = State::RawText;
            return false;
        }
        return true;
    }
    }
    return true;
}

void MarkupScanner::beginTag(bool endTag)
{
    m_state = State::TagName;
    m_endTag = endTag;
    m_tag = Tag::Other;
    // The tag stays Other until its name ends in step.
    m_nameLength = 0;
}

void MarkupScanner::beginName(Piece& piece, std::size_t at)
{
    m_state = State::Name;
    m_open = npos;
    // Without an attribute list m_open stays npos, which is why every later write checks it first.
    if (!piece.attributes)
        return;
    Attribute attribute;
    attribute.name = at;
    // nameEnd starts at the piece's end so that a name running to the end of the piece still has a
    // bound.
    attribute.nameEnd = piece.text.size();
    attribute.tag = m_endTag ? Tag::Other : m_tag;
    attribute.tagBegunHere = m_tagBegunHere;
    piece.attributes->push_back(attribute);
    m_open = piece.attributes->size() - 1;
}

void MarkupScanner::endName(Piece& piece, std::size_t at)
{
    if (m_open != npos)
        (*piece.attributes)[m_open].nameEnd = at;
    // endName also marks `name=` as assigned, because the "=" right after a name never passes
    // through AfterName.
    if (m_open != npos && piece.text[at] == '=')
        (*piece.attributes)[m_open].assigned = true;
}

void MarkupScanner::setValue(Piece& piece, std::size_t at, char quote)
{
    if (m_open == npos)
        return;
    Attribute& attribute = (*piece.attributes)[m_open];
    attribute.value = at;
    attribute.quote = quote;
    // Clearing m_open keeps later steps from changing this attribute once its value has begun.
    m_open = npos;
}

void MarkupScanner::endTag()
{
    m_open = npos;
    // Only a start tag of SCRIPT or STYLE switches to raw text; their end tags and every other tag
    // return to Text.
    if (!m_endTag && (m_tag == Tag::Script || m_tag == Tag::Style)) {
        m_rawText = m_tag;
        m_state = State::RawText;
    } else {
        m_state = State::Text;
    }
}

} // namespace linkverifier
