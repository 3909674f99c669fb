/*
 * Runs whole link checks through a RunRig against loopback servers and checks everything a run
 * leaves behind. WebServer serves fixed HTTP replies, ScriptedServer plays line dialogues for
 * news, mail, ftp and gopher, and RefusingPort refuses connections. What is checked: the result
 * page text, the label histories, the checked-links entry, the failure lines, timer settings,
 * cursor and command states. Each test starts its servers, builds a fresh rig, and sets the view
 * location, preferences and pump hooks. It then calls checkLinks and reads results once that call
 * returns. The pump.eachRound hook runs between rounds of a run; it is where tests press Stop,
 * Pause or Cancel, move the test clock or switch timers off.
 */
#include "linkverifier/logic/links/LinkJoins.h"
#include "support/RunRig.h"
#include "support/WebServer.h"

#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/values/THTMLResult.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "socketclient/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using namespace linkverifier;
using namespace linkverifier::testing;

// A page as a server sends it for a link that works: enough tags that it is no moved notice.
const std::string kFinePage = httpReply("<HTML><HEAD><TITLE>Fine Page</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// nginx's own answer for a file it does not have.
std::string nginxError(const std::string& status)
{
    // The status text goes into the status line, the title and the heading. Result pages expect
    // that title back upper-cased, for example "404 NOT FOUND", so changing it here changes those
    // expectations.
    return "HTTP/1.1 " + status
        + "\r\nServer: nginx/1.22.1\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"
          "<html>\r\n<head><title>"
        + status + "</title></head>\r\n<body>\r\n<center><h1>" + status
        + "</h1></center>\r\n<hr><center>nginx/1.22.1</center>\r\n</body>\r\n</html>\r\n";
}

// It has no TITLE and its words say it has moved. The expected results are a "File Moved" word,
// the moved description and "No Title" on the result page.
const std::string kMovedPage =
    httpReply("<HTML><BODY>This page has moved. <A HREF=\"/new.htm\">New page</A></BODY></HTML>");

// True when any entry equals text exactly; a partial match does not count.
bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(LinkRun, ARunRecordResetClearsTheCountsAndTimesAndKeepsTheLinksAndTheirPage)
{
    SitepatrolState state;
    RunRecord::Fields& record = writable(state.Run);
    // Every count and time is set non-zero or non-empty, so the reset must visibly clear them
    // while the link list and its page survive.
    record = {{"a.htm", "b.htm"}, "http://h.org/", "10:00:00 AM", "10:05:00 AM", 12, 9, 11, 2};
    LinkRun::resetRunRecord(state);
    EXPECT_EQ(state.Run->LinksToVerify, (StringList{"a.htm", "b.htm"}));
    EXPECT_EQ(state.Run->FoundInPage, "http://h.org/");
    EXPECT_EQ(state.Run->RunStartedText, "");
    EXPECT_EQ(state.Run->RunFinishedText, "");
    EXPECT_EQ(state.Run->LinksFoundCount, 0);
    EXPECT_EQ(state.Run->ValidLinksCount, 0);
    EXPECT_EQ(state.Run->LinksCheckedCount, 0);
    EXPECT_EQ(state.Run->MovedLinksCount, 0);
}

TEST(LinkRun, AValidAMissingAMovedAndARefusedLinkGiveTheWholeResultPage)
{
    // One path per outcome: a fine page, a missing file and a moved notice. The refused link needs
    // no server, because RefusingPort's port refuses the connection.
    WebServer server({{"/ok.htm", sendAndClose(kFinePage)},
                      {"/gone.htm", sendAndClose(nginxError("404 Not Found"))},
                      {"/moved.htm", sendAndClose(kMovedPage)}});
    socketclient::testing::RefusingPort refusing;
    RunRig rig;
    // The location is the page the links are said to be found in. It appears after "Results for"
    // and must be unchanged once the run ends.
    rig.view.location = "http://127.0.0.1/index.htm";
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/x.htm";
    // The failed links appear on the result page in the order given here: missing, moved, refused.
    rig.checkLinks({server.location("/ok.htm"), server.location("/gone.htm"), server.location("/moved.htm"), refused});

    const std::string ok = server.location("/ok.htm");
    const std::string gone = server.location("/gone.htm");
    const std::string moved = server.location("/moved.htm");
    // The counts at the end follow from the four links: 4 found and checked, 1 valid, 3 invalid.
    // The moved page counts both as moved and as invalid.
    EXPECT_EQ(
        rig.resultPage(),
        "<HTML><HEAD><TITLE>\r\n"
        "Results from link checking\r\n"
        "</TITLE></HEAD><BODY>\r\n"
        "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
        "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        "The following is a description of the links that were checked.<P>\r\n"
        "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n"
        "<HR WIDTH=25% ALIGN=Center>\r\n"
        "<HR WIDTH=50% ALIGN=Center>\r\n"
        "<HR WIDTH=75% ALIGN=Center>\r\n"
        "Results for <DT><A HREF=\"http://127.0.0.1/index.htm\">\r\n"
        "http://127.0.0.1/index.htm</A><BR><BR>\r\n"
        "<H4>Page and verification information listed below.</H4><P>\r\n"
        "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n"
        "<DL>\r\n"
        "<DT><A HREF=\""
            + ok
            + "\">\r\n"
              "<BR><DT><I>FINE PAGE</I><BR>\r\n"
              "<I>"
            + ok
            + "</I></A>\r\n"
              "<DD><H5>This link was found successfully.</H5>\r\n"
              "<H5>Verification Time<BR>\r\n"
              "Start: 10:32:15 am - Finish: 10:32:15 am</H5>\r\n"
              "</DL><P><HR>\r\n"
              "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n"
              "<DL>\r\n"
              "<BR><DT><A HREF=\""
            + gone
            + "\">\r\n"
              "<BR><DT><I>404 NOT FOUND</I><BR>\r\n"
              "<I>"
            + gone
            + "</I></A>\r\n"
              "<DD><H5>Could not find this file.</H5>\r\n"
              "<BR><DT><A HREF=\""
            + moved
            + "\">\r\n"
              "<BR><DT><I>No Title</I><BR>\r\n"
              "<I>"
            + moved
            + "</I></A>\r\n"
              "<DD><H5>Document May Have Moved To A New Location.</H5>\r\n"
              "<BR><DT><A HREF=\""
            + refused
            + "\">\r\n"
              "<BR><DT><I>No Title</I><BR>\r\n"
              "<I>"
            + refused
            + "</I></A>\r\n"
              "<DD><H5>Connection was forcefully refused.</H5>\r\n"
              "</DL><P><HR>\r\n"
              "<P><H4>Verification Information</H4><P>\r\n"
              "<H5>File Size:  0\r\n"
              "<BR>Verification Started: 10:32:15 am\r\n"
              "<BR>Verification Finished: 10:32:15 am\r\n"
              "<BR>Links Found In Page:  4\r\n"
              "<BR>Links Checked:  4\r\n"
              "<BR>Valid Links:  1\r\n"
              "<BR>Invalid Links:  3\r\n"
              "<BR>Moved Links:  1\r\n"
              "<BR>Images In Page:  0\r\n"
              "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
              "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A>"
              " on 12/16/2026 10:32:15 AM\r\n"
              "</H5>\r\n"
              "</BODY></HTML>\r\n");
    EXPECT_EQ(rig.view.text(Label::lblHintURL), "Done Verifying Document");
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 1 of 4");
    // The progress label ends on "Found 1 of 4", so the last "Verifying" text can only be seen in
    // the label's history.
    EXPECT_TRUE(contains(rig.view.history(Label::lblDocLoc), "Verifying 4 of 4"));
    EXPECT_EQ(rig.view.location, "http://127.0.0.1/index.htm");
    // After the run the cursor is back to normal and the run flag is off. The check button is on
    // again and Stop is off.
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_FALSE(rig.state.VerifyRunning());
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnCheckLinks));
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_EQ(rig.state.Run->MovedLinksCount, 1);
    EXPECT_EQ(rig.state.Visits->LinksVerified, 4);
}

} // namespace

