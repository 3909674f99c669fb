// The browser pane's links, Back To Main, Go To and Open File in Browser through the main
// window, on local pages.

#include "support/ProgramRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/msgwindow/MessageWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// The program rig with two local pages: b is plain, and a links to b by its full path and to an
// anchor of its own.
struct BrowserRig : ProgramRig {
    BrowserRig()
    {
        // Each pump delivers posted messages and queued Qt events, so work the program posts while
        // it fetches reaches its handlers whenever the program pumps.
        sockets.pump.setHook([] {
            platform::dispatchPostedMessages();
            QCoreApplication::processEvents();
        });
        // The first, empty write of a only gives its path. The page is written again with its
        // content once b's path, which the link needs, is known.
        a = folder.write("a.htm", "");
        b = folder.write("b.htm", "<HTML><HEAD><TITLE>B</TITLE></HEAD><BODY><P>Page B</P></BODY></HTML>\r\n");
        folder.write("a.htm",
                     "<HTML><HEAD><TITLE>A</TITLE></HEAD><BODY>\r\n<A HREF=\"" + b
                         + "\">to b</A>\r\n<A HREF=\"#end\">end</A>\r\n<A NAME=\"end\">x</A>\r\n</BODY></HTML>\r\n");
    }
    ~BrowserRig() { sockets.pump.setHook({}); }

    // Types the location into edURL and clicks the location button, as a user does.
    void go(const std::string& location)
    {
        control<QLineEdit>(main(), "edURL").setText(QString::fromStdString(location));
        main().btnLocationClick();
    }

    std::string a;
    std::string b;
};

TEST(SitepatrolBrowser, FollowingALinkKeepsTheMainPageForBackToMain)
{
    BrowserRig rig;
    TfrmSitepatrol& main = rig.main();
    platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(main, "htmlView");
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    rig.go(rig.a);
    EXPECT_EQ(rig.state().MainIndex, rig.a);
    EXPECT_TRUE(control<QToolButton>(main, "sbViewHTML").isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnBackToTop").isEnabled());

    // Hovering a link shows it as a local link and records it. Clicking fetches b while MainIndex
    // stays a, so Back To Main can return to it.
    htmlView.coverHotSpot(QString::fromStdString(rig.b));
    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text().toStdString(), "Local Link: " + rig.b);
    EXPECT_EQ(rig.state().HotSpotLink, rig.b);
    htmlView.clickHotSpot(QString::fromStdString(rig.b));
    EXPECT_EQ(edURL.text().toStdString(), rig.b);
    EXPECT_TRUE(htmlView.toPlainText().contains("Page B"));
    EXPECT_EQ(rig.state().MainIndex, rig.a);
    EXPECT_TRUE(control<QPushButton>(main, "btnMainIndex").isEnabled());

    main.popBrowserPopup();
    EXPECT_TRUE(control<QAction>(main, "popBackToMain").isEnabled());
    // Back To Main fetches a again and clears the followed link.
    control<QPushButton>(main, "btnMainIndex").click();
    EXPECT_EQ(edURL.text().toStdString(), rig.a);
    EXPECT_TRUE(htmlView.toPlainText().contains("to b"));
    EXPECT_FALSE(rig.state().HotSpotFollowed());

    // An anchor of the page is the viewer's own; nothing is fetched.
    htmlView.coverHotSpot("#end");
    htmlView.clickHotSpot("#end");
    EXPECT_EQ(edURL.text().toStdString(), rig.a);

    // Nothing while a verification runs.
    rig.state().beginVerifying();
    htmlView.coverHotSpot(QString::fromStdString(rig.b));
    htmlView.clickHotSpot(QString::fromStdString(rig.b));
    EXPECT_EQ(edURL.text().toStdString(), rig.a);
}

