/*
 * Checks ResultPages, which builds result pages as lines in the collector's HeaderLines and
 * FailedLines and saves them under the program folder's Results. Each test makes a ResultRig: a
 * fresh state whose program folder is a temporary folder, a collector, a counting pump, a manual
 * clock and fixed date texts, so every footer date is fixed. The expected pages are assembled from
 * the constant pieces below in one order: head, page title, the two sections, information block,
 * footer.
 */
#include "linkverifier/logic/results/ResultPages.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "platform/ui/DateTimeTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::joinedWithCrLf;

// The collector and the page writer over a folder of their own, on a clock that stands at
// 10/4/2024 12:00:00 AM.
struct ResultRig {
    // WriteResultPage writes nothing without the collector, and Results must exist for the tests
    // that save files.
    ResultRig()
    {
        writable(state.SetUp).ProgramFolder = folder.path();
        writable(state.HTMLResult) = std::make_unique<THTMLResult>();
        std::filesystem::create_directories(folder.file("Results"));
    }

    // These come out as in kRunInformation. Invalid links are the checked minus the valid (5 - 3 =
    // 2), and the times appear with a lower-case am.
    void setRunCounters()
    {
        writable(state.Page).PageSize = 4025;
        writable(state.Run).RunStartedText = "10:32:15 AM";
        writable(state.Run).RunFinishedText = "10:33:01 AM";
        writable(state.Run).LinksFoundCount = 7;
        writable(state.Run).LinksCheckedCount = 5;
        writable(state.Run).ValidLinksCount = 3;
        writable(state.Run).MovedLinksCount = 1;
        writable(state.Page).ImageLinkCount = 2;
    }

    std::string header() const { return joinedWithCrLf(state.HTMLResult->HeaderLines); }

    // Declared before pages, and members are built in declaration order, so everything pages takes
    // exists when it is built.
    linkverifier::testing::TempFolder folder;
    SitepatrolState state;
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    platform::FixedDateTimeTexts texts;
    ResultPages pages{state, pump, clock, texts};
};

// The fixed head is eleven lines, all that HeaderLines holds when nothing else is written (see the
// termination test).
const std::string kHead = "<HTML><HEAD><TITLE>\r\n"
                          "Results from link checking\r\n"
                          "</TITLE></HEAD><BODY>\r\n"
                          "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
                          "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
                          "The following is a description of the links that were checked.<P>\r\n"
                          "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
                          "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n"
                          "<HR WIDTH=25% ALIGN=Center>\r\n"
                          "<HR WIDTH=50% ALIGN=Center>\r\n"
                          "<HR WIDTH=75% ALIGN=Center>\r\n";

// The page name appears twice, as the link target and as the link text.
std::string pageTitle(const std::string& page)
{
    return "Results for <DT><A HREF=\"" + page + "\">\r\n" + page + "</A><BR><BR>\r\n"
        + "<H4>Page and verification information listed below.</H4><P>\r\n";
}

// With no counters set every number is 0 and both times are empty.
const std::string kZeroInformation = "<P><H4>Verification Information</H4><P>\r\n"
                                     "<H5>File Size:  0\r\n"
                                     "<BR>Verification Started: \r\n"
                                     "<BR>Verification Finished: \r\n"
                                     "<BR>Links Found In Page:  0\r\n"
                                     "<BR>Links Checked:  0\r\n"
                                     "<BR>Valid Links:  0\r\n"
                                     "<BR>Invalid Links:  0\r\n"
                                     "<BR>Moved Links:  0\r\n"
                                     "<BR>Images In Page:  0\r\n";

const std::string kRunInformation = "<P><H4>Verification Information</H4><P>\r\n"
                                    "<H5>File Size:  4025\r\n"
                                    "<BR>Verification Started: 10:32:15 am\r\n"
                                    "<BR>Verification Finished: 10:33:01 am\r\n"
                                    "<BR>Links Found In Page:  7\r\n"
                                    "<BR>Links Checked:  5\r\n"
                                    "<BR>Valid Links:  3\r\n"
                                    "<BR>Invalid Links:  2\r\n"
                                    "<BR>Moved Links:  1\r\n"
                                    "<BR>Images In Page:  2\r\n";

