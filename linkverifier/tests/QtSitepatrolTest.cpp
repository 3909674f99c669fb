/*
 * Tests for the main link-checking window. Each test builds a fresh ProgramRig, which gives it the
 * main window, the shared SitepatrolState, a fake clock, a dialog recorder and a temporary folder.
 * The tests cover the control names, what start-up creates, the splash window's lifetime, the
 * settings written on quit, the network window, exception handling, the hint and status lines,
 * scaling to the screen, a lost network and the link information lists. Because every rig is new,
 * no state carries over from one test to the next.
 */
#include "support/ProgramRig.h"

#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLinkInformation.h"
#include "linkverifier/windows/TfrmNetwork.h"
#include "linkverifier/windows/TfrmPref.h"
#include "linkverifier/windows/TfrmSplash.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/ui/TimeSource.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// findChild searches recursively and filters by type, so a control that exists under this name but
// is of another class still counts as missing.
template <typename T> bool hasChild(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name)) != nullptr;
}

TEST(Sitepatrol, TheMainWindowHasEveryEngineControlUnderItsName)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    // Streaming the name into each expectation makes a failure report which control was not found,
    // not just which loop failed.
    for (const char* name : {"btnLocation", "btnCheckLinks", "btnCheckPageList", "btnPageList", "btnMainIndex",
                             "btnBackToTop", "btnPause"})
        EXPECT_TRUE(hasChild<QPushButton>(main, name)) << name;
    for (const char* name : {"sbStop", "sbOpenFile", "sbSaveFileAs", "sbPrint", "sbClear", "sbFind", "sbViewResults",
                             "sbViewHTML", "sbNetwork", "sbToolBar", "sbLinkInfo", "sbStatusBar"})
        EXPECT_TRUE(hasChild<QToolButton>(main, name)) << name;
    for (const char* name : {"lblStatus", "lblBytesRead", "lblOfBytes", "lblHintURL", "lblDocLoc", "lblProtocol",
                             "lblHost", "lblAddress", "lblPort", "imgStatus", "Green", "Red", "Gray"})
        EXPECT_TRUE(hasChild<QLabel>(main, name)) << name;
    for (const char* name : {"panTool", "panStatus", "panInformation", "panPageList"})
        EXPECT_TRUE(hasChild<QWidget>(main, name)) << name;
    EXPECT_TRUE(hasChild<QLineEdit>(main, "edURL"));
    EXPECT_TRUE(hasChild<QListWidget>(main, "lstURLList"));
    EXPECT_TRUE(hasChild<QListWidget>(main, "lstPageList"));
    EXPECT_TRUE(hasChild<QProgressBar>(main, "gagProgress"));
    EXPECT_TRUE(hasChild<platform::THTMLViewer>(main, "htmlView"));
    EXPECT_TRUE(hasChild<QAction>(main, "mnuEditUnselect"));

    // These are the design sizes at the rig's default screen;
    // WindowsScaleToScreensWiderThanTheirDesign shows when they change.
    EXPECT_EQ(main.windowTitle(), "Sitepatrol");
    EXPECT_EQ(main.size(), QSize(792, 560));
    EXPECT_TRUE(control<QWidget>(main, "panPageList").isHidden());
    EXPECT_TRUE(control<QLabel>(main, "lblOfBytes").isHidden());
    EXPECT_TRUE(control<QLabel>(main, "Green").isHidden() && control<QLabel>(main, "Red").isHidden()
                && control<QLabel>(main, "Gray").isHidden());
    EXPECT_FALSE(control<QPushButton>(main, "btnLocation").isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnPageList").isEnabled());
    // A plain-text status label shows any markup in a message literally;
    // TheHintLineShowsTheApplicationsHint checks the same thing after new text is set.
    EXPECT_EQ(control<QLabel>(main, "lblStatus").textFormat(), Qt::PlainText);
    EXPECT_EQ(control<QLineEdit>(main, "edURL").accessibleName(), "Location");
}

