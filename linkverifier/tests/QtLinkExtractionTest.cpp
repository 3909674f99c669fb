// Which links Sitepatrol takes from a page, through the main window against loopback servers: a
// page is typed into the location box and entered, its prepared lines and the link list are looked
// at, Check Links is pressed, and the whole result page and the requests the server read are
// compared.

#include "support/LoopbackServers.h"
#include "support/ResultPageText.h"
#include "support/TestSupport.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

const std::string kFine = lt::httpReply("<HTML><HEAD><TITLE>Fine</TITLE></HEAD><BODY><P>Text.</P></BODY></HTML>");

// Builds HTTP/1.0 request lines in the given order, matching the order in which the server
// recorded what it read.
std::vector<std::string> gets(const std::vector<std::string>& paths)
{
    std::vector<std::string> lines;
    for (const auto& path : paths)
        lines.push_back("GET " + path + " HTTP/1.0");
    return lines;
}

// The whole result page of a run over `page` in which every link worked and returned kFine.
std::string resultPage(const std::string& page, const std::vector<std::string>& links, std::size_t fileSize, int images)
{
    std::string successes;
    // Each link gets a success record with the title "FINE"; the two counts passed are links
    // listed and links found, equal here because every link worked.
    for (const auto& link : links)
        successes += lt::webSuccessRecord(link, "FINE");
    const int found = static_cast<int>(links.size());
    return lt::resultPageText(page, successes, "", {fileSize, found, found, 0, images});
}

// A server that gives `page` for /b/index.htm and kFine for each of `paths`.
std::map<std::string, lt::Script> siteOf(const std::string& page, const std::vector<std::string>& paths)
{
    // The page is served at /b/index.htm, so relative links resolve under /b/; a path left out of
    // the map gets no reply.
    std::map<std::string, lt::Script> scripts{{"/b/index.htm", lt::sendAndClose(lt::httpReply(page))}};
    for (const auto& path : paths)
        scripts[path] = lt::sendAndClose(kFine);
    return scripts;
}

bool holdsAQuoteMark(const std::string& text)
{
    // Looks for either quote character, so an attribute's quoting that leaked into a request line
    // would show.
    return text.find_first_of("\"'") != std::string::npos;
}

