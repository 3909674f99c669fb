// The page fetch through the main window: a web page from a loopback server and a local file
// shown in the browser pane with their links in the link list, the location box's rules, the
// list click and a failed fetch, all through the window's own controls.

#include "support/TestSupport.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmLinkInformation.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/msgwindow/MessageWindow.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/tests/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;
using linkverifier::testing::WebServer;
namespace lt = linkverifier::testing;

// The test page, holding one relative link and one mailto link in a paragraph. Its byte count also
// appears in the visited-pages record that the first test checks.
const std::string kPage = "<HTML><HEAD><TITLE>Doc</TITLE></HEAD><BODY>"
                          "<P>Some words <A HREF=\"x.htm\">link</A> and <A HREF=\"mailto:ann@example.org\">mail</A>"
                          "</P></BODY></HTML>";

using FetchWindowRig = lt::WindowRig;

// Typing a location turns Go on, and Return fetches it. Once the page is shown, the test checks
// the link list, the labels, the command states, the single request and the record in the link
// information window.
TEST(SitepatrolFetch, AWebLocationTypedAndEnteredIsShownWithItsLinks)
{
    WebServer server({{"/dir/page.htm", lt::sendAndClose(lt::httpReply(kPage))}});
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    // Set before any fetch, so the option is already in force when the page's links are gathered.
    // The expected list below includes the mailto entry.
    rig.state().Options.Email = true;
    const std::string location = server.location("/dir/page.htm");
    // keyClicks types one character at a time, so the box's text-change handling runs as it would
    // for a user. Go must already be on before Return is pressed.
    QTest::keyClicks(&edURL, QString::fromStdString(location));
    EXPECT_TRUE(control<QPushButton>(main, "btnLocation").isEnabled());
    QTest::keyClick(&edURL, Qt::Key_Return);
    // pumpUntilShown runs events until the page is shown. ASSERT stops the test there, because
    // every later check reads controls that only a shown page fills.
    ASSERT_TRUE(rig.pumpUntilShown());

    // x.htm is resolved against the page's folder /dir/, which gives the server location of
    // /dir/x.htm. The mailto entry keeps its text unchanged.
    EXPECT_EQ(rig.links(), (std::vector<std::string>{server.location("/dir/x.htm"), "mailto:ann@example.org"}));
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "2 links to verify.");
    // The title is "Sitepatrol -- " followed by the page's TITLE text, here "Doc".
    EXPECT_EQ(main.windowTitle(), "Sitepatrol -- Doc");
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Some words"));
    EXPECT_EQ(control<QLabel>(main, "lblProtocol").text(), "http");
    EXPECT_EQ(control<QLabel>(main, "lblAddress").text(), "127.0.0.1");
    EXPECT_EQ(control<QLabel>(main, "lblPort").text(), QString::fromStdString(server.portText()));
    // After the fetch the hint label shows the program's default text again.
    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "Sitepatrol V1.0");
    EXPECT_TRUE(control<QPushButton>(main, "btnCheckLinks").isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnLocation").isEnabled());
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbOpenFile").isEnabled());
    EXPECT_FALSE(edURL.isReadOnly());
    EXPECT_TRUE(control<QLabel>(main, "lblOfBytes").isHidden());
    // One request only, which shows that the page's links are not fetched while the page itself is
    // fetched.
    EXPECT_EQ(server.requests().size(), 1u);
    // The record reads as the location, then "- File Size " and the byte count of kPage (the
    // reply's body, with no headers counted), then "- 2 Links Found".
    const QListWidget* visited = rig.program->frmLinkInformation().lstPages;
    ASSERT_EQ(visited->count(), 1);
    EXPECT_EQ(visited->item(0)->text().toStdString(),
              location + "- File Size " + std::to_string(kPage.size()) + "- 2 Links Found");
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_EQ(rig.dialogs.records().size(), 0u);

    // This selects row 1, the mailto entry, and then clicks the centre of its rectangle in
    // viewport coordinates. The click puts the entry's text into the hint label.
    lstURLList.setCurrentRow(1);
    QTest::mouseClick(lstURLList.viewport(), Qt::LeftButton, {},
                      lstURLList.visualItemRect(lstURLList.item(1)).center());
    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "mailto:ann@example.org");
}