const std::string kFooter = "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
                            "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">"
                            "Sitepatrol V1.0</A> on 10/4/2024 12:00:00 AM\r\n"
                            "</H5>\r\n"
                            "</BODY></HTML>\r\n";

// Fields are location, protocol, title, start and finish times, and an extra text. Only the web
// record has a title, and only the mail record has the extra text, which becomes a DD line of its
// own.
const SuccessRecord kWebSuccess{"http://example.com/a.htm", Protocol::Http, "Page A", "10:32:20 AM", "10:32:21 AM", ""};
const SuccessRecord kNewsSuccess{"news:comp.lang", Protocol::News, "", "10:32:22 AM", "10:32:23 AM", ""};
const SuccessRecord kMailSuccess{"mailto:jo@example.com", Protocol::MailTo, "",
                                 "10:32:24 AM",           "10:32:25 AM",    "Jo Bloggs   \"jo@example.com\""};

// Each kind gets its own sentence, and the times are printed with a lower-case am.
const std::string kSuccessRecords = "<DT><A HREF=\"http://example.com/a.htm\">\r\n"
                                    "<BR><DT><I>Page A</I><BR>\r\n"
                                    "<I>http://example.com/a.htm</I></A>\r\n"
                                    "<DD><H5>This link was found successfully.</H5>\r\n"
                                    "<H5>Verification Time<BR>\r\n"
                                    "Start: 10:32:20 am - Finish: 10:32:21 am</H5>\r\n"
                                    "<DT><A HREF=\"news:comp.lang\">\r\n"
                                    "<I>news:comp.lang</I></A>\r\n"
                                    "<DD><H5>This news group was found successfully.</H5>\r\n"
                                    "<H5>Verification Time<BR>\r\n"
                                    "Start: 10:32:22 am - Finish: 10:32:23 am</H5>\r\n"
                                    "<DT><A HREF=\"mailto:jo@example.com\">\r\n"
                                    "<I>mailto:jo@example.com</I></A>\r\n"
                                    "<DD><H5>This e-mail address was found successfully.</H5>\r\n"
                                    "<H5>Verification Time<BR>\r\n"
                                    "Start: 10:32:24 am - Finish: 10:32:25 am</H5>\r\n"
                                    "<DD><H5>Jo Bloggs   \"jo@example.com\"</H5>\r\n";

// Fields are location, protocol, title, message, code and forward address. The forward record's
// message already holds the address after CR LF, and the forward field adds it once more as a DD
// line.
const FailureRecord kWebFailure{"http://example.com/gone.htm", Protocol::Http, "No Title",
                                "Could not find this file.",   30002,          ""};
const FailureRecord kForwardFailure{"mailto:old@example.com",
                                    Protocol::MailTo,
                                    "",
                                    "Not A Local User.  Forward Address Was Provided. \r\nnew@example.com",
                                    30012,
                                    "new@example.com"};

// Each failure starts with <BR>, and a CR LF inside a message stays in place, splitting the line.
const std::string kFailureRecords = "<BR><DT><A HREF=\"http://example.com/gone.htm\">\r\n"
                                    "<BR><DT><I>No Title</I><BR>\r\n"
                                    "<I>http://example.com/gone.htm</I></A>\r\n"
                                    "<DD><H5>Could not find this file.</H5>\r\n"
                                    "<BR><DT><A HREF=\"mailto:old@example.com\">\r\n"
                                    "<I>mailto:old@example.com</I></A>\r\n"
                                    "<DD><H5>Not A Local User.  Forward Address Was Provided. \r\n"
                                    "new@example.com</H5>\r\n"
                                    "<DD><H5>new@example.com</H5>\r\n";