TEST(LinkExtraction, OnlyWhatStandsInsideATagIsALink)
{
    // A page of a manual about links: examples shown as text, a script that builds links, a style
    // sheet, a comment, pictures named in single quotes and arrows in quoted titles.
    const std::string page =
        "<HTML><HEAD><TITLE>Writing links</TITLE>\r\n"
        "<STYLE TYPE=\"text/css\">\r\n"
        "a[href^=\"http\"] { background: url(\"ext.png\") }\r\n"
        "</STYLE>\r\n"
        "<SCRIPT SRC=\"menu.js\"></SCRIPT>\r\n"
        "</HEAD>\r\n"
        "<BODY BACKGROUND='paper.gif'>\r\n"
        "<P><A HREF=\"../index.htm\"><img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\"></A>\r\n"
        "<img src='images/logo.gif' width=215>\r\n"
        "<H2>A link</H2>\r\n"
        "<P>It is written <CODE>&lt;a href=\"document.html\"&gt;</CODE> around its text.\r\n"
        "<!-- <A HREF=\"draft.htm\">the draft</A> -->\r\n"
        "<SCRIPT>\r\n"
        "for (var i = 0; i < n; i++) { h += \"<a href='\" + x[i] + \"'>\" + t[i] + \"</a>\"; }\r\n"
        "</SCRIPT>\r\n"
        "<P>See <A HREF='quoted.htm'>the old page</A> and <A HREF=\"next.htm\">the next one</A>.\r\n"
        "</BODY></HTML>\r\n";
    // Five links in list order: the single-quoted BACKGROUND, two paths resolved above /b/ by
    // "../", the single-quoted IMG and next.htm. Nothing is taken from the style sheet, SCRIPT
    // SRC, escaped text, comment, script-built link or the single-quoted HREF to quoted.htm.
    const std::vector<std::string> paths{"/b/paper.gif", "/index.htm", "/images/left.gif", "/b/images/logo.gif",
                                         "/b/next.htm"};
    WebServer web(siteOf(page, paths));
    WindowRig rig;
    const std::string location = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(location));
    // The pane's lines: one tag a line by the ten-character rule, the arrows' tag whole.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              "<HTML><HEAD>\r\n"
              "<TITLE>Writing links\r\n"
              "</TITLE>  <STYLE TYPE=\"text/css\">\r\n"
              "a[href^=\"http\"] { background: url(\"ext.png\") }\r\n"
              "</STYLE>\r\n"
              "<SCRIPT SRC=\"menu.js\">\r\n"
              "</SCRIPT>\r\n"
              "</HEAD>  <BODY BACKGROUND='paper.gif'>\r\n"
              "<P><A HREF=\"../index.htm\">\r\n"
              "<img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\">\r\n"
              "</A>  <img src='images/logo.gif' width=215>\r\n"
              "<H2>A link\r\n"
              "</H2>  <P>It is written\r\n"
              "<CODE>&lt;a href=\"document.html\"&gt;\r\n"
              "</CODE> around its text.\r\n"
              "<!-- <A HREF=\"draft.htm\">\r\n"
              "the draft</A>\r\n"
              "-->  <SCRIPT>\r\n"
              "for (var i = 0; i\r\n"
              "< n; i++) { h += \"\r\n"
              "<a href='\" + x[i] + \"'>\r\n"
              "\" + t[i] + \"\r\n"
              "</a>\"; }  </SCRIPT>\r\n"
              "<P>See <A HREF='quoted.htm'>\r\n"
              "the old page\r\n"
              "</A> and <A HREF=\"next.htm\">\r\n"
              "the next one\r\n"
              "</A>.  </BODY>\r\n"
              "</HTML>\r\n");
    std::vector<std::string> links;
    // Expected links are the server's full addresses in the same order as paths.
    for (const auto& path : paths)
        links.push_back(web.location(path));
    EXPECT_EQ(rig.links(), links);
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "5 links to verify.");

    ASSERT_TRUE(rig.pressCheckLinks());

    // The page is requested first, then each link exactly once, in list order.
    std::vector<std::string> requested{"/b/index.htm"};
    requested.insert(requested.end(), paths.begin(), paths.end());
    EXPECT_EQ(web.requestLines(), gets(requested));
    // Three images are counted: paper.gif, left.gif and logo.gif.
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines), resultPage(location, links, page.size(), 3));
}

