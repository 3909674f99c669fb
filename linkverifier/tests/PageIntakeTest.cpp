// A page in PageLines prepared, searched and shown as the window does it: the lines, the labels,
// the caption, the base the pane reports, the display cut of large pages, the visited-page record
// and its spill, the three modes of the link search, and a stop in the middle.

#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/tests/support/FetchRig.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace linkverifier;
using linkverifier::testing::FetchRig;

// A web location; tests that need a local page put a real file path in CurrentDocument instead.
const char* const kLocation = "http://example.org/dir/page.htm";

// A rig with a page read from `location` in PageLines, its base pieces resolved as a fetch
// leaves them.
void givePage(FetchRig& rig, const StringList& chunks, const std::string& location = kLocation)
{
    // The chunks go into PageLines unjoined, so PrepareFile sees the reply as it was read, next to
    // bases already resolved.
    rig.view.location = location;
    writable(rig.state.Page).CurrentLocation = location;
    writable(rig.state.Page).CurrentDocument = location;
    writable(rig.state.Page).SiteRoot = "http://example.org";
    writable(rig.state.Page).BaseFolder = "http://example.org/dir/";
    writable(rig.state.Page).PageLines = chunks;
}

// True when one of the texts equals text exactly; used on label histories.
bool holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(PageIntake, APageIsPreparedSearchedShownAndRecorded)
{
    FetchRig rig;
    givePage(rig,
             {"<HTML><HEA", "D><TITLE>Doc</TITLE></HEAD><BODY><P>Some words ",
              "<A HREF=\"a.htm\">a</A> <A HREF=\"/b.htm#x\">b</A>", "<IMG SRC=\"pic.gif\"> <A HREF=\"#top\">t</A>",
              "</BODY></HTML>"});
    // The chunk split inside <HEAD> is joined back, and the lines keep their case. The size is the
    // chunks' total length: 10 + 47 + 46 + 40 + 14 = 157 bytes.
    rig.engine.intake.PrepareFile();

    EXPECT_EQ(rig.state.Page->PageLines,
              (StringList{"<HTML><HEAD>", "<TITLE>Doc</TITLE>", "</HEAD><BODY>", "<P>Some words", "<A HREF=\"a.htm\">",
                          "a</A> <A HREF=\"/b.htm#x\">", "b</A><IMG SRC=\"pic.gif\">", "<A HREF=\"#top\">",
                          "t</A></BODY>", "</HTML>"}));
    EXPECT_EQ(rig.view.viewerLines, rig.state.Page->PageLines);
    // Relative links resolve against BaseFolder, and the root-relative one against SiteRoot with
    // its #x dropped; the image counts in ImageLinkCount, and #top yields no link.
    EXPECT_EQ(
        rig.view.links,
        (StringList{"http://example.org/dir/a.htm", "http://example.org/b.htm", "http://example.org/dir/pic.gif"}));
    EXPECT_EQ(rig.state.Reply->BytesRead, 157);
    EXPECT_EQ(rig.state.Page->PageSize, 157);
    EXPECT_EQ(rig.state.Page->ImageLinkCount, 1);
    // The visited-page record joins the location, the size and the link count.
    EXPECT_EQ(rig.visitedPages(), (StringList{"http://example.org/dir/page.htm- File Size 157- 3 Links Found"}));
    EXPECT_EQ(rig.state.Visits->PagesVisited, 1);
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- Doc");
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Preparing HTML Document");
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "3 links to verify.");
    EXPECT_EQ(rig.view.text(Label::lblHintURL), "Sitepatrol V1.0");
    EXPECT_EQ(rig.view.text(Label::lblBytesRead), "");
    EXPECT_TRUE(holds(rig.view.history(Label::lblOfBytes), " of 157 bytes"));
    EXPECT_TRUE(holds(rig.view.history(Label::lblOfBytes), " of 10 Lines"));
    EXPECT_TRUE(holds(rig.view.history(Label::lblStatus), "Preparing file for link checking."));
    EXPECT_TRUE(holds(rig.view.history(Label::lblStatus), "Searching for links"));
    // The information texts arrive in this order, and the information box is hidden again by the
    // end.
    EXPECT_EQ(rig.view.informationTexts,
              (std::vector<std::string>{"Preparing File: Preparing File For Link Checking",
                                        "Preparing File: Finishing File Preparation", "Searching: Searching For Links",
                                        "Building HTML: Preparing HTML File For Display"}));
    EXPECT_FALSE(rig.view.informationShown);
    EXPECT_FALSE(rig.view.ofBytesVisible);
    EXPECT_FALSE(rig.view.locationReadOnly);
    // After preparation these commands are on and stop is off.
    for (Command command :
         {Command::btnLocation, Command::btnBackToTop, Command::sbSaveFileAs, Command::sbPrint, Command::btnPageList,
          Command::sbOpenFile, Command::btnCheckLinks, Command::sbFind, Command::mnuEditUnselect})
        EXPECT_TRUE(rig.view.commands().isEnabled(command)) << static_cast<int>(command);
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(PageIntake, AnAllBlankPageResetsTheDisplayAndSearchesNothing)
{
    FetchRig rig;
    // The blanks, tab and line ends total 6 bytes; nothing is left to search or show, yet the
    // visit is still recorded with that size.
    givePage(rig, {"   ", "\t\r\n", ""});
    rig.engine.intake.PrepareFile();
    EXPECT_TRUE(rig.state.Page->PageLines.empty());
    EXPECT_TRUE(holds(rig.view.history(Label::lblStatus), "Waiting for index file."));
    EXPECT_FALSE(holds(rig.view.history(Label::lblStatus), "Searching for links"));
    EXPECT_EQ(rig.view.viewerLoads, 0);
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- No Title");
    EXPECT_EQ(rig.visitedPages(), (StringList{"http://example.org/dir/page.htm- File Size 6- 0 Links Found"}));
}

