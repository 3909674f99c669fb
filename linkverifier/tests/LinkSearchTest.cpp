/*
 * Tests SearchLinks, which reads the lines of a page and appends the references it finds to a
 * list, returning a LinkSearchResult with counts, a label and a stopped flag. The search helper
 * builds a SitepatrolState whose SiteRoot and BaseFolder are set. It can put the state into
 * page-list load or collect mode, sets the mail and skip options, and runs the search with a
 * RecordingPass as progress. A table of cases checks which references are kept, in what form and
 * order. Separate tests cover duplicates at scale, counts and labels, the two page-list modes, and
 * stopping through the progress pass.
 */
#include "linkverifier/logic/links/LinkSearch.h"

#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "support/RecordingPass.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace linkverifier {
namespace {

// Relative references resolve against these two: "page.htm" becomes kBase + "page.htm", "/a.htm"
// becomes kSite + "/a.htm", and "../images/left.gif" climbs out of /site/ to kSite +
// "/images/left.gif".
const std::string kSite = "http://www.example.org";
const std::string kBase = kSite + "/site/";

// Chooses which page-list mode search() begins on the state before searching; Normal begins
// neither.
enum class Mode { Normal, Load, Collect };

// Holds what one search produced; imageLinks is copied from the result so tests can compare it
// directly.
struct Search {
    StringList list;
    LinkSearchResult result;
    std::int32_t imageLinks = 0;
    std::vector<std::string> hints;
};

// The defaults give an ordinary search with images and mail included and nothing skipped; tests
// override single fields with designated initializers.
struct SearchSetup {
    Mode mode = Mode::Normal;
    bool includeImages = true;
    bool includeEmail = true;
    std::vector<std::string> skip = {};
    bool webBase = true; // a web page was shown last, so SiteRoot and BaseFolder are set
};

// Starts from a fresh state and an empty list, so every entry in the returned list comes from
// lines.
Search search(const StringList& lines, const SearchSetup& setup = {})
{
    SitepatrolState state;
    if (setup.webBase) {
        writable(state.Page).SiteRoot = kSite;
        writable(state.Page).BaseFolder = kBase;
    }
    // Mode holds one value, so at most one of these begins; both run after the page fields are
    // set.
    if (setup.mode == Mode::Load)
        state.beginPageListLoad();
    if (setup.mode == Mode::Collect)
        state.beginPageListCollect();
    LinkOptions options;
    options.includeEmail = setup.includeEmail;
    // Skip entries are compared against hosts without regard to case, as the options test shows
    // with "Ads.Example.com".
    options.skip = SkipList(setup.skip);
    RecordingPass progress;
    Search found;
    found.result = SearchLinks(state, options, setup.includeImages, lines, found.list, progress);
    found.imageLinks = found.result.imageLinkCount;
    return found;
}

// name is passed to SCOPED_TRACE so a failing row can be told apart; links is the exact expected
// list, order included.
struct SearchCase {
    const char* name;
    StringList lines;
    StringList links;
};

// Every row runs with the default setup: web base set, images and mail included, no skip list.
const SearchCase kSearchCases[] = {
    {"anchors, empty HREFs and the site root collect nothing; a page keeps no anchor",
     {"<A HREF=\"#top\">", "<A HREF=\"\">", "<A HREF=\"/\">", "<A HREF=\"page.htm#part\">"},
     {kBase + "page.htm"}},
    {"links that differ in the letter case of their path or query are two, of their scheme and host one",
     {"<A HREF=\"Page.HTM\">", "<A HREF=\"page.htm\">", "<A HREF=\"HTTP://WWW.Example.ORG/site/Page.HTM\">",
      "<A HREF=\"/s?q=A\">", "<A HREF=\"/s?q=a\">", "<A HREF=\"Http://www.EXAMPLE.org/s?q=a\">"},
     {kBase + "Page.HTM", kBase + "page.htm", kSite + "/s?q=A", kSite + "/s?q=a"}},
    {"links stay in the order first met",
     {"<A HREF=\"b.htm\">", "<A HREF=\"/a.htm\">", "<A HREF=\"b.htm\">"},
     {kBase + "b.htm", kSite + "/a.htm"}},
    {"an image before an HREF to the same file is listed twice",
     {"<IMG SRC=\"pic.gif\">", "<A HREF=\"pic.gif\">"},
     {kBase + "pic.gif", kBase + "pic.gif"}},
    {"an HREF before an image of the same file is listed once",
     {"<A HREF=\"pic.gif\">", "<IMG SRC=\"pic.gif\">"},
     {kBase + "pic.gif"}},
    {"a LINK in the head is passed over, after the head it is a reference",
     {"<HEAD>", "<LINK REL=\"stylesheet\" HREF=\"a.css\">", "</HEAD><BODY>", "<LINK HREF=\"b.css\">"},
     {kBase + "b.css"}},
    {"a page without </HEAD> is head throughout", {"<LINK HREF=\"a.css\">", "<BODY>", "<LINK HREF=\"b.css\">"}, {}},
    {"a META without HTTP-EQUIV in the head is passed over",
     {"<META NAME=\"x\" CONTENT=\"y\" HREF=\"m.htm\">", "</HEAD>", "<A HREF=\"a.htm\">"},
     {kBase + "a.htm"}},
    {"a refresh tag has no HREF", {"<META HTTP-EQUIV=\"refresh\" CONTENT=\"0; URL=new.htm\">"}, {}},
    {"an unquoted HREF collects nothing", {"<A HREF=x.htm>"}, {}},
    {"an unquoted or single-quoted HREF takes no other attribute's text",
     {"<A HREF=x.htm TITLE=\"other.htm\">", "<A HREF='y.htm' TITLE=\"z.htm\">", "<A HREF= TITLE=\"w.htm\">"},
     {}},
    {"only the first HREF of a line", {"<A HREF=\"one.htm\">1</A><A HREF=\"two.htm\">"}, {kBase + "one.htm"}},
    {"HREF at the end of a line", {"<A HREF", "<A HREF="}, {}},
    {"an unclosed quote runs to the line end", {"<A HREF=\"open.htm"}, {kBase + "open.htm"}},
    {"two mail addresses give two entries",
     {"<A HREF=\"mailto:ann@example.org,bob@example.org\">"},
     {"mailto:ann@example.org", "mailto:bob@example.org"}},
    {"a mail address is one whatever the case of its domain, two when its user differs",
     {"<A HREF=\"mailto:ann@x.org\">", "<a href=\"MAILTO:ann@X.ORG\">", "<a href=\"mailto:Ann@x.org\">"},
     {"mailto:ann@x.org", "mailto:Ann@x.org"}},
    {"a body background is an image", {"<BODY BACKGROUND=\"back.gif\">"}, {kBase + "back.gif"}},
    {"an image line with an empty source is not searched for HREF", {"<A HREF=\"a.htm\"><IMG SRC=\"\">"}, {}},
    {"remote links stay as written", {"<A HREF=\"http://other.org/x/\">"}, {"http://other.org/x/"}},
    {"an attribute counts only under its own name",
     {"<IMG SRCSET=\"small.png 1x, large.png 2x\" SRC=\"pic.png\">", "<A DATA-HREF=\"x.htm\" HREF=\"y.htm\">",
      "<DIV DATA-HREF=\"z.htm\">", "<IMG SRCSET=\"only.png 1x\">"},
     {kBase + "pic.png", kBase + "y.htm"}},
    {"what names no network resource is no link",
     {"<IMG SRC=\"data:image/png;base64,AAAA\">", "<A HREF=\" JAVASCRIPT:go()\">", "<A HREF=\"about:blank\">",
      "<A HREF=\"blob:http://h/1\">", "<A HREF=\"tel:+1555\">", "<A HREF=\"sms:+1555\">", "<A HREF=\"&#100;ata:x\">",
      "<A HREF=\"database.htm\">"},
     {kBase + "database.htm"}},
    {"character references are decoded",
     {"<A HREF=\"/s?a=1&amp;b=2\">", "<IMG SRC=\"a&AMP;b.gif\">", "<A HREF=\"mailto:ann&#64;example.org\">",
      "<A HREF=\"x&#x2E;htm\">", "<A HREF=\"page.htm&#\">"},
     {kSite + "/s?a=1&b=2", kBase + "a&b.gif", "mailto:ann@example.org", kBase + "x.htm", kBase + "page.htm&"}},
    {"text that shows markup holds no link",
     {"<CODE>&lt;a href=\"document.html\"&gt;</CODE>", "<P>write &lt;img src=\"x.gif\"&gt; for a picture", "<PRE>",
      "a href=\"plain.htm\" and src=\"plain.gif\"", "</PRE>"},
     {}},
    {"the content of SCRIPT and STYLE holds no link",
     {"<SCRIPT>", "h += \"<a href='\" + x + \"'>\";", "document.write('<img src=\"p.gif\">');", "</SCRIPT>", "<STYLE>",
      "a[href=\"s.htm\"] { background: url(\"<b.gif>\") }", "</STYLE>", "<A HREF=\"after.htm\">"},
     {kBase + "after.htm"}},
    {"a script's source is no link", {"<SCRIPT SRC=\"x.js\"></SCRIPT>", "<script src=\"y.js\">", "</script>"}, {}},
    {"an unterminated script holds the rest of the page",
     {"<A HREF=\"before.htm\">", "<SCRIPT>", "var x = 1;", "<A HREF=\"a.htm\">", "<IMG SRC=\"b.gif\">"},
     {kBase + "before.htm"}},
    {"the first </SCRIPT> ends a script, also inside one of its strings",
     {"<SCRIPT>var end = \"</SCRIPT>\"; h = \"<a href='\" + x + \"'>\";", "</SCRIPT>", "<A HREF=\"next.htm\">"},
     {kBase + "next.htm"}},
    {"a comment holds no link",
     {"<!-- <A HREF=\"old.htm\">", "<IMG SRC=\"old.gif\"> -->", "<A HREF=\"new.htm\">"},
     {kBase + "new.htm"}},
    {"a single-quoted image source or background is read without its quotes",
     {"<img src='images/logo.gif' width=215>", "<body background='bg.gif'>"},
     {kBase + "images/logo.gif", kBase + "bg.gif"}},
    {"a < or > in a quoted value does not end the tag",
     {"<img title=\"<-\" alt=\"<-\" src=\"../images/left.gif\">", "<a title=\"a > b\" href=\"gt.htm\">"},
     {kSite + "/images/left.gif", kBase + "gt.htm"}},
    {"an unterminated quote in an image tag gives the source up to its first blank",
     {"<img src=\"logo.gif width=215><p>Welcome to <a href=\"x.htm\">", "link</a>", "<A HREF=\"y.htm\">"},
     {kBase + "logo.gif", kBase + "y.htm"}},
    {"a link and the same link with an anchor are one entry, in the form first seen",
     {"<A HREF=\"/docs/FAQ\">", "<A HREF=\"/docs/FAQ#why\">", "<A HREF=\"http://other.org/docs/FAQ#why\">",
      "<A HREF=\"http://other.org/docs/FAQ\">", "<A HREF=\"Page.htm#a\">", "<A HREF=\"page.HTM\">",
      "<A HREF=\"q.htm?x=1#top\">", "<A HREF=\"q.htm?x=1\">"},
     {kSite + "/docs/FAQ", "http://other.org/docs/FAQ", kBase + "Page.htm", kBase + "page.HTM", kBase + "q.htm?x=1"}},
    {"a reference that gives a line break or a NUL is refused",
     {"<A HREF=\"a&#13;.htm\">", "<A HREF=\"b&#x0a;.htm\">", "<A HREF=\"c&#0;.htm\">", "<IMG SRC=\"d.gif&#10;\">",
      "<A HREF=\"mailto:e&#13;@example.org\">"},
     {}},
};

TEST(SearchLinks, CollectsTheReferencesOfAPage)
{
    // EXPECT_EQ does not abort, so one failing row does not hide the rows after it.
    for (const auto& c : kSearchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search(c.lines).list, c.links);
    }
}

