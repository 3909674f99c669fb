// Fetching a page from the location box against loopback web servers and local files: what goes
// on the wire, what reaches PageLines and the window, every way a read ends, and the failures.

#include "linkverifier/logic/fetch/FetchCommands.h"
#include "linkverifier/logic/values/RunningList.h"
#include "linkverifier/tests/support/FetchRig.h"
#include "linkverifier/tests/support/TestCertificates.h"
#include "linkverifier/tests/support/WebServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace linkverifier;
using linkverifier::testing::FetchRig;
using linkverifier::testing::httpReply;
using linkverifier::testing::WebServer;
namespace lt = linkverifier::testing;

// A single-line page with one relative link; kPageLines is how the fetch is expected to split it.
const std::string kPage = "<HTML><HEAD><TITLE>Doc</TITLE></HEAD><BODY>"
                          "<P>Some words <A HREF=\"x.htm\">link</A></P></BODY></HTML>";

// The expected split puts breaks between certain tags and before the anchor. The blank after "Some
// words" is dropped, so a change to line splitting shows up here.
const StringList kPageLines = {
    "<HTML><HEAD>",       "<TITLE>Doc</TITLE>", "</HEAD><BODY>",  "<P>Some words",
    "<A HREF=\"x.htm\">", "link</A></P>",       "</BODY></HTML>",
};

// Status histories hold many texts in an order that may vary, so tests check for the presence of a
// text rather than its position.
bool holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(FetchCommands, AWebPageIsRequestedWithItsHostReadWithoutItsHeaderAndShown)
{
    WebServer server({{"/dir/page.htm", lt::sendAndClose(httpReply(kPage))}});
    FetchRig rig;
    const std::string location = server.location("/dir/page.htm");
    rig.go(location);
    ASSERT_TRUE(rig.pumpUntilRead());

    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{"GET /dir/page.htm HTTP/1.0\r\n"
                                        "Host: 127.0.0.1:"
                                        + server.portText()
                                        + "\r\n"
                                          "\r\n"}));
    EXPECT_EQ(rig.state.Page->PageLines, kPageLines);
    EXPECT_EQ(rig.view.viewerLines, kPageLines);
    EXPECT_EQ(rig.view.links, (StringList{server.location("/dir/x.htm")}));
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "1 links to verify.");
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- Doc");
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Preparing HTML Document");
    EXPECT_EQ(rig.visitedPages(),
              (StringList{location + "- File Size " + std::to_string(kPage.size()) + "- 1 Links Found"}));
    EXPECT_EQ(rig.state.Reply->BytesRead, static_cast<std::int64_t>(kPage.size()));
    EXPECT_EQ(rig.view.text(Label::lblProtocol), "http");
    EXPECT_EQ(rig.view.text(Label::lblAddress), "127.0.0.1");
    EXPECT_EQ(rig.view.text(Label::lblPort), server.portText());
    EXPECT_EQ(rig.view.light, Light::Green);
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    EXPECT_EQ(rig.state.MainIndex, location);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnLocation));
    EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnCheckLinks));
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::sbStop));
    EXPECT_EQ(rig.dialogs.records().size(), 0u);

    const auto statuses = rig.view.history(Label::lblStatus);
    for (const char* text : {"Contacting Host  \"127.0.0.1\"", "Connecting To  \"127.0.0.1\"",
                             "Connected To  \"127.0.0.1\"", "Sending Request To  \"127.0.0.1\"",
                             "Reading File  \"/dir/page.htm From 127.0.0.1\"", "Disconnected From  \"127.0.0.1\""})
        EXPECT_TRUE(holds(statuses, text)) << text;
}

