/*
 * Runs whole page-list passes against a fake fetcher and checks what reaches the view, the state,
 * the dialogs and the Results folder. RunRig wires a temporary program folder, recording view,
 * manual clock, fixed date texts, scripted dialogs and the real failure, result-page and timer
 * objects into a PageListRun. FakeSteps stands in for the network steps: fetchPage fills the
 * shared state and view from a page table, and checkLinks turns the view's link list into success
 * and failure records. The tests feed the list through view.links, press the check button once,
 * and read the rewritten list and the written HTML files.
 */
#include "linkverifier/logic/pagelist/PageListRun.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/FailureRecords.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/RecordingView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace linkverifier;
using linkverifier::testing::RecordingView;

// A page as the fake fetch serves it.
struct ServedPage {
    // The page's text, one entry per line. Its summed length becomes the byte count and page size.
    StringList lines;
    // Links the page offers. They are put in the view for checkLinks to read back.
    StringList links;
    std::string statusLine;
    // Set true to make fetchPage report a connection error instead of serving the page, as for an
    // address that is not in the table.
    bool unreachable = false;
};

// Fetches from a table of pages and checks links by their names: a link with "bad" in it fails
// with 30002, every other one works.
class FakeSteps : public PageListSteps {
public:
    FakeSteps(SitepatrolState& state, RecordingView& view, FailureRecorder& failures)
        : m_state(state)
        , m_view(view)
        , m_failures(failures)
    {
    }

    // Reads the page to fetch from view.location, so the run must set the location before each
    // call. Every path ends with a Disconnected report, which the run appears to treat as the end
    // of the read.
    void fetchPage() override
    {
        ++fetches;
        // The hook runs before anything is written, so a Stop raised here finds the page not yet
        // read.
        if (duringFetch)
            duringFetch();
        const std::string page = m_view.location;
        writable(m_state.Page).CurrentLocation = page;
        m_state.enterPageFetchMode();
        const auto found = pages.find(page);
        // A missing or unreachable page records one error for the page itself (the true flag) and
        // leaves the view's link list as it was.
        if (found == pages.end() || found->second.unreachable) {
            m_state.linkClassified(Protocol::Http);
            m_failures.ReportLinkError("ERROR 10061 Connection refused", page, true);
            m_state.connectionReported(Connection::Disconnected);
            return;
        }
        writable(m_state.Page).PageLines = found->second.lines;
        // Line ends are not counted. For the first page in the two-page test, 21 + 33 = 54 bytes.
        std::int64_t bytes = 0;
        for (const auto& line : found->second.lines)
            bytes += static_cast<std::int64_t>(line.size());
        writable(m_state.Reply).BytesRead = bytes;
        writable(m_state.Page).PageSize = static_cast<std::int32_t>(bytes);
        // The caption is overwritten here, so captionsWhileChecking can only show the run's
        // caption if the run sets it again after fetchPage returns.
        m_view.setLinkList(found->second.links);
        m_view.setCaption("the page's title");
        statusLine = found->second.statusLine;
        m_state.connectionReported(Connection::Disconnected);
    }

    // Found and checked counts are both the full link count, because every link is checked. Links
    // containing "bad" fail and the rest succeed, so valid = links - bad.
    void checkLinks() override
    {
        ++checks;
        // Recorded on entry, before the hook or any record, so each entry is the caption the run
        // showed for this page.
        captionsWhileChecking.push_back(m_view.caption);
        if (duringCheck)
            duringCheck();
        // Leaving fetch mode first means the per-link records below are filed as link results, not
        // page results.
        m_state.leavePageFetch();
        const StringList links = m_view.linkList();
        writable(m_state.Run).LinksFoundCount = writable(m_state.Run).LinksCheckedCount =
            static_cast<std::int32_t>(links.size());
        int valid = 0;
        for (const auto& link : links) {
            writable(m_state.Page).CurrentLocation = link;
            if (link.find("bad") != std::string::npos) {
                m_failures.ReportLinkError("ERROR 30002 Could Not Find File.", link, false);
            } else {
                // Fixed times and texts keep the result pages byte-for-byte comparable.
                m_state.HTMLResult->AddSuccessRecord({link, Protocol::Http, "Fine", "10:00:01 AM", "10:00:02 AM", ""});
                ++valid;
            }
        }
        writable(m_state.Run).ValidLinksCount = valid;
        writable(m_state.Run).RunStartedText = "10:00:00 AM";
    }

