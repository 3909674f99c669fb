// The window answers Stop and Pause within a tenth of a second while a run checks links one
// after the other on a loopback server, on the program's real event pump and clock: the presses
// come as the event loop delivers them, from a timer of the platform's time source.

#include "support/Controls.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/Services.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "linkverifier/windows/TfrmPaused.h"
#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/msgwindow/MessageWindow.h"
#include "platform/msgwindow/QtMessageDispatch.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/wsock32/DllLoader.h"
#include "socketclient/logic/SockUnit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
namespace lt = linkverifier::testing;

constexpr int kLinks = 400;
// The press comes this long after Check Links, while the run is well under way.
constexpr int kPressAfterMs = 40;
constexpr std::int64_t kAnswerWithinMs = 100;

// The socket unit on the program's event pump and clock, for as long as it lives.
struct LiveSockets {
    LiveSockets(platform::EventPump& pump, platform::TimeSource& clock)
    {
        platform::setLibraryFolder(std::filesystem::path(KIT_WSOCK32_MODULE).parent_path().string());
        socketclient::SockUnitInit({&pump, &clock, {}, {}});
    }
    ~LiveSockets()
    {
        socketclient::SockUnitExit();
        platform::dispatchPostedMessages();
        socketclient::SockUnitInit({});
    }
};

// The program on Qt's event loop and the real clock; only the dialogs, the cursor, the time texts
// and the launcher are the tests' own.
struct LiveRig {
    LiveRig()
        : services{dialogs, cursor, pump, clock, texts, launcher, {1024, 768}}
        , sockets(pump, clock)
        , program(std::make_unique<SitepatrolProgram>(services, folder.path(), std::vector<std::string>{}))
    {
    }

    TfrmSitepatrol& main() { return program->frmSitepatrol(); }

    // Runs the event loop until `done` holds, at most `boundMs` of the clock.
    bool pumpUntil(const std::function<bool()>& done, std::int64_t boundMs = 10000)
    {
        const std::int64_t end = clock.nowMs() + boundMs;
        while (!done() && clock.nowMs() < end)
            pump.waitForEvents(50);
        return done();
    }

    lt::TempFolder folder;
    platform::QtMessageDispatch dispatch;
    platform::QtEventPump pump;
    platform::QtTimeSource clock;
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    platform::FixedDateTimeTexts texts;
    platform::RecordingLauncher launcher;
    Services services;
    LiveSockets sockets;
    std::unique_ptr<SitepatrolProgram> program;
};

std::map<std::string, lt::Script> siteOfLinks(int count)
{
    const std::string fine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");
    std::string index = "<HTML><HEAD><TITLE>Links</TITLE></HEAD><BODY>\r\n";
    std::map<std::string, lt::Script> site;
    for (int link = 0; link < count; ++link) {
        const std::string name = "p" + std::to_string(link) + ".htm";
        index += "<P><A HREF=\"" + name + "\">a link</A></P>\r\n";
        site["/" + name] = lt::sendAndClose(fine);
    }
    site["/index.htm"] = lt::sendAndClose(lt::httpReply(index + "</BODY></HTML>\r\n"));
    return site;
}

enum class Press { Stop, Pause };

struct ResponseCase {
    const char* name;
    Press press;
};

const ResponseCase kResponseCases[] = {
    {"Stop ends the run", Press::Stop},
    {"Pause opens the pause window after the current link", Press::Pause},
};

// One run of `kLinks` links with the press 40 ms into it: how long the answer took, from the
// moment the press was due; -1 when the run did not go as it should (a failure says why).
std::int64_t answerToPress(const ResponseCase& c)
{
    lt::WebServer server(siteOfLinks(kLinks));
    LiveRig rig;
    TfrmSitepatrol& main = rig.main();
    QTest::keyClicks(&control<QLineEdit>(main, "edURL"), QString::fromStdString(server.location("/index.htm")));
    QTest::keyClick(&control<QLineEdit>(main, "edURL"), Qt::Key_Return);
    if (!rig.pumpUntil([&] { return control<QLabel>(main, "lblStatus").text() == "Done Preparing HTML Document"; })) {
        ADD_FAILURE() << "the page was not ready";
        return -1;
    }
    EXPECT_EQ(control<QListWidget>(main, "lstURLList").count(), kLinks);

    bool pressedDuringRun = false;
    std::unique_ptr<platform::Timer> hand = rig.clock.createTimer();
    hand->setOnTimer([&] {
        hand->setEnabled(false);
        pressedDuringRun = rig.program->state().VerifyRunning();
        QTest::mouseClick(&control<QAbstractButton>(main, c.press == Press::Stop ? "sbStop" : "btnPause"),
                          Qt::LeftButton);
    });
    std::int64_t pauseShownAt = 0;
    int linksWhenPaused = 0;
    rig.dialogs.setFormHandler([&](platform::ModalForm& shown) {
        pauseShownAt = rig.clock.nowMs();
        linksWhenPaused = static_cast<int>(rig.program->state().Visits->CheckedLinks.size());
        QTest::mouseClick(dynamic_cast<TfrmPaused&>(shown).btnContinue, Qt::LeftButton);
    });
    hand->setInterval(kPressAfterMs);
    const std::int64_t due = rig.clock.nowMs() + kPressAfterMs;
    hand->setEnabled(true);
    QTest::mouseClick(&control<QPushButton>(main, "btnCheckLinks"), Qt::LeftButton);
    const std::int64_t runEndedAt = rig.clock.nowMs();

    EXPECT_FALSE(rig.program->state().VerifyRunning());
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    if (!pressedDuringRun) {
        ADD_FAILURE() << "the run was over before the press";
        return -1;
    }
    const QString shown = control<platform::THTMLViewer>(main, "htmlView").toPlainText();
    if (c.press == Press::Stop) {
        EXPECT_LT(server.connections(), kLinks + 1);
        EXPECT_FALSE(shown.contains("Successful Links"));
        EXPECT_TRUE(rig.dialogs.records().empty());
        return runEndedAt - due;
    }
    if (pauseShownAt == 0) {
        ADD_FAILURE() << "the pause window did not open";
        return -1;
    }
    EXPECT_GT(linksWhenPaused, 0);
    EXPECT_LT(linksWhenPaused, kLinks);
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text().toStdString(),
              "Found " + std::to_string(kLinks) + " of " + std::to_string(kLinks));
    EXPECT_TRUE(shown.contains("Successful Links"));
    return pauseShownAt - due;
}

// A machine busy with other work (the other tests, say) can keep the program off the processor
// for longer than the bound now and then; an answer that is slow run after run is the program's.
constexpr int kRuns = 3;

TEST(SitepatrolRun, StopAndPauseAnswerWithinATenthOfASecondWhileARunGoesOn)
{
    for (const auto& c : kResponseCases) {
        SCOPED_TRACE(c.name);
        std::int64_t fastest = -1;
        for (int run = 0; run < kRuns && (fastest < 0 || fastest > kAnswerWithinMs); ++run) {
            const std::int64_t answer = answerToPress(c);
            if (answer < 0)
                return;
            fastest = fastest < 0 ? answer : std::min(fastest, answer);
        }
        EXPECT_LE(fastest, kAnswerWithinMs);
    }
}

} // namespace
