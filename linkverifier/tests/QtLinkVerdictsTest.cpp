// Sitepatrol's verdicts on the links of today's pages, through the main window against loopback
// servers: a page is typed into the location box and entered, Check Links is pressed, and the link
// list, the whole result page and what the servers received are looked at.

#include "support/LoopbackServers.h"
#include "support/ResultPageText.h"
#include "support/TempFolder.h"
#include "support/TestSupport.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/windows/TfrmPref.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ScriptedServer;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// Checks the link verdicts of the main window against loopback servers: each test serves a page
// from a WebServer or ScriptedServer and types its location into the window through WindowRig.
// Once that fetch succeeds, the test compares the extracted link list, presses Check Links, and
// then compares the request lines the servers recorded, the full result page and the status label.
// The helpers below build the expected result page, so every figure passed to resultPage comes
// from the served page's length and the counts of links, valid links and images. kFine is the
// reply for every link meant to succeed, and webSuccess expects its title as "FINE".
const std::string kFine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// A page with `head` in its head and `body` after it.
std::string pageText(const std::string& head, const std::string& body)
{
    // The lines end in CRLF, and the length of this exact text is the fileSize figure, so each
    // test passes the same head and body here as it served; for example, pageText("",
    // body).size().
    return "<HTML><HEAD><TITLE>Links</TITLE>\r\n" + head + "</HEAD>\r\n" + body + "</HTML>\r\n";
}

// The request line as the loopback server records it, without the CRLF, so it can be compared
// directly with web.requestLines().
std::string get(const std::string& path)
{
    return "GET " + path + " HTTP/1.0";
}

// The records of the result page: a link that works (with the title of what it returned, for a
// web link) and one that failed.
std::string success(const std::string& link, const std::string& title, const std::string& sentence)
{
    // Non-web links (news, mail) pass an empty title; web links pass the title of the page they
    // returned.
    return lt::successRecord(link, title, sentence);
}

std::string webSuccess(const std::string& link)
{
    // Only for links answered with kFine, whose title the result page shows as "FINE".
    return success(link, "FINE", "This link was found successfully.");
}

// A Web failure record carries an extra "No Title" line; news and mail failures use Other and
// leave it out.
enum class Kind { Web, Other };

std::string failure(const std::string& link, const std::string& description, Kind kind = Kind::Web)
{
    // The link appears both in HREF and in italics without escaping here, so callers pass it as
    // the result page writes it, e.g. "a&amp;copy;b.htm" rather than "a&copy;b.htm".
    return "<BR><DT><A HREF=\"" + link + "\">\r\n" + (kind == Kind::Web ? "<BR><DT><I>No Title</I><BR>\r\n" : "")
        + "<I>" + link + "</I></A>\r\n" + "<DD><H5>" + description + "</H5>\r\n";
}

// Counts for the result page: fileSize is the byte length of the served page, found and valid are
// the links listed and those that passed, and images counts the picture links among them.
struct Figures {
    std::size_t fileSize;
    int found;
    int valid;
    int images;
};

// The whole result page of a run over `page`, around its records.
std::string resultPage(const std::string& page, const std::string& successes, const std::string& failures,
                       const Figures& figures)
{
    // The fourth figure is fixed at 0 for every test in this file.
    return lt::resultPageText(page, successes, failures,
                              {figures.fileSize, figures.found, figures.valid, 0, figures.images});
}