TEST(SitepatrolBrowser, GoToFetchesTheFirstSelectedEntryOfTheList)
{
    BrowserRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    rig.go(rig.a);
    ASSERT_GT(lstURLList.count(), 0);
    main.popGoToLocationClick();
    EXPECT_EQ(edURL.text().toStdString(), rig.a) << "nothing selected, nothing happens";
    lstURLList.clear();
    lstURLList.addItems({"unselected", QString::fromStdString(rig.b)});
    // Only the second entry is selected, so Go To must skip the unselected first one.
    lstURLList.item(1)->setSelected(true);
    // Opening the File menu sets whether its Go To item is enabled before the item is triggered.
    main.mnuFileClick();
    EXPECT_TRUE(control<QAction>(main, "mnuGoToLinkLocation").isEnabled());
    control<QAction>(main, "mnuGoToLinkLocation").trigger();
    EXPECT_EQ(edURL.text().toStdString(), rig.b);
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Page B"));
    // Unlike following a link, Go To makes the fetched page the new main page.
    EXPECT_EQ(rig.state().MainIndex, rig.b);

    control<QListWidget>(main, "lstPageList").addItem(QString::fromStdString(rig.a));
    control<QListWidget>(main, "lstPageList").item(0)->setSelected(true);
    // The page list's Go To fetches its selected entry the same way.
    main.popPageGoToLocationClick();
    EXPECT_EQ(edURL.text().toStdString(), rig.a);
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("to b"));
}

TEST(SitepatrolBrowser, APageWithALongRunShowsItWholeAndKeepsItsTextAndLinks)
{
    BrowserRig rig;
    TfrmSitepatrol& main = rig.main();
    // Shown, so that the pane lays the page out at its own width and not at a hidden widget's.
    main.show();
    // A 1 MiB run of the 16 hex digits repeated, so character 17 is 1 and the last 1000 characters
    // form one searchable end.
    std::string run(1024 * 1024, '0');
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = "0123456789abcdef"[i % 16];
    const std::string blob = rig.folder.write("blob.htm",
                                              "<HTML><HEAD><TITLE>Blob</TITLE></HEAD><BODY>\r\n<P>" + run
                                                  + "</P>\r\n<A HREF=\"" + rig.b + "\">to b</A>\r\n</BODY></HTML>\r\n");
    rig.go(blob);
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    // Copying the page and collapsing its white space gives the run and the link text, so the pane
    // lost none of the run.
    EXPECT_EQ(QString::fromStdString(rig.copiedPage()).simplified().toStdString(), run + " to b");
    // Find In Browser finds the run's end, across the lines the pane shows it in.
    const std::string end = run.substr(run.size() - 1000);
    rig.dialogs.answerFind(end);
    control<QAction>(main, "mnuEditBrowserFind").trigger();
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    EXPECT_EQ(rig.copiedSelection(), end);
    // The page itself, its source and its links keep the whole run.
    const StringList& lines = rig.state().Page->PageLines;
    // One of the page's lines is exactly <BODY> <P> followed by the whole run; the tags of two
    // source lines are joined by a space.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<BODY> <P>" + run), lines.end());
    ASSERT_EQ(control<QListWidget>(main, "lstURLList").count(), 1);
    EXPECT_EQ(control<QListWidget>(main, "lstURLList").item(0)->text().toStdString(), rig.b);
}

TEST(SitepatrolBrowser, OpenFileInBrowserStartsTheChosenProgramOnTheFile)
{
    BrowserRig rig;
    TfrmSitepatrol& main = rig.main();
    control<QLineEdit>(main, "edURL").setText(QString::fromStdString(rig.a));
    // The file dialog is answered with a program path, and the launcher records a start of that
    // program with the location as its one argument.
    rig.dialogs.answerFile(std::string("/usr/bin/firefox"));
    main.mnuBrowserClick();
    EXPECT_EQ(rig.dialogs.records().at(0).file.title, "Open file with browser");
    const platform::RecordingLauncher::Start start{"program", "/usr/bin/firefox", {rig.a}};
    EXPECT_EQ(rig.launcher.starts(), (std::vector<platform::RecordingLauncher::Start>{start}));

    // When the launcher reports failure, the program shows a message instead.
    rig.launcher.setSucceeds(false);
    rig.dialogs.answerFile(std::string("/usr/bin/firefox"));
    main.mnuBrowserClick();
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Could not open Browser."}));

    rig.dialogs.clearRecords();
    // A location that names no existing file gives a message naming it.
    control<QLineEdit>(main, "edURL").setText("missing.htm");
    main.mnuBrowserClick();
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Could not find file \"missing.htm\"."}));
}

} // namespace