TEST(PageIntake, ALargePageIsShownCutAfterAllItsLinksWereSearched)
{
    struct Case {
        int images;
        std::size_t shownLines;
    };
    // With 7000 paragraphs the page passes 250000 bytes. The number of lines shown depends on the
    // count of images, 3000 for 30 and 5000 for 20, while every link, the last one included, is
    // still found.
    for (const Case& c : {Case{30, 3000}, Case{20, 5000}}) {
        SCOPED_TRACE(c.images);
        StringList chunks;
        for (int image = 0; image < c.images; ++image)
            chunks.push_back("<IMG SRC=\"pic" + std::to_string(image) + ".gif\">");
        for (int line = 0; line < 7000; ++line)
            chunks.push_back("<P>paragraph " + std::to_string(line) + " with a few words</P>");
        chunks.push_back("<A HREF=\"last.htm\">last</A>");
        FetchRig rig;
        givePage(rig, chunks);
        rig.engine.intake.PrepareFile();
        EXPECT_GT(rig.state.Reply->BytesRead, 250000);
        EXPECT_EQ(rig.view.viewerLines.size(), c.shownLines);
        EXPECT_EQ(rig.view.links.size(), static_cast<std::size_t>(c.images) + 1);
        EXPECT_EQ(rig.view.links.back(), "http://example.org/dir/last.htm");
    }
}

TEST(PageIntake, ARefusedDocumentIsSaidInABoxOrHiddenDuringAPageListRun)
{
    for (bool pageListRun : {false, true}) {
        SCOPED_TRACE(pageListRun);
        FetchRig rig;
        givePage(rig, {"<HTML><BODY>too much</BODY></HTML>"});
        // The view refuses the document with this text.
        rig.view.refusal = "The document is too large to show.";
        if (pageListRun)
            rig.state.beginPageListRun();
        rig.engine.intake.PrepareFile();
        // Inside a page-list run no dialog is shown; otherwise the refusal appears as a message.
        // Either way the viewer stays visible and preparation finishes.
        if (pageListRun)
            EXPECT_TRUE(rig.dialogs.records().empty());
        else
            EXPECT_EQ(rig.dialogs.lastMessage().text, "The document is too large to show.");
        EXPECT_TRUE(rig.view.isViewerVisible());
        EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Preparing HTML Document");
    }
}