// Types into a field the way a user does, through the edit signals.
void type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A news link is checked against the server named in the preferences, whether that name was typed
// and accepted with OK or read from the settings file at start.
TEST(LinkVerdicts, ANewsLinkAsksTheNewsServerOfThePreferencesFromOkAndFromTheNextStart)
{
    struct NewsCase {
        const char* name;
        bool stored;       // in the settings file at start, else typed into Preferences and OK
        const char* reply; // to "GROUP comp.lang.c"
        bool valid;
    };
    // The 211 reply says the group exists and the 411 reply says it does not, which gives a valid
    // and an invalid verdict for the same link.
    const NewsCase cases[] = {
        {"typed into Preferences, closed with OK; the group exists", false, "211 3 1 3 comp.lang.c\r\n", true},
        {"typed into Preferences, closed with OK; no such group", false, "411 no such news group\r\n", false},
        {"stored in the settings file, at the next start", true, "211 3 1 3 comp.lang.c\r\n", true},
    };
    const std::string body = "<BODY>\r\n<A HREF=\"news:comp.lang.c\">the group</A>\r\n</BODY>\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server greets the client and then answers the single GROUP command with the reply
        // for this case.
        ScriptedServer news(lt::dialogue("200 news ready\r\n", {c.reply}));
        WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}});
        WindowRig rig;
        if (c.stored) {
            // The program is stopped before the settings file is written, so the restarted program
            // reads the news server from it.
            rig.quit();
            rig.folder.write("Sitepatrol.INI", "[NEWS SERVER]\r\nNews=127.0.0.1\r\n");
            rig.start();
        } else {
            TfrmPref& pref = rig.program->frmPref();
            // The Preferences dialog is opened through the main window, and clicking OK must both
            // store the name and close the dialog.
            rig.main().popPreferencesClick();
            type(pref.edNewsServer, "127.0.0.1");
            pref.btnOK->click();
            EXPECT_FALSE(pref.isVisible());
        }
        TfrmSitepatrol& main = rig.main();
        main.networkEngine().requests.ports.news = news.portText();
        const std::string page = web.location("/b/index.htm");
        ASSERT_TRUE(rig.fetchTyped(page));
        EXPECT_EQ(rig.links(), (std::vector<std::string>{"news:comp.lang.c"}));

        ASSERT_TRUE(rig.pressCheckLinks());

        // Exactly one GROUP command, ending in CRLF, proves the check reached this server.
        EXPECT_EQ(news.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
        const std::string link = "news:comp.lang.c";
        // One link is found, and it counts as valid only when the group exists; news links add no
        // images.
        const Figures figures{pageText("", body).size(), 1, c.valid ? 1 : 0, 0};
        EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
                  c.valid ? resultPage(page, success(link, "", "This news group was found successfully."), "", figures)
                          : resultPage(page, "", failure(link, "No Such NewsGroup Was Found.", Kind::Other), figures));
        // The label reads "Found <valid> of <found>", e.g. "Found 0 of 1" for the 411 reply.
        EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text().toStdString(), c.valid ? "Found 1 of 1" : "Found 0 of 1");
    }
}

// Checks a group through the Internet menu item, and then checks a news location that carries its
// own host and port.
TEST(LinkVerdicts, TheNewsGroupCheckOfTheInternetMenuAndANewsLinkNamingItsServer)
{
    ScriptedServer news(lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.lang.c\r\n"}));
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    main.networkEngine().requests.ports.news = news.portText();
    TfrmPref& pref = rig.program->frmPref();
    main.popPreferencesClick();
    type(pref.edNewsServer, "127.0.0.1");
    pref.btnOK->click();
    // The answer is queued before the menu item is triggered, so the input dialog it opens
    // receives the group name.
    rig.dialogs.answerInput(std::string("comp.lang.c"));
    control<QAction>(main, "mnuNewsGroup").trigger();
    EXPECT_EQ(news.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
    // A successful group check from the menu is reported in lblBytesRead as "News OK".
    EXPECT_EQ(control<QLabel>(main, "lblBytesRead").text(), "News OK");

    // A link that names its server goes there, whatever the preferences say.
    ScriptedServer own(lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.lang.c\r\n"}));
    // The preferences now name a host under ".invalid", which does not resolve, so a success below
    // can only come from the server named in the link.
    type(pref.edNewsServer, "news.invalid");
    pref.btnOK->click();
    const std::string named = "news://127.0.0.1:" + own.portText() + "/comp.lang.c";
    rig.dialogs.answerInput(named);
    control<QAction>(main, "mnuNewsGroup").trigger();
    EXPECT_EQ(own.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
    // The first server still shows only the connection from the earlier check.
    EXPECT_EQ(news.connections(), 1);
    // A checked-link entry is the link, "-  Found In ", where it was found, "- " and the verdict;
    // a menu check records "Quick Verification" as the place.
    EXPECT_EQ(rig.state().Visits->CheckedLinks.entries().back(),
              named + "-  Found In Quick Verification- This news group was found successfully.");
}

// The page mixes schemes with no network resource (data, javascript, about, blob, tel, sms) with a
// page and a picture; upper case, leading spaces and a character reference do not get a script
// link past the filter.
TEST(LinkVerdicts, LinksThatNameNoNetworkResourceAreLeftOutAndNeverRequested)
{
    const std::string body = "<BODY>\r\n"
                             "<IMG SRC=\"data:image/png;base64,iVBORw0KGgo=\">\r\n"
                             "<IMG SRC=\" DATA:image/gif;base64,R0lGOD\">\r\n"
                             "<A HREF=\"javascript:void(0)\">script</A>\r\n"
                             "<A HREF=\"  JavaScript:open('x.htm')\">script</A>\r\n"
                             "<A HREF=\"&#106;avascript:go()\">script, written with a reference</A>\r\n"
                             "<A HREF=\"about:blank\">blank</A>\r\n"
                             "<A HREF=\"blob:http://127.0.0.1/0a1b\">blob</A>\r\n"
                             "<A HREF=\"tel:+15551234\">call</A>\r\n"
                             "<A HREF=\"SMS:+15551234\">text</A>\r\n"
                             "<A HREF=\"ok.htm\">a page</A>\r\n"
                             "<IMG SRC=\"pic.gif\">\r\n"
                             "</BODY>\r\n";
    WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))},
                   {"/b/ok.htm", lt::sendAndClose(kFine)},
                   {"/b/pic.gif", lt::sendAndClose(kFine)}});
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    EXPECT_EQ(rig.links(), (std::vector<std::string>{web.location("/b/ok.htm"), web.location("/b/pic.gif")}));
    // The label counts only the two links that remain after the filtering.
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "2 links to verify.");

    ASSERT_TRUE(rig.pressCheckLinks());

    // Only the page itself and its two remaining links are requested; none of the dropped schemes
    // causes a request.
    EXPECT_EQ(web.requestLines(), (std::vector<std::string>{get("/b/index.htm"), get("/b/ok.htm"), get("/b/pic.gif")}));
    // Two links are found and both are valid, and pic.gif is the one image.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, webSuccess(web.location("/b/ok.htm")) + webSuccess(web.location("/b/pic.gif")), "",
                         {pageText("", body).size(), 2, 2, 1}));
}

