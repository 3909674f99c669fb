// Sitepatrol's verdicts on the links of today's pages, through the main window against loopback
// servers: a page is typed into the location box and entered, Check Links is pressed, and the link
// list, the whole result page and what the servers received are looked at.

#include "support/LoopbackServers.h"
#include "support/TempFolder.h"
#include "support/WebServer.h"
#include "support/WindowRig.h"

#include "linkverifier/logic/FetchEngine.h"
#include "linkverifier/logic/SitepatrolState.h"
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
using linkverifier::testing::ScriptedServer;
using linkverifier::testing::WebServer;
using linkverifier::testing::WindowRig;
namespace lt = linkverifier::testing;

// A page with `head` in its head and `body` after it.
std::string pageText(const std::string& head, const std::string& body)
{
    return "<HTML><HEAD><TITLE>Links</TITLE>\r\n" + head + "</HEAD>\r\n" + body + "</HTML>\r\n";
}

std::string joined(const StringList& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Types the location into the location box and presses Enter, as a user fetches a page.
bool fetch(WindowRig& rig, const std::string& location)
{
    rig.main().edURL->clear();
    QTest::keyClicks(rig.main().edURL, QString::fromStdString(location));
    QTest::keyClick(rig.main().edURL, Qt::Key_Return);
    return rig.pumpUntilShown();
}

// Presses Check Links; the run is over when the click returns.
void checkLinks(WindowRig& rig)
{
    EXPECT_TRUE(rig.main().btnCheckLinks->isEnabled());
    QTest::mouseClick(rig.main().btnCheckLinks, Qt::LeftButton);
}

// The records of the result page: a link that works (with the title of what it returned, for a
// web link) and one that failed.
std::string success(const std::string& link, const std::string& title, const std::string& sentence)
{
    return "<DT><A HREF=\"" + link + "\">\r\n" + (title.empty() ? "" : "<BR><DT><I>" + title + "</I><BR>\r\n") + "<I>"
        + link + "</I></A>\r\n" + "<DD><H5>" + sentence + "</H5>\r\n" + "<H5>Verification Time<BR>\r\n"
        + "Start: 12:00:00 am - Finish: 12:00:00 am</H5>\r\n";
}

enum class Kind { Web, Other };

std::string failure(const std::string& link, const std::string& description, Kind kind = Kind::Web)
{
    return "<BR><DT><A HREF=\"" + link + "\">\r\n" + (kind == Kind::Web ? "<BR><DT><I>No Title</I><BR>\r\n" : "")
        + "<I>" + link + "</I></A>\r\n" + "<DD><H5>" + description + "</H5>\r\n";
}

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
    return std::string() + "<HTML><HEAD><TITLE>\r\n" + "Results from link checking\r\n" + "</TITLE></HEAD><BODY>\r\n"
        + "<H3>Result of links checked by Sitepatrol V1.0</H3><P>\r\n" + "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
        + "The following is a description of the links that were checked.<P>\r\n"
        + "<A HREF=\"#Success\">Links that were successfull</A><BR>\r\n"
        + "<A HREF=\"#Failure\">Links that failed</A><BR><BR>\r\n" + "<HR WIDTH=25% ALIGN=Center>\r\n"
        + "<HR WIDTH=50% ALIGN=Center>\r\n" + "<HR WIDTH=75% ALIGN=Center>\r\n" + "Results for <DT><A HREF=\"" + page
        + "\">\r\n" + page + "</A><BR><BR>\r\n" + "<H4>Page and verification information listed below.</H4><P>\r\n"
        + "<A NAME=\"Success\"><H4>Successful Links</H4></A>\r\n" + "<DL>\r\n"
        + (successes.empty() ? "<H5>Of the links checked, none were valid.</H5>\r\n" : successes) + "</DL><P><HR>\r\n"
        + "<A NAME=\"Failure\"><H4>Failed Links</H4></A>\r\n" + "<DL>\r\n"
        + (failures.empty() ? "<H5>Of the links checked, all were valid.</H5>\r\n" : failures) + "</DL><P><HR>\r\n"
        + "<P><H4>Verification Information</H4><P>\r\n" + "<H5>File Size:  " + std::to_string(figures.fileSize) + "\r\n"
        + "<BR>Verification Started: 12:00:00 am\r\n" + "<BR>Verification Finished: 12:00:00 am\r\n"
        + "<BR>Links Found In Page:  " + std::to_string(figures.found) + "\r\n" + "<BR>Links Checked:  "
        + std::to_string(figures.found) + "\r\n" + "<BR>Valid Links:  " + std::to_string(figures.valid) + "\r\n"
        + "<BR>Invalid Links:  " + std::to_string(figures.found - figures.valid) + "\r\n" + "<BR>Moved Links:  0\r\n"
        + "<BR>Images In Page:  " + std::to_string(figures.images) + "\r\n"
        + "</H5><P><HR><P><P><IMG SRC=\"FarrowgateImage.jpg\">\r\n"
        + "<H5>This page was created by <A HREF =\"http://www.farrowgate.example/sitepatrol/\">Sitepatrol V1.0</A>"
        + " on 10/4/2024 12:00:00 AM\r\n" + "</H5>\r\n" + "</BODY></HTML>\r\n";
}

