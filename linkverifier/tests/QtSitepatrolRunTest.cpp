// The verification run through the main window: Check Links on a fetched page shows the result
// page, Stop (its button, its menu item or Escape) ends a run without one, Pause opens the pause
// window after the current link.

#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmPaused.h"
#include "platform/htmlview/THTMLViewer.h"
#include "socketclient/tests/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// A reply with a title and a short body, served for links that should be found.
const std::string kFine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// One paragraph per link, each line ending in CR LF, in argument order, so the link list follows
// that order.
std::string pageOfLinks(const std::vector<std::string>& links)
{
    std::string page = "<HTML><HEAD><TITLE>Links</TITLE></HEAD><BODY>\r\n";
    for (const auto& link : links)
        page += "<P><A HREF=\"" + link + "\">a link</A></P>\r\n";
    return page + "</BODY></HTML>\r\n";
}

// Fetches the page of `server` at "/index.htm" through the location box.
bool fetchIndex(WindowRig& rig, const WebServer& server)
{
    // Typing the location and then pressing Return takes the same path a user would.
    QTest::keyClicks(&control<QLineEdit>(rig.main(), "edURL"), QString::fromStdString(server.location("/index.htm")));
    QTest::keyClick(&control<QLineEdit>(rig.main(), "edURL"), Qt::Key_Return);
    return rig.pumpUntilShown();
}

TEST(SitepatrolRun, CheckLinksChecksEveryLinkAndShowsTheResultPage)
{
    socketclient::testing::RefusingPort refusing;
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/x.htm";
    // gone.htm has no script. moved.htm answers with a normal reply whose body says it moved,
    // away.htm answers 410 and busy.htm answers 503. Only ok.htm counts as found, which gives
    // "Found 1 of 6".
    WebServer server(
        {{"/index.htm",
          lt::sendAndClose(
              lt::httpReply(pageOfLinks({"ok.htm", "gone.htm", "moved.htm", refused, "away.htm", "busy.htm"})))},
         {"/ok.htm", lt::sendAndClose(kFine)},
         {"/moved.htm", lt::sendAndClose(lt::httpReply("<HTML><BODY>This page has moved.</BODY></HTML>"))},
         {"/away.htm", lt::sendAndClose("HTTP/1.1 410 Gone\r\n\r\n<HTML><BODY><P>x</P></BODY></HTML>")},
         {"/busy.htm",
          lt::sendAndClose("HTTP/1.1 503 Service Unavailable\r\n\r\n<HTML><BODY><P>x</P></BODY></HTML>")}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QPushButton& btnCheckLinks = control<QPushButton>(main, "btnCheckLinks");
    ASSERT_TRUE(fetchIndex(rig, server));
    ASSERT_EQ(control<QListWidget>(main, "lstURLList").count(), 6);
    ASSERT_TRUE(btnCheckLinks.isEnabled());

    // No pumping follows the click, because the checks below expect the run to be finished when
    // the click returns.
    QTest::mouseClick(&btnCheckLinks, Qt::LeftButton);

    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "Done Verifying Document");
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "Found 1 of 6");
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text().toStdString(), server.location("/index.htm"));
    const QString shown = control<platform::THTMLViewer>(main, "htmlView").toPlainText();
    EXPECT_TRUE(shown.contains("Successful Links"));
    // Every failed address, the refused one included, must appear after the "Failed Links"
    // heading.
    const qsizetype failed = shown.indexOf("Failed Links");
    for (const char* path : {"/gone.htm", "/moved.htm", "/away.htm", "/busy.htm"})
        EXPECT_GT(shown.indexOf(QString::fromStdString(server.location(path))), failed) << path;
    EXPECT_GT(shown.indexOf(QString::fromStdString(refused)), failed);
    // After the run, PageLines holds the same lines as the result's HeaderLines.
    EXPECT_EQ(rig.state().Page->PageLines, rig.state().HTMLResult->HeaderLines);
    EXPECT_TRUE(btnCheckLinks.isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnLocation").isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbOpenFile").isEnabled());
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    EXPECT_FALSE(control<QPushButton>(main, "btnPause").isEnabled());
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_EQ(rig.dialogs.records().size(), 0u);
}