// Attribute names are matched whole: DATA-BACKGROUND, SRCSET, DATA-SRC and DATA-HREF yield
// nothing, while spaces around "=" and lower case still match. An IMG with only SRCSET and a DIV
// add no link.
TEST(LinkVerdicts, AnAttributeIsFoundOnlyUnderItsOwnName)
{
    const std::string body = "<BODY DATA-BACKGROUND=\"no.gif\" BACKGROUND=\"bg.gif\">\r\n"
                             "<IMG SRCSET=\"small.png 1x, large.png 2x\" SRC=\"pic.png\">\r\n"
                             "<IMG DATA-SRC=\"lazy.png\" SRC = \"real.png\">\r\n"
                             "<IMG SRCSET=\"only.png 1x\">\r\n"
                             "<img alt=\"src of\" src=\"y.gif\">\r\n"
                             "<A DATA-HREF=\"decoy.htm\" HREF=\"target.htm\">link</A>\r\n"
                             "<DIV DATA-HREF=\"nothing.htm\">no link</DIV>\r\n"
                             "</BODY>\r\n";
    // A map is used so that each expected path below gets the kFine reply without repeating it.
    std::map<std::string, lt::Script> scripts{{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}};
    for (const char* path : {"/b/bg.gif", "/b/pic.png", "/b/real.png", "/b/y.gif", "/b/target.htm"})
        scripts[path] = lt::sendAndClose(kFine);
    WebServer web(std::move(scripts));
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    const std::vector<std::string> links{web.location("/b/bg.gif"), web.location("/b/pic.png"),
                                         web.location("/b/real.png"), web.location("/b/y.gif"),
                                         web.location("/b/target.htm")};
    // One link per element in page order; BACKGROUND counts as an image, which gives four images
    // and one page.
    EXPECT_EQ(rig.links(), links);

    ASSERT_TRUE(rig.pressCheckLinks());

    EXPECT_EQ(web.requestLines(),
              (std::vector<std::string>{get("/b/index.htm"), get("/b/bg.gif"), get("/b/pic.png"), get("/b/real.png"),
                                        get("/b/y.gif"), get("/b/target.htm")}));
    std::string successes;
    for (const auto& link : links)
        successes += webSuccess(link);
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, successes, "", {pageText("", body).size(), 5, 5, 4}));
}