// Wraps both sections. The success section says none were valid when it has no records. The
// failure section says all were valid only when there are successes and no failures, and stays
// empty when there are neither.
std::string sections(const std::string& successes, const std::string& failures)
{
    return "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n<DL>\r\n" + successes + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n<DL>\r\n" + failures + "</DL><P><HR>\r\n";
}

// With no records the page gets the fixed sentence and the zero information block. It is copied to
// LastResultPage and the pump runs once.
TEST(ResultPages, AnEmptyRunSaysNoneWereValidAndLeavesTheFailuresEmpty)
{
    ResultRig rig;
    rig.pages.WriteResultPage("http://example.com/");
    EXPECT_EQ(rig.header(),
              kHead + pageTitle("http://example.com/")
                  + sections("<H5>Of the links checked, none were valid.</H5>\r\n", "") + kZeroInformation + kFooter);
    EXPECT_EQ(rig.state.Results->LastResultPage, rig.state.HTMLResult->HeaderLines);
    EXPECT_EQ(rig.pump.count(), 1);
}

TEST(ResultPages, RecordsOfEveryKindFillTheirSections)
{
    struct Case {
        const char* name;
        std::vector<SuccessRecord> successes;
        std::vector<FailureRecord> failures;
        std::string sectionText;
    };
    const Case cases[] = {
        {"successes only",
         {kWebSuccess, kNewsSuccess, kMailSuccess},
         {},
         sections(kSuccessRecords, "<H5>Of the links checked, all were valid.</H5>\r\n")},
        {"failures only",
         {},
         {kWebFailure, kForwardFailure},
         sections("<H5>Of the links checked, none were valid.</H5>\r\n", kFailureRecords)},
        {"both",
         {kWebSuccess, kNewsSuccess, kMailSuccess},
         {kWebFailure, kForwardFailure},
         sections(kSuccessRecords, kFailureRecords)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRig rig;
        rig.setRunCounters();
        for (const auto& record : c.successes)
            rig.state.HTMLResult->AddSuccessRecord(record);
        for (const auto& record : c.failures)
            rig.state.HTMLResult->AddFailureRecord(record);
        rig.pages.WriteResultPage("Quick Verification");
        EXPECT_EQ(rig.header(), kHead + pageTitle("Quick Verification") + c.sectionText + kRunInformation + kFooter);
    }
}

// Text from outside is escaped and the fixed text is not. In link targets &, ", < and > are
// escaped; in visible location text the quotes stay. Titles, failure messages, the page name and
// the maker address in the footer are escaped as well.
TEST(ResultPages, OutsideTextIsEscapedAndTheFixedTextIsNot)
{
    ResultRig rig;
    rig.state.HTMLResult->AddSuccessRecord(
        {"http://x/?a=1&b=\"2\"><script>", Protocol::Http, "<B>Bold</B> & co", "1:00:00 AM", "1:00:01 AM", ""});
    rig.state.HTMLResult->AddFailureRecord({"mailto:<x>", Protocol::MailTo, "",
                                            "Timed Out Verifying-Connecting To <x>.\r\nServer May Be Down.", 10060,
                                            ""});
    writable(rig.state.SetUp).MakerAddress = "http://maker.example/?a=1&b=2";
    rig.pages.WriteResultPage("http://x/\"<page>\"");
    const std::string expected = kHead + "Results for <DT><A HREF=\"http://x/&quot;&lt;page&gt;&quot;\">\r\n"
        + "http://x/\"&lt;page&gt;\"</A><BR><BR>\r\n"
        + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + sections("<DT><A HREF=\"http://x/?a=1&amp;b=&quot;2&quot;&gt;&lt;script&gt;\">\r\n"
                   "<BR><DT><I>&lt;B&gt;Bold&lt;/B&gt; &amp; co</I><BR>\r\n"
                   "<I>http://x/?a=1&amp;b=\"2\"&gt;&lt;script&gt;</I></A>\r\n"
                   "<DD><H5>This link was found successfully.</H5>\r\n"
                   "<H5>Verification Time<BR>\r\n"
                   "Start: 1:00:00 am - Finish: 1:00:01 am</H5>\r\n",
                   "<BR><DT><A HREF=\"mailto:&lt;x&gt;\">\r\n"
                   "<I>mailto:&lt;x&gt;</I></A>\r\n"
                   "<DD><H5>Timed Out Verifying-Connecting To &lt;x&gt;.\r\n"
                   "Server May Be Down.</H5>\r\n")
        + kZeroInformation + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://maker.example/?a=1&amp;b=2\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n</BODY></HTML>\r\n";
    EXPECT_EQ(rig.header(), expected);
}

// While the program ends, WriteResultPage leaves HeaderLines at the eleven head lines and
// LastResultPage empty. With the collector reset to null it writes nothing and does not fail.
TEST(ResultPages, NothingIsWrittenWhileTheProgramEndsOrWithoutACollector)
{
    ResultRig rig;
    rig.state.beginTermination();
    rig.pages.WriteResultPage("x");
    EXPECT_EQ(rig.state.HTMLResult->HeaderLines.size(), 11u);
    EXPECT_TRUE(rig.state.Results->LastResultPage.empty());

    ResultRig withoutCollector;
    writable(withoutCollector.state.HTMLResult).reset();
    withoutCollector.pages.WriteResultPage("x");
    EXPECT_TRUE(withoutCollector.state.Results->LastResultPage.empty());
}

// The error section follows the head directly, with the message as its single list item.
TEST(ResultPages, ThePageErrorSectionFollowsTheHead)
{
    ResultRig rig;
    rig.pages.AppendPageError("Could Not Find File For Verification.");
    EXPECT_EQ(rig.header(),
              kHead + "<P><H5>Sitepatrol encountered an error with this page.</H5><BR>\r\n"
                  + "<H5>The error is listed below.</H5><BR>\r\n"
                  + "<H5><UL><LI>Could Not Find File For Verification.</LI></UL></H5><BR>\r\n"
                  + "<H5>Sitepatrol still verified any links found on this page.</H5><HR><P>\r\n");
}

// After a result page is written, showTooLargeResultPage saves the header lines to
// Results/result.htm and empties the reply lines. It replaces the page lines with a notice naming
// that file, dated in the long form from the date texts.
TEST(ResultPages, APageTooLargeForThePaneIsSavedAndNoted)
{
    ResultRig rig;
    writable(rig.state.Reply).ReplyLines = {"chunk"};
    writable(rig.state.Page).PageLines = {"old page"};
    rig.pages.WriteResultPage("http://example.com/");
    ASSERT_TRUE(PageIntake::showTooLargeResultPage(rig.state, rig.pages));
    const std::string file = rig.folder.file("Results/result.htm");
    EXPECT_EQ(linkverifier::testing::readBytes(file), rig.header());
    EXPECT_TRUE(rig.state.Reply->ReplyLines.empty());
    EXPECT_EQ(joinedWithCrLf(rig.state.Page->PageLines),
              "<HTML><HEAD><TITLE>\r\n"
              "Result Information\r\n"
              "</TITLE></HEAD>\r\n"
              "<BODY><IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
              "<H4>Sitepatrol V1.0 Results Information Page.</H4><BR>\r\n"
              "<H5>Sitepatrol could not display the result page.   The HTML file was to large.</H5><BR>\r\n"
              "<H5>Your file has been saved to disk.</H5><BR>\r\n"
              "<P><H5>Your file has been saved as "
                  + file + ".</H5><P>\r\n" + "<IMG SRC=\"FarrowgateImage.jpg\"><BR>\r\n"
                  + "<H5>This page was created by Sitepatrol V1.0 on Friday, October 4, 2024 12:00:00 AM</H5>\r\n"
                  + "</BODY></HTML>\r\n");
}

// The notice replaces the old page lines and the state reports Stopped.
TEST(ResultPages, TheConnectionLostPageReplacesThePageAndStopsTheRun)
{
    ResultRig rig;
    writable(rig.state.Page).PageLines = {"old page"};
    PageIntake::showConnectionLostPage(rig.state, rig.pages);
    EXPECT_TRUE(rig.state.Stopped());
    EXPECT_EQ(joinedWithCrLf(rig.state.Page->PageLines),
              "<HTML><HEAD><TITLE>Verification Has Been Cancelled</TITLE><HEAD>\r\n"
              "<P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
              "<P><HR><H3>Sitepatrol Stopped All Verification.</H3><BR>\r\n"
              "<UL>Reason:<BR>\r\n"
              "<LI>Connection Was Lost During Process.</LI></UL>\r\n"
              "<P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
              "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol "
              "V1.0</A> on 10/4/2024 12:00:00 AM\r\n"
              "</H5>\r\n");
}

// AddPageNotRead writes to the header lines, while the no-links note and the cancelled note go to
// FailedLines. StartFailedPage then empties FailedLines and rebuilds the header from the head with
// an escaped heading, so the first note is gone. SavePageResult(2) writes that header to
// Results/result2.htm.
TEST(ResultPages, PageListBlocksAndTheirFiles)
{
    ResultRig rig;
    rig.pages.AddPageNotRead("http://a.example/");
    rig.pages.AddNoLinksChecked("http://a.example/");
    rig.pages.AddCancelledNote();
    EXPECT_EQ(rig.header(), kHead + "<H5>No Results Available For http://a.example/.<BR>Error listed below</H5>\r\n");
    EXPECT_EQ(joinedWithCrLf(rig.state.HTMLResult->FailedLines),
              "<H4>No links were found for the option checked in the \r\n"
              "Options Menu.  Therefore, no links were checked for <A HREF=\"http://a.example/\">"
              "http://a.example/</A>.</H4>\r\n"
              "<BR><H2>**Verification Was Cancelled**</H2>\r\n");

    rig.pages.StartFailedPage("http://b.example/<x>");
    EXPECT_TRUE(rig.state.HTMLResult->FailedLines.empty());
    EXPECT_EQ(rig.header(),
              kHead + "<H4>No Results Available For \r\n"
                  + "<A HREF=\"http://b.example/&lt;x&gt;\">http://b.example/&lt;x&gt;</A>.</H4>\r\n"
                  + "<BR>Error listed below</H5>\r\n");
    // ASSERT so the file is read only after a successful save.
    ASSERT_TRUE(rig.pages.SavePageResult(2));
    EXPECT_EQ(rig.folder.read("Results/result2.htm"), rig.header());
}

// An entry is the folder's Results/result<N>.htm, then two blanks or " has ERRORS", then
// "(Page-<address>)". resultEntryFileName cuts the name back out and trims the blanks around it.
TEST(ResultPages, PageResultEntriesNameTheirFiles)
{
    const std::filesystem::path folder = "/home/jo/.local/share/sitepatrol";
    const std::string plain = pageResultEntry(folder, 1, "http://a.example/", false);
    const std::string failed = pageResultEntry(folder, 2, "http://b.example/", true);
    EXPECT_EQ(plain, "/home/jo/.local/share/sitepatrol/Results/result1.htm  (Page-http://a.example/)");
    EXPECT_EQ(failed, "/home/jo/.local/share/sitepatrol/Results/result2.htm has ERRORS (Page-http://b.example/)");
    EXPECT_EQ(resultEntryFileName(plain), "/home/jo/.local/share/sitepatrol/Results/result1.htm");
    EXPECT_EQ(resultEntryFileName(failed), "/home/jo/.local/share/sitepatrol/Results/result2.htm");
    EXPECT_EQ(resultEntryFileName("  /x/PageInfo.htm "), "/x/PageInfo.htm");
}

// WritePageInfo appends the page to the given lines and writes the same text to
// Results/PageInfo.htm. Total Pages counts all 3 entries, the information page included. Entries
// are split into two lists by " has ERRORS". Each link's target is the file name alone, while its
// text is the whole entry with & escaped.
TEST(ResultPages, ThePageListInformationPageListsThePagesByErrors)
{
    ResultRig rig;
    const std::string folder = rig.folder.path().string();
    const StringList entries{
        folder + "/Results/PageInfo.htm",
        pageResultEntry(rig.folder.path(), 1, "http://a.example/?x=1&y=2", false),
        pageResultEntry(rig.folder.path(), 2, "http://b.example/", true),
    };
    StringList lines{"<H2>**Verification Was Cancelled**</H2>"};
    PageInfoTotals totals;
    totals.startText = "10/4/2024 10:00:00 AM";
    totals.finishText = "10/4/2024 10:05:00 AM";
    totals.locationErrors = 1;
    totals.linksFound = 40;
    totals.imageLinks = 4;
    totals.movedLinks = 2;
    totals.validLinks = 30;
    totals.invalidLinks = 10;
    // Beyond the 32-bit range, and printed whole below.
    totals.totalFileSize = 5000000000;
    totals.locationsWithErrors = 1;
    ASSERT_TRUE(rig.pages.WritePageInfo(entries, lines, totals));
    const std::string expected = "<H2>**Verification Was Cancelled**</H2>\r\n"
                                 "<P><P><IMG SRC=\"FarrowgateImage.jpg\"><H3>Page List Information</H3><HR><BR>\r\n"
                                 "<P><H4>Verification Information</H4><P>\r\n"
                                 "<DL><H5>\r\n"
                                 "<DT>Verification Started: 10/4/2024 10:00:00 am<BR>\r\n"
                                 "<DT>Verification Finished: 10/4/2024 10:05:00 am<BR>\r\n"
                                 "<DT>Total Pages:  3\r\n"
                                 "<DT><BR>Total File Size of All Pages:  5000000000\r\n"
                                 "<DT><BR>Location Errors:  1\r\n"
                                 "<DT><BR>Locations With Errors:  1\r\n"
                                 "<DT><BR>Links Found In All Pages:  40\r\n"
                                 "<DT><BR>Valid Links In All Pages:  30\r\n"
                                 "<DT><BR>Invalid Links In All Pages:  10\r\n"
                                 "<DT><BR>Moved Links In All Pages:  2\r\n"
                                 "<DT><BR>Image Links In All Pages:  4\r\n"
                                 "</DL></H5><HR><P>\r\n"
                                 "<H5>Pages With No Errors</H5><UL>\r\n"
                                 "<LI><A HREF=\""
        + folder + "/Results/PageInfo.htm\">\r\n" + folder
        + "/Results/PageInfo.htm</A><BR>\r\n"
          "<LI><A HREF=\""
        + folder + "/Results/result1.htm\">\r\n" + folder
        + "/Results/result1.htm  (Page-http://a.example/?x=1&amp;y=2)</A><BR>\r\n"
          "</UL><HR><P>\r\n"
          "<H5>Pages With Errors</H5><UL>\r\n"
          "<LI><A HREF=\""
        + folder + "/Results/result2.htm\">\r\n" + folder
        + "/Results/result2.htm has ERRORS (Page-http://b.example/)</A><BR>\r\n"
          "</UL><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
          "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
          "</H5>\r\n";
    EXPECT_EQ(joinedWithCrLf(lines), expected);
    EXPECT_EQ(rig.folder.read("Results/PageInfo.htm"), expected);
}

// A folder at the path of PageInfo.htm makes the write fail. The result then converts to false and
// carries a non-empty error text.
TEST(ResultPages, AnInformationPageThatCannotBeWrittenSaysWhy)
{
    ResultRig rig;
    std::filesystem::create_directories(rig.folder.file("Results/PageInfo.htm"));
    StringList lines;
    const auto written = rig.pages.WritePageInfo({}, lines, {});
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.error.empty());
}

} // namespace
