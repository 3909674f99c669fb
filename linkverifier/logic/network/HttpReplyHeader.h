#pragma once
// Takes the header block off an HTTP reply as its chunks arrive, keeping only its status line
// and the type of its content.
//
// A fetched page is prepared from its body alone; a checked link's reply keeps the status line
// ("HTTP/1.1 404 Not Found") as its first line, so the status rules read it while the other
// header lines neither match a phrase nor count as lines of a small page. A reply that does not
// begin with "HTTP/" (a server answering the bare request of old) has no header: all of it is body.

#include "linkverifier/logic/values/StringList.h"

#include <optional>
#include <string>
#include <string_view>

namespace linkverifier {

enum class StatusLine { KeepAsFirstLine, Drop };

class HttpHeaderFilter {
public:
    // A header that has not ended after this many bytes is taken as ended there.
    static constexpr std::size_t kHeaderLimit = 65536;

    explicit HttpHeaderFilter(StatusLine statusLine);

    // Appends to `lines` what `chunk` adds to the reply: the status line once the header is
    // over (when kept), then the chunk's body bytes as one entry when there are any.
    void feed(std::string_view chunk, StringList& lines);
    // At the end of the reply: gives out what is still held back (a reply shorter than
    // "HTTP/", or a header that never ended).
    void finish(StringList& lines);

    // The status line without its line end; empty while unknown or when the reply has none.
    const std::string& statusLine() const { return m_statusLine; }
    // The value of the header's first Content-Type field, trimmed; empty when it named none.
    const std::string& contentType() const { return m_contentType; }
    // The reply had a header and it is over: its status line and fields are known.
    bool headerRead() const { return m_stage == Stage::Body && !m_statusLine.empty(); }

private:
    enum class Stage { Start, Header, Body };

    void readHeaderLines(StringList& lines);
    void noteField(std::string_view line);
    void endHeader(std::size_t bodyStart, StringList& lines);

    StatusLine m_keep;
    Stage m_stage = Stage::Start;
    std::string m_held;        // header bytes not yet judged
    std::size_t m_scanned = 0; // bytes of m_held already cut into header lines
    std::string m_statusLine;
    std::string m_contentType;
    bool m_contentTypeSeen = false;
};

// The text of a received chunk as a link check keeps it: up to its first zero byte, so the
// bytes of an image or other binary reply are not read as text.
std::string_view textBeforeNul(std::string_view received);

// The status code of a line "HTTP/" + version + blank + three digits, in any letter case.
std::optional<int> httpStatusCode(std::string_view line);

// A status code says the server found what was asked for: 200 to 299.
bool isSuccessCode(std::optional<int> statusCode);

// A Content-Type value names an HTML page: its media type, before any parameters, is
// "text/html" in any letter case.
bool namesHtml(std::string_view contentType);

} // namespace linkverifier