// Named, decimal and hexadecimal references and upper-case "&AMP;" are decoded before the link is
// joined and requested; an unknown name such as "&copy;" is left as written.
TEST(LinkVerdicts, CharacterReferencesInALinkAreDecodedBeforeItIsUsed)
{
    const std::string body = "<BODY>\r\n"
                             "<A HREF=\"/search?a=1&amp;b=2\">search</A>\r\n"
                             "<A HREF=\"caf&#233;.htm\">caf&eacute;</A>\r\n"
                             "<A HREF=\"&#x2F;x&#47;y.htm\">slashes</A>\r\n"
                             "<IMG SRC=\"pic&AMP;more.gif\">\r\n"
                             "<A HREF=\"a&copy;b.htm\">an unknown name stays</A>\r\n"
                             "</BODY>\r\n";
    // The é is sent as its UTF-8 bytes escaped, "%C3%A9", and the decoded slashes make "/x/y.htm"
    // root-relative, so it is served outside /b/.
    WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))},
                   {"/search?a=1&b=2", lt::sendAndClose(kFine)},
                   {"/b/caf%C3%A9.htm", lt::sendAndClose(kFine)},
                   {"/x/y.htm", lt::sendAndClose(kFine)},
                   {"/b/pic&more.gif", lt::sendAndClose(kFine)}});
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    // The site root with no path, used to spell the expected absolute links.
    const std::string site = web.location("");
    EXPECT_EQ(rig.links(),
              (std::vector<std::string>{site + "/search?a=1&b=2", site + "/b/caf\xC3\xA9.htm", site + "/x/y.htm",
                                        site + "/b/pic&more.gif", site + "/b/a&copy;b.htm"}));

    ASSERT_TRUE(rig.pressCheckLinks());

    // The undecoded "a&copy;b.htm" is requested as written, and the server has no script for it.
    EXPECT_EQ(web.requestLines(),
              (std::vector<std::string>{get("/b/index.htm"), get("/search?a=1&b=2"), get("/b/caf%C3%A9.htm"),
                                        get("/x/y.htm"), get("/b/pic&more.gif"), get("/b/a&copy;b.htm")}));
    // The result page escapes the links again, as it escapes every link.
    const std::string successes = webSuccess(site + "/search?a=1&amp;b=2") + webSuccess(site + "/b/caf\xC3\xA9.htm")
        + webSuccess(site + "/x/y.htm") + webSuccess(site + "/b/pic&amp;more.gif");
    // The one failure is that link, written with "&amp;" by the result page; the figures are 5
    // found, 4 valid and 1 image (pic&more.gif).
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, successes, failure(site + "/b/a&amp;copy;b.htm", "Could not find this file."),
                         {pageText("", body).size(), 5, 4, 1}));
}

// Malformed, out-of-range and control-character references, a DATA: image and a very long value
// must decode without a line break ever reaching a request.
TEST(LinkVerdicts, HostileValuesAreDecodedSafelyAndALineBreakIsNeverSent)
{
    // The loop runs 100*1024/5 = 20480 times, and each "&amp;" is 5 bytes, so the value is 102400
    // bytes that decode to 20480 ampersands.
    std::string amps;
    for (std::size_t count = 0; count < 100 * 1024 / 5; ++count)
        amps += "&amp;";
    const std::string body = "<BODY>\r\n"
                             "<A HREF=\"open.htm&#\">an unterminated reference at the end</A>\r\n"
                             "<A HREF=\"big.htm?c=&#x110000;\">beyond the last character</A>\r\n"
                             "<A HREF=\"nul&#0;.htm\">a NUL</A>\r\n"
                             "<A HREF=\"cr&#13;.htm\">a CR</A>\r\n"
                             "<A HREF=\"lf&#x0A;.htm\">an LF</A>\r\n"
                             "<IMG SRC=\"end.gif&#10;\">\r\n"
                             "<IMG SRC=\"DATA:image/png;base64,AAAA\">\r\n"
                             "<A HREF=\"/q?"
        + amps
        + "\">100 KB of references</A>\r\n"
          "</BODY>\r\n";
    // amps.size()/5 recovers the 20480 decoded ampersands, which gives the query the server
    // expects after decoding.
    const std::string query = "/q?" + std::string(amps.size() / 5, '&');
    WebServer web(
        {{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}, {query, lt::sendAndClose(kFine)}});
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    const std::string site = web.location("");
    // A reference that is not one stays as written; what follows a "#" is an anchor.
    EXPECT_EQ(rig.links(), (std::vector<std::string>{site + "/b/open.htm&", site + "/b/big.htm?c=&", site + query}));

    ASSERT_TRUE(rig.pressCheckLinks());

    // Each request line holds only what the server recorded up to its end; no decoded CR or LF
    // splits a request.
    EXPECT_EQ(web.requestLines(),
              (std::vector<std::string>{get("/b/index.htm"), get("/b/open.htm&"), get("/b/big.htm?c=&"), get(query)}));
    // Only the long query is served; the two links ending in "&" are not, so one of three is
    // found.
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 1 of 3");
}