// The header's end is found even though "\r" and "\n\r\n" arrive in different pieces, and the NUL
// in the body is kept. The root-relative /a.htm resolves to the server's root, and BytesRead
// equals the body size.
TEST(FetchCommands, AHeaderInPiecesIsCutOffAndEveryByteOfTheBodyStays)
{
    // The header's pieces end inside its lines; a NUL in the body does not cut its piece; the
    // server closes without an end marker.
    const std::string body = "<HTML><BODY>before" + std::string(1, '\0') + "after <A HREF=\"/a.htm\">a</A>";
    WebServer server(
        {{"/p.htm",
          lt::sendPieces({"HTTP/1.0 200 OK\r\nSer", "ver: slow\r\nContent-", "Type: text/html\r", "\n\r\n" + body},
                         30)}});
    FetchRig rig;
    rig.go(server.location("/p.htm"));
    ASSERT_TRUE(rig.pumpUntilRead());
    EXPECT_EQ(rig.pageText(), "<HTML><BODY>\nbefore" + std::string(1, '\0') + "after\n<A HREF=\"/a.htm\">\na</A>\n");
    EXPECT_EQ(rig.view.links, (StringList{"http://127.0.0.1:" + server.portText() + "/a.htm"}));
    EXPECT_EQ(rig.state.Reply->BytesRead, static_cast<std::int64_t>(body.size()));
}

// Either "</BODY>" or lower-case "</html>" ends the read as soon as it arrives, so no timer fires
// and the clock stays at 0. Text after the marker in the same piece is still kept.
TEST(FetchCommands, TheEndMarkerEndsTheReadWithoutWaitingForTheServer)
{
    for (const char* marker : {"</BODY>", "</html>"}) {
        SCOPED_TRACE(marker);
        const std::string body = std::string("<HTML><BODY><P>text") + marker + "rest of the piece";
        WebServer server({{"/open.htm", lt::sendAndKeepOpen(httpReply(body))}});
        FetchRig rig;
        rig.go(server.location("/open.htm"));
        ASSERT_TRUE(rig.pumpUntilRead());
        EXPECT_EQ(rig.pageText(), std::string("<HTML><BODY>\n<P>text") + marker + "\nrest of the piece\n");
        EXPECT_EQ(rig.environment.time.nowMs(), 0); // no timer was needed
        EXPECT_TRUE(holds(rig.view.history(Label::lblBytesRead), "Done Reading File."));
    }
}

// With no end marker and an open socket, the page-read timer stays armed after the first data.
// Once the clock steps when idle, the read ends at exactly 20000 ms without data, not at the
// time-out. A page without a title gets "No Title" in the caption.
TEST(FetchCommands, AServerThatStaysOpenIsReadUntilTwentySecondsPassWithoutData)
{
    WebServer server({{"/open.htm", lt::sendAndKeepOpen(httpReply("<HTML><BODY><P>no end marker"))}});
    FetchRig rig;
    rig.go(server.location("/open.htm"));
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.state.Reply->BytesRead > 0; }));
    EXPECT_TRUE(rig.engine.handlers.pageReadArmed());
    EXPECT_TRUE(rig.state.Page->PageLines.size() >= 1u);

    rig.pump.stepClockWhenIdle = &rig.environment.time;
    ASSERT_TRUE(rig.pumpUntilRead());
    EXPECT_EQ(rig.environment.time.nowMs(), 20000);
    EXPECT_EQ(rig.state.Page->PageLines, (StringList{"<HTML><BODY>", "<P>no end marker"}));
    EXPECT_EQ(rig.view.text(Label::lblBytesRead), "Done Reading File.");
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- No Title");
}

