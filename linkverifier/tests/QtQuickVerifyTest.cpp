// The quick verifications through the main window against loopback servers: the answer of the
// input box becomes the one entry of the link list, the link run checks it, and the result page
// names the page "Quick Verification"; the location box is emptied however the check ends.

#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/values/THTMLResult.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "platform/htmlview/THTMLViewer.h"
#include "socketclient/tests/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ScriptedServer;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// Drives each quick verification command of the main window from start to finish. A scripted
// input-box answer is queued on the rig's dialogs and the menu action is triggered. The test then
// reads the rig's state, the link list, the dialog records and the named controls. Loopback
// servers answer each check: a WebServer that serves scripts by path, or a ScriptedServer that
// runs a line dialogue for mail, news, FTP and gopher. kFine is one complete HTTP reply holding a
// small titled page, used wherever a server must find the page.
const std::string kFine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// Ends every line, the last one included, with CRLF. An empty list gives an empty string, and each
// expected page text below must end in CRLF too.
std::string joined(const StringList& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Answers the input box with `answer` (nothing: Cancel) and chooses the menu item named `item`.
void quickCheck(WindowRig& rig, const char* item, std::optional<std::string> answer)
{
    // The answer is queued before the trigger because the action's handler takes the queued reply
    // when it opens its input box. A nullopt answers Cancel.
    rig.dialogs.answerInput(std::move(answer));
    control<QAction>(rig.main(), item).trigger();
}

// The end state shared by every check that ran or was stopped. It is checked once the trigger has
// returned: the location box is empty, no run is going, the stop button is off and the cursor is
// back to normal.
void expectEnded(WindowRig& rig)
{
    EXPECT_EQ(control<QLineEdit>(rig.main(), "edURL").text(), "");
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_FALSE(control<QToolButton>(rig.main(), "sbStop").isEnabled());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(QuickVerification, AWebPageWithQuotesAndBracketsGivesTheWholeResultPageAndShowsThemAsText)
{
    // The path holds a quote and angle brackets, so the test can see how each one is written in
    // the link's HREF and in its shown text.
    const std::string path = "/a\"b<i>.htm";
    WebServer server({{path, lt::sendAndClose(kFine)}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    const std::string answer = "  127.0.0.1:" + server.portText() + path + " ";
    quickCheck(rig, "mnuwebSite", answer);

    const std::string link = server.location(path);
    // In the HREF the quote and both brackets become entities. In the shown text only the brackets
    // do.
    const std::string escaped = "http://127.0.0.1:" + server.portText() + "/a&quot;b&lt;i&gt;.htm";
    const std::string shownLink = "http://127.0.0.1:" + server.portText() + "/a\"b&lt;i&gt;.htm";
    EXPECT_EQ(
        joined(rig.state().Page->PageLines),
        "<HTML><HEAD><TITLE>\r\n"
        "Results from link checking\r\n"
        "</TITLE></HEAD><BODY>\r\n"
        "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n"
        "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        "The following is a description of the links that were checked.<P>\r\n"
        "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n"
        "<HR WIDTH=25% ALIGN=Center>\r\n"
        "<HR WIDTH=50% ALIGN=Center>\r\n"
        "<HR WIDTH=75% ALIGN=Center>\r\n"
        "Results for <DT><A HREF=\"Quick Verification\">\r\n"
        "Quick Verification</A><BR><BR>\r\n"
        "<H4>Page and verification information listed below.</H4><P>\r\n"
        "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n"
        "<DL>\r\n"
        "<DT><A HREF=\""
            + escaped
            + "\">\r\n"
              "<BR><DT><I>FINE</I><BR>\r\n"
              "<I>"
            + shownLink
            + "</I></A>\r\n"
              "<DD><H5>This link was found successfully.</H5>\r\n"
              "<H5>Verification Time<BR>\r\n"
              "Start: 12:00:00 am - Finish: 12:00:00 am</H5>\r\n"
              "</DL><P><HR>\r\n"
              "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n"
              "<DL>\r\n"
              "<H5>Of the links checked, all were valid.</H5>\r\n"
              "</DL><P><HR>\r\n"
              "<P><H4>Verification Information</H4><P>\r\n"
              "<H5>File Size:  0\r\n"
              "<BR>Verification Started: 12:00:00 am\r\n"
              "<BR>Verification Finished: 12:00:00 am\r\n"
              "<BR>Links Found In Page:  1\r\n"
              "<BR>Links Checked:  1\r\n"
              "<BR>Valid Links:  1\r\n"
              "<BR>Invalid Links:  0\r\n"
              "<BR>Moved Links:  0\r\n"
              "<BR>Images In Page:  0\r\n"
              "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
              "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A>"
              " on 10/4/2024 12:00:00 AM\r\n"
              "</H5>\r\n"
              "</BODY></HTML>\r\n");
    // On screen the answer is text: in the pane, in the link list and in the checked links.
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains(QString::fromStdString(link)));
    // The link list holds the single trimmed, prefixed location. The checked-links entry names the
    // page it was found in as Quick Verification.
    EXPECT_EQ(rig.links(), (std::vector<std::string>{link}));
    EXPECT_EQ(rig.state().Visits->CheckedLinks.entries().back(),
              link + "-  Found In Quick Verification- This link was found successfully.");
    // Exactly one dialog was opened: the input box, with its caption, its prompt and an empty
    // default.
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.dialogs.records()[0].input.caption, "Web Page Check");
    EXPECT_EQ(rig.dialogs.records()[0].input.prompt, "Enter a Web Page to Verify.");
    EXPECT_EQ(rig.dialogs.records()[0].input.defaultText, "");
    // Counts valid links over the links checked, here the one entry.
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "Found 1 of 1");
    expectEnded(rig);
    // After a finished run, Find and Check Links are enabled again, while expectEnded shows the
    // stop button is off.
    EXPECT_TRUE(control<QToolButton>(main, "sbFind").isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnCheckLinks").isEnabled());
}

TEST(QuickVerification, ALongFailingLinkIsShownWholeOnTheResultPageAndFoundThere)
{
    // A query as a bug tracker writes it, with a run of 400 characters in which no line may break.
    const std::string path = "/buglist.cgi?query_format=advanced&bug_status=NEW&order=changeddate%20DESC%2C"
        + std::string(400, 'x') + "&list_id=12345";
    // The server has no script for the path, and the copied page below shows the not-found verdict
    // for it.
    WebServer server({});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // The answer already carries its scheme, so the checked link is the answer unchanged.
    quickCheck(rig, "mnuwebSite", server.location(path));
    const std::string link = server.location(path);
    // The result page must exist before the pane's copy and the searches are read.
    ASSERT_NE(joined(rig.state().Page->PageLines).find("<A NAME=\"Failure\">"), std::string::npos);
    EXPECT_EQ(rig.links(), (std::vector<std::string>{link}));

    // The failed link shows whole, on the lines the pane breaks it into, and Find In Browser
    // finds its end and the whole of it.
    EXPECT_NE(rig.copiedPage().find("\n" + link + " \nCould not find this file."), std::string::npos);
    // Searches first for the last 40 characters of the link, then for all of it. Each search must
    // select exactly the text searched for.
    for (const std::string& text : {link.substr(link.size() - 40), link}) {
        rig.dialogs.answerFind(text);
        main.mnuEditBrowserFindClick();
        EXPECT_EQ(rig.copiedSelection(), text);
    }
    // No message box came up during the check or the two searches.
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    expectEnded(rig);
}

// One row of the table below. It holds the menu item, the caption and prompt its input box must
// show, the builders of the answer and of the expected checked location from the server's port,
// and the expected status word and entry tail.
struct KindCase {
    const char* name;
    const char* item;
    const char* caption;
    const char* prompt;
    // The answer and the location checked, for the port of the case's server.
    std::function<std::string(const std::string& port)> answer;
    std::function<std::string(const std::string& port)> checked;
    const char* word;     // the last result word shown
    const char* entryEnd; // how the checked-links entry ends
};

TEST(QuickVerification, EachKindChecksItsAnswerWithItsPrefixUnlessItHoldsAKey)
{
    // A path of more than 10 KB of one letter. It shows that a long location still passes the
    // check and leaves the window's size alone.
    const std::string tenKilobytes = "/" + std::string(10 * 1024, 'k') + ".htm";
    const KindCase cases[] = {
        {"web page without a scheme", "mnuwebSite", "Web Page Check", "Enter a Web Page to Verify.",
         [](auto& p) { return " 127.0.0.1:" + p + "/ok.htm\t"; },
         [](auto& p) { return "http://127.0.0.1:" + p + "/ok.htm"; }, "File OK", "- This link was found successfully."},
        {"web page with a scheme in capitals", "mnuwebSite", "Web Page Check", "Enter a Web Page to Verify.",
         [](auto& p) { return "HTTP://127.0.0.1:" + p + "/ok.htm"; },
         [](auto& p) { return "HTTP://127.0.0.1:" + p + "/ok.htm"; }, "File OK", "- This link was found successfully."},
        {"web page of 10 KB", "mnuwebSite", "Web Page Check", "Enter a Web Page to Verify.",
         [&](auto& p) { return "127.0.0.1:" + p + tenKilobytes; },
         [&](auto& p) { return "http://127.0.0.1:" + p + tenKilobytes; }, "File OK",
         "- This link was found successfully."},
        {"empty web page", "mnuwebSite", "Web Page Check", "Enter a Web Page to Verify.", [](auto&) { return ""; },
         [](auto&) { return "http://"; }, "Error in Quick V...fication", "-  Could not resolve this location."},
        {"blank web page", "mnuwebSite", "Web Page Check", "Enter a Web Page to Verify.", [](auto&) { return "   "; },
         [](auto&) { return "http://"; }, "Error in Quick V...fication", "-  Could not resolve this location."},
        {"e-mail address", "mnuEMail", "E-Mail Check", "Enter an E-Mail Address to Verify.",
         [](auto&) { return "jane@127.0.0.1"; }, [](auto&) { return "mailto:jane@127.0.0.1"; }, "Mail OK",
         "- This e-mail address was found successfully.-   Jane <jane@127.0.0.1>"},
        {"news group", "mnuNewsGroup", "News Check", "Enter the News Group to Verify.",
         [](auto&) { return "comp.test "; }, [](auto&) { return "news:comp.test"; }, "News OK",
         "- This news group was found successfully."},
        {"news group with its scheme", "mnuNewsGroup", "News Check", "Enter the News Group to Verify.",
         [](auto&) { return "News:comp.test"; }, [](auto&) { return "News:comp.test"; }, "News OK",
         "- This news group was found successfully."},
        {"ftp site", "mnuFTPSite", "FTP Check", "Enter a FTP Site to Verify.",
         [](auto& p) { return "127.0.0.1:" + p + "/"; }, [](auto& p) { return "ftp://127.0.0.1:" + p + "/"; },
         "Site OK", "- This site was found successfully."},
        {"gopher site", "mnuGopherSite", "Gopher Check", "Enter the Gopher Site to Verify.",
         [](auto& p) { return "127.0.0.1:" + p + "/"; }, [](auto& p) { return "gopher://127.0.0.1:" + p + "/"; },
         "Site OK", "- This site was found successfully."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::unique_ptr<WebServer> web;
        std::unique_ptr<ScriptedServer> peer;
        std::string port;
        // The case name picks the server. Every name holding "web" gets a WebServer that serves
        // both pages, and all other names get a ScriptedServer.
        if (name.find("web") != std::string::npos) {
            web = std::make_unique<WebServer>(std::map<std::string, lt::Script>{
                {"/ok.htm", lt::sendAndClose(kFine)}, {tenKilobytes, lt::sendAndClose(kFine)}});
            port = web->portText();
        } else {
            const bool mail = name.find("mail") != std::string::npos;
            const bool news = name.find("news") != std::string::npos;
            // Mail gets a greeting and three replies, the second being the name line that the
            // entry repeats. News gets one group reply. FTP gets only a greeting. Gopher gets
            // neither a greeting nor replies and is still expected to give Site OK.
            peer = std::make_unique<ScriptedServer>(
                mail       ? lt::dialogue("220 mail ready\r\n",
                                          {"250 hello\r\n", "250 Jane <jane@127.0.0.1>\r\n", "221 bye\r\n"})
                    : news ? lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.test\r\n"})
                           : lt::dialogue(name.find("ftp") != std::string::npos ? "220 ftp ready\r\n" : "", {}));
            port = peer->portText();
        }
        WindowRig rig;
        TfrmSitepatrol& main = rig.main();
        // Shown first, so the window has a real size to compare once the check is done.
        main.show();
        const QSize shownSize = main.size();
        auto& requests = main.networkEngine().requests;
        // The mail and news ports and the news host are pointed at the case's server, so those
        // checks reach the ScriptedServer on loopback.
        requests.ports.news = requests.ports.mail = port;
        rig.state().Prefs.NewsServer = "127.0.0.1";

        quickCheck(rig, c.item, c.answer(port));

        const std::string checked = c.checked(port);
        ASSERT_EQ(rig.dialogs.records().size(), 1u);
        EXPECT_EQ(rig.dialogs.records()[0].input.caption, c.caption);
        EXPECT_EQ(rig.dialogs.records()[0].input.prompt, c.prompt);
        EXPECT_EQ(rig.links(), (std::vector<std::string>{checked}));
        ASSERT_FALSE(rig.state().Visits->CheckedLinks.entries().empty());
        EXPECT_EQ(rig.state().Visits->CheckedLinks.entries().back(),
                  checked + "-  Found In Quick Verification" + c.entryEnd);
        EXPECT_EQ(control<QLabel>(main, "lblBytesRead").text(), c.word);
        // However long the location, the labels that showed it keep the window's size.
        QCoreApplication::processEvents();
        EXPECT_EQ(main.size(), shownSize);
        // Every kind, including the failing empty and blank answers, gives a result page that
        // names the page as Quick Verification.
        EXPECT_NE(joined(rig.state().Page->PageLines).find("Results for <DT><A HREF=\"Quick Verification\">\r\n"),
                  std::string::npos);
        expectEnded(rig);
    }
}

TEST(QuickVerification, StopAndTheProgressWindowsCancelEndTheCheckWithoutAResultPage)
{
    // Each case pairs a label with the call that presses its stop control.
    struct StopCase {
        const char* name;
        std::function<void(WindowRig&)> press;
    };
    const StopCase cases[] = {
        {"the stop button", [](WindowRig& rig) { rig.main().sbStopClick(); }},
        {"the progress window's Cancel", [](WindowRig& rig) { rig.program->frmInformation().btnCancelClick(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // sayNothing leaves the request unanswered, so the check is still waiting when the press
        // comes.
        WebServer server({{"/silent.htm", lt::sayNothing()}});
        WindowRig rig;
        TfrmSitepatrol& main = rig.main();
        bool pressed = false;
        bool stopWasOn = false;
        // Runs on each round of the rig's event pumping. It presses once, only while the run is on
        // and the status shows Looking For, and records whether stop was enabled at that moment.
        rig.eachRound = [&] {
            if (!pressed && rig.state().VerifyRunning()
                && control<QLabel>(main, "lblStatus").text().startsWith("Looking For")) {
                pressed = true;
                stopWasOn = control<QToolButton>(main, "sbStop").isEnabled();
                c.press(rig);
            }
        };
        quickCheck(rig, "mnuwebSite", server.location("/silent.htm"));
        // Cleared after the check returns, so later pumping no longer calls a hook that refers to
        // this loop's locals.
        rig.eachRound = {};

        // The press must have happened, and stop must have been enabled when it did.
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(stopWasOn);
        EXPECT_FALSE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Successful Links"));
        EXPECT_TRUE(rig.state().Stopped());
        expectEnded(rig);
        // The stop button is off again, so the next quick verification may start.
        control<QMenu>(main, "mnuInternet").aboutToShow();
        EXPECT_TRUE(control<QAction>(main, "mnuwebSite").isEnabled());
    }
}

TEST(QuickVerification, ExitDuringTheCheckEndsItAtItsNextPollAndTheWindowOutlivesTheHandler)
{
    WebServer server({{"/silent.htm", lt::sayNothing()}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    main.show();
    bool exited = false;
    // Exits once while the request waits. The confirm box is answered Yes before mnuExitClick
    // asks.
    rig.eachRound = [&] {
        if (!exited && rig.state().VerifyRunning()
            && control<QLabel>(main, "lblStatus").text().startsWith("Looking For")) {
            exited = true;
            rig.dialogs.answerMessage(platform::Answer::Yes);
            main.mnuExitClick();
        }
    };
    quickCheck(rig, "mnuwebSite", server.location("/silent.htm"));
    rig.eachRound = {};

    ASSERT_TRUE(exited);
    // Exactly one message box came up: the question about exiting during a run.
    EXPECT_EQ(rig.dialogs.messageTexts(),
              (std::vector<std::string>{"Sitepatrol is currently verifying links.  Exit anyway?"}));
    // Termination is flagged and the run is off, yet the window and the state can still be queried
    // afterwards, because the rig holds them.
    EXPECT_TRUE(rig.state().ApplicationTerminating());
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text(), "");
    EXPECT_FALSE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Successful Links"));
    // The engine's objects are freed with the program, after the handler has unwound.
    EXPECT_TRUE(rig.state().HTMLResult);
}

TEST(QuickVerification, TheProgressWindowsCancelEndsAPagesPreparationAsTheStopButtonDoes)
{
    // 2000 links make the page's preparation long enough for the progress window to appear and be
    // canceled partway through.
    std::string page = "<HTML><BODY>\r\n";
    for (int i = 0; i < 2000; ++i)
        page += "<P><A HREF=\"p" + std::to_string(i) + ".htm\">page</A></P>\r\n";
    WebServer server({{"/index.htm", lt::sendAndClose(lt::httpReply(page + "</BODY></HTML>\r\n"))}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    TfrmInformation& information = rig.program->frmInformation();
    bool pressed = false;
    // The first round that finds the progress window visible presses its Cancel, and only once.
    rig.eachRound = [&] {
        if (!pressed && information.isVisible()) {
            pressed = true;
            information.btnCancelClick();
        }
    };
    // Sets the location and presses the Go button directly, so this is a page fetch followed by
    // preparation rather than a quick check.
    control<QLineEdit>(main, "edURL").setText(QString::fromStdString(server.location("/index.htm")));
    main.btnLocationClick();
    // Pumps until the Cancel has been pressed and the progress window has closed again.
    rig.pumpUntil([&] { return pressed && !information.isVisible(); });
    rig.eachRound = {};

    ASSERT_TRUE(pressed);
    EXPECT_TRUE(rig.state().Stopped());
    EXPECT_TRUE(rig.state().Aborted());
    EXPECT_FALSE(control<QToolButton>(main, "sbStop").isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbOpenFile").isEnabled());
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text(), "");
    // Fewer than 2000 entries and no Done status show that preparation stopped before it finished.
    EXPECT_LT(control<QListWidget>(main, "lstURLList").count(), 2000);
    EXPECT_NE(control<QLabel>(main, "lblStatus").text(), "Done Preparing HTML Document");
}

TEST(QuickVerification, CancelInTheInputBoxAndAnItemThatIsOffLeaveTheWindowAsItWas)
{
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    // Fills the list and the location first, so the test can see that both stay untouched.
    control<QListWidget>(main, "lstURLList").addItem("http://shown.example/a.htm");
    control<QLineEdit>(main, "edURL").setText("http://shown.example/");

    // The Cancel answer: one input box was shown, yet the list and the location are unchanged.
    quickCheck(rig, "mnuGopherSite", std::nullopt);
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.links(), (std::vector<std::string>{"http://shown.example/a.htm"}));
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text(), "http://shown.example/");

    // While the stop button is on, a fetch or a run is going: the command asks nothing.
    main.fetchView().setEnabled(Command::sbStop, true);
    // The record count is still one from the Cancel above, so this command opened no second input
    // box and started no run.
    quickCheck(rig, "mnuEMail", "jane@127.0.0.1");
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_EQ(rig.links(), (std::vector<std::string>{"http://shown.example/a.htm"}));
}

TEST(QuickVerification, TheMenuCarriesTheFiveItemsInOrder)
{
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    const QList<QAction*> items = control<QMenu>(main, "mnuInternet").actions();
    // The five items need not open the menu. They must follow one another, starting from the Web
    // Page item.
    const qsizetype first = items.indexOf(&control<QAction>(main, "mnuwebSite"));
    ASSERT_GE(first, 0);
    const std::vector<std::pair<const char*, const char*>> expected = {{"mnuwebSite", "Web &Page"},
                                                                       {"mnuEMail", "&E-Mail Address"},
                                                                       {"mnuNewsGroup", "&News Group"},
                                                                       {"mnuFTPSite", "&FTP Site"},
                                                                       {"mnuGopherSite", "&Gopher Site"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction& item = control<QAction>(main, expected[i].first);
        // Checks the index before the item is read, so a short menu fails the test instead of
        // reading past its end.
        ASSERT_LT(first + static_cast<qsizetype>(i), items.size());
        EXPECT_EQ(items[first + static_cast<qsizetype>(i)], &item);
        EXPECT_EQ(item.text(), expected[i].second);
    }
}

TEST(QuickVerification, EndingTheVerificationDisplayRunsTheRunsCancel)
{
    WebServer server({{"/ok.htm", lt::sendAndClose(kFine)}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    quickCheck(rig, "mnuwebSite", server.location("/ok.htm"));
    // The run must have finished with its result shown before the display is canceled.
    ASSERT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("Successful Links"));

    // What Open File does before it fetches the chosen file.
    main.fetchView().CancelVerification();

    // After the cancel the pane is empty although the run had filled it, and the canceled heading
    // is the last failed line of the result.
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text(), "Verification Canceled");
    EXPECT_EQ(control<QLabel>(main, "lblHintURL").text(), "Sitepatrol");
    EXPECT_EQ(control<QListWidget>(main, "lstURLList").count(), 0);
    EXPECT_FALSE(control<QToolButton>(main, "sbFind").isEnabled());
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().trimmed().isEmpty());
    EXPECT_EQ(rig.state().HTMLResult->FailedLines.back(), "<H2>Verification Canceled.</H2>");
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text(), "");
}

} // namespace
