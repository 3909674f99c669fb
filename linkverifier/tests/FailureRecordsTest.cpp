/*
 * Tests the failure path of the link verifier. ErrorCodeFromMessage pulls a numeric code from an
 * error text, ErrorDescription and ReportPageError turn a code into the text shown or filed, and
 * FailureRecorder acts on a failure. Depending on the run, the recorder shows a message box or
 * adds HTML lines to HTMLResult and entries to the visited or checked lists. When the network is
 * gone it stops everything through its hooks. It also spills an oversized checked list to disk
 * through ListSpiller. RecorderRig wires these parts over one temporary folder and records every
 * status text and hook call, in order, in `calls`.
 */
#include "linkverifier/logic/failures/FailureRecords.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

// The code is taken from the second blank-separated word when that word is all digits; otherwise
// from a number at the very start. Runs of blanks between words are tolerated. A word with letters
// glued on, a leading blank and a code of 0 all give 0, so 0 also means "no code".
TEST(FailureRecords, TheCodeIsTheSecondWordOrElseALeadingNumber)
{
    struct Case {
        const char* name;
        const char* message;
        int code;
    };
    const Case cases[] = {
        {"the verifier's own form", "ERROR 30002 Could Not Find File.", 30002},
        {"a socket text", "Error 10060 (Connection timed out) connecting", 10060},
        {"blanks between the words", "ERROR   30001  Could Not Resolve Location.", 30001},
        {"the rebuild's form, code first", "20009 Socket Error.", 20009},
        {"a text without a code", "No address specified", 0},
        {"one word", "ERROR", 0},
        {"an empty text", "", 0},
        {"a number glued to letters", "ERROR 30002x Could", 0},
        {"a leading blank", " 123 abc", 0},
        {"a code of 0", "ERROR 0 Nothing.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorCodeFromMessage(c.message), c.code);
    }
}

// The link location and the address are passed in so that some texts can embed them: 10053 and
// 10060 name the location, while 30012 and 30026 carry the address. Any code without its own text
// falls back to a sentence that quotes "ERROR" and the code. Expected strings are compared
// exactly, including their CR LF pairs and spacing.
TEST(FailureRecords, EveryCodeHasItsDescription)
{
    struct Case {
        int code;
        std::string description;
    };
    const Case cases[] = {
        {10014, "Bad Address"},
        {10053, "Timed Out Verifying-Connecting To http://a.example/.\r\nServer May Be Down."},
        {10060, "Timed Out Verifying-Connecting To http://a.example/.\r\nServer May Be Down."},
        {10064, "Host Down.  Cancelled."},
        {10065, "Network can not be reached"},
        {11004, "This is a valid server but no verification was returned from server."},
        {20000,
         "An Unknown Error During Process.  All Verification Should Be Restarted.\r\n"
         "It Is Recommended That You Restart Sitepatrol."},
        {20014, "Connection Was Reset By Peer While Receiving Informatioin."},
        {30012, "Not A Local User.  Forward Address Was Provided. \r\nnew@b.example"},
        {30019, "Could Not Find User On System."},
        {30024, "No response from server.  \r\nServer may be down.  Try again later."},
        {30025, "Server Error.  The server returned an uknown error."},
        {30026, "Secure connection failed: new@b.example."},
        {12345, "Unknown error occured. (ERROR 12345)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ErrorDescription(c.code, "http://a.example/", "new@b.example"), c.description);
    }
}

// Only the codes listed here have a text of their own for a page-list run. Any other code, such as
// 30001, and a message with no code at all both get the generic "Unknown Error Occurred With This
// Page."
TEST(FailureRecords, PageErrorTextsOfThePageListRun)
{
    struct Case {
        const char* message;
        const char* text;
    };
    const Case cases[] = {
        {"ERROR 30002 Could Not Find File.", "Could Not Find File For Verification."},
        {"ERROR 30003 Access Forbidden.", "Access Was Forbidden."},
        {"ERROR 30011 Page Redirected.", "This Page Was Redirected To Another Page."},
        {"ERROR 30018 File Moved.", "Document May Have Moved To A New Location."},
        {"ERROR 30022 Need Authorization.", "Need Authorization To Access This Page."},
        {"ERROR 30023 Server Busy.", "Server Was To Busy Grant File Access."},
        {"ERROR 30025 Server Error.", "Server Returned An Unknow Error."},
        {"ERROR 30001 Could Not Resolve Location.", "Unknown Error Occurred With This Page."},
        {"no code", "Unknown Error Occurred With This Page."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ReportPageError(c.message), c.text);
    }
}

// The recorder over a state of its own, with the main window's parts recorded.
struct RecorderRig {
    // Fills only the state the recorder reads. ProgramFolder is where ListSpiller writes.
    // HTMLResult must exist for FailedLines to be filed. FoundInPage appears after "Found In" in
    // checked entries. ReplyTitle is the italic title line of a filed link.
    RecorderRig()
    {
        writable(state.SetUp).ProgramFolder = folder.path();
        writable(state.HTMLResult) = std::make_unique<THTMLResult>();
        writable(state.Page).CurrentLocation = "http://a.example/x.htm";
        writable(state.Run).FoundInPage = "http://a.example/";
        writable(state.Reply).ReplyTitle = "No Title";
        // The spill test expects List/LList0.lst to be writable, so the folder must exist before
        // any spill.
        std::filesystem::create_directories(folder.file("List"));
    }

    std::vector<std::string> messages() const { return dialogs.messageTexts(); }

    // Members are built in declaration order, and problems, spiller and recorder take references
    // to the members above them. Those members must stay declared first.
    linkverifier::testing::TempFolder folder;
    SitepatrolState state;
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    platform::CountingPump pump;
    // The spiller gets FileProblems' write-failure report, which is how a failed spill reaches the
    // scripted dialogs as one message.
    FileProblems problems{dialogs};
    std::vector<std::string> calls;
    // The spiller and the recorder push status texts into the same `calls` vector as the hooks.
    // This lets a test check the exact order of statuses and hook calls together.
    ListSpiller spiller{folder.path(), cursor, pump, problems.writeFailureReport(),
                        [this](const std::string& text) { calls.push_back("status " + text); }};
    // The hooks are, in order: status text, stop client, recreate client and show the
    // connection-lost page. The recorder is expected to call the last three in that order when the
    // network is gone.
    FailureRecorder recorder{state,
                             dialogs,
                             cursor,
                             pump,
                             spiller,
                             FailureHooks{[this](const std::string& text) { calls.push_back("status " + text); },
                                          [this] { calls.push_back("StopClient"); },
                                          [this] { calls.push_back("RecreateClient"); },
                                          [this] { calls.push_back("ShowConnectionLostPage"); }}};
};

// A failed page fetch is handled two ways. Outside a page-list run, only a message box is shown
// and FailedLines stays empty. Inside one, no box appears and FailedLines is filled. Both ways,
// the page is added as "size 0, 0 links", PagesVisited rises to 1, LinksVerified stays 0, and the
// busy cursor is set back to Normal.
TEST(FailureRecords, AFailedPageFetchShowsABoxOutsideAPageListRunAndARecordInOne)
{
    for (const bool pageListRun : {false, true}) {
        SCOPED_TRACE(pageListRun);
        RecorderRig rig;
        if (pageListRun)
            rig.state.beginPageListRun();
        rig.cursor.setCursor(platform::CursorShape::Busy);
        rig.recorder.ReportLinkError("ERROR 30002 Could Not Find File.", "http://a.example/x.htm", true);
        EXPECT_EQ(rig.messages(),
                  pageListRun ? std::vector<std::string>{} : std::vector<std::string>{"Could not find this file."});
        EXPECT_EQ(rig.state.HTMLResult->FailedLines.empty(), !pageListRun);
        EXPECT_EQ(rig.state.Visits->VisitedPages.entries(),
                  std::vector<std::string>{"http://a.example/x.htm- File Size 0- 0 Links Found"});
        EXPECT_EQ(rig.state.Visits->PagesVisited, 1);
        EXPECT_EQ(rig.state.Visits->LinksVerified, 0);
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    }
}

// The upper-case entry already present counts as the same page, so the comparison ignores case.
// PagesVisited stays 0 because it rises only when an entry is added. The four failure lines are
// still filed.
TEST(FailureRecords, ThePageIsListedOnceInAnyCase)
{
    RecorderRig rig;
    rig.state.beginPageListRun();
    writable(rig.state.Visits).VisitedPages.add("HTTP://A.EXAMPLE/X.HTM- FILE SIZE 0- 0 LINKS FOUND");
    rig.recorder.ReportLinkError("ERROR 30002 Could Not Find File.", "http://a.example/x.htm", true);
    EXPECT_EQ(rig.state.Visits->VisitedPages.size(), 1u);
    EXPECT_EQ(rig.state.Visits->PagesVisited, 0);
    EXPECT_EQ(rig.state.HTMLResult->FailedLines.size(), 4u);
}

// A failed link in a page read marks the read as not OK and shows no box. The checked entry reads
// "<link>-  Found In <page>-  <description>", with the description built for the link rather than
// the page. The HTML is four lines: the anchor, the italic title, the italic link and the
// description in H5.
TEST(FailureRecords, AFailedLinkIsListedAndFiledWithItsDescription)
{
    RecorderRig rig;
    rig.state.leavePageFetch();
    rig.state.linkClassified(Protocol::Http);
    rig.state.beginPageRead();
    rig.recorder.ReportLinkError("Error 10060 (Connection timed out) connecting", "http://a.example/x.htm", false);
    EXPECT_FALSE(rig.state.PageReadOK());
    EXPECT_TRUE(rig.messages().empty());
    EXPECT_EQ(rig.state.Visits->CheckedLinks.entries(),
              std::vector<std::string>{"http://a.example/x.htm-  Found In http://a.example/-  Timed Out "
                                       "Verifying-Connecting To http://a.example/x.htm.\r\nServer May Be Down."});
    EXPECT_EQ(rig.state.Visits->LinksVerified, 1);
    EXPECT_EQ(rig.state.HTMLResult->FailedLines,
              (StringList{"<BR><DT><A HREF=\"http://a.example/x.htm\">", "<BR><DT><I>No Title</I><BR>",
                          "<I>http://a.example/x.htm</I></A>",
                          "<DD><H5>Timed Out Verifying-Connecting To http://a.example/x.htm.\r\nServer May Be "
                          "Down.</H5>"}));
}

// For a mailto link the address comes from ReplyDetail, and its angle brackets are written as &lt;
// and &gt; in the HTML. This link gets no title line; instead the address is filed again as its
// own H5 line, which still makes four lines.
TEST(FailureRecords, AForwardAddressIsFiledTwice)
{
    RecorderRig rig;
    rig.state.leavePageFetch();
    rig.state.linkClassified(Protocol::MailTo);
    writable(rig.state.Reply).ReplyDetail = "<new@b.example>";
    rig.recorder.ReportLinkError("ERROR 30012 Not Local.  Has Forward Address.", "mailto:old@b.example", false);
    EXPECT_EQ(rig.state.HTMLResult->FailedLines,
              (StringList{"<BR><DT><A HREF=\"mailto:old@b.example\">", "<I>mailto:old@b.example</I></A>",
                          "<DD><H5>Not A Local User.  Forward Address Was Provided. \r\n&lt;new@b.example&gt;</H5>",
                          "<DD><H5>&lt;new@b.example&gt;</H5>"}));
}

// Both a message without a code and a failure during termination file nothing and show nothing.
TEST(FailureRecords, WhatCannotBeFiledIsLeftAlone)
{
    struct Case {
        const char* name;
        std::function<void(RecorderRig&)> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"a text without a code", [](RecorderRig&) {}, "No address specified"},
        {"the program ending", [](RecorderRig& rig) { rig.state.beginTermination(); },
         "ERROR 30002 Could Not Find File."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecorderRig rig;
        rig.state.leavePageFetch();
        c.arrange(rig);
        rig.recorder.ReportLinkError(c.message, "http://a.example/x.htm", false);
        EXPECT_TRUE(rig.state.HTMLResult->FailedLines.empty());
        EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), 0u);
        EXPECT_TRUE(rig.messages().empty());
    }

    // With HTMLResult gone, the failure is still filed in CheckedLinks; only the HTML lines are
    // skipped.
    RecorderRig rig;
    rig.state.leavePageFetch();
    writable(rig.state.HTMLResult).reset();
    rig.recorder.RecordLinkFailure(30002, "http://a.example/x.htm", false);
    EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), 1u);
}

