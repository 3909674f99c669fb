// Check Page List through the main window on loopback servers: the pages of the page list are
// fetched, judged and checked into their result files and the information page, a stop at any
// stage or Exit ends the run idle, and a file that cannot be written is reported once after it.

#include "support/ResultPageText.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/pagelist/PageListFile.h"
#include "linkverifier/windows/SitepatrolFetchView.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// The maker location written into the page-list file by writePageList.
constexpr const char* kMaker = "http://www.farrowgate.example/sitepatrol/";

// A complete reply for a page with no links, used for every link that should be found; the result
// files show its title as FINE.
const std::string kFine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

std::string pageOfLinks(const std::string& title, const std::vector<std::string>& links)
{
    std::string page = "<HTML><HEAD><TITLE>" + title + "</TITLE></HEAD><BODY>\r\n";
    for (const auto& link : links)
        page += "<P><A HREF=\"" + link + "\">a link</A></P>\r\n";
    return page + "</BODY></HTML>\r\n";
}

// Reads the list's rows as std::string in display order, for comparison with expected entries.
StringList listTexts(const QListWidget& list)
{
    StringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

// Writes the page list, opens it, adds all its pages to be checked and presses Check Page List.
void checkPageList(WindowRig& rig, const StringList& pages)
{
    // The file dialog answer is queued before the menu handler runs, so opening the page list
    // reads the file just written.
    TfrmSitepatrol& main = rig.main();
    writePageList(rig.folder.path() / kPageListFileName, kMaker, pages);
    rig.dialogs.answerFile(rig.folder.file(kPageListFileName));
    main.mnuInternetPageListClick();
    // Adding every page to be checked is what fills the link list and is expected to turn the
    // Check Page List button on; the two assertions stop the test early if either fails.
    main.popPageAddAllClick();
    ASSERT_EQ(listTexts(control<QListWidget>(main, "lstURLList")).size(), pages.size());
    ASSERT_TRUE(control<QPushButton>(main, "btnCheckPageList").isEnabled());
    // Dialog records from the setup are cleared, so each test's checks see only what the run
    // itself showed.
    rig.dialogs.clearRecords();
    // The run is started by a real mouse click, which only acts when the button is enabled.
    QTest::mouseClick(&control<QPushButton>(main, "btnCheckPageList"), Qt::LeftButton);
}

std::string entry(const WindowRig& rig, int number, const std::string& page, bool hasErrors)
{
    return rig.folder.file("Results/result" + std::to_string(number) + ".htm")
        + (hasErrors ? " has ERRORS (Page-" : "  (Page-") + page + ")";
}

void expectIdle(WindowRig& rig)
{
    // Checks everything a run is expected to undo: run flags, stop flag, cursor, title, Stop
    // button and the read-only URL field.
    TfrmSitepatrol& main = rig.main();
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_FALSE(rig.state().PageListRun());
    EXPECT_FALSE(rig.state().Stopped());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_EQ(main.windowTitle(), "Sitepatrol");
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    EXPECT_FALSE(control<QLineEdit>(main, "edURL").isReadOnly());
    // Not the busy animation of a bar from 0 to 0, after a last page without links too.
    EXPECT_GT(control<QProgressBar>(main, "gagProgress").maximum(), 0);
}

// one.htm's single link works; gone.htm is served with a 404 status and a body that still has two
// links, ok.htm found and lost.htm not found.
TEST(PageListRunWindow, TwoPagesOneOfThemNotFoundGiveTheirResultFilesAndTheInformationPage)
{
    WebServer server(
        {{"/one.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("One", {"ok.htm"})))},
         {"/ok.htm", lt::sendAndClose(kFine)},
         {"/gone.htm",
          lt::sendAndClose(lt::httpReply(pageOfLinks("404 Not Found", {"ok.htm", "lost.htm"}), "404 Not Found"))}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    const std::string one = server.location("/one.htm");
    const std::string gone = server.location("/gone.htm");
    checkPageList(rig, {one, gone});

    // The information page comes first, then one entry per page in page-list order.
    EXPECT_EQ(
        listTexts(control<QListWidget>(main, "lstURLList")),
        (StringList{rig.folder.file("Results/PageInfo.htm"), entry(rig, 1, one, false), entry(rig, 2, gone, true)}));
    // The results kept in state match what the list shows, so later views of the results show the
    // same entries.
    EXPECT_EQ(rig.state().Results->LastResultList, listTexts(control<QListWidget>(main, "lstURLList")));
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Verifying Page List");
    EXPECT_TRUE(control<QToolButton>(main, "sbViewResults").isEnabled());
    // After the run the location button is off and the URL field is empty, since the list now
    // shows result files rather than a page's links.
    EXPECT_FALSE(control<QPushButton>(main, "btnLocation").isEnabled());
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text(), "");
    EXPECT_TRUE(rig.dialogs.records().empty());
    expectIdle(rig);

    // The server's base location, which every link in the result files starts with.
    const std::string site = server.location("");
    const std::string folder = rig.folder.path().string();
    // File Size 97 is the exact byte count of pageOfLinks("One", {"ok.htm"}); the one link is
    // listed under the successful links and the failure section says all were valid.
    const std::string result1 = std::string() + "<HTML><HEAD><TITLE>\r\n" + "Results from link checking\r\n"
        + "</TITLE></HEAD><BODY>\r\n" + "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
        + "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        + "The following is a description of the links that were checked.<P>\r\n"
        + "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        + "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n" + "<HR WIDTH=25% ALIGN=Center>\r\n"
        + "<HR WIDTH=50% ALIGN=Center>\r\n" + "<HR WIDTH=75% ALIGN=Center>\r\n" + "Results for <DT><A HREF=\"" + site
        + "/one.htm\">\r\n" + site + "/one.htm</A><BR><BR>\r\n"
        + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n" + "<DL>\r\n" + "<DT><A HREF=\"" + site
        + "/ok.htm\">\r\n" + "<BR><DT><I>FINE</I><BR>\r\n" + "<I>" + site + "/ok.htm</I></A>\r\n"
        + "<DD><H5>This link was found successfully.</H5>\r\n" + "<H5>Verification Time<BR>\r\n"
        + "Start: 12:00:00 am - Finish: 12:00:00 am</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n" + "<DL>\r\n"
        + "<H5>Of the links checked, all were valid.</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<H5>File Size:  97\r\n"
        + "<BR>Verification Started: 12:00:00 am\r\n" + "<BR>Verification Finished: 12:00:00 am\r\n"
        + "<BR>Links Found In Page:  1\r\n" + "<BR>Links Checked:  1\r\n" + "<BR>Valid Links:  1\r\n"
        + "<BR>Invalid Links:  0\r\n" + "<BR>Moved Links:  0\r\n" + "<BR>Images In Page:  0\r\n"
        + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n" + "</BODY></HTML>\r\n";
    EXPECT_EQ(rig.folder.read("Results/result1.htm"), result1);
    // The server's own page says it was not found: its links are checked all the same, and the
    // page error section comes first.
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
        + "<H5>Sitepatrol still verified any links found on this page.</H5><HR><P>\r\n" + "Results for <DT><A HREF=\""
        + site + "/gone.htm\">\r\n" + site + "/gone.htm</A><BR><BR>\r\n"
        + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n" + "<DL>\r\n" + "<DT><A HREF=\"" + site
        + "/ok.htm\">\r\n" + "<BR><DT><I>FINE</I><BR>\r\n" + "<I>" + site + "/ok.htm</I></A>\r\n"
        + "<DD><H5>This link was found successfully.</H5>\r\n" + "<H5>Verification Time<BR>\r\n"
        + "Start: 12:00:00 am - Finish: 12:00:00 am</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n" + "<DL>\r\n" + "<BR><DT><A HREF=\"" + site
        + "/lost.htm\">\r\n" + "<BR><DT><I>No Title</I><BR>\r\n" + "<I>" + site + "/lost.htm</I></A>\r\n"
        + "<DD><H5>Could not find this file.</H5>\r\n" + "</DL><P><HR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<H5>File Size:  145\r\n"
        + "<BR>Verification Started: 12:00:00 am\r\n" + "<BR>Verification Finished: 12:00:00 am\r\n"
        + "<BR>Links Found In Page:  2\r\n" + "<BR>Links Checked:  2\r\n" + "<BR>Valid Links:  1\r\n"
        + "<BR>Invalid Links:  1\r\n" + "<BR>Moved Links:  0\r\n" + "<BR>Images In Page:  0\r\n"
        + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n" + "</BODY></HTML>\r\n";
    EXPECT_EQ(rig.folder.read("Results/result2.htm"), result2);
    // Totals add up from the two pages: size 242 is 97 plus 145, links found 3 is 1 plus 2, valid
    // 2, invalid 1 for lost.htm, and one location error for gone.htm.
    const std::string pageInfo = std::string()
        + "<P><P><IMG SRC=\"FarrowgateImage.jpg\"><H3>Page List Information</H3><HR><BR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<DL><H5>\r\n"
        + "<DT>Verification Started: 10/4/2024 12:00:00 am<BR>\r\n"
        + "<DT>Verification Finished: 10/4/2024 12:00:00 am<BR>\r\n" + "<DT>Total Pages:  2\r\n"
        + "<DT><BR>Total File Size of All Pages:  242\r\n" + "<DT><BR>Location Errors:  1\r\n"
        + "<DT><BR>Locations With Errors:  1\r\n" + "<DT><BR>Links Found In All Pages:  3\r\n"
        + "<DT><BR>Valid Links In All Pages:  2\r\n" + "<DT><BR>Invalid Links In All Pages:  1\r\n"
        + "<DT><BR>Moved Links In All Pages:  0\r\n" + "<DT><BR>Image Links In All Pages:  0\r\n"
        + "</DL></H5><HR><P>\r\n" + "<H5>Pages With No Errors</H5><UL>\r\n" + "<LI><A HREF=\"" + folder
        + "/Results/result1.htm\">\r\n" + folder + "/Results/result1.htm  (Page-" + site + "/one.htm)</A><BR>\r\n"
        + "</UL><HR><P>\r\n" + "<H5>Pages With Errors</H5><UL>\r\n" + "<LI><A HREF=\"" + folder
        + "/Results/result2.htm\">\r\n" + folder + "/Results/result2.htm has ERRORS (Page-" + site
        + "/gone.htm)</A><BR>\r\n" + "</UL><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A> on "
          "10/4/2024 12:00:00 AM\r\n"
        + "</H5>\r\n";
    EXPECT_EQ(rig.folder.read("Results/PageInfo.htm"), pageInfo);
}

// The stage of the run at which the test presses Stop.
enum class StopAt { Fetch, LinkChecks, BetweenPages };

TEST(PageListRunWindow, AStopAtEveryStageWritesTheCurrentPageCancelledAndEndsIdle)
{
    // c.htm and silent.htm are served with sayNothing, so fetching c.htm or checking silent.htm
    // holds the run at a known stage while Stop is pressed.
    WebServer server({{"/a.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("A", {"ok.htm"})))},
                      {"/b.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("B", {"silent.htm", "ok.htm"})))},
                      {"/c.htm", lt::sayNothing()},
                      {"/ok.htm", lt::sendAndClose(kFine)},
                      {"/silent.htm", lt::sayNothing()}});
    const std::string a = server.location("/a.htm");
    const std::string b = server.location("/b.htm");
    const std::string c = server.location("/c.htm");
    // One case of the stop test: the pages to run and what the list and files should show
    // afterward.
    struct Row {
        const char* name;
        StopAt at;
        StringList pages;
        int written;        // result files written
        bool lastHasErrors; // the last one written is cancelled
    };
    // Fetch with a, c, b writes result1 for a and a cancelled result2 for c; LinkChecks with b, a
    // writes only a cancelled result1 for b; BetweenPages with a, b stops once result1 exists, so
    // it is whole and result2 is never written.
    const Row rows[] = {
        {"during the fetch", StopAt::Fetch, {a, c, b}, 2, true},
        {"during the link checks", StopAt::LinkChecks, {b, a}, 1, true},
        {"between pages", StopAt::BetweenPages, {a, b}, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowRig rig;
        TfrmSitepatrol& main = rig.main();
        bool stopped = false;
        // eachRound is called by the rig while the run is processed; this callback presses Stop
        // once, at the row's stage.
        rig.eachRound = [&] {
            // The guard makes sure Stop is pressed once, and only while the page-list run is on.
            if (stopped || !rig.state().PageListRun())
                return;
            const QString status = control<QLabel>(main, "lblStatus").text();
            // For the fetch case page 2 must be in the title, three requests made (a.htm, ok.htm
            // and c.htm) and the connection not disconnected, so the stop falls during c.htm's
            // fetch.
            const bool now = row.at == StopAt::Fetch ? main.windowTitle().startsWith("Sitepatrol Checking Page - 2")
                    && server.requests().size() >= 3 && rig.state().ConnectionState() != Connection::Disconnected
                : row.at == StopAt::LinkChecks ? status.startsWith("Looking For")
                                               : lt::exists(rig.folder, "Results/result1.htm");
            if (now) {
                stopped = true;
                QTest::mouseClick(&control<QToolButton>(main, "sbStop"), Qt::LeftButton);
            }
        };
        checkPageList(rig, row.pages);
        // Cleared so the callback, which refers to this row's locals, is not called again during
        // the checks below.
        rig.eachRound = {};

        EXPECT_TRUE(stopped);
        StringList entries{rig.folder.file("Results/PageInfo.htm")};
        for (int number = 1; number <= row.written; ++number)
            entries.push_back(entry(rig, number, row.pages[number - 1], number == row.written && row.lastHasErrors));
        EXPECT_EQ(listTexts(control<QListWidget>(main, "lstURLList")), entries);
        const std::string last = rig.folder.read("Results/result" + std::to_string(row.written) + ".htm");
        // The cancelled heading appears in the last result file exactly in the rows whose stop
        // came inside a page.
        EXPECT_EQ(last.find("<BR><H2>**Verification Was Cancelled**</H2>\r\n") != std::string::npos, row.lastHasErrors);
        // No result file is written after the stop.
        EXPECT_FALSE(lt::exists(rig.folder, "Results/result" + std::to_string(row.written + 1) + ".htm"));
        // The information page is marked cancelled in every row, including a stop between pages
        // whose last result is whole.
        EXPECT_TRUE(rig.folder.read("Results/PageInfo.htm").starts_with("<H2>**Verification Was Cancelled**</H2>\r\n"));
        EXPECT_TRUE(rig.dialogs.records().empty());
        expectIdle(rig);
    }
}

TEST(PageListRunWindow, AStopInTheMiddleOfAPageCountsTheLinksItChecked)
{
    // The second page's seventh link gets no answer: the stop comes while it is asked for, after
    // four links worked and two were not found.
    const StringList longLinks = {"p1.htm", "p2.htm", "p3.htm", "p4.htm", "p5.htm",
                                  "p6.htm", "p7.htm", "p8.htm", "p9.htm"};
    const std::string first = pageOfLinks("First", {"p1.htm", "p2.htm", "gone.htm"});
    const std::string second = pageOfLinks("Second", longLinks);
    std::map<std::string, lt::Script> scripts{{"/first.htm", lt::sendAndClose(lt::httpReply(first))},
                                              {"/second.htm", lt::sendAndClose(lt::httpReply(second))},
                                              {"/p7.htm", lt::sayNothing()}};
    for (const char* found : {"/p1.htm", "/p2.htm", "/p4.htm", "/p5.htm", "/p8.htm", "/p9.htm"})
        scripts[found] = lt::sendAndClose(kFine);
    WebServer server(scripts);
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    bool stopped = false;
    rig.eachRound = [&] {
        const std::vector<std::string> lines = server.requestLines();
        // Stop is pressed as soon as the last request line is p7.htm, that is while its answer is
        // awaited.
        if (!stopped && !lines.empty() && lines.back() == "GET /p7.htm HTTP/1.0") {
            stopped = true;
            QTest::mouseClick(&control<QToolButton>(main, "sbStop"), Qt::LeftButton);
        }
    };
    const std::string firstPage = server.location("/first.htm");
    const std::string secondPage = server.location("/second.htm");
    // The third page is never fetched: the request lines end at p7.htm.
    checkPageList(rig, {firstPage, secondPage, server.location("/p1.htm")});
    rig.eachRound = {};

    ASSERT_TRUE(stopped);
    // The first page's three links, then the second page's links in order up to p7.htm; p8.htm and
    // p9.htm are never asked for.
    EXPECT_EQ(server.requestLines(),
              (std::vector<std::string>{"GET /first.htm HTTP/1.0", "GET /p1.htm HTTP/1.0", "GET /p2.htm HTTP/1.0",
                                        "GET /gone.htm HTTP/1.0", "GET /second.htm HTTP/1.0", "GET /p1.htm HTTP/1.0",
                                        "GET /p2.htm HTTP/1.0", "GET /p3.htm HTTP/1.0", "GET /p4.htm HTTP/1.0",
                                        "GET /p5.htm HTTP/1.0", "GET /p6.htm HTTP/1.0", "GET /p7.htm HTTP/1.0"}));
    const auto link = [&](const std::string& name) { return server.location("/" + name); };
    const std::string notFound = "Could not find this file.";
    // result1 has three links found and two working, with gone.htm not found, so it is listed with
    // errors.
    EXPECT_EQ(
        rig.folder.read("Results/result1.htm"),
        lt::resultPageText(firstPage,
                           lt::webSuccessRecord(link("p1.htm"), "FINE") + lt::webSuccessRecord(link("p2.htm"), "FINE"),
                           lt::webFailureRecord(link("gone.htm"), "No Title", notFound), {first.size(), 3, 2, 0, 0}));
    // Four successes on the second page: p1, p2, p4 and p5.
    std::string successes;
    for (const char* name : {"p1.htm", "p2.htm", "p4.htm", "p5.htm"})
        successes += lt::webSuccessRecord(link(name), "FINE");
    // The cancelled heading follows the failure records of the page that was stopped.
    const std::string failures = lt::webFailureRecord(link("p3.htm"), "No Title", notFound)
        + lt::webFailureRecord(link("p6.htm"), "No Title", notFound)
        + "<BR><H2>**Verification Was Cancelled**</H2>\r\n";
    // Nine links found but only six checked, p1 to p6; p7 was stopped and not counted.
    EXPECT_EQ(
        rig.folder.read("Results/result2.htm"),
        lt::resultPageText(secondPage, successes, failures,
                           {.fileSize = second.size(), .found = 9, .valid = 4, .moved = 0, .images = 0, .checked = 6}));
    EXPECT_FALSE(lt::exists(rig.folder, "Results/result3.htm"));

    const std::string results = rig.folder.path().string() + "/Results/";
    // The totals add up from the two pages: 12 links found is 3 plus 9, 6 valid is 2 plus 4, and 3
    // invalid is gone.htm, p3.htm and p6.htm; both pages are listed with errors.
    const std::string pageInfo = lt::pageInfoText(
        "<H2>**Verification Was Cancelled**</H2>\r\n", {2, first.size() + second.size(), 0, 2, 12, 6, 3}, "",
        lt::pageInfoItem(results + "result1.htm", results + "result1.htm has ERRORS (Page-" + firstPage + ")")
            + lt::pageInfoItem(results + "result2.htm", results + "result2.htm has ERRORS (Page-" + secondPage + ")"));
    EXPECT_EQ(rig.folder.read("Results/PageInfo.htm"), pageInfo);
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Verification Was Cancelled");
    EXPECT_TRUE(rig.dialogs.records().empty());
    expectIdle(rig);
}

TEST(PageListRunWindow, EscapeStopsTheRunWithPrintAndSaveOffUntilItEnds)
{
    // slow.htm gets no reply, so a.htm's link checks hold there while Escape is pressed; b.htm is
    // reached only if the stop fails.
    WebServer server({{"/a.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("A", {"slow.htm", "ok.htm"})))},
                      {"/b.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("B", {"ok.htm"})))},
                      {"/ok.htm", lt::sendAndClose(kFine)},
                      {"/slow.htm", lt::sayNothing()}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // A page shown before the run: Print and Save are on.
    ASSERT_TRUE(rig.fetchTyped(server.location("/b.htm")));
    ASSERT_TRUE(control<QToolButton>(main, "sbPrint").isEnabled());
    ASSERT_TRUE(control<QToolButton>(main, "sbSaveFileAs").isEnabled());
    // Requests made by that fetch are counted first, so only the run's requests are compared at
    // the end.
    const std::size_t before = server.requestLines().size();
    int rounds = 0;
    int roundsWithPrintOrSave = 0;
    bool pressed = false;
    // Counts every round of the run and the rounds in which Print or Save is still on; the second
    // count must stay at zero.
    rig.eachRound = [&] {
        if (!rig.state().PageListRun())
            return;
        ++rounds;
        if (control<QToolButton>(main, "sbPrint").isEnabled() || control<QToolButton>(main, "sbSaveFileAs").isEnabled())
            ++roundsWithPrintOrSave;
        // Two new requests means a.htm and slow.htm have been asked for, so Escape lands during
        // slow.htm's check.
        if (!pressed && control<QLabel>(main, "lblStatus").text().startsWith("Looking For")
            && server.requestLines().size() == before + 2) {
            pressed = true;
            // Escape reaches the stop through mnuStop, whose shortcut it is, so the item must be
            // on at this point.
            EXPECT_TRUE(control<QAction>(main, "mnuStop").isEnabled());
            rig.pressKey(Qt::Key_Escape);
        }
    };
    checkPageList(rig, {server.location("/a.htm"), server.location("/b.htm")});
    rig.eachRound = {};

    EXPECT_TRUE(pressed);
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(roundsWithPrintOrSave, 0);
    const std::vector<std::string> lines = server.requestLines();
    // After the stop nothing else is requested, so b.htm never appears.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
              (std::vector<std::string>{"GET /a.htm HTTP/1.0", "GET /slow.htm HTTP/1.0"}));
    EXPECT_EQ(listTexts(control<QListWidget>(main, "lstURLList")),
              (StringList{rig.folder.file("Results/PageInfo.htm"), entry(rig, 1, server.location("/a.htm"), true)}));
    EXPECT_TRUE(rig.folder.read("Results/PageInfo.htm").starts_with("<H2>**Verification Was Cancelled**</H2>\r\n"));
    // Stop goes off again once the run has ended.
    EXPECT_FALSE(control<QAction>(main, "mnuStop").isEnabled());
    expectIdle(rig);
}

// True when the list's entry has the room its whole text needs.
bool shownWhole(QListWidget& list, int row)
{
    const QListWidgetItem* item = list.item(row);
    // Compares the width laid out for the item with the width its text needs in the list's font.
    return list.visualItemRect(item).width() >= list.fontMetrics().horizontalAdvance(item->text());
}

// Every entry of the list whole, and a sideways scroll bar exactly when one is wider than the list.
void expectEntriesWhole(WindowRig& rig, bool scrolls)
{
    QListWidget& list = control<QListWidget>(rig.main(), "lstURLList");
    // Pending events are processed first, so the layout of the latest fill is applied before
    // anything is measured.
    QCoreApplication::processEvents();
    ASSERT_GT(list.count(), 0);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_TRUE(shownWhole(list, row)) << list.item(row)->text().toStdString();
    // A scroll bar maximum above zero means the list can scroll sideways.
    EXPECT_EQ(list.horizontalScrollBar()->maximum() > 0, scrolls);
}

TEST(PageListRunWindow, TheLinkListShowsEveryEntryWholeOnAFetchAndAfterARun)
{
    // The long entries come first: the last of a list is no guide to the widest.
    const std::string deep = "reference/generated/modules/configuration/options/t/missing1.htm";
    const std::string longPage = "/the-first-page-of-the-list-with-a-long-name.htm";
    WebServer server({{"/s.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("Short", {"a.htm", "b.htm"})))},
                      {longPage, lt::sendAndClose(lt::httpReply(pageOfLinks("Long", {deep, "a.htm"})))},
                      {"/a.htm", lt::sendAndClose(kFine)}});
    WindowRig rig;
    // Shown as the program shows it, so the list is laid out as each fill comes.
    rig.program->showMainWindow();
    ASSERT_TRUE(rig.fetchTyped(server.location("/s.htm")));
    {
        SCOPED_TRACE("short links");
        expectEntriesWhole(rig, false);
    }
    ASSERT_TRUE(rig.fetchTyped(server.location(longPage)));
    {
        SCOPED_TRACE("a long link before a short one");
        // The first link is the long deep one, which confirms the order the test depends on.
        ASSERT_EQ(rig.links().front(), server.location("/" + deep));
        expectEntriesWhole(rig, true);
    }
    // The run's first page is the long one, whose deep link has no route, so its result entry has
    // errors.
    checkPageList(rig, {server.location(longPage), server.location("/s.htm")});
    {
        SCOPED_TRACE("the result files of a run");
        ASSERT_EQ(rig.links().at(1), entry(rig, 1, server.location(longPage), true));
        expectEntriesWhole(rig, true);
    }
}

TEST(PageListRunWindow, ExitDuringTheRunEndsItIdleWithoutTheInformationPage)
{
    WebServer server({{"/a.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("A", {"silent.htm"})))},
                      {"/silent.htm", lt::sayNothing()}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    bool closed = false;
    // Exit is chosen while a link of the page is being looked for, and a Yes is queued for the
    // question it asks.
    rig.eachRound = [&] {
        if (!closed && rig.state().PageListRun()
            && control<QLabel>(main, "lblStatus").text().startsWith("Looking For")) {
            closed = true;
            rig.dialogs.answerMessage(platform::Answer::Yes);
            control<QAction>(main, "mnuExit").trigger();
        }
    };
    checkPageList(rig, {server.location("/a.htm")});
    rig.eachRound = {};

    EXPECT_TRUE(closed);
    // Exit asked exactly once whether to leave during the run.
    ASSERT_EQ(rig.dialogs.messageTexts(),
              std::vector<std::string>{"Sitepatrol is currently verifying links.  Exit anyway?"});
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_FALSE(rig.state().PageListRun());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    // Ending by Exit writes no information page.
    EXPECT_FALSE(lt::exists(rig.folder, "Results/PageInfo.htm"));
}

TEST(PageListRunWindow, AFileThatCannotBeWrittenIsReportedOnceAfterTheRun)
{
    WebServer server({{"/a.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("A", {"ok.htm"})))},
                      {"/ok.htm", lt::sendAndClose(kFine)}});
    for (const char* unwritable : {"Results/PageInfo.htm", "Results/result1.htm"}) {
        SCOPED_TRACE(unwritable);
        WindowRig rig;
        // A directory created at the file's own path means that file cannot be written as a file.
        std::filesystem::create_directories(rig.folder.file(unwritable));
        // Two pages with different locations give three list entries: the information page and two
        // result files.
        checkPageList(rig, {server.location("/a.htm"), server.location("/a.htm?again")});
        const std::vector<std::string> messages = rig.dialogs.messageTexts();
        // A single message names the file after the run, not one per failed write.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with("Could not save " + rig.folder.file(unwritable))) << messages[0];
        EXPECT_EQ(control<QLabel>(rig.main(), "lblStatus").text(), "Done Verifying Page List");
        // The entry for the file that failed still appears, so the count stays 3.
        EXPECT_EQ(control<QListWidget>(rig.main(), "lstURLList").count(), 3);
        expectIdle(rig);
    }
}

TEST(PageListRunWindow, TheMenuAndThePopupRunThePageListOnlyWhenTheButtonWould)
{
    WebServer server({{"/a.htm", lt::sendAndClose(lt::httpReply(pageOfLinks("A", {})))}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& popCheckPageList = control<QAction>(main, "popCheckPageList");
    ASSERT_NE(&popCheckPageList, nullptr);
    // The three captions have different accelerator letters.
    EXPECT_EQ(control<QPushButton>(main, "btnCheckPageList").text(), "&Check Page List");
    EXPECT_EQ(control<QAction>(main, "mnuPageList").text(), "Check Page Li&st");
    EXPECT_EQ(popCheckPageList.text(), "Check &Page List");
    // popCheckPageList must sit right after popCheckLinks in the list popup.
    EXPECT_EQ(control<QMenu>(main, "popListBox").actions().indexOf(&popCheckPageList),
              control<QMenu>(main, "popListBox").actions().indexOf(&control<QAction>(main, "popCheckLinks")) + 1);

    // Pages in the link list, but the button is off: neither item starts a run.
    control<QListWidget>(main, "lstURLList").addItem(QString::fromStdString(server.location("/a.htm")));
    for (QAction* item : {&control<QAction>(main, "mnuPageList"), &popCheckPageList})
        item->trigger();
    // No connection was made, so no run began.
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(lt::exists(rig.folder, "Results/PageInfo.htm"));

    // Once the button is on, the popup item starts the run the button would.
    main.fetchView().setEnabled(Command::btnCheckPageList, true);
    popCheckPageList.trigger();
    // The list then holds the information page and one result file.
    EXPECT_EQ(listTexts(control<QListWidget>(main, "lstURLList")).size(), 2u);
    EXPECT_TRUE(lt::exists(rig.folder, "Results/PageInfo.htm"));
    expectIdle(rig);
}

TEST(PageListRunWindow, WhileThePageListRunsNoOtherRunStartsAndExitAsksFirst)
{
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // A local page in the link list, so both buttons would have something to run.
    const std::string here = rig.folder.write("here.htm", "<HTML></HTML>");
    control<QListWidget>(main, "lstURLList").addItem(QString::fromStdString(here));
    main.fetchView().setEnabled(Command::btnCheckLinks, true);
    main.fetchView().setEnabled(Command::btnCheckPageList, true);
    // Between two pages the link run of the last one has cleared VerifyRunning; the run is on.
    rig.state().beginPageListRun();

    // Both the Check Links click and the Check Page List handler must do nothing while the
    // page-list run is on.
    QTest::mouseClick(&control<QPushButton>(main, "btnCheckLinks"), Qt::LeftButton);
    main.btnCheckPageListClick();
    // No document location was shown, no information page written and the link list still has its
    // one entry.
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "");
    EXPECT_FALSE(lt::exists(rig.folder, "Results/PageInfo.htm"));
    EXPECT_EQ(control<QListWidget>(main, "lstURLList").count(), 1);

    // Exit asks first; answering No keeps the window open and the program running.
    rig.dialogs.answerMessage(platform::Answer::No);
    EXPECT_FALSE(main.close());
    EXPECT_EQ(rig.dialogs.messageTexts(),
              std::vector<std::string>{"Sitepatrol is currently verifying links.  Exit anyway?"});
    EXPECT_FALSE(rig.state().ApplicationTerminating());
    // Ends the run the test began by hand, so the rig is torn down with no run in progress.
    rig.state().endPageListRun();
}

} // namespace