// Three passes of 5000 links. The second repeats the first in reverse with an upper-case scheme
// and host, which count as the same links and add nothing. The third differs only in the case of
// the path, so each adds a new entry. Expected is 10000 entries in first-met order.
TEST(SearchLinks, KeepsManyLinksOnceEachInTheOrderFirstMet)
{
    StringList lines;
    StringList expected;
    for (int index = 0; index < 5000; ++index) {
        lines.push_back("<A HREF=\"Page" + std::to_string(index) + ".htm\">");
        expected.push_back(kBase + "Page" + std::to_string(index) + ".htm");
    }
    for (int index = 4999; index >= 0; --index)
        lines.push_back("<A HREF=\"HTTP://WWW.EXAMPLE.ORG/site/Page" + std::to_string(index) + ".htm\">");
    for (int index = 0; index < 5000; ++index) {
        lines.push_back("<A HREF=\"page" + std::to_string(index) + ".htm\">");
        expected.push_back(kBase + "page" + std::to_string(index) + ".htm");
    }
    EXPECT_EQ(search(lines).list, expected);
}

// Every line reduces to page.htm once its anchor is dropped. foundCount still counts each HREF met
// (100000), while the label counts list entries (1).
TEST(SearchLinks, ListsALinkWrittenWithManyAnchorsOnce)
{
    StringList lines;
    for (int index = 0; index < 100000; ++index)
        lines.push_back("<A HREF=\"page.htm#a" + std::to_string(index) + "\">");
    const Search found = search(lines);
    EXPECT_EQ(found.list, (StringList{kBase + "page.htm"}));
    EXPECT_EQ(found.result.foundCount, 100000);
    EXPECT_EQ(found.result.label, "1 links to verify.");
}