namespace {

// What one link's run left: the result words shown, the checked-links entry and the failure
// record's description.
struct LinkOutcome {
    std::vector<std::string> words;
    std::string entry;
    std::vector<std::string> failed;
};

LinkOutcome checkOne(RunRig& rig, const std::string& link)
{
    rig.view.location = "http://127.0.0.1/page.htm";
    rig.checkLinks({link});
    LinkOutcome outcome;
    outcome.words = rig.view.history(Label::lblBytesRead);
    if (!rig.state.Visits->CheckedLinks.entries().empty())
        outcome.entry = rig.state.Visits->CheckedLinks.entries().back();
    outcome.failed = rig.failedLines();
    return outcome;
}

// body may already be a whole reply that starts with "HTTP/"; such a body is then sent as it is.
struct StatusCase {
    const char* status;
    std::string body;
    const char* word;
    const char* description; // nullptr: the link works
};

TEST(LinkRun, EveryErrorStatusFailsWhetherAPhraseNamesItOrNot)
{
    const std::string plain = "<HTML><HEAD><TITLE>Answer</TITLE></HEAD><BODY><P>Short.</P></BODY></HTML>";
    // The expected words and descriptions group the codes: 400, 401, 404 and 410 read as a missing
    // file, 403 as forbidden, and any 5xx as a server error.
    const StatusCase cases[] = {
        {"200 OK", plain, "File OK", nullptr},
        // A redirect is left to the moved-page rules, and "301 MOVED" is one of their phrases.
        {"301 Moved Permanently", plain, "File Moved", "Document May Have Moved To A New Location."},
        {"400 Bad Request", plain, "No File Exists", "Could not find this file."},
        {"401 Unauthorized", plain, "No File Exists", "Could not find this file."},
        {"403 Forbidden", plain, "Access Forbidden", "Access Forbidden."},
        {"404 Not Found", nginxError("404 Not Found"), "No File Exists", "Could not find this file."},
        {"410 Gone", plain, "No File Exists", "Could not find this file."},
        {"500 Internal Server Error", plain, "Server Busy", "Server Error.  The server returned an uknown error."},
        {"502 Bad Gateway", plain, "Server Busy", "Server Error.  The server returned an uknown error."},
        {"503 Service Temporarily Unavailable", nginxError("503 Service Temporarily Unavailable"), "Server Busy",
         "Server Error.  The server returned an uknown error."},
        {"504 Gateway Time-out", plain, "Server Busy", "Server Error.  The server returned an uknown error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // rfind with position 0 tests only for a prefix. Error pages built by nginxError carry
        // their own status line, while a plain body gets one made from the case's status.
        const std::string reply = c.body.rfind("HTTP/", 0) == 0
            ? c.body
            : "HTTP/1.1 " + std::string(c.status) + "\r\nServer: loopback\r\n\r\n" + c.body;
        WebServer server({{"/answer.htm", sendAndClose(reply)}});
        RunRig rig;
        const std::string link = server.location("/answer.htm");
        const LinkOutcome outcome = checkOne(rig, link);
        EXPECT_TRUE(contains(outcome.words, c.word));
        if (!c.description) {
            EXPECT_EQ(outcome.entry, link + "-  Found In http://127.0.0.1/page.htm- This link was found successfully.");
            EXPECT_TRUE(outcome.failed.empty());
            continue;
        }
        EXPECT_EQ(outcome.entry, link + "-  Found In http://127.0.0.1/page.htm-  " + c.description);
        EXPECT_EQ(outcome.failed, (std::vector<std::string>{"<DD><H5>" + std::string(c.description) + "</H5>"}));
        // After a failure, the last text of the bytes-read label names the page where the link was
        // found, in a shortened form.
        EXPECT_EQ(outcome.words.back(), "Error in http://...page.htm");
    }
}

TEST(LinkRun, TheFailedEntriesOf410And503AreWholeOnTheResultPage)
{
    // The 410 reply has a body but no TITLE, so its entry shows "No Title". The 503 page has a
    // title, so its entry shows that title upper-cased.
    WebServer server({{"/gone.htm", sendAndClose("HTTP/1.1 410 Gone\r\n\r\n<HTML><BODY><P>Away.</P></BODY></HTML>")},
                      {"/busy.htm", sendAndClose(nginxError("503 Service Temporarily Unavailable"))}});
    RunRig rig;
    rig.view.location = "http://127.0.0.1/page.htm";
    const std::string gone = server.location("/gone.htm");
    const std::string busy = server.location("/busy.htm");
    rig.checkLinks({gone, busy});
    const std::string page = rig.resultPage();
    const std::string failed = "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n"
                               "<DL>\r\n"
                               "<BR><DT><A HREF=\""
        + gone
        + "\">\r\n"
          "<BR><DT><I>No Title</I><BR>\r\n"
          "<I>"
        + gone
        + "</I></A>\r\n"
          "<DD><H5>Could not find this file.</H5>\r\n"
          "<BR><DT><A HREF=\""
        + busy
        + "\">\r\n"
          "<BR><DT><I>503 SERVICE TEMPORARILY UNAVAILABLE</I><BR>\r\n"
          "<I>"
        + busy
        + "</I></A>\r\n"
          "<DD><H5>Server Error.  The server returned an uknown error.</H5>\r\n"
          "</DL><P><HR>\r\n";
    EXPECT_NE(page.find(failed), std::string::npos) << page;
    // With no valid link, the page carries this note. The progress label then reads 0 of 2.
    EXPECT_NE(page.find("<H5>Of the links checked, none were valid.</H5>"), std::string::npos);
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 0 of 2");
}

struct PeerCase {
    const char* name;
    std::string greeting;
    std::vector<std::string> replies;
    const char* word;
    const char* entryEnd;
};

TEST(LinkRun, NewsMailFtpAndGopherLinksAreJudgedByTheirServersReplies)
{
    // greeting and replies go to dialogue(). The mail cases give three replies, the news cases
    // one, and the ftp and gopher cases none, with gopher also having an empty greeting.
    const PeerCase cases[] = {
        {"news group found",
         "200 news ready\r\n",
         {"211 3 1 3 comp.test\r\n"},
         "News OK",
         "- This news group was found successfully."},
        {"no such news group",
         "200 news ready\r\n",
         {"411 no such group\r\n"},
         "No Group Found",
         "-  No Such NewsGroup Was Found."},
        {"news discontinued",
         "200 news ready\r\n",
         {"400 service discontinued\r\n"},
         "Discontinued",
         "-  Service has been discontinued."},
        {"mail user found",
         "220 mail ready\r\n",
         {"250 hello\r\n", "250 Jane Doe <jane@127.0.0.1>\r\n", "221 bye\r\n"},
         "Mail OK",
         "- This e-mail address was found successfully.-   Jane Doe <jane@127.0.0.1>"},
        {"no such mail user",
         "220 mail ready\r\n",
         {"250 hello\r\n", "550 no such user\r\n", "221 bye\r\n"},
         "Not Found",
         "-  Could Not Find User On System."},
        {"mail cannot verify",
         "220 mail ready\r\n",
         {"250 hello\r\n", "252 cannot verify\r\n", "221 bye\r\n"},
         "Not Available",
         "-  Unable To Verify User On Mail Server."},
        {"ftp site", "220 ftp ready\r\n", {}, "Site OK", "- This site was found successfully."},
        {"gopher site", "", {}, "Site OK", "- This site was found successfully."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(dialogue(c.greeting, c.replies));
        RunRig rig;
        // One scripted server takes the news, mail and gopher ports. The news server host is set
        // because "news:comp.test" names no host, while the ftp link carries the port in its own
        // location.
        auto& ports = rig.engine.requests.ports;
        ports.news = ports.mail = ports.gopher = server.portText();
        rig.state.Prefs.NewsServer = "127.0.0.1";
        const std::string name = c.name;
        // The link kind comes from words in the case name, tested in the order news, mail, ftp;
        // anything else becomes gopher. Renaming a case can change which protocol it checks.
        const std::string link = name.find("news") != std::string::npos ? "news:comp.test"
            : name.find("mail") != std::string::npos                    ? "mailto:jane@127.0.0.1"
            : name.find("ftp") != std::string::npos                     ? "ftp://127.0.0.1:" + server.portText() + "/"
                                                                        : "gopher://127.0.0.1/";
        const LinkOutcome outcome = checkOne(rig, link);
        EXPECT_TRUE(contains(outcome.words, c.word));
        EXPECT_EQ(outcome.entry, link + "-  Found In http://127.0.0.1/page.htm" + c.entryEnd);
    }
}

TEST(LinkRun, AMailSuccessRecordShowsTheServersAnswerWithQuotesAndEscapesWhatItShows)
{
    // The second reply carries "&" and angle brackets, so what is shown must be escaped.
    ScriptedServer server(
        dialogue("220 mail ready\r\n", {"250 hello\r\n", "250 Jane & Co <jane@127.0.0.1>\r\n", "221 bye\r\n"}));
    RunRig rig;
    rig.engine.requests.ports.mail = server.portText();
    checkOne(rig, "mailto:jane@127.0.0.1");
    // The last success line shows the server's answer without its code. The "&" is escaped as
    // "&amp;" and the address is put in double quotes in place of the angle brackets.
    EXPECT_EQ(rig.state.HTMLResult->SuccessLines,
              (std::vector<std::string>{"<DT><A HREF=\"mailto:jane@127.0.0.1\">", "<I>mailto:jane@127.0.0.1</I></A>",
                                        "<DD><H5>This e-mail address was found successfully.</H5>",
                                        "<H5>Verification Time<BR>", "Start: 10:32:15 am - Finish: 10:32:15 am</H5>",
                                        "<DD><H5> Jane &amp; Co   \"jane@127.0.0.1\"</H5>"}));
}

TEST(LinkRun, LinksWithQuotesAndAngleBracketsAreEscapedInTheirRecords)
{
    // A path holding a double quote and angle brackets. The first success line must show them as
    // &quot;, &lt; and &gt; inside the HREF.
    WebServer server({{"/a\"b<>.htm", sendAndClose(kFinePage)}});
    RunRig rig;
    const std::string link = server.location("/a\"b<>.htm");
    checkOne(rig, link);
    ASSERT_FALSE(rig.state.HTMLResult->SuccessLines.empty());
    const std::string escaped = "http://127.0.0.1:" + server.portText() + "/a&quot;b&lt;&gt;.htm";
    EXPECT_EQ(rig.state.HTMLResult->SuccessLines[0], "<DT><A HREF=\"" + escaped + "\">");
}

} // namespace

namespace {

struct SilentCase {
    const char* timeOut;
    const char* description;
    // An upper bound on the test clock, in milliseconds, when the run has ended.
    std::int64_t endsBeforeMs;
};

TEST(LinkRun, AServerThatNeverAnswersEndsByTheLinkTimerOrTheCancelTimer)
{
    // T = 60: the link timer closes the connection 12.5 s after the request, before the 30 s
    // cancel timer. T = 15: the cancel timer marks a time-out after 7.5 s.
    const SilentCase cases[] = {
        {"60", "No data was received from server.", 14000},
        {"15", nullptr, 9000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeOut);
        WebServer server({{"/silent.htm", sayNothing()}});
        RunRig rig;
        rig.state.Prefs.TimeOut = c.timeOut;
        // Each pump round moves the test clock 500 ms, so a 12500 ms timer takes 25 rounds to
        // fire.
        rig.pump.eachRound = [&rig] { rig.environment.time.advance(500); };
        const std::string link = server.location("/silent.htm");
        const LinkOutcome outcome = checkOne(rig, link);
        // With no fixed description, the cancel timer's time-out text names the link itself.
        const std::string description =
            c.description ? c.description : "Timed Out Verifying-Connecting To " + link + ".\r\nServer May Be Down.";
        EXPECT_EQ(outcome.failed, (std::vector<std::string>{"<DD><H5>" + description + "</H5>"}));
        EXPECT_LT(rig.environment.time.nowMs(), c.endsBeforeMs);
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    }
}

TEST(LinkRun, TheTimersOfACheckFollowTheTimeOut)
{
    for (const char* timeOut : {"15", "60", "150"}) {
        SCOPED_TRACE(timeOut);
        WebServer server({{"/silent.htm", sayNothing()}});
        RunRig rig;
        rig.state.Prefs.TimeOut = timeOut;
        // The expected intervals scale with the time-out T: the cancel timer gets T × 500 ms and
        // the watchdog T × 2000 ms. For T = 60, that is 30000 and 120000 ms. The link timer stays
        // at 12500 ms for every T.
        const int seconds = std::stoi(timeOut);
        bool seen = false;
        // The timers are checked once, on the first round with the link timer on. Stop is then
        // pressed so the run ends without waiting for any timer.
        rig.pump.eachRound = [&] {
            if (seen || !rig.timers.tmrLinkCheck->isEnabled())
                return;
            seen = true;
            EXPECT_EQ(rig.state.Client->TimeOut(), seconds);
            EXPECT_EQ(rig.timers.tmrCancel->interval(), seconds * 500);
            EXPECT_EQ(rig.timers.tmrDeath->interval(), seconds * 2000);
            EXPECT_EQ(rig.timers.tmrLinkCheck->interval(), 12500);
            EXPECT_TRUE(rig.timers.tmrDeath->isEnabled());
            rig.supervisor.sbStopClick();
        };
        checkOne(rig, server.location("/silent.htm"));
        // This proves the link timer came on at some point, so the checks inside the hook really
        // ran.
        EXPECT_TRUE(seen);
    }
}

TEST(LinkRun, TheWatchdogEndsACheckThatNothingElseEnds)
{
    // With the link timer and the cancel timer kept off, only the watchdog ends the check of a
    // server that never answers: T x 2 seconds after the wait began.
    WebServer server({{"/slow.htm", sayNothing()}});
    RunRig rig;
    rig.state.Prefs.TimeOut = "15";
    // The two timers are switched off again every round, so only the watchdog can fire. The clock
    // moves in 1 s steps, which is why the end time is allowed a window of 30000 to 32000 ms.
    rig.pump.eachRound = [&rig] {
        rig.timers.tmrCancel->setEnabled(false);
        rig.timers.tmrLinkCheck->setEnabled(false);
        rig.environment.time.advance(1000);
    };
    const std::string link = server.location("/slow.htm");
    const LinkOutcome outcome = checkOne(rig, link);
    EXPECT_EQ(outcome.failed,
              (std::vector<std::string>{"<DD><H5>Timed Out Verifying-Connecting To " + link
                                        + ".\r\nServer May Be Down.</H5>"}));
    EXPECT_GE(rig.environment.time.nowMs(), 30000);
    EXPECT_LT(rig.environment.time.nowMs(), 32000);
}

struct ReplyCase {
    const char* name;
    Script script;
    // The expected word may be nullptr, and then no word is checked.
    const char* word;
    const char* description; // nullptr: the link works
};

TEST(LinkRun, RepliesThatAreOddOrEndBadlyAreStillJudged)
{
    // The bytes after the zero contain words such as "moved" and "not found". A found image must
    // pass anyway, so those bytes must not be read as a notice.
    const std::string image =
        "HTTP/1.0 200 OK\r\nContent-Type: image/gif\r\n\r\nGIF89a" + std::string(1, '\0') + "moved here, not found";
    // These bytes have no "HTTP/" status line, and the expected result is the moved-page outcome.
    const std::string garbage = "\x01\x02\xff\xfe garbage <<<>>> \x7f";
    const ReplyCase cases[] = {
        {"an error page and then the close", sendAndClose(nginxError("404 Not Found")), "No File Exists",
         "Could not find this file."},
        {"a close with nothing sent", sendAndClose(""), nullptr, "No data was received from server."},
        {"a found image works whatever its bytes say", sendAndClose(image), "File OK", nullptr},
        // One line of no tags is no moved notice: half of one line, rounded down, is no more than 0.
        {"one byte", sendAndClose("x"), "File OK", nullptr},
        {"garbage without a status line", sendAndClose(garbage), "File Moved",
         "Document May Have Moved To A New Location."},
        {"a reset after the error page", sendAndReset(nginxError("404 Not Found")), "No File Exists",
         "Could not find this file."},
        {"a status code of two digits",
         sendAndClose("HTTP/1.1 40 Odd\r\n\r\n" + std::string(kFinePage).substr(kFinePage.find("<HTML>"))), "File OK",
         nullptr},
        {"ten megabytes",
         sendAndClose(httpReply("<HTML><BODY>" + std::string(10 * 1024 * 1024, 'x') + "</BODY></HTML>")), "File OK",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebServer server({{"/reply.htm", c.script}});
        RunRig rig;
        const std::string link = server.location("/reply.htm");
        const LinkOutcome outcome = checkOne(rig, link);
        if (c.word) {
            EXPECT_TRUE(contains(outcome.words, c.word));
        }
        if (c.description) {
            EXPECT_EQ(outcome.failed, (std::vector<std::string>{"<DD><H5>" + std::string(c.description) + "</H5>"}));
        } else {
            EXPECT_TRUE(outcome.failed.empty());
        }
        // Whatever the reply, each run must have ended once checkLinks returns.
        EXPECT_FALSE(rig.state.VerifyRunning());
    }
}

} // namespace

namespace {

TEST(LinkRun, StopDuringACheckEndsTheRunAtOnceWithoutAResultPage)
{
    WebServer server({{"/silent.htm", sayNothing()}, {"/ok.htm", sendAndClose(kFinePage)}});
    RunRig rig;
    rig.view.location = "http://127.0.0.1/page.htm";
    int roundsAfterStop = -1;
    // After Stop the hook only counts rounds. An expected count of 0 means the run ended before
    // another pump round.
    rig.pump.eachRound = [&] {
        if (roundsAfterStop >= 0) {
            ++roundsAfterStop;
            return;
        }
        // Once the server has the silent link's request, so its count of connections does not
        // race its accepting thread.
        if (rig.timers.tmrLinkCheck->isEnabled() && server.requests().size() == 1) {
            rig.supervisor.sbStopClick();
            roundsAfterStop = 0;
        }
    };
    rig.checkLinks({server.location("/silent.htm"), server.location("/ok.htm")});

    EXPECT_EQ(roundsAfterStop, 0);
    // No result page was written, and the second link was never contacted, since the server saw
    // only one connection. Stop ends the run without marking it aborted.
    EXPECT_TRUE(rig.view.viewerLines.empty());
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(rig.view.location, "http://127.0.0.1/page.htm");
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::btnPause));
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::sbOpenFile));
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_FALSE(rig.state.VerifyRunning());
    EXPECT_FALSE(rig.state.Aborted());
    EXPECT_TRUE(rig.state.HTMLResult->SuccessLines.empty());
}