    void RecreateClient() override { ++recreates; }
    void StopClient() override { ++stops; }
    // Returns what the last successful fetch stored. An unreachable page leaves the previous
    // page's value in place.
    std::string pageStatusLine() const override { return statusLine; }

    // Keyed by exact address text, which is what view.location must match.
    std::map<std::string, ServedPage> pages;
    std::function<void()> duringFetch;
    std::function<void()> duringCheck;
    std::string statusLine;
    std::vector<std::string> captionsWhileChecking;
    // Call counters the tests read after the run; recreates and stops are counted but not checked
    // by the tests shown.
    int fetches = 0;
    int checks = 0;
    int recreates = 0;
    int stops = 0;

private:
    SitepatrolState& m_state;
    RecordingView& m_view;
    FailureRecorder& m_failures;
};

// Members are built in declaration order, so folder, state and the platform fakes exist before the
// spiller, recorder, result pages, fake steps and run that take them by reference.
struct RunRig {
    RunRig()
    {
        // Result files go under the program folder, which is why the constructor creates Results
        // and List there first.
        writable(state.SetUp).ProgramFolder = folder.path();
        // A fresh result holder per rig, so records from one test never reach another test's
        // pages.
        writable(state.HTMLResult) = std::make_unique<THTMLResult>();
        std::filesystem::create_directories(folder.file("Results"));
        std::filesystem::create_directories(folder.file("List"));
        timers.tmrCancel->setInterval(30000);
    }

    // Reads a written result file by name. The CRLF endings are kept, which the exact comparisons
    // rely on.
    std::string results(const std::string& name) const { return folder.read("Results/" + name); }

    linkverifier::testing::TempFolder folder;
    SitepatrolState state;
    RecordingView view;
    platform::CountingPump pump;
    platform::ManualTimeSource clock;
    platform::FixedDateTimeTexts texts;
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    EngineTimers timers{clock};
    FileProblems problems{dialogs};
    // The trailing lambda ignores whatever the spiller passes it, so spilling produces no side
    // output in these tests.
    ListSpiller spiller{folder.path(), cursor, pump, problems.writeFailureReport(), [](const std::string&) {}};
    FailureRecorder failures{state, dialogs, cursor, pump, spiller, {}};
    ResultPages pages{state, pump, clock, texts};
    FakeSteps steps{state, view, failures};
    PageListRun run{{state, view, steps, timers, pages, failures, problems, pump, cursor, clock}};
};

TEST(PageListRun, AnEmptyListDoesNothing)
{
    RunRig rig;
    // view.links starts empty, so the run must return before fetching, without raising the run
    // flag or writing the information page.
    rig.run.btnCheckPageListClick();
    EXPECT_EQ(rig.steps.fetches, 0);
    EXPECT_FALSE(rig.state.PageListRun());
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "Results/PageInfo.htm"));
}

