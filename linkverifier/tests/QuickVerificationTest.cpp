/*
 * Tests the quick verification, which asks for one address in an input box and then checks only
 * that link. QuickRig first fills the view and the run state with values left by an earlier page,
 * so each test can see which of them verify clears or keeps. The first test answers the box with a
 * local test server's page, once at rest and once while a page-list run is going. The second test
 * cancels the box and expects every earlier value to stay as it was.
 */
#include "linkverifier/logic/runs/QuickVerification.h"

#include "linkverifier/tests/support/PartSetUp.h"
#include "support/RunRig.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using namespace linkverifier;
using namespace linkverifier::testing;

const std::string kFinePage = httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// Sets the view's address, its link list and four state counters to nonzero values, so that a zero
// after verify shows it was reset.
struct QuickRig : RunRig {
    QuickRig()
    {
        view.location = "http://shown.example/";
        view.links = {"http://shown.example/a.htm"};
        // What the last page left; a quick verification starts from nothing.
        writable(state.Reply).BytesRead = 900;
        writable(state.Page).ImageLinkCount = 4;
        writable(state.Page).PageSize = 1200;
        writable(state.Run).MovedLinksCount = 2;
    }

    // True when the text appears anywhere in the rig's result page; the first test uses it to see
    // whether the quick check wrote its heading.
    bool resultPageNames(const std::string& text) const { return resultPage().find(text) != std::string::npos; }

    // Declared in the derived rig, so the RunRig members it takes by list are already built when
    // it is constructed.
    QuickVerification quick{{state, view, supervisor, run, dialogs, pump}};
};

TEST(QuickVerification, TheAnswerIsTheOnlyLinkCheckedAndTheResultPageNamesTheQuickVerification)
{
    // The server answers only /ok.htm, with a complete small page, and then closes the connection.
    WebServer server({{"/ok.htm", sendAndClose(kFinePage)}});
    struct Case {
        const char* name;
        std::function<void(QuickRig&)> setUp;
        bool checked;
    };
    const Case cases[] = {
        {"at rest", [](QuickRig&) {}, true},
        // The page-list run checks each page's links itself; a quick check waits for its end.
        {"during a page-list run", [](QuickRig& rig) { rig.state.beginPageListRun(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuickRig rig;
        c.setUp(rig);
        // The answer has blanks around it and no scheme, yet the expected link list holds the
        // server's full location, so verify trims and completes the address.
        rig.dialogs.answerInput(" 127.0.0.1:" + server.portText() + "/ok.htm ");
        // The WebPage kind picks the "Web Page Check" caption and prompt checked below.
        rig.quick.verify(QuickKind::WebPage);

        ASSERT_EQ(rig.dialogs.records().size(), 1u);
        EXPECT_EQ(rig.dialogs.records()[0].input.caption, "Web Page Check");
        EXPECT_EQ(rig.dialogs.records()[0].input.prompt, "Enter a Web Page to Verify.");
        EXPECT_EQ(rig.view.links, StringList{server.location("/ok.htm")});
        // These resets hold in both cases, so they do not depend on whether the link was checked.
        EXPECT_EQ(rig.view.location, "");
        EXPECT_FALSE(rig.state.VerifyRunning());
        EXPECT_EQ(rig.state.Reply->BytesRead, 0);
        EXPECT_EQ(rig.state.Page->ImageLinkCount, 0);
        EXPECT_EQ(rig.state.Page->PageSize, 0);
        EXPECT_EQ(rig.state.Run->MovedLinksCount, 0);
        EXPECT_TRUE(rig.view.commands().isEnabled(Command::sbFind));
        EXPECT_TRUE(rig.view.commands().isEnabled(Command::mnuEditUnselect));
        // Only at rest does the result page get the heading and the state record one checked link.
        EXPECT_EQ(rig.resultPageNames("Results for <DT><A HREF=\"Quick Verification\">"), c.checked);
        EXPECT_EQ(rig.state.Visits->CheckedLinks.size(), c.checked ? 1u : 0u);
    }
}

TEST(QuickVerification, CancelInTheInputBoxLeavesEverythingAsItWas)
{
    QuickRig rig;
    // Enabled beforehand so the test can see that a cancel leaves the command states alone.
    rig.view.setEnabled(Command::sbStop, true);
    // An empty answer stands for pressing Cancel in the box.
    rig.dialogs.answerInput(std::nullopt);
    // The FtpSite kind must give the "FTP Check" caption even though the box is then cancelled.
    rig.quick.verify(QuickKind::FtpSite);
    EXPECT_EQ(rig.dialogs.records()[0].input.caption, "FTP Check");
    EXPECT_EQ(rig.view.location, "http://shown.example/");
    EXPECT_EQ(rig.view.links, StringList{"http://shown.example/a.htm"});
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_EQ(rig.state.Page->PageSize, 1200);
    EXPECT_EQ(rig.state.Page->ImageLinkCount, 4);
}

} // namespace