// The list starts with one entry and no SiteRoot is set. "Old.gif" matches the held entry and is
// not added again. "old.GIF" differs in path case, so it is added, as is "new.gif".
TEST(SearchLinks, ComparesImagesWithTheEntriesTheListHeldBefore)
{
    SitepatrolState state;
    writable(state.Page).BaseFolder = kBase;
    LinkOptions options;
    RecordingPass progress;
    StringList list = {kBase + "Old.gif"};
    SearchLinks(state, options, true, {"<IMG SRC=\"Old.gif\">", "<IMG SRC=\"old.GIF\">", "<IMG SRC=\"new.gif\">"}, list,
                progress);
    EXPECT_EQ(list, (StringList{kBase + "Old.gif", kBase + "old.GIF", kBase + "new.gif"}));
}

TEST(SearchLinks, FollowsTheImageAndMailOptionsAndTheSkipList)
{
    // Each run below changes one option against these four lines.
    const StringList lines = {"<IMG SRC=\"pic.gif\">", "<A HREF=\"mailto:ann@example.org,bob@example.org\">",
                              "<IMG SRC=\"http://ads.example.com/banner.gif\">", "<A HREF=\"a.htm\">"};
    // With images off, both IMG lines drop out, the remote banner included.
    EXPECT_EQ(search(lines, {.includeImages = false}).list,
              (StringList{"mailto:ann@example.org", "mailto:bob@example.org", kBase + "a.htm"}));
    EXPECT_EQ(search(lines, {.includeEmail = false}).list,
              (StringList{kBase + "pic.gif", "http://ads.example.com/banner.gif", kBase + "a.htm"}));
    // The skip entry is written in another case than the banner's host and still removes it, while
    // the local image stays.
    EXPECT_EQ(search(lines, {.skip = {"Ads.Example.com"}}).list,
              (StringList{kBase + "pic.gif", "mailto:ann@example.org", "mailto:bob@example.org", kBase + "a.htm"}));
}