// Page A succeeds. Page B's text carries a not-found heading and links to one bad and one good
// file. The list is rewritten as the information page followed by one entry per page, marked "has
// ERRORS" where the page or a link failed.
TEST(PageListRun, TwoPagesOneOfThemANotFoundPageGiveTheirFilesAndTheInformationPage)
{
    RunRig rig;
    rig.steps.pages["http://a.example/"] = {{"<TITLE>A & Co</TITLE>", "<A HREF=\"http://a.example/x.htm\">"},
                                            {"http://a.example/x.htm"},
                                            "HTTP/1.0 200 OK"};
    rig.steps.pages["http://b.example/<gone>"] = {{"<H1>404 Not Found</H1>", "<A HREF=\"bad.htm\">"},
                                                  {"http://b.example/bad.htm", "http://b.example/ok.htm"},
                                                  ""};
    // The angle brackets in the second address test that result pages escape it as &lt; and &gt;,
    // while the list entries and captions keep it raw.
    rig.view.links = {"http://a.example/", "http://b.example/<gone>"};
    rig.run.btnCheckPageListClick();

    const std::string folder = rig.folder.path().string();
    EXPECT_EQ(rig.view.links,
              (StringList{folder + "/Results/PageInfo.htm", folder + "/Results/result1.htm  (Page-http://a.example/)",
                          folder + "/Results/result2.htm has ERRORS (Page-http://b.example/<gone>)"}));
    // The results list kept in the state must equal what the view shows, so a later view-results
    // action opens the same files.
    EXPECT_EQ(rig.state.Results->LastResultList, rig.view.links);
    // Each caption names the page's position out of the list's total and the address being
    // checked.
    EXPECT_EQ(rig.steps.captionsWhileChecking,
              (std::vector<std::string>{"Sitepatrol Checking Page - 1 of 2  [http://a.example/]",
                                        "Sitepatrol Checking Page - 2 of 2  [http://b.example/<gone>]"}));
    // Once the run ends the caption is back to the bare program name and Stop is disabled again,
    // while viewing results is enabled.
    EXPECT_EQ(rig.view.caption, "Sitepatrol");
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Verifying Page List");
    EXPECT_EQ(rig.view.history(Label::lblDocLoc).front(), "Checking Page 1");
    EXPECT_FALSE(rig.state.PageListRun());
    EXPECT_FALSE(rig.state.VerifyRunning());
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::sbViewResults));
    EXPECT_TRUE(rig.dialogs.records().empty());

    // The page's own text says it was not found: its links are still checked and its result
    // page starts with the page error section.
    const std::string result2 = std::string() + "<HTML><HEAD><TITLE>\r\n" + "Results from link checking\r\n"
        + "</TITLE></HEAD><BODY>\r\n" + "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
        + "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        + "The following is a description of the links that were checked.<P>\r\n"
        + "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        + "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n" + "<HR WIDTH=25% ALIGN=Center>\r\n"
        + "<HR WIDTH=50% ALIGN=Center>\r\n" + "<HR WIDTH=75% ALIGN=Center>\r\n"
        + "<P><H5>Sitepatrol encountered an error with this page.</H5><BR>\r\n"
        + "<H5>The error is listed below.</H5><BR>\r\n"
        + "<H5><UL><LI>Could Not Find File For Verification.</LI></UL></H5><BR>\r\n"
        + "<H5>Sitepatrol still verified any links found on this page.</H5><HR><P>\r\n"
        + "Results for <DT><A HREF=\"http://b.example/&lt;gone&gt;\">\r\n"
        + "http://b.example/&lt;gone&gt;</A><BR><BR>\r\n"
        + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n" + "<DL>\r\n"
        + "<DT><A HREF=\"http://b.example/ok.htm\">\r\n" + "<BR><DT><I>Fine</I><BR>\r\n"
        + "<I>http://b.example/ok.htm</I></A>\r\n" + "<DD><H5>This link was found successfully.</H5>\r\n"
        + "<H5>Verification Time<BR>\r\n" + "Start: 10:00:01 am - Finish: 10:00:02 am</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n" + "<DL>\r\n"
        + "<BR><DT><A HREF=\"http://b.example/bad.htm\">\r\n" + "<BR><DT><I></I><BR>\r\n"
        + "<I>http://b.example/bad.htm</I></A>\r\n" + "<DD><H5>Could not find this file.</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<H5>File Size:  40\r\n"
        + "<BR>Verification Started: 10:00:00 am\r\n" + "<BR>Verification Finished: 12:00:00 am\r\n"
        + "<BR>Links Found In Page:  2\r\n" + "<BR>Links Checked:  2\r\n" + "<BR>Valid Links:  1\r\n"
        + "<BR>Invalid Links:  1\r\n" + "<BR>Moved Links:  0\r\n" + "<BR>Images In Page:  0\r\n"
        + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n" + "</BODY></HTML>\r\n";
    // Only the second page's result file is compared in full. It shows the page error section
    // before the link sections, and times written in lower-case am/pm.
    EXPECT_EQ(rig.results("result2.htm"), result2);
    // Totals in the information page: 54 + 40 = 94 bytes; links found 1 + 2 = 3; valid 1 + 1 = 2;
    // invalid 1 (bad.htm). The one location error is the second page whose text says it was not
    // found.
    const std::string pageInfo = std::string()
        + "<P><P><IMG SRC=\"FarrowgateImage.jpg\"><H3>Page List Information</H3><HR><BR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<DL><H5>\r\n"
        + "<DT>Verification Started: 10/4/2024 12:00:00 am<BR>\r\n"
        + "<DT>Verification Finished: 10/4/2024 12:00:00 am<BR>\r\n" + "<DT>Total Pages:  2\r\n"
        + "<DT><BR>Total File Size of All Pages:  94\r\n" + "<DT><BR>Location Errors:  1\r\n"
        + "<DT><BR>Locations With Errors:  1\r\n" + "<DT><BR>Links Found In All Pages:  3\r\n"
        + "<DT><BR>Valid Links In All Pages:  2\r\n" + "<DT><BR>Invalid Links In All Pages:  1\r\n"
        + "<DT><BR>Moved Links In All Pages:  0\r\n" + "<DT><BR>Image Links In All Pages:  0\r\n"
        + "</DL></H5><HR><P>\r\n" + "<H5>Pages With No Errors</H5><UL>\r\n" + "<LI><A HREF=\"" + folder
        + "/Results/result1.htm\">" + "\r\n" + folder + "/Results/result1.htm  (Page-http://a.example/)</A><BR>"
        + "\r\n" + "</UL><HR><P>\r\n" + "<H5>Pages With Errors</H5><UL>\r\n" + "<LI><A HREF=\"" + folder
        + "/Results/result2.htm\">" + "\r\n" + folder
        + "/Results/result2.htm has ERRORS (Page-http://b.example/&lt;gone&gt;)</A><BR>" + "\r\n"
        + "</UL><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n";
    EXPECT_EQ(rig.results("PageInfo.htm"), pageInfo);
}