// A page of twelve links, eleven to pages with titles and one to a missing page, checked with
// Check Links in a window as large as a user's; the result page is shown when it returns.
struct CheckedRecords {
    // The constructor builds eleven pages, ok0 to ok10, titled "Page 0" to "Page 10", then adds
    // gone.htm with no script. The window is sized 1024x768 and shown, so layout and scrolling
    // behave as they would for a user.
    CheckedRecords()
    {
        std::map<std::string, lt::Script> scripts;
        std::vector<std::string> links;
        for (int i = 0; i <= 10; ++i) {
            const std::string page = "ok" + std::to_string(i) + ".htm";
            links.push_back(page);
            scripts["/" + page] = lt::sendAndClose(lt::httpReply("<HTML><HEAD><TITLE>Page " + std::to_string(i)
                                                                 + "</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>"));
        }
        links.push_back("gone.htm");
        scripts["/index.htm"] = lt::sendAndClose(lt::httpReply(pageOfLinks(links)));
        // Held by pointer, so the server can be built here once its scripts are put together.
        server = std::make_unique<WebServer>(std::move(scripts));
        rig.main().resize(1024, 768);
        rig.main().show();
        rig.main().activateWindow();
    }

    // This returns true only if the fetch succeeds, the run ends and the result page has a failed
    // section, which gone.htm supplies.
    bool check() { return fetchIndex(rig, *server) && rig.pressCheckLinks() && shown().contains("Failed Links"); }
    QString shown() { return htmlView().toPlainText(); }
    platform::THTMLViewer& htmlView() { return control<platform::THTMLViewer>(rig.main(), "htmlView"); }

    // Scrolls the text into the pane and gives a place on its first character.
    QPoint placeOf(const std::string& text)
    {
        // find returns the first match. A null cursor means the text is absent, which is reported
        // without stopping the test.
        QTextCursor at = htmlView().document()->find(QString::fromStdString(text));
        EXPECT_FALSE(at.isNull()) << text;
        // Moving one character into the match puts the point on the text itself rather than at its
        // edge.
        at.setPosition(at.selectionStart() + 1);
        htmlView().setTextCursor(at);
        // cursorRect is in viewport coordinates, where the mouse events are sent.
        return htmlView().cursorRect(at).center();
    }

    // Declared before rig, so the server is destroyed after the window.
    std::unique_ptr<WebServer> server;
    WindowRig rig;
};