// The server sends a page and leaves the connection open, so only the read timer can end the
// fetch.
TEST(SitepatrolFetch, TheReadTimerEndsAPageWhoseServerFallsSilent)
{
    // The body stops before any closing tags and the connection is never closed.
    WebServer server({{"/open.htm",
                       lt::sendAndKeepOpen(lt::httpReply("<HTML><TITLE>Open</TITLE><BODY>"
                                                         "<A HREF=\"a.htm\">a</A> no end"))}});
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    control<QLineEdit>(main, "edURL").setText(QString::fromStdString(server.location("/open.htm")));
    control<QPushButton>(main, "btnLocation").click();
    // The test waits for the first bytes. At that point the read timer is running and Stop is on.
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.state().Reply->BytesRead > 0; }));
    EXPECT_TRUE(main.timers().tmrBaseRead->isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbStop").isEnabled());

    // With stepClockWhenIdle set, the rig moves its clock forward whenever no events are pending,
    // so the timer can fire without any real waiting.
    rig.stepClockWhenIdle = true;
    ASSERT_TRUE(rig.pumpUntil([&] { return control<QLabel>(main, "lblBytesRead").text() == "Done Reading File."; }));
    // At least 20000 ms of the rig's clock pass before reading is declared done.
    EXPECT_GE(rig.sockets.clock.nowMs(), 20000);
    EXPECT_EQ(main.windowTitle(), "Sitepatrol -- Open");
    // The unfinished page still yields its title and its one link, resolved against the server
    // root.
    EXPECT_EQ(rig.links(), (std::vector<std::string>{server.location("/a.htm")}));
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
    EXPECT_FALSE(main.timers().tmrBaseRead->isEnabled());
}

TEST(SitepatrolFetch, OpenFileShowsTheChosenFileWithItsLinks)
{
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // The file name contains a blank and the lines end in CR LF. A BASE HREF sets where links
    // resolve, an IMG SRC counts as a link, and one HREF holds a non-ASCII byte.
    const std::string file = rig.folder.write("chosen page.htm",
                                              "<HTML><HEAD><TITLE> Chosen </TITLE>\r\n"
                                              "<BASE HREF=\"http://example.org/site/\">\r\n"
                                              "</HEAD><BODY><A HREF=\"a.htm\">a</A>\r\n"
                                              "<IMG SRC=\"pic.gif\"><A HREF=\"caf\xe9.htm\">\r\n"
                                              "</BODY></HTML>\r\n");
    // answerFile sets the path that the rig's file dialog returns the next time it is asked.
    rig.dialogs.answerFile(file);
    control<QToolButton>(main, "sbOpenFile").click();

    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.dialogs.records()[0].file.title, "Open HTML File To Verify");
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text().toStdString(), file);
    EXPECT_EQ(main.windowTitle(), "Sitepatrol -- Chosen");
    // A link in an 8-bit encoding shows as its characters and leaves the list as its bytes.
    const StringList links = {"http://example.org/site/", "http://example.org/site/a.htm",
                              "http://example.org/site/pic.gif", "http://example.org/site/caf\xe9.htm"};
    // The BASE address itself comes first, followed by a.htm, pic.gif and the 8-bit link, each
    // resolved against the BASE. linkList keeps the raw byte, while the list widget shows the
    // decoded character.
    EXPECT_EQ(main.fetchView().linkList(), links);
    EXPECT_EQ(control<QListWidget>(main, "lstURLList").item(3)->text(),
              QString::fromUtf8("http://example.org/site/caf\u00e9.htm"));
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "4 links to verify.");
    EXPECT_EQ(control<QLabel>(main, "lblProtocol").text(), "disk");
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
    // For a disk file the connection state reads Contacting after the read, not Disconnected.
    EXPECT_EQ(rig.state().ConnectionState(), Connection::Contacting);
    // SiteRoot is the scheme and host of the BASE address, without its path.
    EXPECT_EQ(rig.state().Page->SiteRoot, "http://example.org");
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("a"));

    // A cancelled dialog (nullopt) leaves the list exactly as it was.
    rig.dialogs.answerFile(std::nullopt);
    control<QToolButton>(main, "sbOpenFile").click();
    EXPECT_EQ(main.fetchView().linkList(), links);
}

