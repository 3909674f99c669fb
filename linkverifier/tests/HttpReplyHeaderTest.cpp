/*
 * Tests the filter that turns a server's raw reply, arriving in chunks, into a status line plus
 * body lines, and three small helpers used with it: namesHtml, textBeforeNul and httpStatusCode. A
 * filter is built with a StatusLine choice and fed each chunk in arrival order, always with the
 * same output list. finish() is then called, and only after that are statusLine() and
 * contentType() read. The output list holds the status line, unless it is dropped, followed by the
 * body entries. Most tests run case tables under SCOPED_TRACE. Two of them re-cut one reply at
 * many chunk sizes, so a result must not depend on where a chunk ends.
 */
#include "linkverifier/logic/network/HttpReplyHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace linkverifier {
namespace {

// What one filtered reply left: the entries the filter appended, and the status line it kept
// aside.
struct Filtered {
    StringList lines;
    std::string statusLine;
};

// One filter and one output list serve every chunk in turn. finish() runs before statusLine() is
// read, so a last line still held without a line end, as in the "ends in its status line" case, is
// already out when the result is taken.
Filtered filter(const StringList& chunks, StatusLine keep = StatusLine::KeepAsFirstLine)
{
    HttpHeaderFilter header(keep);
    Filtered result;
    for (const auto& chunk : chunks)
        header.feed(chunk, result.lines);
    header.finish(result.lines);
    result.statusLine = header.statusLine();
    return result;
}

// Joins the body entries, so a case does not depend on how the body happened to be cut.
StringList joinedBody(const StringList& lines)
{
    // With no entries, or with only the status line, there is no body to join, so the list comes
    // back unchanged.
    if (lines.size() < 2)
        return lines;
    std::string body;
    for (std::size_t index = 1; index < lines.size(); ++index)
        body += lines[index];
    // For example, {"HTTP/1.0 200 OK", "<P>body", " more"} becomes {"HTTP/1.0 200 OK", "<P>body
    // more"}.
    return {lines.front(), body};
}

struct HeaderCase {
    const char* name;
    StringList chunks;
    StringList lines; // the status line, then the body
    std::string statusLine;
};

// Where statusLine is empty, the reply has no header. Its lines are then compared exactly as the
// filter cut them, so those rows also fix how the chunks come through.
const HeaderCase kHeaderCases[] = {
    {"the header block goes, the status line stays",
     {"HTTP/1.1 404 Not Found\r\nServer: nginx\r\nLocation: http://moved.example/\r\n\r\n<html>gone</html>"},
     {"HTTP/1.1 404 Not Found", "<html>gone</html>"},
     "HTTP/1.1 404 Not Found"},
    {"a header spread over chunks",
     {"HTTP/1.0 20", "0 OK\r\nContent-Type: text/html\r", "\n\r", "\n<P>body", " more"},
     {"HTTP/1.0 200 OK", "<P>body more"},
     "HTTP/1.0 200 OK"},
    {"bare line feeds", {"HTTP/1.1 200 OK\nA: b\n\nbody"}, {"HTTP/1.1 200 OK", "body"}, "HTTP/1.1 200 OK"},
    {"a folded header line",
     {"HTTP/1.1 200 OK\r\nA: b\r\n  c\r\n\r\nbody"},
     {"HTTP/1.1 200 OK", "body"},
     "HTTP/1.1 200 OK"},
    {"lower case", {"http/1.0 302 found\r\n\r\n"}, {"http/1.0 302 found"}, "http/1.0 302 found"},
    {"a reply without a header is all body",
     {"<HTML>", "<BODY>Not found</BODY>"},
     {"<HTML>", "<BODY>Not found</BODY>"},
     ""},
    {"a reply shorter than HTTP/", {"HTT"}, {"HTT"}, ""},
    {"a header without an empty line ends at the first line that is no field",
     {"HTTP/1.0 200 OK\r\nServer: old\r\n<HTML>page</HTML>"},
     {"HTTP/1.0 200 OK", "<HTML>page</HTML>"},
     "HTTP/1.0 200 OK"},
    {"a reply that ends in its header",
     {"HTTP/1.1 503 Service Unavailable\r\nRetry-After: 5\r\n"},
     {"HTTP/1.1 503 Service Unavailable"},
     "HTTP/1.1 503 Service Unavailable"},
    {"a reply that ends in its status line", {"HTTP/1.1 410 Gone"}, {"HTTP/1.1 410 Gone"}, "HTTP/1.1 410 Gone"},
    {"a body that begins like a header later on",
     {"<P>x</P>\r\n", "HTTP/1.0 404 Not Found\r\n\r\n"},
     {"<P>x</P>\r\n", "HTTP/1.0 404 Not Found\r\n\r\n"},
     ""},
    {"an empty reply", {}, {}, ""},
};

TEST(HttpHeaderFilter, KeepsOnlyTheStatusLineOfTheHeader)
{
    for (const auto& c : kHeaderCases) {
        SCOPED_TRACE(c.name);
        const Filtered result = filter(c.chunks);
        // A headerless reply must keep its chunks as separate entries. For example, "<HTML>" and
        // "<BODY>Not found</BODY>" stay two entries. Any other reply is compared only after its
        // body is joined.
        EXPECT_EQ(c.statusLine.empty() ? result.lines : joinedBody(result.lines), c.lines);
        EXPECT_EQ(result.statusLine, c.statusLine);
    }
}

TEST(HttpHeaderFilter, GivesTheSameLinesWhereverTheChunksEnd)
{
    const std::string reply = "HTTP/1.1 301 Moved Permanently\r\nLocation: /new\r\nContent-Length: 40\r\n\r\n"
                              "<html><body>This page has moved</body></html>";
    // Every chunk size from one byte to the whole reply. At size 1, each "\r" and "\n" of the
    // blank line that ends the header arrives in a call of its own.
    for (std::size_t size = 1; size <= reply.size(); ++size) {
        SCOPED_TRACE(size);
        StringList chunks;
        // substr clamps at the end, so the last chunk may be shorter than size.
        for (std::size_t at = 0; at < reply.size(); at += size)
            chunks.push_back(reply.substr(at, size));
        const Filtered result = filter(chunks);
        EXPECT_EQ(joinedBody(result.lines),
                  (StringList{"HTTP/1.1 301 Moved Permanently", "<html><body>This page has moved</body></html>"}));
    }
}

TEST(HttpHeaderFilter, APageDropsTheStatusLineButKeepsItAside)
{
    const Filtered result = filter({"HTTP/1.1 200 OK\r\nX: y\r\n\r\n<HTML>", "</HTML>"}, StatusLine::Drop);
    EXPECT_EQ(result.lines, (StringList{"<HTML>", "</HTML>"}));
    EXPECT_EQ(result.statusLine, "HTTP/1.1 200 OK");
}

TEST(HttpHeaderFilter, AHeaderThatNeverEndsStopsAtItsLimit)
{
    HttpHeaderFilter header(StatusLine::KeepAsFirstLine);
    StringList lines;
    header.feed("HTTP/1.1 200 OK\r\n", lines);
    // Ten thousand fields with no empty line after them. Without any finish(), the status line
    // must already be out, and a later "<HTML>" chunk must arrive as the newest entry, so the
    // filter has stopped treating input as header by then.
    for (int index = 0; index < 10000; ++index)
        header.feed("X-Filler: " + std::to_string(index) + "\r\n", lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "HTTP/1.1 200 OK");
    header.feed("<HTML>", lines);
    EXPECT_EQ(lines.back(), "<HTML>");
}

TEST(HttpHeaderFilter, ALongLineWithoutLineEndIsBody)
{
    // "\x01" cannot start a field name, so the header ends there. With no line end in the
    // following 100000 bytes, all 100001 bytes must come out as a single body entry.
    const Filtered result = filter({"HTTP/1.1 200 OK\r\n\x01", std::string(100000, 'x')});
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0], "HTTP/1.1 200 OK");
    EXPECT_EQ(result.lines[1], "\x01" + std::string(100000, 'x'));
}