TEST(SearchLinks, CountsWhatItFoundAndSaysHowManyToVerify)
{
    // The duplicate x.htm is counted twice in foundCount but listed once.
    const Search found = search({"<IMG SRC=\"a.gif\">", "<IMG SRC=\"b.gif\">", "<A HREF=\"x.htm\">",
                                 "<A HREF=\"x.htm\">", "<A HREF=\"mailto:a@b.org\">"});
    EXPECT_EQ(found.imageLinks, 2);
    EXPECT_EQ(found.result.foundCount, 2 + 2 + 2); // images, every HREF, the mail line and its address
    EXPECT_EQ(found.result.label, "4 links to verify.");
    // The four entries are a.gif, b.gif, x.htm and the mail address; the label's number follows
    // this size.
    EXPECT_EQ(found.list.size(), 4u);
    EXPECT_EQ(search({"<P>no links</P>"}).result.label, "No Links Found");
    EXPECT_EQ(search({}).result.label, "No Links Found");
    // foundLabel is a separate formatter taking only the count.
    EXPECT_EQ(foundLabel(12), "12 links(s) found");
}

TEST(SearchLinks, CountsNoLinkThatNamesNoNetworkResource)
{
    // The data image, the javascript link and the reference holding a carriage return are neither
    // counted nor listed. That leaves one image and two found references.
    const Search found = search({"<IMG SRC=\"data:image/gif;base64,R0lGOD\">", "<A HREF=\"javascript:void(0)\">",
                                 "<A HREF=\"cr&#13;.htm\">", "<IMG SRC=\"a.gif\">", "<A HREF=\"x.htm\">"});
    EXPECT_EQ(found.imageLinks, 1);
    EXPECT_EQ(found.result.foundCount, 2);
    EXPECT_EQ(found.list, (StringList{kBase + "a.gif", kBase + "x.htm"}));
}

