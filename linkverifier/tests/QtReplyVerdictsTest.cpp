// Sitepatrol's verdicts on the replies of real web sites, through the main window against loopback
// servers: a page of a manual is typed into the location box and entered, Check Links is pressed,
// and the link list, the whole result page and the request lines the server read are looked at.
// A page the server found is judged by its title, a picture or text file is no moved page, and
// the same reply gives the same verdict however its pieces came.

#include "support/LoopbackServers.h"
#include "support/ResultPageText.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// Checks the verdict given to each kind of reply that real sites send, all served by one
// WebServer. fetch types a location into the box and enters it, and checkLinks presses the button.
// Each test then compares the link list, the whole result page built by lt::resultPageText from
// success and failure records, and the first line of every request the server read. The verdict
// strings below are passed into those records and must match the page's wording exactly. Other
// helpers build the manual's pages, split a reply into timed pieces and make a binary picture.
constexpr const char* kNotFound = "Could not find this file.";
constexpr const char* kForbidden = "Access Forbidden.";
constexpr const char* kRedirected = "Page was redirected to another page.";
constexpr const char* kMoved = "Document May Have Moved To A New Location.";
constexpr const char* kServerError = "Server Error.  The server returned an uknown error.";

std::string joined(const StringList& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Clears the box so the typed keys do not add to an old location, types the location key by key
// and presses Return. It returns what pumpUntilShown reports, so callers ASSERT on it.
bool fetch(WindowRig& rig, const std::string& location)
{
    control<QLineEdit>(rig.main(), "edURL").clear();
    QTest::keyClicks(&control<QLineEdit>(rig.main(), "edURL"), QString::fromStdString(location));
    QTest::keyClick(&control<QLineEdit>(rig.main(), "edURL"), Qt::Key_Return);
    return rig.pumpUntilShown();
}

void checkLinks(WindowRig& rig)
{
    // The button must be enabled after a fetch. The tests read the result right after the click,
    // so they rely on the run having ended by then.
    EXPECT_TRUE(control<QPushButton>(rig.main(), "btnCheckLinks").isEnabled());
    QTest::mouseClick(&control<QPushButton>(rig.main(), "btnCheckLinks"), Qt::LeftButton);
}

// Keeps only the request line of each head, up to the first CRLF. A head without a CRLF is kept
// whole, because find then returns npos.
std::vector<std::string> requestLines(const WebServer& server)
{
    std::vector<std::string> lines;
    for (const auto& head : server.requests())
        lines.push_back(head.substr(0, head.find("\r\n")));
    return lines;
}

std::string get(const std::string& path)
{
    // Every request is expected in HTTP/1.0 form.
    return "GET " + path + " HTTP/1.0";
}

// The index of the manual: one link a line to each of `pages`.
std::string indexPage(const std::vector<std::string>& pages)
{
    std::string text = "<HTML><HEAD><TITLE>Server Manual</TITLE></HEAD>\r\n<BODY>\r\n<H1>Contents</H1>\r\n<UL>\r\n";
    for (const auto& page : pages)
        text += "<LI><A HREF=\"" + page + "\">" + page + "</A>\r\n";
    return text + "</UL>\r\n</BODY></HTML>\r\n";
}

// A page of the manual with its navigation bar of eight links, as every page of it has.
std::string manualPage(const std::string& head, const std::string& text)
{
    // These eight links sit in the linked pages, not in the index, so they are never requested:
    // the request lines expected below list only the index and its pages.
    std::string nav = "<DIV CLASS=\"nav\">\r\n";
    for (const char* name : {"index", "install", "config", "rewrite", "select", "logs", "faq", "glossary"})
        nav += "<A HREF=\"" + std::string(name) + ".htm\">" + name + "</A> |\r\n";
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML><HEAD>\r\n" + head
        + "<LINK REL=\"stylesheet\" HREF=\"manual.css\">\r\n</HEAD>\r\n<BODY>\r\n" + nav + "</DIV>\r\n" + text
        + "</BODY></HTML>\r\n";
}

std::string titled(const std::string& title)
{
    return "<TITLE>" + title + "</TITLE>\r\n";
}

std::string reply(const std::string& status, const std::string& body, const std::string& type = "text/html")
{
    // The header has no Content-Length, so with sendAndClose the body ends when the connection
    // closes.
    return "HTTP/1.1 " + status + "\r\nServer: loopback\r\nContent-Type: " + type + "\r\n\r\n" + body;
}

TEST(ReplyVerdicts, AFoundPageIsJudgedByItsTitleAndAnErrorStatusByAllItsText)
{
    // 1 MB of title: its first line, cut as every long text is, is the title.
    std::string longTitle;
    // Repeats a five-letter word past 1 MB. The words that would mark a missing page come only at
    // the very end, far beyond the part kept as the title.
    while (longTitle.size() < 1024 * 1024)
        longTitle += "Part ";
    longTitle += "Not Found";
    // The expected title is 31 upper-cased words. Once the trailing space is dropped, that is 31 ×
    // 5 − 1 = 154 characters.
    std::string expectedLongTitle;
    for (int word = 0; word < 31; ++word)
        expectedLongTitle += "PART ";
    expectedLongTitle.pop_back();

    // Prose full of words such as redirection, 301, 302, 403 and not found, on a page whose title
    // is fine. Body text must not turn a found page into a failure.
    const std::string prose = "<H1>Rewriting URLs</H1>\r\n"
                              "<P>URL redirection sends the browser to another address: the server answers with a "
                              "status of 301 or 302 and a Location.</P>\r\n"
                              "<P>The requested URL is matched against each rule in turn; a request for a forbidden "
                              "folder is refused with 403.</P>\r\n";
    const std::vector<std::string> pages{"rewrite.htm", "select.htm",   "soft404.htm", "missing.htm", "private.htm",
                                         "bare.htm",    "untitled.htm", "long.htm",    "gone.htm",    "moved.htm"};
    const std::string index = indexPage(pages);
    // soft404, missing and private answer 200 with titles that name an error. bare has a status
    // line with no reason phrase. untitled has no title and keeps its error words in the body.
    // gone answers 410 with "redirected" in its text, and moved answers 301.
    WebServer web({
        {"/manual/index.htm", lt::sendAndClose(reply("200 OK", index))},
        {"/manual/rewrite.htm", lt::sendAndClose(reply("200 OK", manualPage(titled("Rewriting URLs"), prose)))},
        {"/manual/select.htm",
         lt::sendAndClose(reply("200 OK",
                                manualPage(titled("Selectors"),
                                           "<P>Paths that select elements not found in the document give "
                                           "an empty set; an invalid URL is an error.</P>\r\n")))},
        {"/manual/soft404.htm",
         lt::sendAndClose(reply("200 OK", manualPage(titled("404 Not Found"), "<P>Try the index.</P>\r\n")))},
        {"/manual/missing.htm",
         lt::sendAndClose(reply("200 OK",
                                "<HTML><HEAD><TITLE>File Not Found</TITLE></HEAD><BODY>\r\n"
                                "<P>Sorry.</P></BODY></HTML>\r\n"))},
        {"/manual/private.htm",
         lt::sendAndClose(reply("200 OK", manualPage(titled("403 Access Forbidden"), "<P>Log in first.</P>\r\n")))},
        {"/manual/bare.htm",
         lt::sendAndClose("HTTP/1.1 200\r\nContent-Type: text/html\r\n\r\n"
                          + manualPage(titled("Bare status"), "<P>Not found? See the index.</P>\r\n"))},
        {"/manual/untitled.htm",
         lt::sendAndClose(
             reply("200 OK", manualPage("", "<P>The file was not found? Server error? Read on.</P>\r\n")))},
        {"/manual/long.htm", lt::sendAndClose(reply("200 OK", manualPage(titled(longTitle), "<P>Text.</P>\r\n")))},
        {"/manual/gone.htm",
         lt::sendAndClose(reply("410 Gone", manualPage(titled("Gone"), "<P>This page was redirected.</P>\r\n")))},
        {"/manual/moved.htm",
         lt::sendAndClose(reply("301 Moved Permanently",
                                "<HTML><HEAD><TITLE>Moved</TITLE></HEAD><BODY><P>See <A HREF=\"/new/\">the new "
                                "page</A>.</P></BODY></HTML>\r\n"))},
    });
    WindowRig rig;
    const std::string page = web.location("/manual/index.htm");
    ASSERT_TRUE(fetch(rig, page));
    std::vector<std::string> links;
    for (const auto& name : pages)
        links.push_back(web.location("/manual/" + name));
    EXPECT_EQ(rig.links(), links);

    checkLinks(rig);

    std::vector<std::string> requested{get("/manual/index.htm")};
    for (const auto& name : pages)
        requested.push_back(get("/manual/" + name));
    EXPECT_EQ(requestLines(web), requested);
    // Records follow index order and carry the upper-cased title, or No Title where the page has
    // none.
    const std::string successes = lt::webSuccessRecord(links[0], "REWRITING URLS")
        + lt::webSuccessRecord(links[1], "SELECTORS") + lt::webSuccessRecord(links[5], "BARE STATUS")
        + lt::webSuccessRecord(links[6], "No Title") + lt::webSuccessRecord(links[7], expectedLongTitle);
    const std::string failures = lt::webFailureRecord(links[2], "404 NOT FOUND", kNotFound)
        + lt::webFailureRecord(links[3], "FILE NOT FOUND", kNotFound)
        + lt::webFailureRecord(links[4], "403 ACCESS FORBIDDEN", kForbidden)
        + lt::webFailureRecord(links[8], "GONE", kRedirected) + lt::webFailureRecord(links[9], "MOVED", kMoved);
    // The figures are the index's size, the links, the valid links, the moved links and the
    // images. The one moved link is the 301 reply.
    EXPECT_EQ(joined(rig.state().Page->PageLines),
              lt::resultPageText(page, successes, failures, {index.size(), 10, 5, 1, 0}));
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 5 of 10");
    // No reply lines are left once the run has ended.
    EXPECT_TRUE(rig.state().Reply->ReplyLines.empty());
}

TEST(ReplyVerdicts, APictureAPdfOrATextFileIsNoMovedPage)
{
    // Binary bodies with zero bytes inside. The explicit lengths keep the bytes after the first
    // zero, which a plain literal would drop.
    const std::string gif = std::string("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13) + std::string(40, '\0') + ";";
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(200 * 1024, '\x7f');
    const std::string pdf = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
    // Plain text full of words such as not found, moved and location, to show that a text file is
    // not read as a moved page.
    const std::string notes = "Release notes\r\n\r\nFixed: the page was not found when moved.\r\nNew location of the "
                              "logs.\r\n";
    const std::string body = "<HTML><HEAD><TITLE>Downloads</TITLE></HEAD>\r\n<BODY>\r\n"
                             "<IMG SRC=\"logo.gif\" ALT=\"logo\">\r\n"
                             "<IMG SRC=\"shot.png\" ALT=\"screen\">\r\n"
                             "<A HREF=\"guide.pdf\">the guide</A>\r\n"
                             "<A HREF=\"notes.txt\">release notes</A>\r\n"
                             "<A HREF=\"plain\">a reply without a type</A>\r\n"
                             "<A HREF=\"short\">a short page without a type</A>\r\n"
                             "<A HREF=\"zero\">a page after a zero byte</A>\r\n"
                             "<A HREF=\"broken.gif\">a missing picture</A>\r\n"
                             "</BODY></HTML>\r\n";
    // plain has no Content-Type, and short has neither a type nor a Server line. zero puts one
    // zero byte before a page titled 404. broken.gif is a picture body sent with a 404 status.
    WebServer web({
        {"/d/index.htm", lt::sendAndClose(reply("200 OK", body))},
        {"/d/logo.gif", lt::sendAndClose(reply("200 OK", gif, "image/gif"))},
        {"/d/shot.png", lt::sendAndClose(reply("200 OK", png, "IMAGE/PNG"))},
        {"/d/guide.pdf", lt::sendAndClose(reply("200 OK", pdf, "application/pdf"))},
        {"/d/notes.txt", lt::sendAndClose(reply("200 OK", notes, "text/plain; charset=utf-8"))},
        {"/d/plain", lt::sendAndClose("HTTP/1.1 200 OK\r\nServer: loopback\r\n\r\n" + notes)},
        {"/d/short", lt::sendAndClose("HTTP/1.1 200 OK\r\n\r\n<P>We have moved.</P>\r\nSee the new site.\r\n")},
        {"/d/zero",
         lt::sendAndClose("HTTP/1.1 200\r\nContent-Type: text/html; charset=iso-8859-1\r\n\r\n" + std::string(1, '\0')
                          + "<HTML><HEAD><TITLE>404 Not Found</TITLE></HEAD><BODY>\r\n<P>Gone.</P>\r\n</BODY></HTML>")},
        {"/d/broken.gif", lt::sendAndClose(reply("404 Not Found", gif, "image/gif"))},
    });
    WindowRig rig;
    const std::string page = web.location("/d/index.htm");
    ASSERT_TRUE(fetch(rig, page));
    std::vector<std::string> links;
    for (const char* name : {"logo.gif", "shot.png", "guide.pdf", "notes.txt", "plain", "short", "zero", "broken.gif"})
        links.push_back(web.location("/d/") + name);
    EXPECT_EQ(rig.links(), links);

    checkLinks(rig);

    // A name without an extension is asked for as a folder first, then as written.
    EXPECT_EQ(
        requestLines(web),
        (std::vector<std::string>{get("/d/index.htm"), get("/d/logo.gif"), get("/d/shot.png"), get("/d/guide.pdf"),
                                  get("/d/notes.txt"), get("/d/plain/"), get("/d/plain"), get("/d/short/"),
                                  get("/d/short"), get("/d/zero/"), get("/d/zero"), get("/d/broken.gif")}));
    // The first five links succeed with No Title: both pictures, the PDF, the typed notes and the
    // untyped notes.
    const std::string successes = lt::webSuccessRecord(links[0], "No Title")
        + lt::webSuccessRecord(links[1], "No Title") + lt::webSuccessRecord(links[2], "No Title")
        + lt::webSuccessRecord(links[3], "No Title") + lt::webSuccessRecord(links[4], "No Title");
    // The short untyped page is judged moved, the page after the zero byte by its 404 title, and
    // the missing picture by its status.
    const std::string failures = lt::webFailureRecord(links[5], "No Title", kMoved)
        + lt::webFailureRecord(links[6], "404 NOT FOUND", kNotFound)
        + lt::webFailureRecord(links[7], "No Title", kNotFound);
    // 8 links, 5 valid, 1 moved, and the 2 IMG tags counted as images.
    EXPECT_EQ(joined(rig.state().Page->PageLines),
              lt::resultPageText(page, successes, failures, {body.size(), 8, 5, 1, 2}));
}

// A long page of the manual: `links` links, 100 KB of prose, and `late` in a paragraph of its own
// near the end.
std::string longPage(int links, const std::string& late)
{
    // Link paragraphs come first, then one paragraph repeated until the text passes 90 KB, then
    // `late`, then 40 more paragraphs. So `late` lies past the first 90 KB with more text after
    // it.
    std::string text = "<H1>Configuration directives</H1>\r\n";
    for (int link = 0; link < links; ++link)
        text += "<P><A HREF=\"d" + std::to_string(link) + ".htm\">directive " + std::to_string(link) + "</A></P>\r\n";
    const std::string paragraph =
        "<P>Each directive is read when the server starts; a directive given in a section "
        "applies to the requests that the section selects, and the last one read wins.</P>\r\n";
    while (text.size() < 90 * 1024)
        text += paragraph;
    text += "<P>" + late + "</P>\r\n";
    for (int more = 0; more < 40; ++more)
        text += paragraph;
    return "<HTML><HEAD><TITLE>Directives</TITLE></HEAD>\r\n<BODY>\r\n" + text + "</BODY></HTML>\r\n";
}

// `text` cut at each of `cuts` (offsets into it), and at every 7 KB besides.
std::vector<std::string> piecesOf(const std::string& text, std::vector<std::size_t> cuts)
{
    // Adds a cut every 7 KB. A 20 KB text, for example, gains cuts at 7168 and 14336.
    for (std::size_t at = 7 * 1024; at < text.size(); at += 7 * 1024)
        cuts.push_back(at);
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t cut : cuts) {
        // Skips a cut at 0, at or past the end, or not beyond the previous cut, since start only
        // moves forward. So duplicate cuts such as {3, 3} give no empty piece.
        if (cut > start && cut < text.size()) {
            pieces.push_back(text.substr(start, cut - start));
            start = cut;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The pieces with a pause between each two, then the connection is left open: the end of the
// page, not the close, ends the reply.
lt::Script piecesThenStayOpen(const std::vector<std::string>& pieces, int pauseMs)
{
    // Copies the pieces into the script, so it outlives the caller's vector. When a pause returns
    // false, the rest is not sent and the script returns.
    return [pieces, pauseMs](lt::Peer& peer) {
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            if (index > 0 && !peer.pause(pauseMs))
                return;
            peer.send(pieces[index]);
        }
        peer.waitForClientClose();
    };
}

TEST(ReplyVerdicts, TheSameLongPageGivesTheSameVerdictInPiecesWithPausesAndAllAtOnce)
{
    struct LongCase {
        const char* path;
        std::string reply;
        std::string late; // cut in two, as the end marker is
    };
    // Each case's reply is built below from its own late text. The expected verdicts are moved,
    // forbidden, found and server error, in that order.
    const LongCase cases[] = {
        {"/manual/moved.htm", "", "This page has moved to the new manual."},
        {"/manual/gone.htm", "", "Access to the old archive is forbidden."},
        {"/manual/found.htm", "", "A request whose requested URL is not found is logged."},
        {"/manual/old.htm", "", "On a server error the child process is restarted."},
    };
    std::vector<LongCase> replies(std::begin(cases), std::end(cases));
    replies[0].reply = reply("200 OK", longPage(3, replies[0].late));
    replies[1].reply = reply("410 Gone", longPage(3, replies[1].late));
    replies[2].reply = reply("200 OK", longPage(12, replies[2].late));
    // With no status line and no header, the whole reply is the page.
    replies[3].reply = longPage(3, replies[3].late); // a server of old: no status line, no header

    std::vector<std::string> pages;
    for (const auto& c : replies)
        pages.push_back(std::string(c.path).substr(8));
    const std::string index = indexPage(pages);
    for (bool inPieces : {false, true}) {
        SCOPED_TRACE(inPieces ? "in pieces with pauses" : "all at once");
        std::map<std::string, lt::Script> scripts{{"/manual/index.htm", lt::sendAndClose(reply("200 OK", index))}};
        for (const auto& c : replies) {
            if (!inPieces) {
                scripts[c.path] = lt::sendAndClose(c.reply);
                continue;
            }
            // The cuts at 3 and 11 split the status line, giving "HTT" and "P/1.1 20" for a 200
            // reply. late + 9 splits the late sentence, and end + 4 gives "</BO" and "DY>".
            const std::size_t late = c.reply.find(c.late);
            const std::size_t end = c.reply.find("</BODY>");
            // 15 ms pass between pieces and the connection stays open, so the check must see the
            // end of the page to finish.
            scripts[c.path] = piecesThenStayOpen(piecesOf(c.reply, {3, 11, 30, late + 9, end + 4}), 15);
        }
        WebServer web(std::move(scripts));
        WindowRig rig;
        const std::string page = web.location("/manual/index.htm");
        ASSERT_TRUE(fetch(rig, page));
        std::vector<std::string> links;
        for (const auto& c : replies)
            links.push_back(web.location(c.path));
        EXPECT_EQ(rig.links(), links);

        checkLinks(rig);

        std::vector<std::string> requested{get("/manual/index.htm")};
        for (const auto& c : replies)
            requested.push_back(get(c.path));
        // In both runs each page is asked for once, in index order.
        EXPECT_EQ(requestLines(web), requested);
        // The same three failures and the one success are expected whether the reply came in
        // pieces or all at once.
        const std::string failures = lt::webFailureRecord(links[0], "DIRECTIVES", kMoved)
            + lt::webFailureRecord(links[1], "DIRECTIVES", kForbidden)
            + lt::webFailureRecord(links[3], "DIRECTIVES", kServerError);
        EXPECT_EQ(joined(rig.state().Page->PageLines),
                  lt::resultPageText(page, lt::webSuccessRecord(links[2], "DIRECTIVES"), failures,
                                     {index.size(), 4, 1, 1, 0}));
    }
}

TEST(ReplyVerdicts, APageStillComingWhenTheCheckEndsHasTimedOut)
{
    // The reply stops in the middle of a paragraph, with no end of body, and the connection stays
    // open. Only the timeout can end the check.
    const std::string text = reply("200 OK", "<HTML><HEAD><TITLE>Slow</TITLE></HEAD><BODY>\r\n<P>The first half");
    WebServer web({{"/s/index.htm", lt::sendAndClose(reply("200 OK", indexPage({"slow.htm"})))},
                   {"/s/slow.htm", lt::sendAndKeepOpen(text)}});
    WindowRig rig;
    const std::string page = web.location("/s/index.htm");
    ASSERT_TRUE(fetch(rig, page));
    rig.stepClockWhenIdle = true;

    checkLinks(rig);

    const std::string link = web.location("/s/slow.htm");
    EXPECT_EQ(requestLines(web), (std::vector<std::string>{get("/s/index.htm"), get("/s/slow.htm")}));
    // The failed record names the link in the timeout text, and the last figure gives the finish
    // time the page must show.
    EXPECT_EQ(joined(rig.state().Page->PageLines),
              lt::resultPageText(
                  page, "",
                  lt::webFailureRecord(link, "No Title",
                                       "Timed Out Verifying-Connecting To " + link + ".\r\nServer May Be Down."),
                  {indexPage({"slow.htm"}).size(), 1, 0, 0, 0, "12:00:12"}));
}

// A picture as a server of today sends it: `size` bytes of a PNG, zero bytes, "<" and letters
// among them as in any compressed data, and "</BODY>" once.
std::string pictureBytes(std::size_t size)
{
    // A fixed 29-byte start, then bytes from a linear congruential step, each the top byte of the
    // new seed. The fixed seed makes every run give the same picture.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\0\0\0\x01\x80\x08\x06\0\0\0", 29);
    std::uint32_t seed = 20240607;
    while (bytes.size() < size) {
        seed = seed * 1664525u + 1013904223u;
        bytes += static_cast<char>(seed >> 24);
        // Checked after each byte, so the marker goes in once, at size / 3 bytes. For 33 KB that
        // is 33792 / 3 = 11264.
        if (bytes.size() == size / 3)
            bytes += "</BODY>";
    }
    return bytes;
}

// The header and the first bytes of the picture in one write, the rest after it in pieces of
// 4 KB; then the server closes, or keeps the connection open, as a keep-alive server does, until
// the client goes.
lt::Script pictureInPieces(const std::string& picture, bool keepOpen)
{
    // The Content-Length equals the picture's size, so the reply's end can be told without a
    // close. The Connection header follows keepOpen.
    const std::string header = "HTTP/1.1 200 OK\r\nServer: loopback\r\nDate: Fri, 07 Jun 2024 10:00:00 GMT\r\n"
                               "Content-Type: image/png\r\nContent-Length: "
        + std::to_string(picture.size()) + "\r\nLast-Modified: Mon, 03 Jun 2024 08:00:00 GMT\r\nConnection: "
        + (keepOpen ? "keep-alive" : "close") + "\r\nETag: \"665d7880-8408\"\r\nAccept-Ranges: bytes\r\n\r\n";
    // The first write carries the header and 300 picture bytes. 33792 bytes then give 8 full
    // pieces of 4096 and a last piece of 724.
    std::vector<std::string> pieces{header + picture.substr(0, 300)};
    for (std::size_t at = 300; at < picture.size(); at += 4096)
        pieces.push_back(picture.substr(at, 4096));
    return keepOpen ? piecesThenStayOpen(pieces, 0) : lt::sendPieces(pieces, 0);
}

TEST(ReplyVerdicts, AFoundPictureWorksOnEveryPressHoweverTheRestOfItComes)
{
    const std::string picture = pictureBytes(33 * 1024);
    // One picture under twelve names. (An image's value ends one character after an "=", so
    // "big.png?n=10" would be read as "big.png?n=1".)
    std::vector<std::string> names;
    for (int n = 1; n <= 12; ++n)
        names.push_back("big.png?" + std::to_string(n));
    std::map<std::string, lt::Script> scripts;
    // Odd indexes keep the connection open and even ones close it, so the two ways alternate
    // through the list.
    for (std::size_t index = 0; index < names.size(); ++index)
        scripts["/p/" + names[index]] = pictureInPieces(picture, index % 2 == 1);
    std::string body = "<HTML><HEAD><TITLE>Screenshots</TITLE></HEAD>\r\n<BODY>\r\n";
    for (const auto& name : names)
        body += "<IMG SRC=\"" + name + "\">\r\n";
    body += "</BODY></HTML>\r\n";
    scripts["/p/index.htm"] = lt::sendAndClose(reply("200 OK", body));
    WebServer web(std::move(scripts));
    WindowRig rig;
    const std::string page = web.location("/p/index.htm");
    ASSERT_TRUE(fetch(rig, page));
    std::vector<std::string> links;
    for (const auto& name : names)
        links.push_back(web.location("/p/" + name));
    EXPECT_EQ(rig.links(), links);

    std::string successes;
    for (const auto& link : links)
        successes += lt::webSuccessRecord(link, "No Title");
    std::vector<std::string> requested{get("/p/index.htm")};
    // Three presses on the same fetched page. Each press must request every picture again and give
    // the same page, with all 12 valid and counted as images.
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        checkLinks(rig);
        for (const auto& name : names)
            requested.push_back(get("/p/" + name));
        EXPECT_EQ(joined(rig.state().Page->PageLines),
                  lt::resultPageText(page, successes, "", {body.size(), 12, 12, 0, 12}));
        EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 12 of 12");
    }
    // All requests across the three presses, in order: the index once, then each picture once per
    // press.
    EXPECT_EQ(requestLines(web), requested);
}

} // namespace