// With a 60 s time-out, three cases fail the same way: silence until the read timer, an immediate
// close, and a header with an empty body. The location is still listed as size 0 and the viewer is
// never loaded. The bytes-read label shortens the location to its first 7 and last 8 characters
// around "...".
TEST(FetchCommands, AReadThatBringsNothingOfThePageFailsWithNoData)
{
    struct Case {
        const char* name;
        lt::Script script;
        bool needsTimer;
    };
    const Case cases[] = {
        {"silent until the read timer", lt::sayNothing(), true},
        {"closed at once", lt::sendAndClose(""), false},
        {"a header and no body", lt::sendAndClose("HTTP/1.0 204 No Content\r\nServer: x\r\n\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebServer server({{"/p.htm", c.script}});
        FetchRig rig;
        rig.state.Prefs.TimeOut = "60";
        if (c.needsTimer)
            rig.pump.stepClockWhenIdle = &rig.environment.time;
        const std::string location = server.location("/p.htm");
        rig.go(location);
        ASSERT_TRUE(rig.pumpUntilRead());
        EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"No data was received from server."}));
        EXPECT_EQ(rig.view.light, Light::Red);
        EXPECT_EQ(rig.view.text(Label::lblBytesRead),
                  "Error in " + location.substr(0, 7) + "..." + location.substr(location.size() - 8));
        EXPECT_EQ(rig.view.text(Label::lblStatus), location);
        EXPECT_EQ(rig.visitedPages(), (StringList{location + "- File Size 0- 0 Links Found"}));
        EXPECT_EQ(rig.view.viewerLoads, 0);
        EXPECT_TRUE(rig.view.commands().isEnabled(Command::btnLocation));
        EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    }
}

// A refused connect fails inside the go call itself: no time passes, no read timer is armed, and
// the cursor is back to Normal.
TEST(FetchCommands, ARefusedConnectFailsAtOnceWithItsError)
{
    socketclient::testing::RefusingPort refusing;
    FetchRig rig;
    const std::string location = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    rig.go(location);
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Connection was forcefully refused."}));
    EXPECT_EQ(rig.view.light, Light::Red);
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    EXPECT_EQ(rig.environment.time.nowMs(), 0);
    EXPECT_FALSE(rig.engine.handlers.pageReadArmed());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

// The read stops near kMaxPageBytes. The bounds allow it to end up to 1024 bytes short of the
// limit or overshoot by less than one 16384-byte piece. A larger pump budget is given because the
// read takes longer.
TEST(FetchCommands, AnEndlessServerIsReadUpTo16MegabytesOnly)
{
    WebServer server({{"/endless.htm", lt::sendForEver(httpReply("<HTML><BODY>"))}});
    FetchRig rig;
    rig.go(server.location("/endless.htm"));
    ASSERT_TRUE(rig.pumpUntilRead(3000));
    EXPECT_GE(rig.state.Reply->BytesRead, SocketHandlers::kMaxPageBytes - 1024);
    EXPECT_LT(rig.state.Reply->BytesRead, SocketHandlers::kMaxPageBytes + 16384);
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- No Title");
    EXPECT_EQ(rig.view.viewerLines, rig.state.Page->PageLines);
}

// With a 15 s time-out and one second added each pump round, data never stops for 20 s, yet the
// read ends between 150000 and 160000 ms. That is ten time-outs, 10 × 15000 = 150000, and it ends
// before all 20000 bytes arrive.
TEST(FetchCommands, ADrippingServerIsReadForTenTimeOutsAtMost)
{
    WebServer server({{"/drip.htm", lt::drip(httpReply("<HTML><BODY>"), std::string(20000, 'd'), 1)}});
    FetchRig rig;
    rig.state.Prefs.TimeOut = "15";
    // Every round of the pump a second passes: never 20 s without data, never the watchdog.
    rig.pump.eachRound = [&] { rig.environment.time.advance(1000); };
    rig.go(server.location("/drip.htm"));
    ASSERT_TRUE(rig.pumpUntilRead(1000));
    EXPECT_GE(rig.environment.time.nowMs(), 150000);
    EXPECT_LT(rig.environment.time.nowMs(), 160000);
    EXPECT_LT(rig.state.Reply->BytesRead, 20000);
    EXPECT_EQ(rig.view.text(Label::lblStatus), "Done Preparing HTML Document");
}

// A reset ends the read without waiting on any timer, so the clock stays at 0.
TEST(FetchCommands, AResetMidPageEndsTheReadAtOnce)
{
    WebServer server({{"/reset.htm", lt::sendAndReset(httpReply("<HTML><BODY><P>part of a page"))}});
    FetchRig rig;
    rig.go(server.location("/reset.htm"));
    ASSERT_TRUE(rig.pumpUntilRead());
    EXPECT_EQ(rig.environment.time.nowMs(), 0);
    // The kernel may drop what was not read yet when the reset comes: either the part shows, or
    // the fetch fails for want of data. It never hangs and never shows an empty page as done.
    if (rig.dialogs.records().empty())
        EXPECT_EQ(rig.state.Page->PageLines, (StringList{"<HTML><BODY>", "<P>part of a page"}));
    else
        EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"No data was received from server."}));
}