TEST(LinkRun, APauseWaitsForTheCurrentLinkAndTheRunGoesOnAfterIt)
{
    WebServer server({{"/a.htm", sendAndClose(kFinePage)}, {"/b.htm", sendAndClose(kFinePage)}});
    RunRig rig;
    bool pressed = false;
    // Pause is pressed once, as soon as the connection has left Contacting, which is partway
    // through the first link. The pause button must turn off at once.
    rig.pump.eachRound = [&] {
        if (!pressed && rig.state.ConnectionState() != Connection::Contacting) {
            pressed = true;
            rig.supervisor.btnPauseClick();
            EXPECT_FALSE(rig.view.commands().isEnabled(Command::btnPause));
        }
    };
    std::size_t checkedWhenPaused = 0;
    // One checked link at the moment of pausing shows that the pause waited for the current link
    // to finish.
    rig.runView.whilePaused = [&] {
        checkedWhenPaused = rig.state.Visits->CheckedLinks.size();
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    };
    rig.checkLinks({server.location("/a.htm"), server.location("/b.htm")});

    EXPECT_EQ(rig.runView.pauses, 1);
    EXPECT_EQ(checkedWhenPaused, 1u);
    EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), 2u);
    const auto hints = rig.view.history(Label::lblHintURL);
    // The connection of the current link still shows its host in between.
    const auto waiting = std::find(hints.begin(), hints.end(), "Waiting To Pause Sitepatrol");
    // The search for the paused hint starts at the waiting hint, so the order is checked too. The
    // next hint must be the continuing one.
    const auto paused = std::find(waiting, hints.end(), "Sitepatrol Paused");
    ASSERT_NE(paused, hints.end());
    EXPECT_EQ(*(paused + 1), "Continuing Sitepatrol");
    EXPECT_EQ(hints.back(), "Done Verifying Document");
    EXPECT_FALSE(rig.state.PauseRequested());
}