// A link that begins with "/" on a web page is joined to the site, even when it spells the
// absolute path of a real file on this machine.
TEST(LinkVerdicts, ARootRelativeLinkOfAWebPageIsThePageOfTheSiteNeverAFileOnThisDisk)
{
    // Files on this machine whose names the page's links happen to spell.
    lt::TempFolder disk;
    // write returns the file's full path, which the page uses as an HREF and the server uses as a
    // request path.
    const std::string secret = disk.write("secret.htm", "<HTML><BODY><P>Local secret</P></BODY></HTML>");
    disk.write("http:/host/about", "a file in a folder named like a scheme");
    const std::string schemeLike = disk.path().string() + "/http://host/about";
    const std::string body =
        "<BODY>\r\n<A HREF=\"" + secret + "\">secret</A>\r\n<A HREF=\"" + schemeLike + "\">about</A>\r\n</BODY>\r\n";
    WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))},
                   {secret, lt::sendAndClose(lt::httpReply("<HTML><BODY><P>The site's page</P></BODY></HTML>"))}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(main, "htmlView");
    ASSERT_TRUE(rig.fetchTyped(web.location("/b/index.htm")));
    // Joined to the site, and completed as a folder as any web location is.
    const std::string site = web.location("");
    // Both links are joined to the site, and the scheme-like one also gets a trailing "/", as
    // other web locations without an extension do.
    EXPECT_EQ(rig.links(), (std::vector<std::string>{site + secret, site + schemeLike + "/"}));

    // Following the link in the browser pane fetches the site's page, not the file on this disk.
    htmlView.coverHotSpot(QString::fromStdString(secret));
    EXPECT_EQ(rig.state().HotSpotLink, site + secret);
    htmlView.clickHotSpot(QString::fromStdString(secret));
    // The click fetches asynchronously, so the test pumps events until the page is shown before
    // checking what was requested.
    ASSERT_TRUE(rig.pumpUntilShown());
    EXPECT_EQ(web.requestLines().back(), get(secret));
    // The pane shows the server's page, and the local file's text never appears.
    EXPECT_TRUE(htmlView.toPlainText().contains("The site's page"));
    EXPECT_FALSE(htmlView.toPlainText().contains("Local secret"));
}

// A BASE element in the head changes how the page's links are joined. Only the first BASE counts,
// and only when it is an absolute web location; each BASE HREF that is not a script is itself
// listed and checked.
TEST(LinkVerdicts, TheLinksOfAWebPageAreJoinedToTheBaseItsHeadNames)
{
    struct BaseCase {
        const char* name;
        std::string head; // "@" stands for the server's "http://127.0.0.1:<port>"
        std::vector<std::string> links;
        std::vector<std::string> requested;
    };
    // In the cases, "/b/t.txt" shows the page folder in use and "/sub/t.txt" or "/first/t.txt"
    // shows the base in use; "/r.htm" is root-relative and so stays the same either way.
    const BaseCase cases[] = {
        {"a web base",
         "<BASE HREF=\"@/sub/\">\r\n",
         {"@/sub/", "@/sub/t.txt", "@/r.htm"},
         {"/sub/", "/sub/t.txt", "/r.htm"}},
        {"a web base with a reference in it",
         "<base href=\"@/s&amp;t/\">\r\n",
         {"@/s&t/", "@/s&t/t.txt", "@/r.htm"},
         {"/s&t/", "/s&t/t.txt", "/r.htm"}},
        {"the first of two bases",
         "<BASE HREF=\"@/first/\">\r\n<BASE HREF=\"@/second/\">\r\n",
         {"@/first/", "@/second/", "@/first/t.txt", "@/r.htm"},
         {"/first/", "/second/", "/first/t.txt", "/r.htm"}},
        {"a script is no base",
         "<BASE HREF=\"javascript:alert(1)\">\r\n",
         {"@/b/t.txt", "@/r.htm"},
         {"/b/t.txt", "/r.htm"}},
        {"a relative base is none",
         "<BASE HREF=\"other/\">\r\n",
         {"@/b/other/", "@/b/t.txt", "@/r.htm"},
         {"/b/other/", "/b/t.txt", "/r.htm"}},
        {"a first base that is no web location leaves the second unused",
         "<BASE HREF=\"/root/\">\r\n<BASE HREF=\"@/second/\">\r\n",
         {"@/root/", "@/second/", "@/b/t.txt", "@/r.htm"},
         {"/root/", "/second/", "/b/t.txt", "/r.htm"}},
    };
    const std::string body = "<BODY>\r\n<A HREF=\"t.txt\">text</A>\r\n<A HREF=\"/r.htm\">root</A>\r\n</BODY>\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page names the server's own address, known once the server listens.
        std::string pageReply;
        WebServer web({{"/b/index.htm", [&pageReply](lt::Peer& peer) { peer.send(pageReply); }}});
        const std::string site = web.location("");
        // Each "@" is replaced by the site root, and the search resumes at the replacement, which
        // contains no "@".
        auto withSite = [&](std::string text) {
            for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
                text.replace(at, 1, site);
            return text;
        };
        pageReply = lt::httpReply(pageText(withSite(c.head), body));
        WindowRig rig;
        ASSERT_TRUE(rig.fetchTyped(web.location("/b/index.htm")));
        std::vector<std::string> links;
        for (const auto& link : c.links)
            links.push_back(withSite(link));
        EXPECT_EQ(rig.links(), links);

        ASSERT_TRUE(rig.pressCheckLinks());

        // Each request line expected for this case follows the page's own request.
        std::vector<std::string> requested{get("/b/index.htm")};
        for (const auto& path : c.requested)
            requested.push_back(get(path));
        EXPECT_EQ(web.requestLines(), requested);
    }
}

