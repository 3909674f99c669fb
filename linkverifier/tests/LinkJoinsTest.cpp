// The three rules that join a link to its page's folder or its site's root, side by side: the
// same links through the link search's (NormaliseLink), the link run's (JoinToSiteRoot) and the
// browser pane's (joinHotSpot), on a page from the web, on a page of this machine and with no page
// shown. Where a row's three results differ, the rules differ on purpose.

#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace linkverifier;
using linkverifier::testing::TempFolder;

enum class Page { Web, Local, None };

struct JoinCase {
    const char* name;
    Page page;
    const char* link; // "@" stands for the test's folder
    const char* normalised;
    const char* joinedToRoot;
    const char* hotSpot;
};

std::string withFolder(const std::string& text, const std::string& folder)
{
    std::string out;
    for (char c : text)
        out += c == '@' ? folder : std::string(1, c);
    return out;
}

TEST(LinkJoins, TheSameLinksThroughTheSearchTheRunAndTheBrowserPane)
{
    TempFolder folder;
    const std::string localPage = folder.write("site/index.htm", "x");
    folder.write("site/a.htm", "x");
    folder.write("other/b.htm", "x");
    const std::string root = folder.path().string();
    const JoinCase cases[] = {
        {"from the root", Page::Web, "/a.htm", "http://h.org/a.htm", "http://h.org//a.htm", "http://h.org/a.htm"},
        {"in the folder", Page::Web, "a.htm", "http://h.org/d/a.htm", "http://h.org/a.htm", "http://h.org/d/a.htm"},
        {"up a folder", Page::Web, "../a.htm", "http://h.org/a.htm", "http://h.org/../a.htm", "http://h.org/a.htm"},
        {"this folder", Page::Web, "./a.htm", "http://h.org/d/a.htm", "http://h.org/./a.htm", "http://h.org/d/./a.htm"},
        {"dots inside", Page::Web, "s/../a.htm", "http://h.org/d/a.htm", "http://h.org/s/../a.htm",
         "http://h.org/d/s/../a.htm"},
        {"another host", Page::Web, "//x.org/a.htm", "http://x.org/a.htm", "http://h.org///x.org/a.htm",
         "http://h.org//x.org/a.htm"},
        {"a mail link", Page::Web, "mailto:ann@x.org", "mailto:ann@x.org", "mailto:ann@x.org", "mailto:ann@x.org"},
        {"a file of this machine from a web page", Page::Web, "@/other/b.htm", "http://h.org@/other/b.htm",
         "http://h.org/@/other/b.htm", "http://h.org@/other/b.htm"},
        {"a file of this machine from a local page", Page::Local, "@/other/b.htm", "@/other/b.htm", "@/other/b.htm",
         "@/other/b.htm"},
        {"a file beside a local page", Page::Local, "a.htm", "a.htm", "a.htm", "a.htm"},
        {"a missing file beside a local page", Page::Local, "c.htm", "http://h.org/d/c.htm", "http://h.org/c.htm",
         "http://h.org/d/c.htm"},
        {"a file of this machine with no page shown", Page::None, "@/other/b.htm", "http://h.org@/other/b.htm",
         "@/other/b.htm", "@/other/b.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        writable(state.Page).SiteRoot = "http://h.org";
        writable(state.Page).BaseFolder = "http://h.org/d/";
        writable(state.Page).CurrentDocument = c.page == Page::Web ? "http://h.org/d/index.htm"
            : c.page == Page::Local                                ? localPage
                                                                   : "";
        const std::string link = withFolder(c.link, root);
        EXPECT_EQ(NormaliseLink(state, link), withFolder(c.normalised, root));
        EXPECT_EQ(JoinToSiteRoot(state, link), withFolder(c.joinedToRoot, root));
        EXPECT_EQ(joinHotSpot(state, link).link, withFolder(c.hotSpot, root));
    }
}

} // namespace
