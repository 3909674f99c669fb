/*
 * Separates an HTTP reply into header and body as chunks arrive, using three stages. In Start,
 * bytes are held until they either match "HTTP/" or cannot; in Header, held bytes are cut into
 * lines at '\n'; in Body, every chunk passes straight through. endHeader is the only way into
 * Body: it emits the kept status line and the held body bytes, then frees the buffer. finish
 * flushes whatever a reply left held. The free helpers read the status code and content type that
 * the filter keeps.
 */
#include "linkverifier/logic/network/HttpReplyHeader.h"

#include "platform/runtime/Strings.h"

#include <algorithm>

namespace linkverifier {

namespace {

constexpr std::string_view kHttpPrefix = "HTTP/";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether `text` could still be, or already is, the start of "HTTP/".
bool mayStartWithHttp(std::string_view text)
{
    // Compares only as many bytes as there are: "" and "ht" still may start with "HTTP/", "HX"
    // cannot.
    const std::size_t count = std::min(text.size(), kHttpPrefix.size());
    return platform::sameText(text.substr(0, count), kHttpPrefix.substr(0, count));
}

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A header field is "Name: value", a continuation line begins with a blank or tab.
bool isHeaderField(std::string_view line)
{
    // Callers never pass an empty line. A line starting with a blank or tab is taken as a field
    // without looking for a colon.
    if (line.front() == ' ' || line.front() == '\t')
        return true;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    // The name before the colon must hold no control byte, blank or angle bracket, so "Date: x" is
    // a field but "<p>Note: x" is not, and the body begins there.
    return std::none_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>'; });
}

constexpr std::string_view kContentType = "Content-Type";

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

HttpHeaderFilter::HttpHeaderFilter(StatusLine statusLine)
    : m_keep(statusLine)
{
}

void HttpHeaderFilter::feed(std::string_view chunk, StringList& lines)
{
    if (m_stage == Stage::Body) {
        // An empty chunk adds no entry; any other chunk becomes one entry unchanged.
        if (!chunk.empty())
            lines.emplace_back(chunk);
        return;
    }
    m_held.append(chunk);
    if (m_stage == Stage::Start) {
        // Bytes that can no longer become "HTTP/" are all body from byte 0; the status line stays
        // empty and headerRead stays false.
        if (!mayStartWithHttp(m_held)) {
            endHeader(0, lines);
            return;
        }
        // A match on fewer than five bytes, such as "HTT", waits for more.
        if (m_held.size() < kHttpPrefix.size())
            return;
        m_stage = Stage::Header;
    }
    readHeaderLines(lines);
}

void HttpHeaderFilter::readHeaderLines(StringList& lines)
{
    for (;;) {
        // The search starts at m_scanned, so lines already cut are not scanned again when a later
        // chunk arrives.
        const std::size_t lineEnd = m_held.find('\n', m_scanned);
        if (lineEnd == std::string::npos) {
            // An unended line is kept until more arrives, as long as the held bytes are within the
            // limit.
            if (m_held.size() <= kHeaderLimit)
                return;
            // No line end in all that: the reply has no real header, or its last field runs
            // into the body. Either way what is not a header line yet is body.
            if (m_scanned == 0)
                m_stage = Stage::Start;
            endHeader(m_scanned, lines);
            return;
        }
        const std::string_view line =
            withoutCarriageReturn(std::string_view(m_held).substr(m_scanned, lineEnd - m_scanned));
        const bool first = m_scanned == 0;
        // The first line is taken as the status line whatever it holds; httpStatusCode judges it
        // later.
        if (first) {
            m_statusLine = line;
        } else if (line.empty()) {
            // An empty line, or one holding only "\r", ends the header; the body starts after its
            // '\n'.
            endHeader(lineEnd + 1, lines);
            return;
        } else if (!isHeaderField(line)) {
            // A server that forgot the empty line: the body starts with the first line that is
            // no header field.
            endHeader(m_scanned, lines);
            return;
        } else {
            noteField(line);
        }
        m_scanned = lineEnd + 1;
        // The limit is also checked after each line, so a stream of short field lines cannot hold
        // more than 64 KiB.
        if (m_scanned > kHeaderLimit) {
            endHeader(m_scanned, lines);
            return;
        }
    }
}

void HttpHeaderFilter::noteField(std::string_view line)
{
    const std::size_t colon = line.find(':');
    // Only the first Content-Type counts; its name is matched after trimming, in any letter case.
    if (m_contentTypeSeen || colon == std::string_view::npos
        || !platform::sameText(trimmed(line.substr(0, colon)), kContentType))
        return;
    m_contentTypeSeen = true;
    m_contentType = trimmed(line.substr(colon + 1));
}

void HttpHeaderFilter::endHeader(std::size_t bodyStart, StringList& lines)
{
    const bool hadHeader = m_stage == Stage::Header;
    m_stage = Stage::Body;
    // The status line goes out only when a real header was read and the filter keeps it, always
    // before any body bytes.
    if (hadHeader && m_keep == StatusLine::KeepAsFirstLine)
        lines.push_back(m_statusLine);
    if (bodyStart < m_held.size())
        lines.emplace_back(m_held, bodyStart);
    m_held.clear();
    // Frees the up to 64 KiB that a long header may have held, since the Body stage never uses
    // m_held again.
    m_held.shrink_to_fit();
    m_scanned = 0;
}

void HttpHeaderFilter::finish(StringList& lines)
{
    if (m_stage == Stage::Body)
        return;
    // A reply shorter than "HTTP/" whose bytes still matched, such as "HTT", is all body.
    if (m_stage == Stage::Start) {
        endHeader(0, lines);
        return;
    }
    // The reply ended inside its header: what there is of it is header, the status line too,
    // unless its last, unended line is no header field.
    if (m_scanned == 0) {
        // Only an unended status line arrived: it is kept as the status line and nothing is body,
        // because bodyStart equals the size.
        m_statusLine = withoutCarriageReturn(m_held);
        endHeader(m_held.size(), lines);
        return;
    }
    const std::string_view rest = withoutCarriageReturn(std::string_view(m_held).substr(m_scanned));
    const bool field = !rest.empty() && isHeaderField(rest);
    if (field)
        noteField(rest);
    // An empty or field-shaped last line is header, so no body is emitted. Any other line,
    // together with what follows m_scanned, is body.
    endHeader(rest.empty() || field ? m_held.size() : m_scanned, lines);
}

std::string_view textBeforeNul(std::string_view received)
{
    // Without a zero byte, find gives npos and the whole text is kept.
    return received.substr(0, received.find('\0'));
}

bool isSuccessCode(std::optional<int> statusCode)
{
    return statusCode && *statusCode >= 200 && *statusCode <= 299;
}

std::optional<int> httpStatusCode(std::string_view line)
{
    if (line.size() < kHttpPrefix.size() || !platform::sameText(line.substr(0, kHttpPrefix.size()), kHttpPrefix))
        return std::nullopt;
    std::size_t index = kHttpPrefix.size();
    const std::size_t versionStart = index;
    // The version must be digits and dots followed by a blank. "HTTP/ 200" has no version and
    // gives nothing.
    while (index < line.size() && (isDigit(line[index]) || line[index] == '.'))
        ++index;
    if (index == versionStart || index >= line.size() || line[index] != ' ')
        return std::nullopt;
    while (index < line.size() && line[index] == ' ')
        ++index;
    if (index + 3 > line.size() || !isDigit(line[index]) || !isDigit(line[index + 1]) || !isDigit(line[index + 2]))
        return std::nullopt;
    // Several blanks before the code are allowed; a fourth digit rejects the line, so "HTTP/1.1
    // 2000" gives nothing while "HTTP/1.1 404 Not Found" gives 404.
    if (index + 3 < line.size() && isDigit(line[index + 3]))
        return std::nullopt;
    return (line[index] - '0') * 100 + (line[index + 1] - '0') * 10 + (line[index + 2] - '0');
}

bool namesHtml(std::string_view contentType)
{
    // Parameters after ';' are dropped and blanks trimmed: "Text/HTML; charset=utf-8" matches,
    // "text/htmlx" and "" do not.
    return platform::sameText(trimmed(contentType.substr(0, contentType.find(';'))), "text/html");
}

} // namespace linkverifier