// A link without an extension is first tried as a folder. If the folder form is not found or gets
// a 4xx status, the link is asked for as written, while a 5xx status is the final verdict. A link
// with an extension is asked for once.
TEST(LinkVerdicts, AFileNamedWithoutAnExtensionThatIsNotFoundAsAFolderIsAskedForAsWritten)
{
    const std::string body = "<BODY>\r\n"
                             "<A HREF=\"about\">a file without an extension</A>\r\n"
                             "<A HREF=\"docs\">a folder</A>\r\n"
                             "<A HREF=\"missing\">neither</A>\r\n"
                             "<A HREF=\"private\">a 4xx status for the folder</A>\r\n"
                             "<A HREF=\"broken\">a server error for the folder</A>\r\n"
                             "<A HREF=\"gone.htm\">a file with an extension</A>\r\n"
                             "</BODY>\r\n";
    // A 403 on "/b/private/" leads to a second request for "/b/private", which succeeds.
    const std::string forbidden = "HTTP/1.0 403 Forbidden\r\n\r\n<HTML><BODY><P>No.</P></BODY></HTML>";
    // A 500 on "/b/broken/" ends the check, so the kFine script for "/b/broken" is never reached.
    const std::string serverError = "HTTP/1.0 500 Internal Server Error\r\n\r\n<HTML><BODY><P>Oops.</P></BODY></HTML>";
    WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))},
                   {"/b/about", lt::sendAndClose(kFine)},
                   {"/b/docs/", lt::sendAndClose(kFine)},
                   {"/b/private/", lt::sendAndClose(forbidden)},
                   {"/b/private", lt::sendAndClose(kFine)},
                   {"/b/broken/", lt::sendAndClose(serverError)},
                   {"/b/broken", lt::sendAndClose(kFine)}});
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    const std::string folder = web.location("/b/");
    EXPECT_EQ(rig.links(),
              (std::vector<std::string>{folder + "about", folder + "docs", folder + "missing", folder + "private",
                                        folder + "broken", folder + "gone.htm"}));

    ASSERT_TRUE(rig.pressCheckLinks());

    // The order shows the folder form always comes first: "docs/" is found at once and is never
    // asked for without its slash.
    EXPECT_EQ(web.requestLines(),
              (std::vector<std::string>{get("/b/index.htm"), get("/b/about/"), get("/b/about"), get("/b/docs/"),
                                        get("/b/missing/"), get("/b/missing"), get("/b/private/"), get("/b/private"),
                                        get("/b/broken/"), get("/b/gone.htm")}));
    // A success or failure is recorded under the form that decided it: "docs/" and "broken/" keep
    // the slash, while "about", "private" and "missing" do not. The figures are 6 found, 3 valid
    // and 0 images.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page,
                         webSuccess(folder + "about") + webSuccess(folder + "docs/") + webSuccess(folder + "private"),
                         failure(folder + "missing", "Could not find this file.")
                             + failure(folder + "broken/", "Server Error.  The server returned an uknown error.")
                             + failure(folder + "gone.htm", "Could not find this file."),
                         {pageText("", body).size(), 6, 3, 0}));
    // The first checked entry names the page the link came from.
    EXPECT_EQ(rig.state().Visits->CheckedLinks.entries().front(),
              folder + "about-  Found In " + page + "- This link was found successfully.");
    // Three of the six links pass: about, docs/ and private.
    EXPECT_EQ(control<QLabel>(main, "lblDocLoc").text(), "Found 3 of 6");

    // The location box and a fetched page keep their own completion.
    ASSERT_TRUE(rig.fetchTyped(web.location("/b/docs")));
    EXPECT_EQ(control<QLineEdit>(main, "edURL").text().toStdString(), web.location("/b/docs/"));
    EXPECT_EQ(web.requestLines().back(), get("/b/docs/"));
}