TEST(LinkRun, APauseWindowThatCannotOpenSaysSoAndTheRunGoesOn)
{
    WebServer server({{"/a.htm", sendAndClose(kFinePage)}});
    RunRig rig;
    rig.runView.pauseWindowFails = true;
    rig.pump.eachRound = [&] {
        // Pause is pressed only while none is requested and no pause window has opened yet. The
        // single expected message shows the failure is reported once and the run still finds its
        // link.
        if (!rig.state.PauseRequested() && rig.runView.pauses == 0)
            rig.supervisor.btnPauseClick();
    };
    rig.checkLinks({server.location("/a.htm")});
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Error trying to pause."}));
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 1 of 1");
}

TEST(LinkRun, ACancelDuringARunLeavesOnePageWithTheCancelNoteInItsFailedLinks)
{
    WebServer server({{"/a.htm", sendAndClose(kFinePage)}, {"/b.htm", sendAndClose(kFinePage)}});
    RunRig rig;
    rig.view.location = "http://127.0.0.1/page.htm";
    int cancels = 0;
    // Cancel is pressed twice. The page must still hold exactly one results block, one page end
    // and one cancel note, placed after the failed links.
    rig.pump.eachRound = [&] {
        if (cancels < 2 && rig.state.ConnectionState() != Connection::Contacting) {
            ++cancels;
            rig.supervisor.CancelVerification();
        }
    };
    rig.checkLinks({server.location("/a.htm"), server.location("/b.htm")});

    const std::string page = rig.resultPage();
    // The search resumes one character past each hit, so overlapping matches are counted too.
    const auto count = [&page](const std::string& text) {
        std::size_t found = 0;
        for (auto at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Results for <DT>"), 1u);
    EXPECT_EQ(count("</BODY></HTML>"), 1u);
    EXPECT_EQ(count("<H2>Verification Canceled.</H2>"), 1u);
    EXPECT_LT(page.find("Failed Links"), page.find("<H2>Verification Canceled.</H2>"));
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Waiting For Index File");
}

TEST(LinkRun, OnlyTheSelectedLinksAreCheckedInListOrderElseAll)
{
    WebServer server({{"/a.htm", sendAndClose(kFinePage)},
                      {"/b.htm", sendAndClose(kFinePage)},
                      {"/c.htm", sendAndClose(kFinePage)}});
    const std::vector<std::string> links = {server.location("/a.htm"), server.location("/b.htm"),
                                            server.location("/c.htm")};
    {
        RunRig rig;
        // With a and c selected, only those two are checked, in list order. The page still reports
        // all three links as found in the page.
        rig.runView.selected = {links[0], links[2]};
        rig.checkLinks(links);
        EXPECT_EQ(rig.state.Run->LinksToVerify, rig.runView.selected);
        EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 2 of 2");
        EXPECT_NE(rig.resultPage().find("<BR>Links Found In Page:  3\r\n<BR>Links Checked:  2\r\n"), std::string::npos);
    }
    RunRig rig;
    rig.checkLinks(links);
    EXPECT_EQ(rig.state.Run->LinksToVerify, links);
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 3 of 3");
}

TEST(LinkRun, LocalFilesNeedNoConnectionAndUnknownKindsFailWithoutEndingTheRun)
{
    RunRig rig;
    rig.folder.write("here.htm", "<HTML></HTML>");
    const std::string here = (rig.folder.path() / "here.htm").string();
    const std::string missing = (rig.folder.path() / "missing.htm").string();
    rig.checkLinks({here, "telnet://127.0.0.1/", "file:///" + missing});

    EXPECT_TRUE(contains(rig.view.history(Label::lblBytesRead), "Disk File OK"));
    // No view location was set, so the entry names the page as "?".
    EXPECT_EQ(rig.state.Visits->CheckedLinks.entries().front(),
              here + "-  Found In ?- This file was found on the local disk.");
    EXPECT_EQ(rig.failedLines().size(), 2u);
    EXPECT_EQ(rig.failedLines().front(), "<DD><H5>Could not resolve this location.</H5>");
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Found 1 of 3");
}

struct JoinCase {
    const char* name;
    const char* link;
    const char* joined;
};

TEST(LinkRun, LinksWithoutASchemeJoinTheSiteRoot)
{
    // The site root is tried with and without a trailing "/", and both must give the same result.
    // A link starting with "/" keeps its slash after the root's, giving two. A mail link is kept
    // whatever the case of its "MailTo".
    const JoinCase cases[] = {
        {"a slash first gives two slashes", "/a.htm", "http://www.example.org//a.htm"},
        {"a letter first gets one", "a.htm", "http://www.example.org/a.htm"},
        {"a mail link stays", "MailTo:jane@example.org", "MailTo:jane@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        writable(state.Page).SiteRoot = "http://www.example.org";
        EXPECT_EQ(JoinToSiteRoot(state, c.link), c.joined);
        writable(state.Page).SiteRoot += "/";
        EXPECT_EQ(JoinToSiteRoot(state, c.link), c.joined);
    }
}

} // namespace