TEST(HttpHeaderFilter, NotesTheFirstContentTypeWhereverTheChunksEnd)
{
    struct TypeCase {
        const char* name;
        std::string reply;
        std::string contentType;
    };
    const TypeCase cases[] = {
        {"a page", "HTTP/1.1 200 OK\r\nServer: x\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<P>",
         "text/html; charset=utf-8"},
        {"any letter case, blanks around", "HTTP/1.1 200 OK\r\ncontent-TYPE:   image/png \r\n\r\nPNG", "image/png"},
        {"the first of two", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Type: text/html\r\n\r\nx",
         "text/plain"},
        {"none", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n<HTML>", ""},
        {"a field named alike", "HTTP/1.0 200 OK\r\nX-Content-Type: text/html\r\n\r\nx", ""},
        {"in the last line of a reply that ends in its header", "HTTP/1.1 200 OK\r\nContent-Type: image/gif",
         "image/gif"},
        {"in the body it is text", "HTTP/1.1 200 OK\r\n\r\nContent-Type: text/html\r\n", ""},
        {"a reply without a header", "Content-Type: text/html\r\n\r\n<HTML>", ""},
    };
    for (const auto& c : cases) {
        // Each reply is cut three ways: single bytes, seven-byte pieces, and the whole reply at
        // once.
        for (std::size_t size : {std::size_t{1}, std::size_t{7}, c.reply.size()}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(size));
            HttpHeaderFilter header(StatusLine::KeepAsFirstLine);
            StringList lines;
            for (std::size_t at = 0; at < c.reply.size(); at += size)
                header.feed(c.reply.substr(at, size), lines);
            header.finish(lines);
            EXPECT_EQ(header.contentType(), c.contentType);
        }
    }
}