// A present-day static server: a folder named without its "/" is moved there, and a file asked
// for as a folder is not found.
TEST(LinkVerdicts, AnAbsoluteLinkToAFileWithoutAnExtensionIsListedAndAskedForAsWritten)
{
    // The scripts are built before the server exists, so the /docs script reaches the server's
    // address through this pointer, which is set once construction returns.
    WebServer* self = nullptr;
    const auto site = [&self](const std::string& path) { return self->location(path); };
    // Five absolute links from the site root: a file without an extension, an issue with a "#top"
    // anchor that is dropped, a folder, a missing file and the root itself.
    const auto bodyOf = [&](const std::string& root) {
        return "<BODY>\r\n"
               "<P><A HREF=\""
            + root
            + "/LICENSE\">the licence</A>\r\n"
              "<A HREF=\""
            + root
            + "/issues/91860#top\">an issue</A>\r\n"
              "<A HREF=\""
            + root
            + "/docs\">the manual</A>\r\n"
              "<A HREF=\""
            + root
            + "/NOTHERE\">a missing file</A>\r\n"
              "<A HREF=\""
            + root
            + "\">the site</A></P>\r\n"
              "</BODY>\r\n";
    };
    // A plain-text reply has no title, so this link's success record shows "No Title".
    const std::string plain =
        "HTTP/1.1 200 OK\r\nServer: static\r\nContent-Type: text/plain\r\n\r\nPermission is granted.\r\n";
    // Filled in only once the root is known; the page script reads it when the request arrives.
    std::string body;
    WebServer web({{"/b/index.htm", [&](lt::Peer& peer) { peer.send(lt::httpReply(pageText("", body))); }},
                   {"/LICENSE", lt::sendAndClose(plain)},
                   {"/issues/91860", lt::sendAndClose(kFine)},
                   {"/docs",
                    [&](lt::Peer& peer) {
                        // A redirect from "/docs" to its folder form, which this run never
                        // requests because "/docs/" answers first.
                        peer.send("HTTP/1.1 301 Moved Permanently\r\nServer: static\r\nLocation: " + site("/docs/")
                                  + "\r\nContent-Type: text/html\r\n\r\n<HTML><BODY>Moved</BODY></HTML>");
                    }},
                   {"/docs/", lt::sendAndClose(kFine)},
                   {"/", lt::sendAndClose(kFine)}});
    self = &web;
    const std::string root = web.location("");
    body = bodyOf(root);
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    // The anchor is cut from the issue link, and the bare root becomes "root/".
    EXPECT_EQ(rig.links(),
              (std::vector<std::string>{root + "/LICENSE", root + "/issues/91860", root + "/docs", root + "/NOTHERE",
                                        root + "/"}));

    ASSERT_TRUE(rig.pressCheckLinks());

    // Each extensionless path is tried as a folder and then as written, except "/docs/", which
    // succeeds on the first try; the root is asked for once as "/".
    EXPECT_EQ(
        web.requestLines(),
        (std::vector<std::string>{get("/b/index.htm"), get("/LICENSE/"), get("/LICENSE"), get("/issues/91860/"),
                                  get("/issues/91860"), get("/docs/"), get("/NOTHERE/"), get("/NOTHERE"), get("/")}));
    // The successes show docs and the root with their slash, and the plain-text LICENSE with "No
    // Title"; only NOTHERE fails, giving 5 found, 4 valid and 0 images.
    const std::string successes = success(root + "/LICENSE", "No Title", "This link was found successfully.")
        + webSuccess(root + "/issues/91860") + webSuccess(root + "/docs/") + webSuccess(root + "/");
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, successes, failure(root + "/NOTHERE", "Could not find this file."),
                         {pageText("", body).size(), 5, 4, 0}));
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 4 of 5");
}