TEST(Sitepatrol, StartUpMakesTheFoldersTheObjectsAndTheTimers)
{
    ProgramRig rig;
    SitepatrolState& state = rig.state();
    // Start-up creates both working folders under the rig's folder, and the help file path points
    // into that folder.
    EXPECT_TRUE(linkverifier::testing::exists(rig.folder, "Results"));
    EXPECT_TRUE(linkverifier::testing::exists(rig.folder, "List"));
    EXPECT_EQ(state.SetUp->HelpFile, rig.folder.file("Sitepatrol.hlp"));
    ASSERT_TRUE(state.HTMLResult);
    EXPECT_EQ(state.HTMLResult->HeaderLines.size(), 11u);
    ASSERT_TRUE(state.Client);
    EXPECT_TRUE(state.Client->OnRead && state.Client->OnConnect && state.Client->OnInfo && state.Client->OnTimeOut);
    EXPECT_EQ(state.Client->TimeOut(), 60);
    // These flags show the state before any fetch: the first fetch is still pending, page-fetch
    // mode is on, no panel is under the mouse and the connection is marked Contacting.
    EXPECT_TRUE(state.FirstFetchPending());
    EXPECT_TRUE(state.PageFetchMode());
    EXPECT_EQ(state.PanelUnderMouse(), Panel::None);
    EXPECT_EQ(state.ConnectionState(), Connection::Contacting);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    EngineTimers& timers = rig.main().timers();
    // Intervals are in milliseconds, so these are 20 s, 12.5 s, 30 s and 90 s; every timer is
    // created but left stopped.
    EXPECT_EQ(timers.tmrBaseRead->interval(), 20000);
    EXPECT_EQ(timers.tmrLinkCheck->interval(), 12500);
    EXPECT_EQ(timers.tmrCancel->interval(), 30000);
    EXPECT_EQ(timers.tmrDeath->interval(), 90000);
    for (auto* timer :
         {timers.tmrBaseRead.get(), timers.tmrLinkCheck.get(), timers.tmrCancel.get(), timers.tmrDeath.get()})
        EXPECT_FALSE(timer->isEnabled());

    EXPECT_EQ(rig.program->AboutBox().windowTitle(), "About Sitepatrol");
    EXPECT_EQ(rig.program->frmLinkInformation().windowTitle(), "Sitepatrol V1.0");
    EXPECT_EQ(rig.program->frmNetwork().windowTitle(), "Network Status");
    EXPECT_EQ(rig.program->frmPref().windowTitle(), "Sitepatrol Preferences");
    EXPECT_EQ(rig.program->frmInformation().pbStatus->maximum(), 2500);
    // Start-up must finish without raising any message box.
    EXPECT_EQ(rig.dialogs.records().size(), 0u);
}

TEST(Sitepatrol, TheSplashClosesAfterFiveSecondsOfTheLoop)
{
    ProgramRig rig;
    TfrmSplash* splash = rig.program->frmSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->windowTitle(), "Sitepatrol V1.0 Loaded");
    EXPECT_EQ(splash->size(), QSize(194, 181));
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    // The splash closes through a deferred delete, so posted DeferredDelete events are flushed by
    // hand. At 4999 ms it must still exist, and 1 ms later it must be gone.
    rig.sockets.clock.advance(4999);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(rig.program->frmSplash(), nullptr);
    rig.sockets.clock.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rig.program->frmSplash(), nullptr);
    // Closing the main window marks the application as terminating.
    rig.main().close();
    EXPECT_TRUE(rig.state().ApplicationTerminating());
}

TEST(Sitepatrol, AClickClosesTheSplashAndClosingTheProgramFreesOneStillThere)
{
    ProgramRig rig;
    // A click on the splash's label closes it early, again through a deferred delete.
    QTest::mouseClick(rig.program->frmSplash()->findChild<QLabel*>("Label3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rig.program->frmSplash(), nullptr);

    ProgramRig second;
    ASSERT_NE(second.program->frmSplash(), nullptr);
    // FormClose must free a splash that is still open at once; no deferred-delete flush comes
    // before this check.
    second.main().FormClose();
    EXPECT_EQ(second.program->frmSplash(), nullptr);
}

TEST(Sitepatrol, ADefaultStartAndQuitWritesEverySetting)
{
    ProgramRig rig;
    rig.quit();
    // A start and quit with no changes writes the whole settings file byte for byte, and writes no
    // skip file.
    EXPECT_EQ(rig.folder.read("Sitepatrol.INI"), linkverifier::testing::kDefaultSettingsFile);
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "verif.skp"));
}

