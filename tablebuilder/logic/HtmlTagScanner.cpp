/*
 * Scans document lines for HTML tags the way a browser separates them from text. next() finds each
 * "<" on the current line, and readMarkup decides whether it opens a tag, comment, declaration or
 * processing instruction. readTag reads the name and lets skipAttributes walk to the closing ">"
 * through a Cursor that crosses line ends. Between calls the scanner keeps its place in m_at and
 * the open raw text element in m_rawText, so after a SCRIPT, STYLE, TEXTAREA or TITLE start tag
 * the next call first jumps to that element's end tag.
 */
#include "tablebuilder/logic/HtmlTagScanner.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tablebuilder {

namespace {

constexpr std::size_t npos = std::string::npos;

// A line end inside a tag or between attributes counts as white space.
constexpr char kLineEnd = '\n';

// Only ASCII letters can start a tag name, so "<1" or "< TD" stays text.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Case-insensitive only in `text`: `upperName` must already be upper case, so "td" matches "TD".
bool sameName(std::string_view text, std::string_view upperName)
{
    if (text.size() != upperName.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (upper(text[i]) != upperName[i])
            return false;
    }
    return true;
}

struct NamedTag {
    std::string_view name;
    TagName tag;
};

constexpr std::array kTableTags = {
    NamedTag{"TABLE", TagName::Table}, NamedTag{"CAPTION", TagName::Caption}, NamedTag{"THEAD", TagName::Thead},
    NamedTag{"TBODY", TagName::Tbody}, NamedTag{"TFOOT", TagName::Tfoot},     NamedTag{"TR", TagName::Tr},
    NamedTag{"TD", TagName::Td},       NamedTag{"TH", TagName::Th},
};

// Elements whose content a browser reads as text up to their own end tag.
constexpr std::array<std::string_view, 4> kRawTextElements = {"SCRIPT", "STYLE", "TEXTAREA", "TITLE"};

TagName tagName(std::string_view name)
{
    for (const auto& known : kTableTags) {
        if (sameName(name, known.name))
            return known.tag;
    }
    return TagName::Other;
}

// Gives the upper-case name kept in m_rawText; empty for any other element, which leaves raw text
// mode off.
std::string rawTextElement(std::string_view name)
{
    for (const auto element : kRawTextElements) {
        if (sameName(name, element))
            return std::string(element);
    }
    return {};
}

// A walk over the characters of the lines, each line followed by a line end.
class Cursor {
public:
    Cursor(const std::vector<std::string>& lines, TextPosition at)
        : m_lines(lines)
        , m_at(at)
    {
    }

    bool atEnd() const { return m_at.line >= m_lines.size(); }
    TextPosition position() const { return m_at; }
    // Needs !atEnd(). The column equal to the line's size reads as kLineEnd, so every line is
    // followed by one virtual line end.
    char get() const
    {
        const std::string& line = m_lines[m_at.line];
        return m_at.column < line.size() ? line[m_at.column] : kLineEnd;
    }
    // From a line's end position the cursor moves to column 0 of the next line, possibly past the
    // last line, which is atEnd().
    void advance()
    {
        if (m_at.column < m_lines[m_at.line].size()) {
            ++m_at.column;
            return;
        }
        ++m_at.line;
        m_at.column = 0;
    }
    // Moves onto the next `c` of the text; false at the document's end.
    bool seek(char c)
    {
        // Searches each line with find, so the virtual line end is never matched; when `c` is not
        // found the cursor rests at the line count, column 0.
        while (!atEnd()) {
            const std::size_t found = m_lines[m_at.line].find(c, m_at.column);
            if (found != npos) {
                m_at.column = found;
                return true;
            }
            ++m_at.line;
            m_at.column = 0;
        }
        return false;
    }

private:
    const std::vector<std::string>& m_lines;
    TextPosition m_at;
};

// Moves the cursor past the attributes of a tag and its ">"; false when the document ends first.
bool skipAttributes(Cursor& cursor)
{
    // A ">" ends the tag in every state; only a quoted value hides it. In `<A HREF="x>y">` the
    // opening quote is passed, seek lands on the closing quote past "x>y", and the advance below
    // steps over it.
    enum class State { BeforeName, Name, AfterName, BeforeValue, Unquoted };
    State state = State::BeforeName;
    while (!cursor.atEnd()) {
        const char c = cursor.get();
        if (c == '>') {
            cursor.advance();
            return true;
        }
        switch (state) {
        case State::BeforeName:
            if (!isTagSpace(c) && c != '/')
                state = State::Name;
            break;
        case State::Name:
            if (isTagSpace(c) || c == '/')
                state = State::AfterName;
            else if (c == '=')
                state = State::BeforeValue;
            break;
        case State::AfterName:
            if (c == '=')
                state = State::BeforeValue;
            else if (!isTagSpace(c) && c != '/')
                state = State::Name;
            break;
        case State::BeforeValue:
            if (c == '"' || c == '\'') {
                cursor.advance();
                // An unmatched quote runs to the document's end, so the tag is dropped.
                if (!cursor.seek(c))
                    return false;
                state = State::BeforeName;
            } else if (!isTagSpace(c)) {
                state = State::Unquoted;
            }
            break;
        case State::Unquoted:
            if (isTagSpace(c))
                state = State::BeforeName;
            break;
        }
        cursor.advance();
    }
    return false;
}

} // namespace

HtmlTagScanner::HtmlTagScanner(const std::vector<std::string>& lines, TextPosition from)
    : m_lines(lines)
    , m_at(from)
{
}