// After a fetch with an explicit port, a location without one goes to ports.http, which here
// points at the second server. That request's Host header then has no port. The first server saw
// one connection only, so the second fetch did not reuse it.
TEST(FetchCommands, ALocationWithoutAPortGoesToTheDefaultPortAfterOneWithAPort)
{
    WebServer named({{"/a.htm", lt::sendAndClose(httpReply("<HTML><BODY>a</BODY></HTML>"))}});
    WebServer standard({{"/b.htm", lt::sendAndClose(httpReply("<HTML><BODY>b</BODY></HTML>"))}});
    FetchRig rig;
    rig.engine.requests.ports.http = standard.portText();
    rig.go(named.location("/a.htm"));
    ASSERT_TRUE(rig.pumpUntilRead());
    rig.go("http://127.0.0.1/b.htm");
    ASSERT_TRUE(rig.pumpUntilRead());
    EXPECT_EQ(named.connections(), 1);
    EXPECT_EQ(standard.requests(), (std::vector<std::string>{"GET /b.htm HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"}));
    EXPECT_EQ(rig.state.Page->PageLines, (StringList{"<HTML><BODY>", "b</BODY></HTML>"}));
}

// After StopClient mid-read, the pieces still sent at 100 ms intervals change nothing over 20
// rounds of 20 ms: the page lines, status history and viewer stay as they were. The connection
// state reads Contacting afterwards.
TEST(FetchCommands, LateEventsOfAStoppedConnectionChangeNothing)
{
    WebServer server(
        {{"/slow.htm",
          lt::sendPieces({httpReply("<HTML><BODY>first piece "), "second piece", "third piece</BODY></HTML>"}, 100)}});
    FetchRig rig;
    rig.go(server.location("/slow.htm"));
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.state.Reply->BytesRead > 0; }));
    rig.engine.fetch.StopClient();
    const StringList kept = rig.state.Page->PageLines;
    const auto statuses = rig.view.history(Label::lblStatus).size();
    for (int round = 0; round < 20; ++round)
        rig.pump.waitForEvents(20);
    EXPECT_EQ(rig.state.Page->PageLines, kept);
    EXPECT_EQ(rig.view.history(Label::lblStatus).size(), statuses);
    EXPECT_EQ(rig.view.viewerLoads, 0);
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Contacting);
}

// The CA file from setTlsSettings lets the trusted certificate pass, and links found on an https
// page keep the https scheme and the port.
TEST(FetchCommands, ASecurePageComesThroughTheTlsLayer)
{
    lt::Certificates certificates;
    lt::ScriptedServer server(lt::answerRequests(httpReply(kPage)), certificates, lt::ServerCertificate::Trusted);
    FetchRig rig;
    rig.engine.requests.setTlsSettings({certificates.caFile()});
    rig.go("https://localhost:" + server.portText() + "/dir/page.htm");
    ASSERT_TRUE(rig.pumpUntilRead());
    EXPECT_EQ(rig.state.Page->PageLines, kPageLines);
    EXPECT_EQ(rig.view.links, (StringList{"https://localhost:" + server.portText() + "/dir/x.htm"}));
    EXPECT_EQ(rig.view.text(Label::lblProtocol), "https");
}