// Types into a field the way a user does, through the edit signals.
void type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST(LinkVerdicts, ANewsLinkAsksTheNewsServerOfThePreferencesFromOkAndFromTheNextStart)
{
    struct NewsCase {
        const char* name;
        bool stored;           // in the settings file at start, else typed into Preferences and OK
        const char* reply;     // to "GROUP comp.lang.c"
        bool valid;
    };
    const NewsCase cases[] = {
        {"typed into Preferences, closed with OK; the group exists", false, "211 3 1 3 comp.lang.c\r\n", true},
        {"typed into Preferences, closed with OK; no such group", false, "411 no such news group\r\n", false},
        {"stored in the settings file, at the next start", true, "211 3 1 3 comp.lang.c\r\n", true},
    };
    const std::string body = "<BODY>\r\n<A HREF=\"news:comp.lang.c\">the group</A>\r\n</BODY>\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer news(lt::dialogue("200 news ready\r\n", {c.reply}));
        WebServer web({{"/b/index.htm", lt::sendAndClose(lt::httpReply(pageText("", body)))}});
        WindowRig rig;
        if (c.stored) {
            rig.quit();
            rig.folder.write("Sitepatrol.INI", "[NEWS SERVER]\r\nNews=127.0.0.1\r\n");
            rig.start();
        } else {
            TfrmPref& pref = rig.program->frmPref();
            rig.main().popPreferencesClick();
            type(pref.edNewsServer, "127.0.0.1");
            pref.btnOK->click();
            EXPECT_FALSE(pref.isVisible());
        }
        TfrmSitepatrol& main = rig.main();
        main.fetchEngine().requests.ports.news = news.portText();
        const std::string page = web.location("/b/index.htm");
        ASSERT_TRUE(fetch(rig, page));
        EXPECT_EQ(rig.links(), (std::vector<std::string>{"news:comp.lang.c"}));

        checkLinks(rig);

        EXPECT_EQ(news.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
        const std::string link = "news:comp.lang.c";
        const Figures figures{pageText("", body).size(), 1, c.valid ? 1 : 0, 0};
        EXPECT_EQ(joined(rig.state().PageLines),
                  c.valid ? resultPage(page, success(link, "", "This news group was found successfully."), "", figures)
                          : resultPage(page, "", failure(link, "No Such NewsGroup Was Found.", Kind::Other), figures));
        EXPECT_EQ(main.lblDocLoc->text().toStdString(), c.valid ? "Found 1 of 1" : "Found 0 of 1");
    }
}

TEST(LinkVerdicts, TheNewsGroupCheckOfTheInternetMenuAndANewsLinkNamingItsServer)
{
    ScriptedServer news(lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.lang.c\r\n"}));
    WindowRig rig;
    TfrmSitepatrol& main = rig.main();
    main.fetchEngine().requests.ports.news = news.portText();
    TfrmPref& pref = rig.program->frmPref();
    main.popPreferencesClick();
    type(pref.edNewsServer, "127.0.0.1");
    pref.btnOK->click();
    rig.dialogs.answerInput(std::string("comp.lang.c"));
    main.mnuNewsGroup->trigger();
    EXPECT_EQ(news.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
    EXPECT_EQ(main.lblBytesRead->text(), "News OK");

    // A link that names its server goes there, whatever the preferences say.
    ScriptedServer own(lt::dialogue("200 news ready\r\n", {"211 3 1 3 comp.lang.c\r\n"}));
    type(pref.edNewsServer, "news.invalid");
    pref.btnOK->click();
    const std::string named = "news://127.0.0.1:" + own.portText() + "/comp.lang.c";
    rig.dialogs.answerInput(named);
    main.mnuNewsGroup->trigger();
    EXPECT_EQ(own.received(1), (std::vector<std::string>{"GROUP comp.lang.c\r\n"}));
    EXPECT_EQ(news.connections(), 1);
    EXPECT_EQ(rig.state().CheckedLinks.entries().back(),
              named + "-  Found In Quick Verification- This news group was found successfully.");
}

} // namespace