TEST(SitepatrolRun, TheTitleAndAddressOfEveryRecordOfTheResultPageFollowItsLink)
{
    CheckedRecords records;
    WindowRig& rig = records.rig;
    ASSERT_TRUE(records.check());
    const QLabel& lblHintURL = control<QLabel>(rig.main(), "lblHintURL");
    QWidget& pane = *records.htmlView().viewport();
    const std::string ok3 = records.server->location("/ok3.htm");
    const std::string gone = records.server->location("/gone.htm");
    struct Place {
        std::string text;
        std::string link; // "" for plain text
    };
    // Titles and addresses link to the record's page, and the remarks are plain text. The title
    // "Page 3" appears as "PAGE 3" on the result page.
    const Place places[] = {
        {"PAGE 3", ok3},
        {ok3, ok3},
        {"This link was found successfully.", ""},
        {gone, gone},
        {"Could not find this file.", ""},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.text);
        QTest::mouseMove(&pane, records.placeOf(place.text));
        // The pointing hand shows only over a link, and the hint label then reads "Remote Link: "
        // followed by the address.
        EXPECT_EQ(pane.cursor().shape() == Qt::PointingHandCursor, !place.link.empty());
        EXPECT_EQ(lblHintURL.text().toStdString(), place.link.empty() ? "" : "Remote Link: " + place.link);
    }

    // A click on a title or an address fetches the record's page.
    const auto click = [&](const std::string& text) {
        const QPoint place = records.placeOf(text);
        QTest::mouseMove(&pane, place);
        QTest::mouseClick(&pane, Qt::LeftButton, {}, place);
    };
    click("PAGE 3");
    EXPECT_TRUE(rig.pumpUntilShown());
    EXPECT_EQ(control<QLineEdit>(rig.main(), "edURL").text().toStdString(), ok3);
    EXPECT_EQ(records.shown().trimmed().toStdString(), "Text.");
    rig.main().mnuFileClick();
    // The View menu's previous item brings the result page back before the second click.
    control<QAction>(rig.main(), "mnuViewPrevious").trigger();
    ASSERT_TRUE(records.shown().contains("Failed Links"));
    const std::string ok7 = records.server->location("/ok7.htm");
    click(ok7);
    EXPECT_TRUE(rig.pumpUntilShown());
    EXPECT_EQ(control<QLineEdit>(rig.main(), "edURL").text().toStdString(), ok7);
    EXPECT_EQ(records.shown().trimmed().toStdString(), "Text.");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(SitepatrolRun, FindAndF3ShowEachRecordFoundOnTheResultPageWhollyWithRoomAroundIt)
{
    CheckedRecords records;
    WindowRig& rig = records.rig;
    ASSERT_TRUE(records.check());
    // As a user comes back to it after the progress window.
    rig.main().activateWindow();
    // The Find dialog and F3 are only tried once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.main()));
    platform::THTMLViewer& htmlView = records.htmlView();
    rig.dialogs.answerFind(std::string("found successfully"));
    control<QAction>(rig.main(), "mnuEditBrowserFind").trigger();
    int previous = -1;
    // Each of the eleven found records holds the phrase once, so eleven matches are found in
    // order: the first by Find, the rest by F3.
    for (int record = 0; record < 11; ++record) {
        SCOPED_TRACE(record);
        if (record > 0)
            QTest::keyClick(&htmlView, Qt::Key_F3);
        const QTextCursor found = htmlView.textCursor();
        ASSERT_EQ(found.selectedText(), "found successfully");
        ASSERT_GT(found.selectionStart(), previous);
        previous = found.selectionStart();
        QTextCursor start = found;
        start.setPosition(found.selectionStart());
        // The rectangle spans from the cursor at the selection's start to the one at its end.
        const QRect place = htmlView.cursorRect(start).united(htmlView.cursorRect(found));
        // Room for a line above and below it, where the page goes on far enough.
        const int room = place.height();
        const QRect shown = htmlView.viewport()->rect();
        // At the bottom of the scroll range the last record cannot have room below it, so only the
        // top margin is required there.
        const bool atEnd = htmlView.verticalScrollBar()->value() == htmlView.verticalScrollBar()->maximum();
        EXPECT_GE(place.top(), shown.top() + room);
        EXPECT_LE(place.bottom(), shown.bottom() - (atEnd ? 0 : room)) << "in " << shown.height();
    }
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(SitepatrolRun, StopEndsTheRunWithoutAResultPageAndPutsTheLocationBack)
{
    // silent.htm is served by sayNothing, so the run waits on it until Stop is pressed.
    WebServer server({{"/index.htm", lt::sendAndClose(lt::httpReply(pageOfLinks({"silent.htm", "ok.htm"})))},
                      {"/silent.htm", lt::sayNothing()},
                      {"/ok.htm", lt::sendAndClose(kFine)}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    ASSERT_TRUE(fetchIndex(rig, server));
    // Stop once the server has the silent link's request (the stop itself pumps, so only once).
    bool stopped = false;
    // eachRound runs on each pumping round. The flag makes the Stop click happen only once.
    rig.eachRound = [&] {
        if (!stopped && rig.state().VerifyRunning() && server.requests().size() == 2) {
            stopped = true;
            QTest::mouseClick(&control<QToolButton>(main, "sbStop"), Qt::LeftButton);
        }
    };
    QTest::mouseClick(&control<QPushButton>(main, "btnCheckLinks"), Qt::LeftButton);
    rig.eachRound = {};

    // Two connections are made: the page and the silent link, but not ok.htm.
    EXPECT_EQ(server.connections(), 2); // the page and the silent link, not the last link
    EXPECT_FALSE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Successful Links"));
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text().toStdString(), server.location("/index.htm"));
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(SitepatrolRun, EscapeAndTheStopItemStopARunningCheckAndNothingElse)
{
    WebServer server(
        {{"/index.htm", lt::sendAndClose(lt::httpReply(pageOfLinks({"slow.htm", "a.htm", "b.htm", "c.htm"})))},
         {"/slow.htm", lt::sayNothing()},
         {"/a.htm", lt::sendAndClose(kFine)},
         {"/b.htm", lt::sendAndClose(kFine)},
         {"/c.htm", lt::sendAndClose(kFine)}});
    // Each rig is new but the server is shared, so only the request lines after `before` are
    // compared.
    const std::vector<std::string> untilStopped{"GET /index.htm HTTP/1.0", "GET /slow.htm HTTP/1.0"};
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Escape" : "the Stop item");
        WindowRig rig;
        TfrmSitepatrol& main = rig.main();
        QAction& mnuStop = control<QAction>(main, "mnuStop");
        const std::size_t before = server.requestLines().size();
        ASSERT_TRUE(fetchIndex(rig, server));
        // With nothing running Escape leaves the page as it is.
        EXPECT_FALSE(mnuStop.isEnabled());
        // Escape with no run leaves the status and the four list entries as they were.
        rig.pressKey(Qt::Key_Escape);
        EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
        EXPECT_EQ(control<QListWidget>(main, "lstURLList").count(), 4);

        // Stop once the server holds the slow link's request; what the user could press then is
        // kept to be looked at after the run.
        std::vector<std::string> offDuringRun;
        bool stopOnDuringRun = false;
        rig.eachRound = [&] {
            // The handler waits until the run is held on the slow link. Once stopOnDuringRun is
            // true, it does nothing more.
            if (!rig.state().VerifyRunning() || server.requestLines().size() != before + 2 || stopOnDuringRun)
                return;
            stopOnDuringRun = mnuStop.isEnabled() && control<QToolButton>(main, "sbStop").isEnabled();
            // Records which commands are off while the run is going.
            for (const char* name : {"sbPrint", "sbSaveFileAs", "sbOpenFile"}) {
                if (!control<QToolButton>(main, name).isEnabled())
                    offDuringRun.push_back(name);
            }
            if (!control<QAction>(main, "mnuOpenFile").isEnabled())
                offDuringRun.push_back("mnuOpenFile");
            if (byKey)
                rig.pressKey(Qt::Key_Escape);
            else
                mnuStop.trigger();
        };
        EXPECT_TRUE(rig.pressCheckLinks());
        rig.eachRound = {};

        EXPECT_TRUE(stopOnDuringRun);
        EXPECT_EQ(offDuringRun, (std::vector<std::string>{"sbPrint", "sbSaveFileAs", "sbOpenFile", "mnuOpenFile"}));
        const std::vector<std::string> lines = server.requestLines();
        // Only the index and the slow link were requested, which shows the run stopped before
        // a.htm.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                  untilStopped);
        EXPECT_FALSE(rig.state().VerifyRunning());
        EXPECT_FALSE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Successful Links"));
        EXPECT_FALSE(mnuStop.isEnabled());
        EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
        EXPECT_TRUE(control<QAction>(main, "mnuOpenFile").isEnabled());
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    }
}

TEST(SitepatrolRun, PauseOpensThePauseWindowAfterTheCurrentLinkAndContinueGoesOn)
{
    WebServer server({{"/index.htm", lt::sendAndClose(lt::httpReply(pageOfLinks({"a.htm", "b.htm"})))},
                      {"/a.htm", lt::sendAndClose(kFine)},
                      {"/b.htm", lt::sendAndClose(kFine)}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QPushButton& btnPause = control<QPushButton>(main, "btnPause");
    ASSERT_TRUE(fetchIndex(rig, server));
    bool pressed = false;
    rig.eachRound = [&] {
        // Clicks Pause once, as soon as it is on during the run.
        if (!pressed && btnPause.isEnabled() && rig.state().VerifyRunning()) {
            pressed = true;
            QTest::mouseClick(&btnPause, Qt::LeftButton);
        }
    };
    int linksWhenPaused = -1;
    // The handler receives the modal pause window. One checked link at that point shows the pause
    // took effect after the current link.
    rig.dialogs.setFormHandler([&](platform::ModalForm& shown) {
        auto& form = dynamic_cast<TfrmPaused&>(shown);
        linksWhenPaused = static_cast<int>(rig.state().Visits->CheckedLinks.size());
        EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "Sitepatrol Paused");
        EXPECT_FALSE(btnPause.isEnabled());
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
        // Advancing the clock 2000 ms shows "00:00:02" in the pause window before Continue is
        // clicked.
        rig.sockets.clock.advance(2000);
        EXPECT_EQ(form.lblTime->text(), "00:00:02");
        QTest::mouseClick(form.btnContinue, Qt::LeftButton);
    });
    QTest::mouseClick(&control<QPushButton>(main, "btnCheckLinks"), Qt::LeftButton);

    // The run then goes on through the second link, and only one modal window was opened.
    EXPECT_EQ(linksWhenPaused, 1);
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "Found 2 of 2");
    EXPECT_FALSE(btnPause.isEnabled());
}

TEST(SitepatrolRun, TheInternetMenuAndTheLinkListPopupCheckLinksToo)
{
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& mnuCheckLinks = control<QAction>(main, "mnuCheckLinks");
    QAction& popCheckLinks = control<QAction>(main, "popCheckLinks");
    ASSERT_NE(&mnuCheckLinks, nullptr);
    ASSERT_NE(&popCheckLinks, nullptr);
    // The & marks the accelerator letter: C on the menu and popup items, s on the button.
    EXPECT_EQ(mnuCheckLinks.text(), "&Check Links");
    EXPECT_EQ(popCheckLinks.text(), "&Check Links");
    EXPECT_EQ(control<QPushButton>(main, "btnCheckLinks").text(), "Check Link&s");

    // With no page shown the command is off, and the menu item does nothing.
    EXPECT_FALSE(control<QPushButton>(main, "btnCheckLinks").isEnabled());
    // With the command off, triggering the item starts no run and leaves the hint label as it was.
    mnuCheckLinks.trigger();
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "Sitepatrol V1.0");

    const std::string here = rig.folder.write("here.htm", "<HTML></HTML>");
    // The file is only added to the list, and the command is forced on. The popup item checks that
    // single entry, which gives "Found 1 of 1".
    control<QListWidget>(main, "lstURLList").addItem(QString::fromStdString(here));
    main.fetchView().setEnabled(Command::btnCheckLinks, true);
    popCheckLinks.trigger();
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "Found 1 of 1");
}

} // namespace