TEST(SitepatrolFetch, OpenFileKeepsTheWordsAtItsLineEndsApart)
{
    // A manual page written in an editor that breaks its paragraphs: a line end stands between
    // words, as a blank does, whether the lines end in LF or in CR LF.
    for (const std::string end : {"\n", "\r\n"}) {
        // The trace names the line ending, so a failure shows which of the two variants broke.
        SCOPED_TRACE(end.size() == 1 ? "LF" : "CR LF");
        FetchWindowRig rig;
        TfrmSitepatrol& main = rig.main();
        const std::string file = rig.folder.write(
            "options.htm",
            "<HTML><HEAD><TITLE>Options</TITLE>" + end + "<BASE HREF=\"http://example.org/manual/\"></HEAD>" + end
                + "<BODY><H2>Options</H2>" + end + "<P>The" + end + "options," + end + "each on a line of its own,"
                + end + "change how it" + end + "<A HREF=\"run.htm\">runs</A>." + end + "</P></BODY></HTML>" + end);
        rig.dialogs.answerFile(file);
        control<QToolButton>(main, "sbOpenFile").click();

        EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
        // joinedWithCrLf joins the stored lines with CR LF, and both endings must give this same
        // text. Each source line end that is not kept as a break appears as a single blank, so no
        // two words run together.
        EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
                  "<HTML><HEAD>\r\n<TITLE>Options\r\n</TITLE> <BASE HREF=\"http://example.org/manual/\">\r\n"
                  "</HEAD> <BODY>\r\n<H2>Options\r\n</H2> <P>The\r\noptions, each on a line of its own,\r\n"
                  "change how it\r\n<A HREF=\"run.htm\">\r\nruns</A>. </P>\r\n</BODY></HTML>\r\n");
        // In the pane's plain text the source line ends read as blanks, so the sentence comes out
        // whole.
        EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView")
                        .toPlainText()
                        .contains("The options, each on a line of its own, change how it runs."));
        EXPECT_EQ(rig.links(),
                  (std::vector<std::string>{"http://example.org/manual/", "http://example.org/manual/run.htm"}));
    }
}

TEST(SitepatrolFetch, TheFileMenusOpenItemOpensAFileFromTheKeyboardAsTheButtonWould)
{
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& mnuOpenFile = control<QAction>(main, "mnuOpenFile");
    const std::string file = rig.folder.write("keyed.htm",
                                              "<HTML><HEAD><TITLE>Keyed</TITLE>\r\n"
                                              "<BASE HREF=\"http://example.org/\"></HEAD><BODY>\r\n"
                                              "<A HREF=\"http://example.org/a.htm\">a</A>\r\n"
                                              "</BODY></HTML>\r\n");
    rig.dialogs.answerFile(file);
    // Alt+F opens the File menu; O is its Open item.
    rig.pressKey(Qt::Key_F, Qt::AltModifier);
    QMenu& mnuFile = control<QMenu>(main, "mnuFile");
    ASSERT_TRUE(mnuFile.isVisible());
    EXPECT_TRUE(mnuOpenFile.isEnabled());
    // Pressing O while the menu is open triggers its Open item, which runs the same dialog as the
    // button.
    QTest::keyClick(&mnuFile, Qt::Key_O);

    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.dialogs.records()[0].file.title, "Open HTML File To Verify");
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text().toStdString(), file);
    EXPECT_EQ(main.fetchView().linkList(), (StringList{"http://example.org/", "http://example.org/a.htm"}));
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");

    // Off with the button, and then the item does nothing.
    main.fetchView().setEnabled(Command::sbOpenFile, false);
    // Turning the sbOpenFile command off also disables the menu item. aboutToShow does not turn it
    // back on, and triggering a disabled QAction does nothing, so the dialog count stays at 1.
    EXPECT_FALSE(mnuOpenFile.isEnabled());
    emit mnuFile.aboutToShow();
    EXPECT_FALSE(mnuOpenFile.isEnabled());
    mnuOpenFile.trigger();
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
}