TEST(NamesHtml, TakesTheMediaTypeBeforeItsParameters)
{
    // Only the text before the first ";" counts, with blanks trimmed and letter case ignored. That
    // is why "image/gif; x=text/html" fails and "text/htmlx" fails too.
    for (const char* type : {"text/html", "TEXT/HTML", " text/html ; charset=utf-8", "text/html;level=1"})
        EXPECT_TRUE(namesHtml(type)) << type;
    for (const char* type : {"", "text/plain", "text/htmlx", "application/xhtml+xml", "image/gif; x=text/html"})
        EXPECT_FALSE(namesHtml(type)) << type;
}

TEST(TextBeforeNul, CutsAtTheFirstZeroByte)
{
    // The explicit length 12 keeps the zero bytes in the view; a bare literal would end at the
    // first zero.
    EXPECT_EQ(textBeforeNul(std::string_view("GIF89a\0\0rest", 12)), "GIF89a");
    EXPECT_EQ(textBeforeNul("no zero"), "no zero");
    EXPECT_EQ(textBeforeNul(std::string_view("\0x", 2)), "");
}

struct CodeCase {
    const char* line;
    std::optional<int> code;
};

// A code must be exactly three digits, after "HTTP/" with a non-empty version and one or more
// blanks. Two or four digits fail, and so do a missing version, text before "HTTP/", and another
// protocol word.
const CodeCase kCodeCases[] = {
    {"HTTP/1.1 404 Not Found", 404},
    {"HTTP/1.0 200 OK", 200},
    {"http/2 503", 503},
    {"HTTP/1.1  410 Gone", 410},
    {"HTTP/1.1 4040 x", {}},
    {"HTTP/1.1 40 x", {}},
    {"HTTP/ 404 x", {}},
    {"HTTP/1.1x404 x", {}},
    {"<P>HTTP/1.1 404", {}},
    {"ICY 200 OK", {}},
    {"", {}},
};

TEST(HttpStatusCode, ReadsOnlyAStatusLine)
{
    for (const auto& c : kCodeCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(httpStatusCode(c.line), c.code);
    }
}

} // namespace
} // namespace linkverifier