TEST(Sitepatrol, TheNetworkWindowShowsTheTotalsAndCloseOnlyHidesIt)
{
    ProgramRig rig;
    TfrmNetwork& network = rig.program->frmNetwork();
    EXPECT_EQ(network.size(), QSize(240, 95));
    EXPECT_EQ(network.pos(), QPoint(305, 216));
    EXPECT_EQ(network.Label1->text(), "Total Bytes Sent");
    EXPECT_EQ(network.Label2->text(), "Total Bytes Received");
    EXPECT_EQ(network.lblSent->text(), "0");
    EXPECT_EQ(network.lblRead->text(), "0");
    EXPECT_EQ(network.lblSR->text(), "Currently Idle");
    EXPECT_EQ(network.Button1->text(), "&Close");

    // The tool button and the mnuNetwork action both show the same window. Button1 only hides it,
    // so the reference stays valid across the hide and the second show.
    control<QToolButton>(rig.main(), "sbNetwork").click();
    EXPECT_TRUE(network.isVisible());
    // 5000000000 is larger than 2147483647, so the received count and its label must hold values
    // beyond a 32-bit int.
    countNetwork(rig.state().Network, 300, 5000000000, NetworkCounters::kReading);
    network.Button1->click();
    EXPECT_FALSE(network.isVisible());
    control<QAction>(rig.main(), "mnuNetwork").trigger();
    EXPECT_TRUE(network.isVisible());
    // Counts recorded while the window was hidden appear once it is shown again.
    EXPECT_EQ(network.lblSent->text(), "300");
    EXPECT_EQ(network.lblRead->text(), "5000000000");
    EXPECT_EQ(network.lblSR->text(), "Currently Reading");
}

TEST(Sitepatrol, OnlyTheThreeKindsOfExceptionShowABoxAndNeverInAPageListRun)
{
    // Each case pairs an exception with the boxes it should raise. Only EInvalidLocation outside a
    // page-list run raises one, and its text is the exception's message.
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool pageListRun;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"a rejected location",
         std::make_exception_ptr(EInvalidLocation("ERROR 30001 Could Not Resolve Location.")),
         false,
         {"ERROR 30001 Could Not Resolve Location."}},
        {"the same in a page-list run",
         std::make_exception_ptr(EInvalidLocation("ERROR 30001 Could Not Resolve Location.")),
         true,
         {}},
        {"anything else", std::make_exception_ptr(std::logic_error("bug")), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh rig so that dialog records from one case never leak into the
        // next.
        ProgramRig rig;
        if (c.pageListRun)
            rig.state().beginPageListRun();
        rig.main().AppException(c.error);
        EXPECT_EQ(rig.dialogs.messageTexts(), c.boxes);
        if (!c.boxes.empty()) {
            EXPECT_EQ(rig.dialogs.lastMessage().caption, "Sitepatrol");
            EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
        }
    }
}