TEST(SitepatrolFetch, CancellingOpenPageListLeavesTheLocationBoxAndGoWorking)
{
    WebServer server({{"/doc.htm", lt::sendAndClose(lt::httpReply(kPage))}});
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    QPushButton& btnLocation = control<QPushButton>(main, "btnLocation");
    // The page is fetched through the box first, so there is a location to fetch again after each
    // cancel.
    ASSERT_TRUE(rig.fetchTyped(server.location("/doc.htm")));
    ASSERT_TRUE(btnLocation.isEnabled());

    // Each round opens the page-list dialog in one of two ways and cancels it.
    for (const char* way : {"button", "menu item"}) {
        SCOPED_TRACE(way);
        rig.dialogs.answerFile(std::nullopt);
        if (std::string(way) == "button")
            QTest::mouseClick(&control<QPushButton>(main, "btnPageList"), Qt::LeftButton);
        else
            control<QAction>(main, "mnuInternetPageList").trigger();
        // back() is the latest dialog, the one this round opened.
        ASSERT_EQ(rig.dialogs.records().back().file.title, "Open Page List to Verify");
        EXPECT_TRUE(btnLocation.isEnabled());
        EXPECT_FALSE(edURL.isReadOnly());
        EXPECT_TRUE(control<QPushButton>(main, "btnPageList").isEnabled());

        // Enter in the box, untouched since, fetches the page again.
        const std::size_t before = server.requestLines().size();
        control<QLabel>(main, "lblStatus").clear();
        edURL.setFocus();
        QTest::keyClick(&edURL, Qt::Key_Return);
        EXPECT_TRUE(rig.pumpUntilShown());
        EXPECT_EQ(server.requestLines().size(), before + 1);
    }
    control<QLabel>(main, "lblStatus").clear();
    QTest::mouseClick(&btnLocation, Qt::LeftButton);
    EXPECT_TRUE(rig.pumpUntilShown());
    // Four requests in all: the first fetch, one per loop round (two), and this click.
    EXPECT_EQ(server.requestLines().size(), 4u);
}

TEST(SitepatrolFetch, BinaryRepliesAndOverlongLinesAreShownOrRefusedWithAMessage)
{
    // Eight rounds of every byte value make 2048 bytes, NUL and high bytes included.
    std::string binary;
    for (int round = 0; round < 8; ++round)
        for (int byte = 0; byte < 256; ++byte)
            binary += static_cast<char>(byte);
    WebServer server({{"/binary.gif", lt::sendAndClose(lt::httpReply(binary))}});
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    QPushButton& btnLocation = control<QPushButton>(main, "btnLocation");
    edURL.setText(QString::fromStdString(server.location("/binary.gif")));
    btnLocation.click();
    ASSERT_TRUE(rig.pumpUntilShown());
    // Every byte is counted, NULs included, and the reply has no title and no links.
    EXPECT_EQ(rig.state().Reply->BytesRead, static_cast<std::int64_t>(binary.size()));
    EXPECT_EQ(main.windowTitle(), "Sitepatrol -- No Title");
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "No Links Found");
    EXPECT_EQ(rig.dialogs.records().size(), 0u);

    // Ten megabytes without a blank stay one line, which the browser pane shows whole; shown, so
    // that the pane lays it out at its own width and not at a hidden widget's few pixels.
    main.show();
    // 10,000,000 'a' characters with no blank and no line end.
    const std::string file = rig.folder.write("long.htm", std::string(10 * 1000 * 1000, 'a'));
    edURL.setText(QString::fromStdString(file));
    btnLocation.click();
    // At the default limit no message appears. copiedPage gives the pane's text, and trimming it
    // drops the whitespace around that text.
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    EXPECT_EQ(QString::fromStdString(rig.copiedPage()).trimmed().toStdString(), std::string(10 * 1000 * 1000, 'a'));
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");

    // A pane that takes less refuses it with a message.
    control<platform::THTMLViewer>(main, "htmlView").setDocumentLimit(1024 * 1024);
    btnLocation.click();
    ASSERT_EQ(rig.dialogs.messageTexts(),
              (std::vector<std::string>{"Document too large to display (10000001 bytes, at most 1048576)."}));
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
    // The page is still read and stored as its single line, and the controls are usable again.
    EXPECT_EQ(rig.state().Page->PageLines.size(), 1u);
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
    EXPECT_TRUE(btnLocation.isEnabled());
    EXPECT_FALSE(edURL.isReadOnly());
}