// A self-signed certificate fails the fetch with one message. The rfind(..., 0) == 0 check tests
// only the prefix, since the reason text after it may vary.
TEST(FetchCommands, ASecurePageWhoseCertificateFailsIsReportedWithTheReason)
{
    lt::Certificates certificates;
    lt::ScriptedServer server(lt::answerRequests(httpReply(kPage)), certificates, lt::ServerCertificate::SelfSigned);
    FetchRig rig;
    rig.engine.requests.setTlsSettings({certificates.caFile()});
    rig.go("https://localhost:" + server.portText() + "/dir/page.htm");
    rig.pumpUntilRead();
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(rig.dialogs.messageTexts()[0].rfind("Secure connection failed: ", 0), 0u);
    EXPECT_EQ(rig.view.light, Light::Red);
    EXPECT_EQ(rig.view.viewerLoads, 0);
}

// A local file is read from disk without a connection. The BASE href itself is listed as a link,
// a.htm resolves against it, and SiteRoot becomes the base's scheme and host. The host label
// shortens the path to its first 6 and last 7 characters around "...".
TEST(FetchCommands, ALocalFileIsReadFromDiskWithItsBase)
{
    FetchRig rig;
    const std::string file = rig.folder.write("pages/local-page.htm",
                                              "<HTML><HEAD><TITLE>Local</TITLE>\r\n"
                                              "<BASE HREF=\"http://example.org/site/\">\r\n"
                                              "</HEAD><BODY><A HREF=\"a.htm\">a</A>\r\n"
                                              "</BODY></HTML>\r\n");
    rig.go(file);
    EXPECT_EQ(rig.view.links, (StringList{"http://example.org/site/", "http://example.org/site/a.htm"}));
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- Local");
    EXPECT_EQ(rig.view.text(Label::lblProtocol), "disk");
    EXPECT_EQ(rig.view.text(Label::lblHost), file.substr(0, 6) + "..." + file.substr(file.size() - 7));
    EXPECT_EQ(rig.view.text(Label::lblAddress), "local");
    EXPECT_EQ(rig.view.text(Label::lblPort), "0");
    EXPECT_EQ(rig.state.Page->SiteRoot, "http://example.org");
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Disconnected);
    EXPECT_EQ(rig.dialogs.records().size(), 0u);
    EXPECT_EQ(rig.visitedPages().size(), 1u);
}

// A missing path, a folder and a bare host without a scheme are all refused as unresolvable. News,
// mailto, ftp and file: locations are ignored without a message, connection or read timer. An
// empty location turns the go button off.
TEST(FetchCommands, LocationsThatNameNoFileOrNoPageAreRefusedOrLeftAlone)
{
    FetchRig rig;
    const std::string folder = rig.folder.path().string();
    for (const std::string& missing :
         {std::string("/no/such/folder/page.htm"), folder, std::string("www.example.org")}) {
        SCOPED_TRACE(missing);
        rig.dialogs.clearRecords();
        rig.go(missing);
        EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Could not resolve this location."}));
        EXPECT_EQ(rig.view.light, Light::Red);
    }
    for (const char* other : {"news:comp.lang.c", "mailto:ann@example.org", "ftp://127.0.0.1/", "file:///tmp/x.htm"}) {
        SCOPED_TRACE(other);
        rig.dialogs.clearRecords();
        const int loads = rig.view.viewerLoads;
        rig.go(other);
        EXPECT_EQ(rig.dialogs.records().size(), 0u);
        EXPECT_EQ(rig.view.viewerLoads, loads);
        EXPECT_FALSE(rig.state.Client->Connected());
        EXPECT_FALSE(rig.engine.handlers.pageReadArmed());
    }
    rig.go("");
    EXPECT_FALSE(rig.view.commands().isEnabled(Command::btnLocation));
}

