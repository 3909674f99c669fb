/*
 * Checks DeterminePageStatus, which reads a fetched page's lines and an optional status line and
 * returns either no failure or an error message, while it reports a result word and statuses to a
 * progress object. The judge helper runs one call on a RecordingPass and gathers the failure, the
 * result word and the lines as the call left them. A table of phrases, each placed in the middle
 * of a long page, is checked in the order the rules are tried. Separate tests cover in-place
 * upper-casing, the size-bound moved notice and the status line, whose code counts only when no
 * phrase has matched.
 */
#include "linkverifier/logic/pagelist/PageStatus.h"

#include "support/RecordingPass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace linkverifier {
namespace {

// What one call yields: the error message, or nullopt when the page passes; the result word given
// to the progress; and the page lines after the call.
struct PageVerdict {
    std::optional<std::string> failure;
    std::string resultWord;
    StringList lines;
};

// The defaults are an empty status line, fetch mode and 50000 bytes read. They keep the
// moved-notice rule out of play, since that rule fires only below 3000 bytes. The lines are taken
// by value so the call can change this copy, which the verdict then keeps.
PageVerdict judge(StringList lines, std::string_view statusLine = {}, bool pageFetchMode = true,
                  std::int64_t bytesRead = 50000)
{
    RecordingPass progress;
    std::int32_t moved = 0;
    PageVerdict verdict;
    verdict.failure = DeterminePageStatus(lines, statusLine, pageFetchMode, bytesRead, moved, progress);
    verdict.resultWord = progress.resultWord;
    verdict.lines = lines;
    // Every call must report this status before any other.
    EXPECT_EQ(progress.statuses.front(), "Determining File Status.");
    return verdict;
}

struct PageRuleCase {
    const char* name;
    std::string line;
    const char* resultWord;
    const char* failure;
};

// Case 9 holds both an authorization phrase and cannot be found on one line, so its Need
// Authorization result shows the authorization rule is tried before rule 10. Lower-case entries
// such as redirected, and case 3's phrase inside a sentence, show that matching ignores case and
// finds a phrase anywhere in a line.
const PageRuleCase kPageRuleCases[] = {
    {"1 file not found", "The file not found", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"2 404 not found", "Error 404 Not Found", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"3 not found in ordinary text", "we have not found it yet", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"4 error-(404)", "Error-(404)", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"5 redirection", "Redirection", "Redirected", "ERROR 30011 Page Redirected."},
    {"5 redirected", "redirected", "Redirected", "ERROR 30011 Page Redirected."},
    {"6 403 access forbidden", "403 Access Forbidden", "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"7 access forbidden", "Access Forbidden", "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"8 forbidden", "Forbidden", "Access Forbidden", "ERROR 30003 Access Forbidden."},
    {"9 before 10: authorization first", "Authorization required: cannot be found", "Need Authorization",
     "ERROR 30022 Need Authorization."},
    {"10 cannot be found", "It cannot be found", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"11 document missing", "Document missing", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"12 missing document", "Missing document", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"13 requested url", "The requested URL", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"14 invalid url", "Invalid URL", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"15 bad url", "Bad URL", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"16 invalid http request", "Invalid HTTP request", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"17 fatal error", "Fatal error", "No File Exists", "ERROR 30025 Could Not Find File."},
    {"18 bad file request", "Bad file request", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"19 doesn't exists anymore", "It doesn't exists anymore", "No File Exists", "ERROR 30002 Could Not Find File."},
    {"20 permission denied", "Permission denied", "Permission Denied", "ERROR 30003 Access Forbidden."},
    {"21 server error", "Internal server error", "Server Busy", "ERROR 30025 Server Error."},
    {"22 server is to busy", "The server is to busy", "Server Busy", "ERROR 30023 Server Busy."},
};

// Forty ordinary lines with the given line at index 20, so a phrase must be found away from the
// first and last lines.
StringList longPage(const std::string& line)
{
    StringList lines(40, "<P>Some ordinary text of the page</P>");
    lines[20] = line;
    return lines;
}

TEST(DeterminePageStatus, TestsThePageRulesInTheirOwnOrder)
{
    for (const auto& c : kPageRuleCases) {
        SCOPED_TRACE(c.name);
        const PageVerdict verdict = judge(longPage(c.line));
        EXPECT_EQ(verdict.failure, c.failure);
        EXPECT_EQ(verdict.resultWord, c.resultWord);
    }
}

TEST(DeterminePageStatus, UpperCasesThePageInPlaceAndPassesAnOrdinaryPage)
{
    const PageVerdict verdict = judge({"<html>", "<p>Welcome to the page</p>", "</html>"}, {}, true, 50000);
    EXPECT_EQ(verdict.failure, std::nullopt);
    EXPECT_EQ(verdict.resultWord, "");
    EXPECT_EQ(verdict.lines, (StringList{"<HTML>", "<P>WELCOME TO THE PAGE</P>", "</HTML>"}));
}

// With 2999 bytes read the notice fails the page, and with 3000 it passes. When not fetching a
// page, the page passes even at 100 bytes.
TEST(DeterminePageStatus, ReportsAMovedNoticeOnlyInASmallFetchedPage)
{
    const StringList notice = longPage("<H1>We have moved</H1>");
    const PageVerdict small = judge(notice, {}, true, 2999);
    EXPECT_EQ(small.failure, "ERROR 30018 File Moved.");
    EXPECT_EQ(small.resultWord, "File Moved");
    EXPECT_EQ(judge(notice, {}, true, 3000).failure, std::nullopt);
    EXPECT_EQ(judge(notice, {}, false, 100).failure, std::nullopt);
}

// 410 maps to not found and 503 to a server error, but a Forbidden phrase in the page wins over
// the 503. A 200 or 302 status passes.
TEST(DeterminePageStatus, FailsErrorStatusesAfterThePhrases)
{
    EXPECT_EQ(judge(longPage("<P>gone</P>"), "HTTP/1.1 410 Gone").failure, "ERROR 30002 Could Not Find File.");
    EXPECT_EQ(judge(longPage("<P>later</P>"), "HTTP/1.1 503 Service Unavailable").failure, "ERROR 30025 Server Error.");
    EXPECT_EQ(judge(longPage("<P>Forbidden</P>"), "HTTP/1.1 503 Service Unavailable").failure,
              "ERROR 30003 Access Forbidden.");
    EXPECT_EQ(judge(longPage("<P>fine</P>"), "HTTP/1.1 200 OK").failure, std::nullopt);
    EXPECT_EQ(judge(longPage("<P>fine</P>"), "HTTP/1.1 302 Found").failure, std::nullopt);
}

} // namespace
} // namespace linkverifier