TEST(SitepatrolFetch, TheGoButtonFollowsTheLocationBoxAndTheRuns)
{
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // Each case gives the box text, the two run flags and the Go state it expects.
    struct Case {
        const char* name;
        const char* text;
        bool verifyRunning;
        bool pageListRun;
        bool enabled;
    };
    const Case cases[] = {
        {"a location", "www.example.org", false, false, true},
        {"an empty box", "", false, false, false},
        {"during a verification run", "www.example.org", true, false, false},
        {"during a page-list run", "www.example.org", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in every case, so no case inherits the previous case's run state.
        if (c.verifyRunning)
            rig.state().beginVerifying();
        else
            rig.state().endVerifying();
        if (c.pageListRun)
            rig.state().beginPageListRun();
        else
            rig.state().endPageListRun();
        // setText emits a change only when the text differs. Setting "x" first means the case text
        // always arrives as a change, even when it repeats the previous case's text.
        control<QLineEdit>(main, "edURL").setText(QStringLiteral("x"));
        control<QLineEdit>(main, "edURL").setText(QString::fromLatin1(c.text));
        EXPECT_EQ(control<QPushButton>(main, "btnLocation").isEnabled(), c.enabled);
    }
}

TEST(SitepatrolFetch, KeysTypedIntoTheLocationBoxDuringARunAreSwallowed)
{
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    edURL.setText(QStringLiteral("www.example.org"));
    // A verification run is on while Go is forced on. Typed keys must leave the box unchanged, and
    // Return must start no fetch.
    rig.state().beginVerifying();
    main.fetchView().setEnabled(Command::btnLocation, true);
    QTest::keyClicks(&edURL, QStringLiteral("/x"));
    QTest::keyClick(&edURL, Qt::Key_Return);
    EXPECT_EQ(edURL.text(), "www.example.org");
    EXPECT_TRUE(rig.state().Reply->ReplyLines.empty());
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "");

    // Once the run has ended, typing works again even with Go off.
    rig.state().endVerifying();
    main.fetchView().setEnabled(Command::btnLocation, false);
    QTest::keyClicks(&edURL, QStringLiteral("/x"));
    EXPECT_EQ(edURL.text(), "www.example.org/x");
}

TEST(SitepatrolFetch, ARefusedConnectionIsReportedInTheWindow)
{
    FetchWindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // A port where connection attempts are refused.
    socketclient::testing::RefusingPort refusing;
    const std::string location = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/page.htm";
    control<QLineEdit>(main, "edURL").setText(QString::fromStdString(location));
    control<QPushButton>(main, "btnLocation").click();
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Connection was forcefully refused."}));
    EXPECT_EQ(control<QLabel>(main, "lblBytesRead").text(), "Error in http://...page.htm");
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text().toStdString(), location);
    // The status image must be the same picture as the one held by the "Red" label.
    EXPECT_EQ(control<QLabel>(main, "imgStatus").pixmap().toImage(), control<QLabel>(main, "Red").pixmap().toImage());
    EXPECT_TRUE(rig.links().empty());
    EXPECT_EQ(rig.state().ConnectionState(), Connection::Disconnected);
    EXPECT_FALSE(control<QLineEdit>(main, "edURL").isReadOnly());
    EXPECT_TRUE(control<QPushButton>(main, "btnPageList").isEnabled());
}

} // namespace
