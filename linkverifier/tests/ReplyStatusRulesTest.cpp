/*
 * Tests how a link's reply is judged: EvaluateReply for phrase, status, moved and protocol-code
 * rules, linkOutcomeStep for the step chosen after a connection ends, and IsMailReplyOK for each
 * mail dialogue step. The evaluate helper builds a fresh state for each call, sets the link's
 * protocol, the reply lines, content type and byte count, runs EvaluateReply with a recording
 * progress, and returns what it saw in a Verdict. Most tests are tables of cases run in a loop,
 * with SCOPED_TRACE naming the row that fails.
 */
#include "linkverifier/logic/runs/ReplyStatusRules.h"

#include "linkverifier/tests/support/PartSetUp.h"
#include "support/RecordingPass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace linkverifier {
namespace {

// Collects what one EvaluateReply call left behind: its failure, the progress reports and three
// fields of the state.
struct Verdict {
    std::optional<std::string> failure; // the failure's message; nothing when the link works
    // The last word the progress was given; empty when no rule named one.
    std::string resultWord;
    // The last status the progress reported, or empty if it reported none.
    std::string lastStatus;
    std::string replyDetail;
    std::string replyTitle;
    // Read from the run's counter, which starts at zero in a fresh state, so 1 means this reply
    // alone was counted as moved.
    std::int32_t movedLinks = 0;
};

// By default it checks for moved pages, reports zero bytes read (below the 2000 and 3000 byte
// limits tested below) and gives no content type.
Verdict evaluate(Protocol linkProtocol, const StringList& reply, bool checkMoved = true, std::int64_t bytesRead = 0,
                 const std::string& contentType = "")
{
    // A new state for every call, so no counter or reply from an earlier case carries over.
    SitepatrolState state;
    state.linkClassified(linkProtocol);
    writable(state.Reply).ReplyLines = reply;
    writable(state.Reply).ReplyContentType = contentType;
    writable(state.Reply).BytesRead = bytesRead;
    RecordingPass progress;
    Verdict verdict;
    if (const std::optional<StatusFailure> failure = EvaluateReply(state, checkMoved, progress))
        verdict.failure = failure->message();
    verdict.resultWord = progress.resultWord;
    // Only the final status is kept; the tables expect "File Verified." there even when the reply
    // fails.
    verdict.lastStatus = progress.statuses.empty() ? "" : progress.statuses.back();
    verdict.replyDetail = state.Reply->ReplyDetail;
    verdict.replyTitle = state.Reply->ReplyTitle;
    verdict.movedLinks = state.Run->MovedLinksCount;
    return verdict;
}

// One phrase rule: the text line that should trigger it, the result word and the failure message
// it should give.
struct RuleCase {
    const char* name;
    std::string line;
    const char* resultWord;
    const char* failure;
};

// One row per phrase rule, in table order, each written as a page would write it.
const RuleCase kWebPhraseCases[] = {
    {"1 file not found", "The file not found on this server", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"2 document missing", "Document missing", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"3 missing document", "a missing document", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"4 a 404 title", "<title>404 Not Found</title>", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"4 the other spelling", "Error-(404)", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"5 not found inside a longer text", "Page not foundational", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"6 cannot be found", "It cannot be found", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"7 requested url", "The requested URL /x was", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"8 invalid url", "Invalid URL", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"9 bad url", "Bad URL given", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"10 redirection", "Redirection in progress", "Redirected", "ERROR 30011 Page Redirected."},
    {"11 redirected", "You are being redirected", "Redirected", "ERROR 30011 Page Redirected."},
    {"12 doesn't exists anymore", "It doesn't exists anymore", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"13 403 access forbidden", "403 Access Forbidden", "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"14 access forbidden", "Access forbidden!", "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"15 forbidden anywhere in the text", "Fruit was forbidden here", "Access Forbidden",
     "ERROR 30003 Access Forbidden."},
    {"16 permission denied", "Permission denied", "Permission Denied", "ERROR 30003 Access Forbidden."},
    {"17 authorization required", "Authorization Required", "Need Authorization", "ERROR 30022 Need Authorization."},
    {"18 to busy as written", "The server is to busy", "Server Busy", "ERROR 30023 Server Busy."},
    {"19 pairs 30025 with the missing-file text", "Fatal error", "No File Exists", "ERROR 30025 Could Not Find File."},
    {"20 server error", "Internal Server Error", "Server Busy", "ERROR 30025 Server Error."},
    {"21 bad file request", "Bad file request", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"22 invalid http request", "Invalid HTTP request", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"rule 5 comes before rule 11", "Redirected: not found", "No File Exists", "ERROR 30002 Could Not Find File."},
};

// Enough tags and links that neither moved test can take the reply.
StringList ordinaryPage(const std::string& line)
{
    // The title "A page" is the one the pass test expects to find upper-cased as "A PAGE".
    StringList reply = {"<HTML><HEAD><TITLE>A page</TITLE></HEAD><BODY>"};
    // Eight anchor lines, each with a bold tag, give the page the tags and links the existing
    // comment asks for.
    for (int index = 0; index < 8; ++index)
        reply.push_back("<A HREF=\"p" + std::to_string(index) + ".htm\"><B>x</B></A>");
    // The phrase comes last, inside a paragraph, so any rule must find it in the body rather than
    // the title.
    reply.push_back("<P>" + line + "</P></BODY></HTML>");
    return reply;
}

// Every row is an HTTP link with zero bytes read, so only the phrase decides; the row order
// follows the rule order, and the last row shows an earlier rule beating a later one on the same
// line.
TEST(WebRules, TestThePhrasesInTableOrderOnUpperCaseText)
{
    for (const auto& c : kWebPhraseCases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = evaluate(Protocol::Http, ordinaryPage(c.line));
        EXPECT_EQ(verdict.failure, c.failure);
        EXPECT_EQ(verdict.resultWord, c.resultWord);
        EXPECT_EQ(verdict.lastStatus, "File Verified.");
    }
}

TEST(WebRules, PassAnOrdinaryPageAndKeepItsTitle)
{
    // "too busy" does not contain rule 18's "to busy", and "server" alone matches no rule, so the
    // page passes and no result word is set.
    const Verdict verdict = evaluate(Protocol::Https, ordinaryPage("Welcome to the server, which is too busy"));
    EXPECT_EQ(verdict.failure, std::nullopt);
    EXPECT_EQ(verdict.replyTitle, "A PAGE");
    EXPECT_EQ(verdict.resultWord, "");
}

TEST(WebRules, SkipThePhrasesForLargePages)
{
    // 2999 bytes is still under the limit, so the phrase rule fails the page; at 3000 the phrases
    // are no longer tried and the same page passes.
    EXPECT_EQ(evaluate(Protocol::Http, ordinaryPage("Not Found"), true, 2999).failure,
              "ERROR 30002 Could Not Find File.");
    EXPECT_EQ(evaluate(Protocol::Http, ordinaryPage("Not Found"), true, 3000).failure, std::nullopt);
}

// A short page with a moved heading and a single link, the shape the moved test looks for.
StringList movedNotice()
{
    return {"<HTML><BODY>", "<H1>This document has moved</H1>", "<A HREF=\"http://new.example/\">here</A>",
            "</BODY></HTML>"};
}

// The moved check fails the page and counts one moved link only when checkMoved is true and fewer
// than 2000 bytes were read: 1999 fails, 2000 passes.
TEST(WebRules, FailAMovedPageOnlyWithTheOptionAndBelow2000Bytes)
{
    const Verdict moved = evaluate(Protocol::Http, movedNotice());
    EXPECT_EQ(moved.failure, "ERROR 30018 File Moved.");
    EXPECT_EQ(moved.resultWord, "File Moved");
    EXPECT_EQ(moved.movedLinks, 1);
    EXPECT_EQ(evaluate(Protocol::Http, movedNotice(), false).failure, std::nullopt);
    EXPECT_EQ(evaluate(Protocol::Http, movedNotice(), true, 1999).failure, "ERROR 30018 File Moved.");
    EXPECT_EQ(evaluate(Protocol::Http, movedNotice(), true, 2000).failure, std::nullopt);
}

const std::string kShortBody = "<HTML><HEAD><TITLE>Answer</TITLE></HEAD><BODY><P>Answer</P></BODY></HTML>";

// A server's stock 404 page, with CRLF line ends and both a title and a heading that name the
// error.
const std::string kNginx404Body = "<html>\r\n"
                                  "<head><title>404 Not Found</title></head>\r\n"
                                  "<body>\r\n"
                                  "<center><h1>404 Not Found</h1></center>\r\n"
                                  "<hr><center>nginx/1.22.1</center>\r\n"
                                  "</body>\r\n"
                                  "</html>\r\n";

// The same layout for a 503, whose reason text matches no phrase rule, so only its status code can
// fail it.
const std::string kNginx503Body = "<html>\r\n"
                                  "<head><title>503 Service Temporarily Unavailable</title></head>\r\n"
                                  "<body>\r\n"
                                  "<center><h1>503 Service Temporarily Unavailable</h1></center>\r\n"
                                  "<hr><center>nginx/1.22.1</center>\r\n"
                                  "</body>\r\n"
                                  "</html>\r\n";

// A status line, which may be empty, a body, and the result word and failure it should give; a
// null failure means the link works.
struct StatusCase {
    const char* name;
    std::string statusLine;
    std::string body;
    const char* resultWord;
    const char* failure;
};

// 301 goes to the moved rules; 400, 401, 410, 502, 503 and 504 fail by their code alone, since
// neither the short body nor their reason text matches a phrase; 403, 404 and 500 match a phrase
// in the status line.
const StatusCase kStatusCases[] = {
    {"200 works", "HTTP/1.1 200 OK", kShortBody, "", nullptr},
    {"301 is judged by the moved rules", "HTTP/1.1 301 Moved Permanently", kShortBody, "File Moved",
     "ERROR 30018 File Moved."},
    {"400 by its code", "HTTP/1.1 400 Bad Request", kShortBody, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"401 by its code", "HTTP/1.1 401 Unauthorized", kShortBody, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"403 by its phrase", "HTTP/1.1 403 Forbidden", kShortBody, "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"404 by its phrase", "HTTP/1.1 404 Not Found", kShortBody, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"nginx's 404 page", "HTTP/1.1 404 Not Found", kNginx404Body, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"410 by its code", "HTTP/1.1 410 Gone", kShortBody, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"500 by its phrase", "HTTP/1.1 500 Internal Server Error", kShortBody, "Server Busy", "ERROR 30025 Server Error."},
    {"502 by its code", "HTTP/1.1 502 Bad Gateway", kShortBody, "Server Busy", "ERROR 30025 Server Error."},
    {"503 by its code", "HTTP/1.0 503 Service Unavailable", kShortBody, "Server Busy", "ERROR 30025 Server Error."},
    {"nginx's 503 page", "HTTP/1.1 503 Service Temporarily Unavailable", kNginx503Body, "Server Busy",
     "ERROR 30025 Server Error."},
    {"504 by its code", "HTTP/1.1 504 Gateway Time-out", kShortBody, "Server Busy", "ERROR 30025 Server Error."},
    {"a reply without a status line is judged by the phrases alone", "", kShortBody, "", nullptr},
    {"a code in the text is no status line", "", "<P>Error 410 here</P><P>x</P><P>y</P>", "", nullptr},
};

// Each reply is the status line, if any, followed by the whole body as a second line.
TEST(WebRules, FailErrorStatusesThatNoPhraseNames)
{
    for (const auto& c : kStatusCases) {
        SCOPED_TRACE(c.name);
        StringList reply;
        if (!c.statusLine.empty())
            reply.push_back(c.statusLine);
        reply.push_back(c.body);
        const Verdict verdict = evaluate(Protocol::Http, reply);
        // A null failure in the row is turned into an empty optional so both kinds can be
        // compared.
        EXPECT_EQ(verdict.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
        EXPECT_EQ(verdict.resultWord, c.resultWord);
    }
}

// Text runs are cut into lines of about 150 characters; tags stand on lines of their own.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int time = 0; time < times; ++time)
        all += text;
    return all;
}

// A page of one tag and three lines of text: the short-reply test takes it for a notice.
const std::string kShortNotice = "<P>"
    + repeated("Our club pages are kept on the server of the town library now, "
               "where the members keep them up to date. ",
               4);
// A text file of three lines that speaks of errors, without a tag.
const std::string kTextFile =
    "Changes in 1.2: a file not found during the scan, a redirection loop, a forbidden folder "
    "and a server error no longer stop it. "
    + repeated("The scan goes on with the next folder and lists what it skipped at the end of its log. ", 3);
// Six copies of a 65-character sentence, 390 characters with no tag; with no status line the last
// found case expects it to be taken as a moved notice.
const std::string kPlainText = repeated("The scan goes on with the next folder and lists what it skipped. ", 6);

// A found reply: its status line, content type and body, with the word and failure expected.
struct FoundCase {
    const char* name;
    std::string statusLine;
    std::string contentType;
    std::string body;
    const char* resultWord;
    const char* failure;
};

// Rows with a 2xx status and an HTML type are judged by the title's phrases only, so the first row
// passes on its body's words; "Redirected: file not found" fails as missing because rule 1 comes
// before the redirect rules. A 1 MB title is still searched to its end, an image type is not
// judged, a leading zero byte does not hide the tag, and a 4xx status or a missing status line
// brings back the phrases of the whole text.
const FoundCase kFoundCases[] = {
    {"prose that speaks of errors", "HTTP/1.1 200 OK", "text/html",
     "<HTML><HEAD><TITLE>Rewriting</TITLE></HEAD><BODY><P>URL redirection: the requested URL is not found, or "
     "forbidden, or a server error.</P></BODY></HTML>",
     "", nullptr},
    {"a title that names the error", "HTTP/1.1 200 OK", "text/html",
     "<HTML><HEAD><TITLE>404 Not Found</TITLE></HEAD><BODY><P>x</P></BODY></HTML>", "No File Exists",
     "ERROR 30002 Could Not Find File."},
    {"the first rule of the title wins", "HTTP/1.0 200 OK", "Text/HTML; charset=utf-8",
     "<TITLE>Redirected: file not found</TITLE>", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"a status line without a reason", "HTTP/1.1 200", "text/html", "<TITLE>Server Error</TITLE><P>x</P>",
     "Server Busy", "ERROR 30025 Server Error."},
    {"any 2xx status", "HTTP/1.1 203 Non-Authoritative Information", "text/html", "<TITLE>Forbidden</TITLE>",
     "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"no title", "HTTP/1.1 200 OK", "text/html", "<HTML><BODY><P>Not found</P><P>x</P><P>y</P></BODY></HTML>", "",
     nullptr},
    {"a title of 1 MB", "HTTP/1.1 200 OK", "text/html", "<TITLE>" + std::string(1024 * 1024, 'x') + "</TITLE><P>x</P>",
     "", nullptr},
    {"a title of 1 MB that ends in a phrase", "HTTP/1.1 200 OK", "text/html",
     "<TITLE>" + std::string(1024 * 1024, 'x') + "Forbidden</TITLE><P>x</P>", "Access Forbidden",
     "ERROR 30003 Access Forbidden."},
    {"a short HTML page is still tested for a move", "HTTP/1.1 200 OK", "text/html", kShortNotice, "File Moved",
     "ERROR 30018 File Moved."},
    {"without a type a page with a tag too", "HTTP/1.1 200 OK", "", kShortNotice, "File Moved",
     "ERROR 30018 File Moved."},
    {"without a type and without a tag it is a file", "HTTP/1.1 200 OK", "", kTextFile, "", nullptr},
    {"a text file", "HTTP/1.1 200 OK", "text/plain", kTextFile + kShortNotice, "", nullptr},
    {"a picture", "HTTP/1.1 200 OK", "image/gif", std::string("GIF89a\0\0", 8) + "<TITLE>Not Found</TITLE>", "",
     nullptr},
    {"a body that starts with a zero byte", "HTTP/1.1 200", "",
     std::string(1, '\0') + "<HTML><HEAD><TITLE>File Not Found</TITLE></HEAD></HTML>", "No File Exists",
     "ERROR 30002 Could Not Find File."},
    {"no body", "HTTP/1.1 204 No Content", "", "", "", nullptr},
    {"a 4xx status keeps the phrases of the whole text", "HTTP/1.1 404 Nope", "text/plain", "a\r\nb\r\nredirected",
     "Redirected", "ERROR 30011 Page Redirected."},
    {"so does a reply without a status line", "", "", kTextFile, "No File Exists", "ERROR 30002 Could Not Find File."},
    {"and the short-reply test", "", "", kPlainText, "File Moved", "ERROR 30018 File Moved."},
};

// Bytes read stay at zero in every row, so size limits play no part here.
TEST(WebRules, AFoundReplyIsAnHtmlPageJudgedByItsTitleOrAFileThatWorks)
{
    for (const auto& c : kFoundCases) {
        SCOPED_TRACE(c.name);
        StringList reply;
        if (!c.statusLine.empty())
            reply.push_back(c.statusLine);
        // An empty body is left out, so the 204 row's reply is its status line alone.
        if (!c.body.empty())
            reply.push_back(c.body);
        const Verdict verdict = evaluate(Protocol::Http, reply, true, 0, c.contentType);
        EXPECT_EQ(verdict.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
        EXPECT_EQ(verdict.resultWord, c.resultWord);
        EXPECT_EQ(verdict.lastStatus, "File Verified.");
    }
}

// 5000 bytes is beyond the limit for phrases, yet the 410 code still fails the link.
TEST(WebRules, AStatusCodeFailsAlsoOnALargePage)
{
    EXPECT_EQ(evaluate(Protocol::Http, {"HTTP/1.1 410 Gone", kShortBody}, true, 5000).failure,
              "ERROR 30002 Could Not Find File.");
}

// The link's protocol, the first reply line, and the expected result, failure and reply detail;
// the detail defaults to empty.
struct CodeCase {
    const char* name;
    Protocol linkProtocol;
    std::string firstLine;
    const char* resultWord;
    const char* failure;
    std::string replyDetail = "";
};

// News links fail on 400, 411 and 430 and work on any other number; FTP fails on 332 and 421;
// gopher is judged by its first character, with 3 failing and a letter unknown. For mail the
// detail is the text after the three-digit code, blank included, taken from the trimmed line and
// ending at the first line break; it is cut to 255 characters (a blank and 254 letters), and codes
// outside the known ones, or no number at all, leave it as "X".
const CodeCase kCodeCases[] = {
    {"news 211: the group exists", Protocol::News, "211 12 1 12 comp.lang", "", nullptr},
    {"news 400", Protocol::News, "400 service discontinued", "Discontinued", "ERROR 30005 Service Discontinued."},
    {"news 411", Protocol::News, "411 no such group", "No Group Found", "ERROR 30004 No Such Newsgroup Found."},
    {"news 430", Protocol::News, "430 no such article", "No Article", "ERROR 30006 No Such Article Found."},
    {"news 480: any other code works", Protocol::News, "480 authentication required", "", nullptr},
    {"news: a code of two characters is a number too", Protocol::News, "21", "", nullptr},
    {"news: not a number", Protocol::News, "OK, here", "", "ERROR 30021 Unknown Error."},
    {"news: an empty first line", Protocol::News, "", "", "ERROR 30021 Unknown Error."},
    {"ftp 220", Protocol::Ftp, "220 ready", "", nullptr},
    {"ftp 200, the fixed reply", Protocol::Ftp, "200", "", nullptr},
    {"ftp 230", Protocol::Ftp, "230 logged in", "", nullptr},
    {"ftp 331", Protocol::Ftp, "331 password", "", nullptr},
    {"ftp 332", Protocol::Ftp, "332 account", "Need Account", "ERROR 30008 Need Account to login."},
    {"ftp 421", Protocol::Ftp, "421 too many users", "Not Available", "ERROR 30007 Ftp Server not available."},
    {"ftp: not a number", Protocol::Ftp, "SSH-2.0-OpenSSH", "", "ERROR 30021 Unknown Error."},
    {"gopher 0, the fixed reply", Protocol::Gopher, "0", "", nullptr},
    {"gopher 3", Protocol::Gopher, "3 error", "Gopher Error", "ERROR 30009 Gopher returned an error."},
    {"gopher 7", Protocol::Gopher, "7search", "", nullptr},
    {"gopher: a letter", Protocol::Gopher, "iInfo line", "", "ERROR 30021 Unknown Error."},
    {"mail 250 keeps the detail from the blank after the code", Protocol::MailTo,
     "250 John Smith <john@example.com>\r\n", "", nullptr, " John Smith <john@example.com>"},
    {"mail: the line is trimmed first", Protocol::MailTo, "  550 no such user  ", "Not Found",
     "ERROR 30019 No User Found.", " no such user"},
    {"mail 251", Protocol::MailTo, "251 forward to <x@y>", "User Not Local",
     "ERROR 30012 Not Local.  Has Forward Address.", " forward to <x@y>"},
    {"mail 551", Protocol::MailTo, "551 try <x@y>", "User Not Local", "ERROR 30012 Not Local.  Has Forward Address.",
     " try <x@y>"},
    {"mail 252", Protocol::MailTo, "252 cannot verify", "Not Available", "ERROR 30015 Verification Unavailable.",
     " cannot verify"},
    {"mail 451", Protocol::MailTo, "451 later", "Not Available", "ERROR 30015 Verification Unavailable.", " later"},
    {"mail 502", Protocol::MailTo, "502 not implemented", "Not Available", "ERROR 30015 Verification Unavailable.",
     " not implemented"},
    {"mail 554", Protocol::MailTo, "554 refused", "Not Available", "ERROR 30015 Verification Unavailable.", " refused"},
    {"mail 421", Protocol::MailTo, "421 closing", "Unavailable", "ERROR 30013 Mail System UnAvailable.", " closing"},
    {"mail 450", Protocol::MailTo, "450 busy", "Mail busy", "ERROR 30014 Mail System Busy.", " busy"},
    {"mail 505 is not in 500 to 504", Protocol::MailTo, "505 odd", "Mail Error", "ERROR 30016 Unknown Mail Error.",
     "X"},
    {"mail 599 leaves the detail X", Protocol::MailTo, "599 odd", "Mail Error", "ERROR 30016 Unknown Mail Error.", "X"},
    {"mail: not a number leaves X", Protocol::MailTo, "hello", "", "ERROR 30021 Unknown Error.", "X"},
    {"mail: a reply of several lines keeps one line of detail", Protocol::MailTo,
     "250-mail.example.com\r\n250 <john@example.com>\r\n", "", nullptr, "-mail.example.com"},
    {"mail: the detail is cut at 255 characters", Protocol::MailTo, "250 " + std::string(300, 'n'), "", nullptr,
     " " + std::string(254, 'n')},
};

// Each reply has a second line that the code rules are expected to ignore.
TEST(CodeRules, JudgeTheFirstReplyLineByItsCode)
{
    for (const auto& c : kCodeCases) {
        SCOPED_TRACE(c.name);
        const Verdict verdict = evaluate(c.linkProtocol, {c.firstLine, "second line is not read"});
        EXPECT_EQ(verdict.failure, c.failure ? std::optional<std::string>(c.failure) : std::nullopt);
        EXPECT_EQ(verdict.resultWord, c.resultWord);
        EXPECT_EQ(verdict.replyDetail, c.replyDetail);
        EXPECT_EQ(verdict.lastStatus, "File Verified.");
    }
}

// An empty reply works for every kind, and a File link has no rules at all, so even a line reading
// "404 Not Found" passes.
TEST(CodeRules, AnEmptyReplyWorksAndOtherKindsHaveNoRules)
{
    for (const Protocol kind : {Protocol::News, Protocol::Ftp, Protocol::Gopher, Protocol::MailTo, Protocol::Http,
                                Protocol::File, Protocol::LocalFile, Protocol::Unresolvable}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(evaluate(kind, {}).failure, std::nullopt);
    }
    // The File protocol is tried with a reply that would fail a web link.
    EXPECT_EQ(evaluate(Protocol::File, {"404 Not Found"}).failure, std::nullopt);
}

// Two lines holding every byte value from 1 to 255 must be judged without an exception for web,
// news and mail links.
TEST(CodeRules, ABinaryReplyIsJudgedLikeText)
{
    std::string bytes;
    for (int value = 1; value < 256; ++value)
        bytes += static_cast<char>(value);
    for (const Protocol kind : {Protocol::Http, Protocol::News, Protocol::MailTo}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_NO_THROW(evaluate(kind, {bytes, bytes}));
    }
}

// The connection state, whether the check ended, whether late events are ignored, the protocol,
// whether any reply came in, and the step expected.
struct OutcomeCase {
    const char* name;
    Connection connectionState;
    bool checkDone;
    bool aborted;
    Protocol linkProtocol;
    bool replyReceived;
    OutcomeStep step;
};

// Stopping or ignoring late events cancels; with no reply, a close or timeout goes to the timeout
// rules; a finished check, or a timeout on FTP, judges the reply; a web or secure reply still
// unfinished at a close or timeout is cut short; a local file is verified without a reply;
// anything else works.
const OutcomeCase kOutcomeCases[] = {
    {"stopped", Connection::Stopped, true, false, Protocol::Http, true, OutcomeStep::Cancel},
    {"closed with nothing received", Connection::Disconnected, false, false, Protocol::Http, false,
     OutcomeStep::TimeOutRules},
    {"timed out with nothing received", Connection::TimedOut, true, false, Protocol::Http, false,
     OutcomeStep::TimeOutRules},
    {"closed after the whole reply came in", Connection::Disconnected, true, false, Protocol::Http, true,
     OutcomeStep::JudgeReply},
    {"timed out after a reply came in", Connection::TimedOut, false, false, Protocol::Ftp, true,
     OutcomeStep::JudgeReply},
    {"a web reply closed by a time limit while it came", Connection::Disconnected, false, false, Protocol::Http, true,
     OutcomeStep::CutShort},
    {"a secure reply timed out while it came", Connection::TimedOut, false, false, Protocol::Https, true,
     OutcomeStep::CutShort},
    {"a reply in", Connection::Reading, true, false, Protocol::Http, true, OutcomeStep::JudgeReply},
    {"a local file", Connection::Contacting, true, false, Protocol::LocalFile, false, OutcomeStep::FileVerified},
    {"aborted before the reply", Connection::Connected, false, true, Protocol::Http, false, OutcomeStep::Cancel},
    {"nothing to judge", Connection::Connected, false, false, Protocol::Http, false, OutcomeStep::Works},
};

TEST(LinkOutcomeStep, JudgesEveryReplyThatCameIn)
{
    for (const auto& c : kOutcomeCases) {
        SCOPED_TRACE(c.name);
        // Each case sets the state in the same order: the connection, then the check's end, then
        // late events, then the protocol and the reply.
        SitepatrolState state;
        state.connectionReported(c.connectionState);
        if (c.checkDone)
            state.linkChecked();
        if (c.aborted)
            state.ignoreLateEvents();
        state.linkClassified(c.linkProtocol);
        if (c.replyReceived)
            writable(state.Reply).ReplyLines = {"HTTP/1.1 404 Not Found"};
        EXPECT_EQ(linkOutcomeStep(state), c.step);
    }
}

// A mail reply line, the dialogue step it answers and whether that step should accept it.
struct MailReplyCase {
    const char* name;
    std::string line;
    linkverifier::MailStep step;
    bool good;
};

// A greeting needs 220 and HELO needs 250; VRFY accepts 250, 551 and 503 but not 505 or 599; the
// line is trimmed first, and the QUIT step and the value 6 accept nothing.
const MailReplyCase kMailReplyCases[] = {
    {"greeting 220", "220 mail.example.com ESMTP", MailStep::Greeting, true},
    {"greeting 554", "554 go away", MailStep::Greeting, false},
    {"greeting trimmed first", "  220 hi", MailStep::Greeting, true},
    {"HELO answered 250", "250 hello", MailStep::Helo, true},
    {"HELO answered 220", "220 hello", MailStep::Helo, false},
    {"VRFY 250", "250 <a@b>", MailStep::Vrfy, true},
    {"VRFY 551", "551 elsewhere", MailStep::Vrfy, true},
    {"VRFY 503", "503 bad sequence", MailStep::Vrfy, true},
    {"VRFY 505 is unknown", "505 what", MailStep::Vrfy, false},
    {"VRFY 599 is unknown", "599 what", MailStep::Vrfy, false},
    {"the QUIT step", "221 bye", MailStep::Quit, false},
    {"the setup step", "220 hi", static_cast<MailStep>(6), false},
};

TEST(IsMailReplyOK, FitsTheReplyToTheDialogueStep)
{
    for (const auto& c : kMailReplyCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsMailReplyOK({c.line}, c.step), c.good);
    }
    // An empty reply list throws, and non-numeric text throws a conversion error at the VRFY step
    // but only gives false at the greeting.
    EXPECT_THROW(IsMailReplyOK({}, MailStep::Greeting), EListError);
    EXPECT_THROW(IsMailReplyOK({"abc"}, MailStep::Vrfy), EConvertError);
    EXPECT_FALSE(IsMailReplyOK({"abc"}, MailStep::Greeting));
}

} // namespace
} // namespace linkverifier