// A Stop on the third of five pages must finish that page's result file as cancelled and mark it
// with errors. The run then ends without touching the fourth page. The same outcome is expected
// whether the Stop comes during the read or during the link check.
TEST(PageListRun, AStopWritesTheCurrentPageCancelledAndEndsTheRun)
{
    struct Case {
        const char* name;
        bool whileFetching;
    };
    // Each case builds its own rig, so no state or files carry over from the first case.
    for (const Case c : {Case{"while the page is read", true}, Case{"while its links are checked", false}}) {
        SCOPED_TRACE(c.name);
        RunRig rig;
        for (const char* page : {"http://p1/", "http://p2/", "http://p3/", "http://p4/", "http://p5/"}) {
            rig.steps.pages[page] = {{"<P>a page of text"}, {std::string(page) + "x.htm"}, ""};
            rig.view.links.push_back(page);
        }
        // Keyed on view.location, which the run has already set to the page about to be read, so
        // the Stop fires exactly once, on the third page.
        std::function<void()> stopOnThird = [&] {
            if (rig.view.location == "http://p3/")
                rig.state.stopVerification();
        };
        (c.whileFetching ? rig.steps.duringFetch : rig.steps.duringCheck) = stopOnThird;
        // Only three fetches happen and result4.htm is never written, so the run checks the stop
        // flag before fetching the next page.
        rig.run.btnCheckPageListClick();

        const std::string folder = rig.folder.path().string();
        EXPECT_EQ(rig.view.links,
                  (StringList{folder + "/Results/PageInfo.htm", folder + "/Results/result1.htm  (Page-http://p1/)",
                              folder + "/Results/result2.htm  (Page-http://p2/)",
                              folder + "/Results/result3.htm has ERRORS (Page-http://p3/)"}));
        EXPECT_NE(rig.results("result3.htm").find("<BR><H2>**Verification Was Cancelled**</H2>\r\n"),
                  std::string::npos);
        EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "Results/result4.htm"));
        // A cancelled run puts the cancelled heading at the very start of the information page,
        // before its usual content.
        EXPECT_TRUE(rig.results("PageInfo.htm").starts_with("<H2>**Verification Was Cancelled**</H2>\r\n"));
        EXPECT_EQ(rig.steps.fetches, 3);
        // The run clears the stop flag itself when it finishes, so the next run does not start
        // already stopped.
        EXPECT_FALSE(rig.state.Stopped());
        EXPECT_FALSE(rig.state.PageListRun());
        EXPECT_EQ(rig.view.caption, "Sitepatrol");
    }
}