TEST(LinkExtraction, HostileMarkupRequestsOnlyWhatThePageNamedAsALink)
{
    struct HostileCase {
        const char* name;
        std::string body;
        std::vector<std::string> paths; // of the links, in list order
        int images;
    };
    // Cases: nothing after an unclosed SCRIPT is found; a quoted end tag still ends the script; an
    // unclosed quote in an IMG still yields logo.gif but swallows the next link; unquoted and
    // single-quoted HREFs yield nothing, and neither does a TITLE's text.
    const HostileCase cases[] = {
        {"an unterminated SCRIPT hides the rest of the page from the search",
         "<A HREF=\"before.htm\">before</A>\r\n<SCRIPT>\r\nvar shown = 1;\r\n<A HREF=\"after.htm\">after</A>\r\n"
         "<IMG SRC=\"after.gif\">\r\n",
         {"/b/before.htm"},
         0},
        {"a </SCRIPT> inside a string of the script ends it, as a browser ends it",
         "<SCRIPT>\r\nvar end = \"</SCRIPT>\"; h += \"<a href='\" + x + \"'>\";\r\n</SCRIPT>\r\n"
         "<A HREF=\"next.htm\">next</A>\r\n",
         {"/b/next.htm"},
         0},
        {"an unterminated quote in an IMG tag",
         "<img src=\"logo.gif width=215>\r\n<p>Welcome to <a href=\"x.htm\">x</a>\r\n<A HREF=\"y.htm\">y</A>\r\n",
         {"/b/logo.gif", "/b/y.htm"},
         1},
        {"an unterminated single quote in an IMG tag",
         "<img src='logo.gif width=215>\r\n<A HREF=\"y.htm\">Bob's page</A>\r\n<A HREF=\"z.htm\">z</A>\r\n",
         {"/b/logo.gif", "/b/z.htm"},
         1},
        {"an unquoted or single-quoted HREF takes no other attribute's text",
         "<A HREF=x.htm TITLE=\"other.htm\">x</A>\r\n<A HREF='y.htm' TITLE=\"z.htm\">y</A>\r\n"
         "<A HREF=\"w.htm\">w</A>\r\n",
         {"/b/w.htm"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page =
            "<HTML><HEAD><TITLE>Hostile</TITLE></HEAD>\r\n<BODY>\r\n" + c.body + "</BODY></HTML>\r\n";
        WebServer web(siteOf(page, c.paths));
        WindowRig rig;
        const std::string location = web.location("/b/index.htm");
        // The page is still shown, however its markup ends.
        ASSERT_TRUE(rig.fetchTyped(location));
        EXPECT_EQ(rig.main().windowTitle(), "Sitepatrol -- Hostile");
        // However the markup ends, the page keeps its title and closing line and the pane shows
        // some text.
        EXPECT_TRUE(rig.state().Page->PageLines.back().ends_with("</HTML>"));
        EXPECT_FALSE(control<platform::THTMLViewer>(rig.main(), "htmlView").toPlainText().isEmpty());
        std::vector<std::string> links;
        for (const auto& path : c.paths)
            links.push_back(web.location(path));
        EXPECT_EQ(rig.links(), links);

        ASSERT_TRUE(rig.pressCheckLinks());

        std::vector<std::string> requested{"/b/index.htm"};
        requested.insert(requested.end(), c.paths.begin(), c.paths.end());
        EXPECT_EQ(web.requestLines(), gets(requested));
        // No request line may hold a quote mark, so no quoted attribute text reached a request.
        for (const auto& line : web.requestLines())
            EXPECT_FALSE(holdsAQuoteMark(line)) << line;
        EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines), resultPage(location, links, page.size(), c.images));
    }
}

TEST(LinkExtraction, ALinkAndTheSameLinkWithAnAnchorAreOneEntryCheckedOnce)
{
    // The page names the server's own address, known once the server listens.
    std::string pageReply;
    // The page reply is captured by reference, so it must be assigned before the page is fetched.
    WebServer web({{"/b/index.htm", [&pageReply](lt::Peer& peer) { peer.send(pageReply); }},
                   {"/docs/FAQ/", lt::sendAndClose(kFine)},
                   {"/b/Guide.htm", lt::sendAndClose(kFine)}});
    const std::string faq = web.location("/docs/FAQ");
    const std::string page = "<HTML><HEAD><TITLE>Contents</TITLE></HEAD>\r\n<BODY>\r\n"
                             "<A HREF=\""
        + faq
        + "\">Questions</A>\r\n"
          "<A HREF=\""
        + faq
        + "#why\">Why?</A>\r\n"
          "<A HREF=\"Guide.htm#Intro\">The guide</A>\r\n"
          "<A HREF=\""
        + faq
        + "#how\">How?</A>\r\n"
          "<A HREF=\"Guide.htm\">The guide again</A>\r\n"
          "</BODY></HTML>\r\n";
    pageReply = lt::httpReply(page);
    WindowRig rig;
    const std::string location = web.location("/b/index.htm");
    ASSERT_TRUE(rig.fetchTyped(location));
    // In the form first seen, without the anchor; the run asks for a name without an extension as
    // a folder first, and the result page names the folder it found.
    const std::vector<std::string> links{faq, web.location("/b/Guide.htm")};
    EXPECT_EQ(rig.links(), links);
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "2 links to verify.");

    ASSERT_TRUE(rig.pressCheckLinks());

    // Five anchors on two targets give two requests, with the FAQ asked for as the folder
    // /docs/FAQ/.
    EXPECT_EQ(web.requestLines(), gets({"/b/index.htm", "/docs/FAQ/", "/b/Guide.htm"}));
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              resultPage(location, {faq + "/", web.location("/b/Guide.htm")}, page.size(), 0));
}