TEST(Sitepatrol, AnyExceptionBringsBackTheFoldersAndTheEngineObjects)
{
    ProgramRig rig;
    // The working folders and engine objects are removed first, so the test can check that
    // handling the exception rebuilds all of them.
    std::filesystem::remove_all(rig.folder.file("Results"));
    std::filesystem::remove_all(rig.folder.file("List"));
    writable(rig.state().HTMLResult).reset();
    writable(rig.state().Client).reset();
    // Thrown by a handler of the browser pane, which the event loop cannot carry.
    platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(rig.main(), "htmlView");
    // The handler throws out_of_range from inside the viewer's hot-spot click. Afterwards the
    // folders and objects are back, the rebuilt client has no OnRead handler, and no box is shown.
    htmlView.OnHotSpotClick = [](const std::string&, bool&) { throw std::out_of_range("index"); };
    htmlView.clickHotSpot("x.htm");
    EXPECT_TRUE(linkverifier::testing::exists(rig.folder, "Results"));
    EXPECT_TRUE(linkverifier::testing::exists(rig.folder, "List"));
    EXPECT_TRUE(rig.state().HTMLResult);
    ASSERT_TRUE(rig.state().Client);
    EXPECT_FALSE(rig.state().Client->OnRead);
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(Sitepatrol, TheHintLineShowsTheApplicationsHint)
{
    ProgramRig rig;
    // A status tip sent to the main window lands in lblHintURL.
    QStatusTipEvent hint(QStringLiteral("Print HTML Window"));
    QCoreApplication::sendEvent(&rig.main(), &hint);
    EXPECT_EQ(control<QLabel>(rig.main(), "lblHintURL").text(), "Print HTML Window");
    rig.main().setStatusText("<B>not markup</B>");
    EXPECT_EQ(control<QLabel>(rig.main(), "lblStatus").text(), "<B>not markup</B>");
    EXPECT_EQ(control<QLabel>(rig.main(), "lblStatus").textFormat(), Qt::PlainText);
}

TEST(Sitepatrol, WindowsScaleToScreensWiderThanTheirDesign)
{
    struct Case {
        int width;
        int height;
        QSize main;
        QSize network;
    };
    // Up to 1024x768 the design sizes stay. At 1280x1024 the expected sizes equal width times
    // 1280/1024 and height times 1024/768, rounded down: 792 becomes 990, 560 becomes 746, 240
    // becomes 300 and 95 becomes 126.
    const Case cases[] = {
        {640, 480, {792, 560}, {240, 95}},
        {800, 600, {792, 560}, {240, 95}},
        {1024, 768, {792, 560}, {240, 95}},
        {1280, 1024, {990, 746}, {300, 126}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ProgramRig rig("", {}, {c.width, c.height});
        EXPECT_EQ(rig.main().size(), c.main);
        EXPECT_EQ(rig.program->frmNetwork().size(), c.network);
        // Only the sizes scale; the font stays the default that a new QWidget gets.
        EXPECT_EQ(rig.main().font(), QWidget().font());
    }
}

TEST(Sitepatrol, ALostNetworkShowsTheConnectionLostPageAndRebuildsTheClient)
{
    ProgramRig rig;
    SitepatrolState& state = rig.state();
    // The failure is recorded outside page-fetch mode. Setting an address first makes it visible
    // that the client was replaced, because the new one reports an empty address.
    state.leavePageFetch();
    state.Client->SetAddress("old.example");
    // This failure code stops and aborts the run, rebuilds the client and writes the stopped page
    // into the viewer instead of adding a failed line.
    rig.main().failures().RecordLinkFailure(10050, "http://a.example/", false);
    EXPECT_TRUE(state.Stopped());
    EXPECT_TRUE(state.Aborted());
    ASSERT_TRUE(state.Client);
    EXPECT_EQ(state.Client->Address(), "");
    EXPECT_TRUE(control<platform::THTMLViewer>(rig.main(), "htmlView")
                    .toPlainText()
                    .contains("Sitepatrol Stopped All Verification."));
    EXPECT_TRUE(state.HTMLResult->FailedLines.empty());
}

TEST(Sitepatrol, TheLinkInformationWindowFollowsTheRunningLists)
{
    ProgramRig rig;
    TfrmLinkInformation& information = rig.program->frmLinkInformation();
    SitepatrolState& state = rig.state();
    state.leavePageFetch();
    writable(state.Page).CurrentLocation = "http://a.example/x";
    // The same location is recorded 4002 times, yet lstLinks holds one row and exactly one list
    // file, List/LList0.lst, appears on disk. The counter label still reports all 4002.
    for (int i = 0; i < 4002; ++i)
        rig.main().failures().RecordLinkFailure(30002, "http://a.example/x", false);
    EXPECT_EQ(information.lstLinks->count(), 1);
    ASSERT_EQ(information.lstLinkDisk->count(), 1);
    EXPECT_EQ(information.lstLinkDisk->item(0)->text().toStdString(), rig.folder.file("List/LList0.lst"));
    EXPECT_EQ(information.lblLinks->text(), "4002 Links Verified");
    // Recording these failures leaves the status label empty.
    EXPECT_EQ(control<QLabel>(rig.main(), "lblStatus").text(), "");
}

} // namespace
