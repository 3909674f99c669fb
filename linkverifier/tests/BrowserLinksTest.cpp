/*
 * Tests how the browser pane's links are handled. Hovering gives a hint and sets HotSpotLink;
 * clicking decides whether a page is followed; browserFileFor turns a location into a file the
 * browser can open. Each case starts from a fresh SitepatrolState, mostly with a known site root
 * and base folder.
 */
#include "linkverifier/logic/links/BrowserLinks.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

// A hovered source, with the hint expected for it and the HotSpotLink it should leave behind.
struct CoverCase {
    const char* name;
    std::string source;
    std::string hint;
    std::string link;
};

TEST(BrowserLinks, TheLinkUnderTheMouseGivesItsHintAndLocation)
{
    linkverifier::testing::TempFolder folder;
    folder.write("local.htm", "<HTML>");
    const std::string local = folder.file("local.htm");
    // The link drops its fragment but the hint keeps it. A leading ../ climbs to the site root, a
    // bare name joins BaseFolder, and in these states an existing file on disk stands as its own
    // path. An empty source gives an empty hint and leaves the previous link in place.
    const CoverCase cases[] = {
        {"a slash", "/a.htm#part", "Local Link: /a.htm#part", "http://site.example/a.htm"},
        {"two dots and a slash", "../b.htm", "Local Link: /b.htm", "http://site.example/b.htm"},
        {"a web link", "http://other.example/c.htm#top", "Remote Link: http://other.example/c.htm#top",
         "http://other.example/c.htm"},
        {"a mail link", "mailto:ann@example.org", "Remote Link: mailto:ann@example.org", "mailto:ann@example.org"},
        {"an existing local file", local, "Local Link: " + local, local},
        {"a bare file name", "page.htm", "Local Link: page.htm", "http://site.example/dir/page.htm"},
        {"no link", "", "", "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        writable(state.Page).SiteRoot = "http://site.example";
        writable(state.Page).BaseFolder = "http://site.example/dir/";
        state.HotSpotLink = "before";
        EXPECT_EQ(coverHotSpot(state, c.source), c.hint);
        EXPECT_EQ(state.HotSpotLink, c.link);
    }

    // On a page that came from the web the same name is a page of the site, not the file here.
    SitepatrolState web;
    writable(web.Page).CurrentDocument = "http://site.example/dir/index.htm";
    writable(web.Page).SiteRoot = "http://site.example";
    EXPECT_EQ(coverHotSpot(web, local), "Local Link: " + local);
    // On the web page the local path is appended to the site root, as happens to any link that
    // starts with a slash.
    EXPECT_EQ(web.HotSpotLink, "http://site.example" + local);

    SitepatrolState running;
    running.beginVerifying();
    running.HotSpotLink = "before";
    // During a verification the hover is ignored: there is no hint and HotSpotLink stays as it
    // was.
    EXPECT_EQ(coverHotSpot(running, "/a.htm"), std::nullopt);
    EXPECT_EQ(running.HotSpotLink, "before");
}

struct ClickCase {
    const char* name;
    std::string source;
    std::string hotSpotLink;
    bool handled;
    std::optional<std::string> follow;
};

TEST(BrowserLinks, OnlyAClickedHtmlPageIsFollowed)
{
    // Empty sources, the quick verification's own link and in-page anchors are left to the pane.
    // Other links are handled, but only an HTML page is followed, and a folder name gets its
    // trailing slash added.
    const ClickCase cases[] = {
        {"no source", "", "http://a.example/x.htm", false, std::nullopt},
        {"the quick verification's own link", "Quick Verification", "http://a.example/x.htm", false, std::nullopt},
        {"an anchor of the page", "#top", "http://a.example/x.htm", false, std::nullopt},
        {"a page", "x.htm", "http://a.example/x.htm", true, "http://a.example/x.htm"},
        {"a folder is completed", "dir", "http://a.example/dir", true, "http://a.example/dir/"},
        {"a picture", "pic.gif", "http://a.example/pic.gif", true, std::nullopt},
        {"a mail address", "mailto:a@b", "mailto:a@b", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        state.connectionReported(Connection::Stopped);
        state.HotSpotLink = c.hotSpotLink;
        const HotSpotClick click = clickHotSpot(state, c.source);
        EXPECT_EQ(click.handled, c.handled);
        EXPECT_EQ(click.follow, c.follow);
        // Every click, handled or not, moves the connection from Stopped to Contacting.
        EXPECT_EQ(state.ConnectionState(), Connection::Contacting);
    }

    // During a verification a click is taken but never followed.
    SitepatrolState running;
    running.beginVerifying();
    running.HotSpotLink = "http://a.example/x.htm";
    EXPECT_TRUE(clickHotSpot(running, "x.htm").handled);
    EXPECT_FALSE(clickHotSpot(running, "x.htm").follow);

    SitepatrolState unknown;
    unknown.HotSpotLink = "no such thing";
    // A HotSpotLink that is not a location throws instead of being ignored.
    EXPECT_THROW(clickHotSpot(unknown, "x"), EInvalidLocation);
}

TEST(BrowserLinks, TheBrowserGetsALocalFileByItsPathAndAnUnresolvableNameFromTheProgramFolder)
{
    linkverifier::testing::TempFolder folder;
    const std::string local = folder.write("local.htm", "<HTML>");
    const std::string kept = folder.write("kept.htm", "<HTML>");
    struct BrowserCase {
        const char* name;
        std::string location;
        BrowserFile file;
    };
    // A web location passes through as it stands and an existing path stands as given. A bare name
    // is looked up in the program folder. A name found nowhere gives an empty file plus the
    // message to show.
    const BrowserCase cases[] = {
        {"a web page as it stands", "http://a.example/x.htm", {"http://a.example/x.htm", std::nullopt}},
        {"an existing local file", local, {local, std::nullopt}},
        {"a name of the program folder", "kept.htm", {kept, std::nullopt}},
        {"a name that is nowhere", "missing.htm", {"", "Could not find file \"missing.htm\"."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        writable(state.SetUp).ProgramFolder = folder.path();
        const BrowserFile file = browserFileFor(state, c.location);
        EXPECT_EQ(file.file, c.file.file);
        EXPECT_EQ(file.missing, c.file.missing);
    }
}

} // namespace