TEST(LinkExtraction, LinksThatDifferOnlyInTheLetterCaseOfTheirPathAreTwoLinks)
{
    // A generated reference page: a constant beside the function of the same name, a search in
    // two cases, and the constant once more by an address whose scheme and host are in capitals.
    // The server tells the cases apart: it has no eof.htm.
    std::string pageReply;
    // Only EOF.htm is served, so eof.htm fails with "Could not find this file." and the run
    // reports "Found 3 of 4".
    WebServer web({{"/ref/index.htm", [&pageReply](lt::Peer& peer) { peer.send(pageReply); }},
                   {"/ref/EOF.htm", lt::sendAndClose(kFine)},
                   {"/ref/find.htm?q=Name", lt::sendAndClose(kFine)},
                   {"/ref/find.htm?q=name", lt::sendAndClose(kFine)}});
    // A capitalised scheme and host with a #top anchor still fold into the first EOF.htm entry, so
    // that link is checked only once.
    const std::string upperSite = "HTTP://127.0.0.1:" + web.portText();
    const std::string page = "<HTML><HEAD><TITLE>Reference</TITLE></HEAD>\r\n<BODY>\r\n"
                             "<DL><DT><A HREF=\"EOF.htm\">EOF</A> the end-of-file constant\r\n"
                             "<DT><A HREF=\"eof.htm\">eof()</A> tells whether the end was reached\r\n"
                             "<DT><A HREF=\"find.htm?q=Name\">Name</A> <A HREF=\"find.htm?q=name\">name</A>\r\n"
                             "<DT><A HREF=\""
        + upperSite
        + "/ref/EOF.htm#top\">EOF</A> again\r\n"
          "</DL></BODY></HTML>\r\n";
    pageReply = lt::httpReply(page);
    WindowRig rig;
    const std::string location = web.location("/ref/index.htm");
    ASSERT_TRUE(rig.fetchTyped(location));
    const std::vector<std::string> links{web.location("/ref/EOF.htm"), web.location("/ref/eof.htm"),
                                         web.location("/ref/find.htm?q=Name"), web.location("/ref/find.htm?q=name")};
    EXPECT_EQ(rig.links(), links);
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "4 links to verify.");

    ASSERT_TRUE(rig.pressCheckLinks());

    EXPECT_EQ(web.requestLines(),
              gets({"/ref/index.htm", "/ref/EOF.htm", "/ref/eof.htm", "/ref/find.htm?q=Name", "/ref/find.htm?q=name"}));
    const std::string successes = lt::webSuccessRecord(links[0], "FINE") + lt::webSuccessRecord(links[2], "FINE")
        + lt::webSuccessRecord(links[3], "FINE");
    const std::string failures = lt::webFailureRecord(links[1], "No Title", "Could not find this file.");
    EXPECT_EQ(lt::joinedWithCrLf(rig.state().Page->PageLines),
              lt::resultPageText(location, successes, failures, {page.size(), 4, 3, 0, 0}));
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 3 of 4");
}

TEST(LinkExtraction, AHundredThousandAnchorsOfOneLinkAreOneEntry)
{
    std::string body;
    // Every anchor names faq.htm with a different fragment, and once the fragments are dropped all
    // of them are one link.
    for (int index = 0; index < 100000; ++index)
        body += "<a href=\"faq.htm#q" + std::to_string(index) + "\">Q" + std::to_string(index) + "</a>\r\n";
    const std::string page = "<HTML><HEAD><TITLE>Questions</TITLE></HEAD>\r\n<BODY>\r\n" + body + "</BODY></HTML>\r\n";
    WebServer web(siteOf(page, {"/b/faq.htm"}));
    WindowRig rig;
    ASSERT_TRUE(rig.fetchTyped(web.location("/b/index.htm")));
    EXPECT_EQ(rig.links(), (std::vector<std::string>{web.location("/b/faq.htm")}));

    ASSERT_TRUE(rig.pressCheckLinks());

    // Only the page and the single link are requested, however many anchors the page holds.
    EXPECT_EQ(web.requestLines(), gets({"/b/index.htm", "/b/faq.htm"}));
    EXPECT_EQ(control<QLabel>(rig.main(), "lblDocLoc").text(), "Found 1 of 1");
}

} // namespace