std::optional<HtmlTag> HtmlTagScanner::next()
{
    while (m_at.line < m_lines.size()) {
        // Raw text is skipped before any "<" is searched, so "<TD" inside a script is never read
        // as a tag.
        if (!m_rawText.empty()) {
            skipRawText();
            continue;
        }
        const std::size_t open = m_lines[m_at.line].find('<', m_at.column);
        if (open == npos) {
            ++m_at.line;
            m_at.column = 0;
            continue;
        }
        m_at.column = open;
        // Every branch of readMarkup moves m_at past this "<", or to the document's end, so the
        // loop always progresses.
        if (auto tag = readMarkup())
            return tag;
    }
    return std::nullopt;
}

std::optional<HtmlTag> HtmlTagScanner::readMarkup()
{
    const std::string& line = m_lines[m_at.line];
    const std::size_t open = m_at.column;
    // A "<" at a line's end sees kLineEnd and is text.
    const char first = open + 1 < line.size() ? line[open + 1] : kLineEnd;
    if (isLetter(first))
        return readTag(false, open + 1);
    if (first == '!') {
        // Only "<!--" opens a comment; other "<!" markup such as a DOCTYPE ends at its first ">".
        if (line.compare(open, 4, "<!--") == 0)
            skipComment(open + 4);
        else
            skipPast('>');
        return std::nullopt;
    }
    if (first == '?') {
        skipPast('>');
        return std::nullopt;
    }
    if (first == '/') {
        const char second = open + 2 < line.size() ? line[open + 2] : kLineEnd;
        if (isLetter(second))
            return readTag(true, open + 2);
        // "</>" is dropped whole; "</" before anything else but a letter is skipped to its next
        // ">".
        if (second == '>')
            m_at.column = open + 3;
        else
            skipPast('>');
        return std::nullopt;
    }
    // A "<" before anything else is text.
    m_at.column = open + 1;
    return std::nullopt;
}

std::optional<HtmlTag> HtmlTagScanner::readTag(bool closing, std::size_t nameStart)
{
    const std::string& line = m_lines[m_at.line];
    // A name ends at white space, "/", ">" or the line's end, so it never crosses a line; digits
    // stay in it, as in "H1".
    std::size_t nameEnd = nameStart;
    while (nameEnd < line.size() && !isTagSpace(line[nameEnd]) && line[nameEnd] != '/' && line[nameEnd] != '>')
        ++nameEnd;
    const std::string_view name = std::string_view(line).substr(nameStart, nameEnd - nameStart);

    HtmlTag tag;
    tag.name = tagName(name);
    tag.closing = closing;
    tag.begin = m_at;
    Cursor cursor(m_lines, {m_at.line, nameEnd});
    // On failure m_at is the document's end, so next() returns nothing.
    if (!skipAttributes(cursor)) {
        m_at = cursor.position();
        return std::nullopt;
    }
    tag.end = cursor.position();
    // Only a start tag enters raw text: "<script src=x>" sets "SCRIPT", while "</SCRIPT>" sets
    // nothing.
    if (!closing)
        m_rawText = rawTextElement(name);
    m_at = tag.end;
    return tag;
}

void HtmlTagScanner::skipPast(char wanted)
{
    Cursor cursor(m_lines, m_at);
    if (cursor.seek(wanted))
        cursor.advance();
    m_at = cursor.position();
}

void HtmlTagScanner::skipComment(std::size_t from)
{
    const std::string& line = m_lines[m_at.line];
    // "<!-->" and "<!--->" are empty comments.
    if (line.compare(from, 1, ">") == 0) {
        m_at.column = from + 1;
        return;
    }
    if (line.compare(from, 2, "->") == 0) {
        m_at.column = from + 2;
        return;
    }
    // The end "-->" cannot span a line end, so each line is searched on its own.
    for (std::size_t column = from; m_at.line < m_lines.size(); ++m_at.line, column = 0) {
        const std::size_t end = m_lines[m_at.line].find("-->", column);
        if (end != npos) {
            m_at.column = end + 3;
            return;
        }
    }
    m_at.column = 0;
}

void HtmlTagScanner::skipRawText()
{
    const std::string_view element = m_rawText;
    for (; m_at.line < m_lines.size(); ++m_at.line, m_at.column = 0) {
        const std::string& line = m_lines[m_at.line];
        // Any case of the element name counts, but it must end at white space, "/", ">" or the
        // line's end: "</script >" closes SCRIPT, "</scripts>" does not.
        for (std::size_t open = line.find("</", m_at.column); open != npos; open = line.find("</", open + 1)) {
            const std::size_t after = open + 2 + element.size();
            // The size check comes first so that substr never reads past the line.
            if (after > line.size() || !sameName(std::string_view(line).substr(open + 2, element.size()), element))
                continue;
            if (after == line.size() || isTagSpace(line[after]) || line[after] == '/' || line[after] == '>') {
                // The scan stops on the end tag's "<", so next() then reads that tag normally.
                m_at.column = open;
                m_rawText.clear();
                return;
            }
        }
    }
    m_at.column = 0;
    m_rawText.clear();
}

std::string textBetween(const std::vector<std::string>& lines, TextPosition from, TextPosition to)
{
    std::string text;
    // Each line after the first adds one blank, and columns past a line's size are clamped: lines
    // "<TD" and "ALIGN=LEFT>" from {0,0} to {1,11} give "<TD ALIGN=LEFT>". A `from` after `to`
    // gives "".
    for (TextPosition at = from; at.line <= to.line && at.line < lines.size(); ++at.line, at.column = 0) {
        const std::string& line = lines[at.line];
        if (at.line != from.line)
            text += ' ';
        const std::size_t start = std::min(at.column, line.size());
        const std::size_t stop = at.line == to.line ? std::min(to.column, line.size()) : line.size();
        if (stop > start)
            text.append(line, start, stop - start);
    }
    return text;
}

} // namespace tablebuilder