// Code 10051 (network unreachable) is treated as losing the whole network. The three hooks run in
// order, the run is aborted, the connection becomes Stopped, and the failed link is neither filed
// nor counted.
TEST(FailureRecords, ANetworkThatIsGoneStopsEverythingAndFilesNothing)
{
    RecorderRig rig;
    rig.state.leavePageFetch();
    rig.recorder.ReportLinkError("Error 10051 (Network is unreachable) connecting", "http://a.example/x.htm", false);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"StopClient", "RecreateClient", "ShowConnectionLostPage"}));
    EXPECT_TRUE(rig.state.Aborted());
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Stopped);
    EXPECT_TRUE(rig.state.HTMLResult->FailedLines.empty());
    EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), 0u);
    EXPECT_EQ(rig.state.Visits->LinksVerified, 0);
    EXPECT_TRUE(rig.messages().empty());
}

// By contrast, 10064 (host down) and 10065 (unreachable) are per-link failures: no hook runs,
// nothing is aborted, and the usual four HTML lines are filed.
TEST(FailureRecords, OneHostDownOrUnreachableFailsOnlyItsLink)
{
    for (const int code : {10064, 10065}) {
        SCOPED_TRACE(code);
        RecorderRig rig;
        rig.state.leavePageFetch();
        rig.recorder.RecordLinkFailure(code, "http://a.example/x.htm", false);
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_FALSE(rig.state.Aborted());
        EXPECT_EQ(rig.state.HTMLResult->FailedLines.size(), 4u);
    }
}