// An unreachable first page still gets a result file, marked with errors. The run then goes on to
// the next page. A page that could not be read is never handed to checkLinks, which is why checks
// is 1.
TEST(PageListRun, AnUnreachablePageIsRecordedAndTheNextOneFollows)
{
    RunRig rig;
    rig.steps.pages["http://up/"] = {{"<P>text"}, {"http://up/x.htm"}, ""};
    // No lines, no links and no status line, and the trailing true makes fetchPage report a
    // connection error.
    rig.steps.pages["http://down/"] = {{}, {}, "", true};
    rig.view.links = {"http://down/", "http://up/"};
    rig.run.btnCheckPageListClick();
    const std::string folder = rig.folder.path().string();
    EXPECT_EQ(
        rig.view.links,
        (StringList{folder + "/Results/PageInfo.htm", folder + "/Results/result1.htm has ERRORS (Page-http://down/)",
                    folder + "/Results/result2.htm  (Page-http://up/)"}));
    EXPECT_NE(rig.results("result1.htm").find("<H5>No Results Available For http://down/.<BR>Error listed below</H5>"),
              std::string::npos);
    EXPECT_NE(rig.results("PageInfo.htm").find("<DT><BR>Location Errors:  1\r\n"), std::string::npos);
    EXPECT_EQ(rig.steps.checks, 1);
    // A page that cannot be reached is recorded in the results and never raises a dialog.
    EXPECT_TRUE(rig.dialogs.records().empty());
}

// A folder created where PageInfo.htm should go makes writing that file fail. The failure must
// give exactly one message naming the path. The run must still end idle, with the done status and
// the list rewritten.
TEST(PageListRun, AnInformationPageThatCannotBeWrittenIsReportedOnceAndTheRunEndsIdle)
{
    RunRig rig;
    std::filesystem::create_directories(rig.folder.file("Results/PageInfo.htm"));
    rig.steps.pages["http://a/"] = {{"<P>text"}, {"http://a/x.htm"}, ""};
    rig.view.links = {"http://a/"};
    rig.run.btnCheckPageListClick();
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_TRUE(rig.dialogs.messageTexts()[0].starts_with("Could not save " + rig.folder.file("Results/PageInfo.htm")));
    EXPECT_FALSE(rig.state.PageListRun());
    EXPECT_FALSE(rig.state.VerifyRunning());
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Verifying Page List");
    // Two entries for one page: the list is still rewritten even though the information page
    // itself could not be saved.
    EXPECT_EQ(rig.view.links.size(), 2u);
}

} // namespace