// A picture's SRC is taken as written in any common form: after another attribute, in single
// quotes, before "/>" with or without a space, root-relative, with query strings differing only in
// value, and unquoted up to the next space.
TEST(LinkVerdicts, APictureIsAskedForAtTheAddressItsSourceNames)
{
    const std::string body = "<BODY>\r\n"
                             "<P><img alt=\"pic\" src=\"pic.png\"/>\r\n"
                             "<img src='logo.png'/>\r\n"
                             "<IMG SRC=\"spaced.png\" />\r\n"
                             "<img src=\"/_static/plus.png\"/>\r\n"
                             "<IMG SRC=\"big.png?n=1\"><IMG SRC=\"big.png?n=12\">\r\n"
                             "<IMG SRC=count.cgi?id=42 WIDTH=1></P>\r\n"
                             "</BODY>\r\n";
    // The order matches the page, and "big.png?n=1" and "big.png?n=12" stay as two separate links.
    const std::vector<std::string> paths{"/b/pic.png",     "/b/logo.png",     "/b/spaced.png",     "/_static/plus.png",
                                         "/b/big.png?n=1", "/b/big.png?n=12", "/b/count.cgi?id=42"};
    std::map<std::string, lt::Script> scripts{{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}};
    for (const auto& path : paths)
        scripts[path] = lt::sendAndClose(kFine);
    WebServer web(std::move(scripts));
    WindowRig rig;
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    std::vector<std::string> links;
    std::vector<std::string> requests{get("/b/index.htm")};
    std::string successes;
    // The expected links, requests and success records are built together so the three lists stay
    // in page order.
    for (const auto& path : paths) {
        links.push_back(web.location(path));
        requests.push_back(get(path));
        successes += webSuccess(links.back());
    }
    EXPECT_EQ(rig.links(), links);

    ASSERT_TRUE(rig.pressCheckLinks());

    EXPECT_EQ(web.requestLines(), requests);
    // Every one of the seven links is an image, and every one is valid.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, successes, "", {pageText("", body).size(), 7, 7, 7}));
}

// A mailto address is listed with its percent escapes, but the server is asked about the decoded
// local part; the query after "?" is dropped, and "%4G", which is no escape, stays as written.
TEST(LinkVerdicts, AMailAddressWithEscapesIsCheckedAsTheAddressTheyStandFor)
{
    const std::string body =
        "<BODY>\r\n"
        "<P><A HREF=\"mailto:someone&#37;&#52;&#48;127.0.0.1\">escaped</A>\r\n"
        "<A HREF=\"mailto:Jane%2eDoe%40127.0.0.1?subject=Hello%20there\">escaped, with a subject</A>\r\n"
        "<A HREF=\"mailto:x%0D%0AQUIT%40127.0.0.1\">a line break</A>\r\n"
        "<A HREF=\"mailto:bad%4Gescape@127.0.0.1\">not an escape</A></P>\r\n"
        "</BODY>\r\n";
    WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}});
    // The mail server greets and then answers HELO, VRFY and QUIT in turn for each connection; the
    // same three replies serve each mail check in this test.
    ScriptedServer mail(
        lt::dialogue("220 mail ready\r\n", {"250 hello\r\n", "250 Someone <someone@127.0.0.1>\r\n", "221 bye\r\n"}));
    WindowRig rig;
    rig.main().networkEngine().requests.ports.mail = mail.portText();
    const std::string page = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(page));
    // The references in the first address decode to the text "%40", so the listed link keeps "%40"
    // rather than an "@".
    const std::vector<std::string> links{"mailto:someone%40127.0.0.1",
                                         "mailto:Jane%2eDoe%40127.0.0.1?subject=Hello%20there",
                                         "mailto:x%0D%0AQUIT%40127.0.0.1", "mailto:bad%4Gescape@127.0.0.1"};
    EXPECT_EQ(rig.links(), links);

    ASSERT_TRUE(rig.pressCheckLinks());

    // The line break never reaches the server: that address cannot be resolved.
    EXPECT_EQ(mail.received(3),
              (std::vector<std::string>{"HELO localhost \r\nVRFY someone\r\nQUIT \r\n",
                                        "HELO localhost \r\nVRFY Jane.Doe\r\nQUIT \r\n",
                                        "HELO localhost \r\nVRFY bad%4Gescape\r\nQUIT \r\n"}));
    // Each mail success adds a line with the name and address from the VRFY reply, here always
    // "Someone".
    const auto mailSuccess = [](const std::string& link) {
        return success(link, "", "This e-mail address was found successfully.")
            + "<DD><H5> Someone   \"someone@127.0.0.1\"</H5>\r\n";
    };
    // The address whose decoded part holds CR and LF fails as unresolvable, which gives 4 found, 3
    // valid and 0 images.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(page, mailSuccess(links[0]) + mailSuccess(links[1]) + mailSuccess(links[3]),
                         failure(links[2], "Could not resolve this location.", Kind::Other),
                         {pageText("", body).size(), 4, 3, 0}));
}

} // namespace