// With 4001 entries already listed, adding one more first writes all 4001, in order, to
// List/LList0.lst. The list then keeps only the new entry and records the file in diskFiles. The
// status reads "Saving Links Checked To Disk" during the spill and is cleared afterwards, and the
// cursor ends Normal.
TEST(FailureRecords, TheEntryAfterTheFourThousandAndFirstSpillsTheListToLList0)
{
    RecorderRig rig;
    rig.state.leavePageFetch();
    for (int i = 0; i < 4001; ++i)
        writable(rig.state.Visits).CheckedLinks.add("entry " + std::to_string(i));
    rig.recorder.RecordLinkFailure(30002, "http://a.example/x.htm", false);

    const auto spilled = platform::splitLines(rig.folder.read("List/LList0.lst"));
    ASSERT_EQ(spilled.size(), 4001u);
    EXPECT_EQ(spilled.front(), "entry 0");
    EXPECT_EQ(spilled.back(), "entry 4000");
    EXPECT_EQ(
        rig.state.Visits->CheckedLinks.entries(),
        std::vector<std::string>{"http://a.example/x.htm-  Found In http://a.example/-  Could not find this file."});
    EXPECT_EQ(rig.state.Visits->CheckedLinks.diskFiles(), std::vector<std::string>{rig.folder.file("List/LList0.lst")});
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"status Saving Links Checked To Disk", "status "}));
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_FALSE(rig.state.Visits->CheckedLinks.containsText("entry 0"));
}

// A file named List blocks the spill folder. Each spill attempt fails, so all entries stay in
// memory (4001 + 3 = 4004) and no disk file is recorded. Only one message is shown across the
// three attempts, and the HTML is still filed each time (3 × 4 lines).
TEST(FailureRecords, AListThatCannotBeSpilledKeepsItsEntriesAndSaysSoOnce)
{
    RecorderRig rig;
    std::filesystem::remove_all(rig.folder.file("List"));
    rig.folder.write("List", "a file where the folder should be");
    rig.state.leavePageFetch();
    for (int i = 0; i < 4001; ++i)
        writable(rig.state.Visits).CheckedLinks.add("entry " + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        rig.recorder.RecordLinkFailure(30002, "http://a.example/x.htm", false);
    EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), 4004u);
    EXPECT_TRUE(rig.state.Visits->CheckedLinks.diskFiles().empty());
    EXPECT_EQ(rig.messages().size(), 1u);
    EXPECT_EQ(rig.state.HTMLResult->FailedLines.size(), 3u * 4u);
}

} // namespace