TEST(SearchLinks, LoadsThePageListWithWebPagesAndExistingFiles)
{
    testing::TempFolder folder;
    const std::string file = folder.write("page.htm", "<HTML></HTML>");
    const StringList lines = {"<A HREF=\"http://one.example/\">",
                              "<A HREF=\"ftp://files.example/\">",
                              "<A HREF=\"mailto:ann@example.org\">",
                              "<A HREF=\"" + file + "\">",
                              "<A HREF=\"" + folder.file("gone.htm") + "\">",
                              "<A HREF=\"http://one.example/\">",
                              "<A HREF=\"https://two.example/a.htm\">",
                              "<IMG SRC=\"pic.gif\">"};
    // No web base is set here, so only absolute references and file paths can be read.
    const Search loaded = search(lines, {.mode = Mode::Load, .webBase = false});
    EXPECT_EQ(loaded.list,
              (StringList{"http://one.example/", file, "http://one.example/", "https://two.example/a.htm"}));
    EXPECT_EQ(loaded.result.label, "4 sites in Page List");
    EXPECT_EQ(loaded.imageLinks, 0);
    // A load that finds nothing gets its own label, unlike the normal "No Links Found".
    EXPECT_EQ(search({"<P>nothing</P>"}, {.mode = Mode::Load}).result.label, "Empty Page List");
}

TEST(SearchLinks, CollectsThePageListSortedOnce)
{
    const Search collected = search({"<A HREF=\"http://b.example/\">", "<A HREF=\"http://A.example/\">",
                                     "<A HREF=\"http://a.example/\">", "<A HREF=\"mailto:x@y.org\">"},
                                    {.mode = Mode::Collect});
    EXPECT_EQ(collected.list, (StringList{"http://A.example/", "http://b.example/"}));
    EXPECT_EQ(collected.result.label, "");
}

TEST(SearchLinks, AStoppedSearchKeepsWhatItFound)
{
    StringList lines;
    for (int index = 0; index < 100; ++index)
        lines.push_back("<A HREF=\"p" + std::to_string(index) + ".htm\">");
    SitepatrolState state;
    writable(state.Page).BaseFolder = kBase;
    LinkOptions options;
    // With a pass built with 11, the search is expected to end early with 10 entries, stopped set
    // and no label.
    RecordingPass progress(11);
    StringList list;
    const LinkSearchResult result = SearchLinks(state, options, true, lines, list, progress);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(result.label, "");
}

TEST(SearchLinks, EndsWhenAHandlerEmptiesThePage)
{
    // The callback runs on each progress call and empties lines on the fifth. The search must then
    // end with stopped set while lines is shorter than when it began.
    StringList lines(100, "<A HREF=\"p.htm\">");
    SitepatrolState state;
    LinkOptions options;
    int calls = 0;
    RecordingPass progress(1000, [&] {
        if (++calls == 5)
            lines.clear();
    });
    StringList list;
    EXPECT_TRUE(SearchLinks(state, options, true, lines, list, progress).stopped);
}

} // namespace
} // namespace linkverifier
