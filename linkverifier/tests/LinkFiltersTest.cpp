// The link filters and link normalisation. Rows marked "mended" resolve relative links as a
// browser does instead of sending every "../" to the site root.

#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::TempFolder;

// None leaves all three verify flags off.
enum class Choice { All, Local, Remote, None };

// Each Choice sets at most one of verifyAll, verifyLocal and verifyRemote. includeEmail defaults
// to on, and the skip list to empty.
LinkOptions optionsFor(Choice choice, bool email = true, std::vector<std::string> skip = {})
{
    LinkOptions options;
    options.verifyAll = choice == Choice::All;
    options.verifyLocal = choice == Choice::Local;
    options.verifyRemote = choice == Choice::Remote;
    options.includeEmail = email;
    options.skip = SkipList(skip);
    return options;
}

TEST(IsCheckableLink, AppliesTheRulesInOrderToTheWholeLine)
{
    struct Case {
        const char* name;
        Choice choice;
        bool email;
        const char* line;
        bool checkable;
    };
    const Case cases[] = {
        {"local: remote refused", Choice::Local, true, "<A HREF=\"http://x.org/\">", false},
        {"local: relative accepted", Choice::Local, true, "<A HREF=\"a.htm\">", true},
        {"remote: relative refused", Choice::Remote, true, "<A HREF=\"a.htm\">", false},
        {"remote: remote accepted", Choice::Remote, true, "<A HREF=\"http://x.org/\">", true},
        {"remote: news accepted", Choice::Remote, true, "<A HREF=\"news:comp.lang\">", true},
        {"remote: a title with :// counts", Choice::Remote, true, "<A HREF=\"a.htm\" TITLE=\"see ftp://x\">", true},
        {"mail with e-mail on", Choice::Local, true, "<A HREF=\"mailto:a@b\">", true},
        {"mail with e-mail off", Choice::All, false, "<A HREF=\"MAILTO:a@b\">", false},
        {"script with a location", Choice::All, true, "<A HREF=\"go.cgi?http://x.org/\">", false},
        {"url= in a query", Choice::All, true, "<A HREF=\"go.cgi?url=x\">", false},
        {"wais", Choice::All, true, "<A HREF=\"wais://x.org/db\">", false},
        {"java. after the quote", Choice::All, true, "<A HREF=\"java.class\">", false},
        {"javascript.htm is a page", Choice::All, true, "<A HREF=\"javascript.htm\">", true},
        {"nohref", Choice::All, true, "<AREA NOHREF>", false},
        {"none ticked", Choice::None, true, "<A HREF=\"a.htm\">", true},
        {"all", Choice::All, true, "<A HREF=\"a.htm\">", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state per case, so no page-list mode left by another case can change the result.
        SitepatrolState state;
        EXPECT_EQ(IsCheckableLink(state, optionsFor(c.choice, c.email), c.line), c.checkable);
    }
}

TEST(IsCheckableLink, TheSkipListRefusesInAnyCaseButNotInThePageList)
{
    SitepatrolState state;
    // The entry with mixed case and the empty entry together show two things. Matching ignores
    // case and looks anywhere in the line, including ALT text and a mail address. The empty entry
    // does not refuse every line, since the example.com link still passes.
    const LinkOptions options = optionsFor(Choice::All, true, {"ads.Example.com", ""});
    EXPECT_FALSE(IsCheckableLink(state, options, "<A HREF=\"http://ADS.example.COM/x\">"));
    EXPECT_FALSE(IsCheckableLink(state, options, "<IMG SRC=\"a.gif\" ALT=\"ads.example.com\">"));
    EXPECT_FALSE(IsCheckableLink(state, options, "<A HREF=\"mailto:me@ads.example.com\">"));
    EXPECT_TRUE(IsCheckableLink(state, options, "<A HREF=\"http://example.com/\">"));
    // Each page-list mode is tried in turn, and in each the same skipped host is accepted.
    // endPageListModes() runs before the next mode, so the two modes are never on together.
    for (void (SitepatrolState::*mode)() :
         {&SitepatrolState::beginPageListLoad, &SitepatrolState::beginPageListCollect}) {
        (state.*mode)();
        EXPECT_TRUE(IsCheckableLink(state, options, "<A HREF=\"http://ads.example.com/\">"));
        state.endPageListModes();
    }
}

TEST(FindClosingQuote, StopsAtTheQuoteOrPastTheEnd)
{
    // Positions count from 1. In HREF="a.htm" the closing quote is the 12th character. Starting on
    // the opening quote, at 6, finds that quote itself. With no closing quote the result is one
    // past the end, 12 for an 11-character text. A start already beyond the end comes back
    // unchanged.
    EXPECT_EQ(FindClosingQuote("HREF=\"a.htm\"", 7), 12u);
    EXPECT_EQ(FindClosingQuote("HREF=\"a.htm\"", 6), 6u);
    EXPECT_EQ(FindClosingQuote("HREF=\"a.htm", 7), 12u);
    EXPECT_EQ(FindClosingQuote("abc", 9), 9u);
    EXPECT_EQ(FindClosingQuote("", 1), 1u);
}

TEST(NormaliseLink, MakesLinksAbsoluteAgainstTheBase)
{
    struct Case {
        const char* name;
        const char* link;
        const char* absolute;
    };
    // Against base folder /d/e/, each "../" climbs one folder and climbing stops at the root. A
    // "?" query is left alone even when it holds "../". A link starting "//" takes only the scheme
    // of the site root. Any link with a scheme, or "mailto:" and "news:", is returned unchanged.
    const Case cases[] = {
        {"root-relative", "/a.htm", "http://h.org/a.htm"},
        {"relative", "a.htm", "http://h.org/d/e/a.htm"},
        {"mended: parent climbs one folder", "../a.htm", "http://h.org/d/a.htm"},
        {"mended: two parents", "../../a.htm", "http://h.org/a.htm"},
        {"mended: never above the root", "../../../../a.htm", "http://h.org/a.htm"},
        {"mended: current folder stays", "./a.htm", "http://h.org/d/e/a.htm"},
        {"mended: dots inside", "x/../y/./a.htm", "http://h.org/d/e/y/a.htm"},
        {"mended: root-relative with dots", "/x/../a.htm?b=../c", "http://h.org/a.htm?b=../c"},
        {"mended: the folder itself", "..", "http://h.org/d/"},
        {"mended: a dot name is a name", ".htaccess", "http://h.org/d/e/.htaccess"},
        {"mended: network path takes the scheme", "//cdn.org/x.js", "http://cdn.org/x.js"},
        {"ftp stays", "FTP://ftp.x.org/pub", "FTP://ftp.x.org/pub"},
        {"mail stays", "mailto:a@b", "mailto:a@b"},
        {"news stays", "news:comp.lang", "news:comp.lang"},
        {"https stays", "https://x.org/", "https://x.org/"},
        {"any scheme stays", "wais://x.org/", "wais://x.org/"},
        {"query kept", "q.cgi?x=1", "http://h.org/d/e/q.cgi?x=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        // SiteRoot has no trailing slash while BaseFolder has one, and the expected results join
        // each without doubling or dropping a "/".
        writable(state.Page).SiteRoot = "http://h.org";
        writable(state.Page).BaseFolder = "http://h.org/d/e/";
        EXPECT_EQ(NormaliseLink(state, c.link), c.absolute);
    }
}

TEST(NormaliseLink, KeepsThePortAndTheUserlessRoot)
{
    SitepatrolState state;
    // The port belongs to the site root. "../a.htm" from /d/ climbs to the root and keeps ":8443",
    // while "//x.org/" takes only "https" and drops the port.
    writable(state.Page).SiteRoot = "https://h.org:8443";
    writable(state.Page).BaseFolder = "https://h.org:8443/d/";
    EXPECT_EQ(NormaliseLink(state, "/a.htm"), "https://h.org:8443/a.htm");
    EXPECT_EQ(NormaliseLink(state, "../a.htm"), "https://h.org:8443/a.htm");
    EXPECT_EQ(NormaliseLink(state, "//x.org/"), "https://x.org/");
}

TEST(NormaliseLink, WithoutABaseTheCancelledRootAndFolderArePrefixed)
{
    SitepatrolState state;
    // With this root and folder, both are joined as plain text. "a.htm" gets the blank folder in
    // front, and "/a.htm" gets the "/" root. "../a.htm" also comes out as "//a.htm", so it is
    // resolved against the root here.
    writable(state.Page).SiteRoot = "/";
    writable(state.Page).BaseFolder = " ";
    EXPECT_EQ(NormaliseLink(state, "a.htm"), " a.htm");
    EXPECT_EQ(NormaliseLink(state, "/a.htm"), "//a.htm");
    EXPECT_EQ(NormaliseLink(state, "../a.htm"), "//a.htm");
    EXPECT_EQ(NormaliseLink(state, "http://x.org/"), "http://x.org/");
}

TEST(NormaliseLink, OnALocalPageExistingFilesComeFirst)
{
    TempFolder folder;
    const std::string page = folder.write("site/index.htm", "x");
    folder.write("site/a.htm", "x");
    const std::string absolute = folder.write("other/b.htm", "x");
    SitepatrolState state;
    writable(state.Page).SiteRoot = "http://h.org";
    writable(state.Page).BaseFolder = "http://h.org/d/";
    // A web page: a root-relative link goes to the site root even when such a file exists here.
    EXPECT_EQ(NormaliseLink(state, absolute), "http://h.org" + absolute);
    EXPECT_EQ(NormaliseLink(state, "a.htm"), "http://h.org/d/a.htm");
    // Once the current document is a local file, an existing full path and an existing file beside
    // the page are kept as they are. A missing file still joins the web base folder.
    writable(state.Page).CurrentDocument = page;
    EXPECT_EQ(NormaliseLink(state, absolute), absolute);
    EXPECT_EQ(NormaliseLink(state, "a.htm"), "a.htm");
    EXPECT_EQ(NormaliseLink(state, "missing.htm"), "http://h.org/d/missing.htm");
    writable(state.Page).CurrentDocument.clear();
    // In page-list load mode, an existing local path is kept even with no current document.
    state.beginPageListLoad();
    EXPECT_EQ(NormaliseLink(state, absolute), absolute);
}

TEST(GetFileKind, ClosesFolderLocations)
{
    struct Case {
        const char* location;
        const char* result;
    };
    // A trailing "/" is added when the last segment has no dot and no query. "dir.old" has a dot,
    // so it stays. "q?x=1" has neither a dot in its name nor a query-free form, so the query keeps
    // it unchanged. A trailing blank counts as a segment, so "a/ " gains a slash after it.
    const Case cases[] = {
        {"http://h.org", "http://h.org/"},
        {"http://h.org/dir", "http://h.org/dir/"},
        {"http://h.org/dir/", "http://h.org/dir/"},
        {"http://h.org/page.htm", "http://h.org/page.htm"},
        {"http://h.org/dir.old", "http://h.org/dir.old"},
        {"http://h.org/cgi-bin/q?x=1.5", "http://h.org/cgi-bin/q?x=1.5"},
        {"http://h.org/cgi-bin/q?x=1", "http://h.org/cgi-bin/q?x=1"}, // mended: a query never gains "/"
        {"http://h.org/a/ ", "http://h.org/a/ /"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(GetFileKind(c.location), c.result);
    }
}

TEST(IsHTMLPage, PagesFoldersAndLocalFiles)
{
    TempFolder folder;
    // The file holds GIF bytes, yet a local path is expected to count as a page. A web location is
    // judged by its ending: ".htm", ".HTML" or a folder "/" passes, ".gif" does not.
    const std::string picture = folder.write("p.gif", "GIF89a");
    SitepatrolState state;
    EXPECT_TRUE(IsHTMLPage(state, "http://h.org/dir/"));
    EXPECT_TRUE(IsHTMLPage(state, "page.htm"));
    EXPECT_TRUE(IsHTMLPage(state, "http://h.org/PAGE.HTML"));
    EXPECT_FALSE(IsHTMLPage(state, "http://h.org/p.gif"));
    EXPECT_TRUE(IsHTMLPage(state, picture));
}

TEST(RemoveDotSegments, ResolvesDotsWithinTheRoot)
{
    struct Case {
        const char* path;
        const char* result;
    };
    // "/.." at the root stays at the root, and "/a/.." leaves "/". Doubled slashes are not merged,
    // and an empty path stays empty.
    const Case cases[] = {
        {"/a/b/../c/./d", "/a/c/d"}, {"/../a", "/a"}, {"/a/..", "/"}, {"/a/b/..", "/a/"}, {"/a/./", "/a/"}, {"/", "/"},
        {"/a//b", "/a//b"},          {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(removeDotSegments(c.path), c.result);
    }
}

} // namespace