// If the dialog is cancelled, nothing is cancelled or fetched and the state stays Contacting. A
// chosen file cancels the view once, fills the location box and is fetched from disk. During a
// verification run the click asks no dialog, which is why the record count stays at 2.
TEST(FetchCommands, OpenFileAsksForAnHtmlFileAndFetchesIt)
{
    FetchRig rig;
    rig.dialogs.answerFile(std::nullopt);
    rig.engine.fetch.sbOpenFileClick();
    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    const platform::FileDialogRequest& asked = rig.dialogs.records()[0].file;
    EXPECT_EQ(asked.title, "Open HTML File To Verify");
    EXPECT_EQ(asked.filter, "HTML File (*.htm),(*.html)|*.htm;*.html|All Files (*.*)|*.*");
    EXPECT_EQ(asked.initialFolder, rig.folder.path().string());
    EXPECT_EQ(asked.fileName, "");
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Contacting);
    EXPECT_EQ(rig.view.cancels, 0);

    const std::string file = rig.folder.write("chosen.htm",
                                              "<HTML><HEAD><TITLE>Chosen</TITLE></HEAD>\r\n"
                                              "<BASE HREF=\"http://example.org/\">\r\n"
                                              "<BODY></BODY></HTML>\r\n");
    rig.dialogs.answerFile(file);
    rig.engine.fetch.sbOpenFileClick();
    EXPECT_EQ(rig.view.cancels, 1);
    EXPECT_EQ(rig.view.location, file);
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- Chosen");
    EXPECT_EQ(rig.view.text(Label::lblDocLoc), "1 links to verify.");
    EXPECT_EQ(rig.state.ConnectionState(), Connection::Contacting);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    rig.state.beginVerifying();
    rig.engine.fetch.sbOpenFileClick();
    EXPECT_EQ(rig.dialogs.records().size(), 2u);
}

// While the go button is off, a key passes through unchanged. During a verification run the key is
// set to NUL, so the box refuses it. An ordinary key does nothing, and only Enter fetches the
// typed location.
TEST(FetchCommands, TheLocationBoxFetchesOnEnterAndRefusesKeysDuringARun)
{
    FetchRig rig;
    const std::string file = rig.folder.write("typed.htm",
                                              "<HTML><HEAD><TITLE>Typed</TITLE><BASE HREF=\"http://e.org/\">"
                                              "</HEAD></HTML>\r\n");
    rig.view.location = file;
    char key = 'a';
    rig.engine.fetch.edURLKeyPress(key); // the go button is disabled: nothing
    EXPECT_EQ(key, 'a');
    rig.view.setEnabled(Command::btnLocation, true);
    rig.state.beginVerifying();
    rig.engine.fetch.edURLKeyPress(key);
    EXPECT_EQ(key, '\0');
    rig.state.endVerifying();
    key = 'b';
    rig.engine.fetch.edURLKeyPress(key);
    EXPECT_EQ(rig.view.caption, "Sitepatrol");
    key = '\r';
    rig.engine.fetch.edURLKeyPress(key);
    EXPECT_EQ(rig.view.caption, "Sitepatrol -- Typed");

    struct Case {
        const char* name;
        bool pageListRun;
        bool verifyRunning;
        const char* text;
        bool enabled;
    };
    // The button is enabled only for a non-empty location while neither a page-list run nor a
    // verification run is going on.
    const Case cases[] = {
        {"a location", false, false, "http://e.org/", true},
        {"an empty box", false, false, "", false},
        {"during a page-list run", true, false, "http://e.org/", false},
        {"during a verification run", false, true, "http://e.org/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pageListRun)
            rig.state.beginPageListRun();
        else
            rig.state.endPageListRun();
        if (c.verifyRunning)
            rig.state.beginVerifying();
        else
            rig.state.endVerifying();
        EXPECT_EQ(locationButtonEnabled(rig.state, c.text), c.enabled);
    }
}

} // namespace