TEST(PageIntake, TheBaseOfTheHeadSteersTheSearchOfAWebPageAndThePanesBaseTheLaterChecks)
{
    struct Case {
        const char* name;
        const char* base;
        bool webPage;
        const char* siteRoot;
        const char* baseFolder;
        const char* link; // of "a.htm"
    };
    // For a web page only an http base changes SiteRoot, BaseFolder and the links; a base that is
    // no web location is ignored. For a local page the link resolves from the bases already set,
    // and the BASE then sets SiteRoot and, when it resolves, BaseFolder.
    const Case cases[] = {
        {"a web page's web base", "http://base.example.org/sub/index.htm", true, "http://base.example.org",
         "http://base.example.org/sub/", "http://base.example.org/sub/a.htm"},
        {"a web page's base that is no web location", "nonsense", true, "http://example.org", "http://example.org/dir/",
         "http://example.org/dir/a.htm"},
        {"a web page's script base", "javascript:go()", true, "http://example.org", "http://example.org/dir/",
         "http://example.org/dir/a.htm"},
        // A local page's base comes from its own rule before the search; the pane's follows.
        {"a local page", "http://base.example.org/sub/index.htm", false, "http://base.example.org",
         "http://base.example.org/sub/", "http://example.org/dir/a.htm"},
        {"a local page's base that cannot be resolved", "nonsense", false, "nonsense", "http://example.org/dir/",
         "http://example.org/dir/a.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FetchRig rig;
        // The base value stands in a chunk of its own, so the BASE tag is read only after the
        // chunks are joined.
        givePage(rig, {"<HTML><HEAD><BASE HREF=\"", c.base, "\"></HEAD><BODY><A HREF=\"a.htm\">a</A></BODY></HTML>"});
        // A real file as the document makes the page local.
        if (!c.webPage)
            writable(rig.state.Page).CurrentDocument = rig.folder.write("page.htm", "x");
        rig.engine.intake.PrepareFile();
        EXPECT_EQ(rig.state.Page->SiteRoot, c.siteRoot);
        EXPECT_EQ(rig.state.Page->BaseFolder, c.baseFolder);
        EXPECT_EQ(rig.view.links.back(), c.link);
    }
}

TEST(PageIntake, TheRecordAfterMoreThan4000SpillsTheVisitedPagesToPList0)
{
    FetchRig rig;
    // 4001 earlier records, one more than 4000, so the next record spills them.
    for (int page = 0; page < 4001; ++page)
        writable(rig.state.Visits)
            .VisitedPages.add("http://example.org/" + std::to_string(page) + ".htm- File Size 1- 0 Links Found");
    givePage(rig, {"<HTML><BODY>x</BODY></HTML>"});
    rig.engine.intake.PrepareFile();
    // After the spill the list holds only the new record; 27 is the length of its single chunk.
    EXPECT_EQ(rig.visitedPages(), (StringList{"http://example.org/dir/page.htm- File Size 27- 0 Links Found"}));
    EXPECT_EQ(rig.state.Visits->VisitedPages.diskFiles(), (StringList{rig.folder.file("List/PList0.lst")}));
    const std::string spilled = rig.folder.read("List/PList0.lst");
    // Each spilled record is one line; the first is 52 characters plus CR LF, 54 in all.
    EXPECT_EQ(std::count(spilled.begin(), spilled.end(), '\n'), 4001);
    EXPECT_EQ(spilled.substr(0, 54), "http://example.org/0.htm- File Size 1- 0 Links Found\r\n");
}

TEST(PageIntake, AStopEndsThePreparationAndTheClosingStepsStillRun)
{
    FetchRig rig;
    StringList chunks(2000, "<P>a paragraph of text</P>");
    givePage(rig, chunks);
    // The rig's clock advances 5 on each read, so preparation polls the event pump while it works.
    rig.environment.time.setAutoAdvance(5);
    int polls = 0;
    // On the third poll the stop command is turned off, which preparation reads as a stop.
    rig.pump.eachPoll = [&] {
        if (++polls == 3)
            rig.view.setEnabled(Command::sbStop, false); // the stop button, as pressed
    };
    rig.engine.intake.PrepareFile();
    EXPECT_EQ(rig.state.Page->PageLines.size(), 2000u); // the page stays as it was read
    EXPECT_EQ(rig.view.viewerLoads, 0);
    EXPECT_TRUE(rig.view.links.empty());
    // The search and display were skipped, yet the buttons, information box, cursor and visit
    // record are set as after a full run.
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnPageList));
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::sbOpenFile));
    EXPECT_FALSE(rig.view.informationShown);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_EQ(rig.visitedPages().size(), 1u);
}

TEST(PageIntake, TheSearchFillsThePageListInItsTwoModes)
{
    FetchRig rig;
    const std::string file = rig.folder.write("local.htm", "<HTML></HTML>");
    const StringList pageList = {
        "<HTML><BODY>",
        "<A HREF=\"http://a.example/\">",
        "<A HREF=\"https://b.example/x.htm\">",
        "<A HREF=\"ftp://c.example/\">",
        "<A HREF=\"mailto:d@e.example\">",
        "<A HREF=\"" + file + "\">",
        "<A HREF=\"/no/such/file.htm\">",
        "<A HREF=\"HTTP://A.example/\">",
        "</BODY></HTML>",
    };
    // In page-list load mode, http and https addresses and existing local files go to the view's
    // page list, with both spellings of a.example kept; ftp, mailto and the missing file are left
    // out.
    rig.state.beginPageListLoad();
    writable(rig.state.Page).PageLines = pageList;
    rig.engine.intake.SearchLinks();
    EXPECT_EQ(rig.view.pages, (StringList{"http://a.example/", "https://b.example/x.htm", file, "HTTP://A.example/"}));
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "4 sites in Page List");
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnCheckPageList));
    EXPECT_FALSE(rig.view.ofBytesVisible);

    // Collect mode stores into PageListPages instead, taking the ftp address and the missing file
    // too, but no mailto and only one spelling of a.example, and it leaves the link count label
    // empty.
    rig.state.endPageListLoad();
    rig.state.beginPageListCollect();
    rig.engine.intake.SearchLinks();
    EXPECT_EQ(
        rig.state.Listed->PageListPages,
        (StringList{"/no/such/file.htm", file, "ftp://c.example/", "http://a.example/", "https://b.example/x.htm"}));
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "");

    rig.state.endPageListModes();
    rig.state.beginPageListLoad();
    rig.view.pages.clear();
    // A page list with no links ends with the check button off.
    writable(rig.state.Page).PageLines = {"<HTML><BODY>nothing</BODY></HTML>"};
    rig.engine.intake.SearchLinks();
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "Empty Page List");
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::btnCheckPageList));
}

TEST(PageIntake, AStoppedSearchKeepsTheLinksFoundSoFar)
{
    FetchRig rig;
    StringList lines;
    for (int link = 0; link < 500; ++link)
        lines.push_back("<A HREF=\"p" + std::to_string(link) + ".htm\">");
    givePage(rig, lines);
    rig.environment.time.setAutoAdvance(5);
    int polls = 0;
    // On the 20th poll late events are ignored, which ends the search early.
    rig.pump.eachPoll = [&] {
        if (++polls == 20)
            rig.state.ignoreLateEvents();
    };
    rig.engine.intake.SearchLinks();
    EXPECT_GT(rig.view.links.size(), 0u);
    EXPECT_LT(rig.view.links.size(), 500u);
    // The stopped search keeps the links found so far, shows no final count and leaves the go and
    // stop buttons off and the status empty.
    EXPECT_NE(rig.view.text(Label::lblDocLoc), std::to_string(rig.view.links.size()) + " links to verify.");
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::btnLocation)); // aborted: the go button stays off
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_EQ(rig.view.text(Label::lblStatus), "");

    FetchRig empty;
    givePage(empty, {"<HTML><BODY>no links</BODY></HTML>"});
    // A search that finds nothing turns off check and find but leaves unselect and the go button
    // on.
    empty.engine.intake.SearchLinks();
    EXPECT_EQ(empty.view.text(Label::lblDocLoc), "No Links Found");
    EXPECT_FALSE(empty.view.commands().isEnabled(Command::btnCheckLinks));
    EXPECT_FALSE(empty.view.commands().isEnabled(Command::sbFind));
    EXPECT_TRUE(empty.view.commands().isEnabled(Command::mnuEditUnselect));
    EXPECT_TRUE(empty.view.commands().isEnabled(Command::btnLocation));
}

TEST(PageIntake, AViewedResultPageIsThePageShownAndThePreviousResultAndEndsAVerification)
{
    SitepatrolState state;
    state.beginVerifying();
    // A result page becomes the shown page and the last result page, and it ends the verification.
    PageIntake::takeResultPage(state, "/p/Results/result1.htm", {"<HTML>", "</HTML>"});
    EXPECT_EQ(state.Page->CurrentDocument, "/p/Results/result1.htm");
    EXPECT_EQ(state.Page->PageLines, (StringList{"<HTML>", "</HTML>"}));
    EXPECT_EQ(state.Results->LastResultPage, state.Page->PageLines);
    EXPECT_FALSE(state.VerifyRunning());
}

} // namespace
