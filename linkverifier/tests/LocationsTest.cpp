// Location parsing: protocol codes, completion, and the pieces of a location. Rows marked
// "mended" hold where the program deliberately does better than the old parser (a port only in
// the host part, credentials skipped, queries never completed, the local page's folder for files).

#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace linkverifier;
using linkverifier::testing::TempFolder;

// Runs a throwing parse and returns the EInvalidLocation message, or "no exception" when the parse
// succeeds, so a test compares either outcome as one string. Any other exception type passes
// through to the test.
std::string parseMessage(SitepatrolState& state, const std::string& location)
{
    try {
        ParseLocation(state, location);
    } catch (const EInvalidLocation& error) {
        return error.what();
    }
    return "no exception";
}

TEST(ParseLocation, ClassifiesByPrefixInTheirOrder)
{
    struct Case {
        const char* location;
        Protocol code;
    };
    // The rows show that the prefix matches in any letter case and that news takes both the colon
    // form and the double-slash form. A leading "Remote Link: " or "Local Link: " label is passed
    // over before the scheme is read.
    const Case cases[] = {
        {"http://www.example.org/", Protocol::Http},      {"HtTp://mixed.case/", Protocol::Http},
        {"https://secure.example.org/", Protocol::Https}, {"MailTo:Ann@Example.org", Protocol::MailTo},
        {"ftp://ftp.example.org/pub", Protocol::Ftp},     {"news:comp.lang.c", Protocol::News},
        {"news://server/comp.lang.c", Protocol::News},    {"gopher://gopher.example.org/", Protocol::Gopher},
        {"file:///tmp/page.htm", Protocol::File},         {"Remote Link: http://www.example.org/a.htm", Protocol::Http},
        {"Local Link: mailto:a@b", Protocol::MailTo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        SitepatrolState state;
        // The state starts out marked Unresolvable, so the second check proves that ParseLocation
        // itself records the protocol it returns.
        state.linkClassified(Protocol::Unresolvable);
        EXPECT_EQ(ParseLocation(state, c.location), c.code);
        EXPECT_EQ(state.LinkProtocol(), c.code);
    }
}

TEST(ParseLocation, RefusesWhatItCannotResolveUnlessQuiet)
{
    // Each text has no known scheme, is malformed, names no existing file, or is not valid text.
    for (const char* location : {"www.example.org", "", "ht tp://x", "/no/such/file.htm", "\xff\xfe\x80"}) {
        SCOPED_TRACE(location);
        SitepatrolState state;
        state.linkClassified(Protocol::Ftp);
        // A refused parse must leave the protocol recorded earlier (Ftp) in place.
        EXPECT_EQ(parseMessage(state, location), "ERROR 30001 Could Not Resolve Location.");
        EXPECT_EQ(state.LinkProtocol(), Protocol::Ftp);
        // The Quiet form reports the same refusal as Unresolvable instead of throwing.
        EXPECT_EQ(ParseLocation(state, location, Parse::Quiet), Protocol::Unresolvable);
    }
    SitepatrolState state;
    const std::string huge(10000, 'a');
    EXPECT_EQ(parseMessage(state, huge), "ERROR 30001 Could Not Resolve Location.");
    EXPECT_EQ(ParseLocation(state, "http://" + huge), Protocol::Http);
}

TEST(ParseLocation, AnExistingFileIsALocalFileByItsOwnName)
{
    TempFolder folder;
    const std::string page = folder.write("site/Index.htm", "<HTML></HTML>");
    folder.write("site/other.htm", "x");
    std::filesystem::create_directories(folder.file("site/sub"));
    SitepatrolState state;
    // The page's full path, which exists on disk, resolves to LocalFile.
    EXPECT_EQ(ParseLocation(state, page), Protocol::LocalFile);
    // mended: a folder is not a file, and letter case counts.
    EXPECT_EQ(ParseLocation(state, folder.file("site/sub"), Parse::Quiet), Protocol::Unresolvable);
    // Index.htm exists but index.htm is asked for, so the lookup must not fold letter case.
    EXPECT_EQ(ParseLocation(state, folder.file("site/index.htm"), Parse::Quiet), Protocol::Unresolvable);
    // mended: a relative name is looked up beside the local page shown, never in the working folder.
    std::filesystem::current_path(folder.path() / "site");
    // With the working folder set to site, other.htm exists right there, so this fails only
    // because no local page is shown yet.
    EXPECT_EQ(ParseLocation(state, "other.htm", Parse::Quiet), Protocol::Unresolvable);
    writable(state.Page).CurrentDocument = page;
    // Once CurrentDocument is the local page, other.htm is found beside it. sub, a folder beside
    // it, is still refused.
    EXPECT_EQ(ParseLocation(state, "other.htm", Parse::Quiet), Protocol::LocalFile);
    EXPECT_EQ(ParseLocation(state, "sub", Parse::Quiet), Protocol::Unresolvable);
    // Moves the working folder back out of the temporary folder before TempFolder goes out of
    // scope.
    std::filesystem::current_path("/");
}

TEST(CompleteLocation, AddsTheClosingSlashOnlyToWebFolders)
{
    struct Case {
        const char* name;
        const char* location;
        const char* completed;
    };
    // Only a last segment without a dot gets a closing slash, and only for http, https, file and
    // schemes the parser has no code for (wais here). Mail, ftp, news and gopher links, queries,
    // anchors and names without a scheme are trimmed but otherwise returned unchanged.
    const Case cases[] = {
        {"bare host", "http://www.example.org", "http://www.example.org/"},
        {"folder", "http://www.example.org/dir", "http://www.example.org/dir/"},
        {"file name", "http://www.example.org/page.htm", "http://www.example.org/page.htm"},
        {"folder with a dot", "http://www.example.org/dir.old", "http://www.example.org/dir.old"},
        {"trimmed", "  http://h/a.htm  ", "http://h/a.htm"},
        {"already closed", "https://h/dir/", "https://h/dir/"},
        {"three slashes", "FILE:///", "FILE:///"},
        {"mended: file folder", "file:///tmp/dir", "file:///tmp/dir/"},
        {"mended: file name", "file:///tmp/a.htm", "file:///tmp/a.htm"},
        {"query with a dot", "http://h/cgi-bin/q?x=1.5", "http://h/cgi-bin/q?x=1.5"},
        {"mended: query without a dot", "http://h/cgi-bin/q?x=1", "http://h/cgi-bin/q?x=1"},
        {"mended: anchor", "http://h/dir#top", "http://h/dir#top"},
        {"mended: query on the host", "http://h?x=1", "http://h?x=1"},
        {"other scheme", "wais://h/x", "wais://h/x/"},
        {"mail", "mailto:a@b", "mailto:a@b"},
        {"ftp", "FTP://ftp.x.org/pub", "FTP://ftp.x.org/pub"},
        {"news", "news:comp.lang", "news:comp.lang"},
        {"gopher", "gopher://g.x.org", "gopher://g.x.org"},
        {"no scheme", "www.example.org/dir", "www.example.org/dir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        EXPECT_EQ(CompleteLocation(state, c.location), c.completed);
    }
    SitepatrolState state;
    state.beginPageListLoad();
    // While a page list is being loaded, completion only trims: the folder that gets a slash above
    // comes back without one.
    EXPECT_EQ(CompleteLocation(state, " http://h/dir "), "http://h/dir");
    state.endPageListLoad();
    state.beginPageListCollect();
    // The same holds while a page list is being collected.
    EXPECT_EQ(CompleteLocation(state, "http://h/dir"), "http://h/dir");
}

TEST(ListedLocation, KeepsAWebNameWithoutAnExtensionAsWritten)
{
    struct Case {
        const char* name;
        const char* location;
        const char* listed;
    };
    // Unlike CompleteLocation, http and https names without an extension, such as LICENSE or
    // 91860, get no added slash. A bare host, with or without a port, still does. File links and
    // other schemes are completed as before, and a relative name is left alone.
    const Case cases[] = {
        {"web name without an extension", "http://h/LICENSE", "http://h/LICENSE"},
        {"secure, trimmed", " https://h/issues/91860 ", "https://h/issues/91860"},
        {"bare host", "http://h", "http://h/"},
        {"bare host with a port", "HTTP://h:8080", "HTTP://h:8080/"},
        {"file name", "http://h/page.htm", "http://h/page.htm"},
        {"already closed", "http://h/dir/", "http://h/dir/"},
        {"file link", "file:///tmp/dir", "file:///tmp/dir/"},
        {"other scheme", "wais://h/x", "wais://h/x/"},
        {"relative", "docs", "docs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        EXPECT_EQ(ListedLocation(state, c.location), c.listed);
    }
}

TEST(CompleteLocation, LooksForAFileOnTheDiskOnlyForTheLinksOfALocalPage)
{
    TempFolder folder;
    const std::string page = folder.write("site/index.htm", "x");
    // Creates a real file whose path, written with // after the temporary folder, reads like a web
    // link ending in the folder-like name about.
    folder.write("http:/host/about", "x");
    const std::string schemeLike = folder.path().string() + "/http://host/about";
    SitepatrolState state;
    writable(state.Page).CurrentDocument = "http://www.example.org/index.htm";
    EXPECT_FALSE(linksMayNameLocalFiles(state));
    // Under a web page the disk is not consulted, so the name is completed like a web folder.
    EXPECT_EQ(CompleteLocation(state, schemeLike), schemeLike + "/");
    writable(state.Page).CurrentDocument = page;
    EXPECT_TRUE(linksMayNameLocalFiles(state));
    // Under a local page the file exists, so the name is kept as a file name without a slash.
    EXPECT_EQ(CompleteLocation(state, schemeLike), schemeLike);
    writable(state.Page).CurrentDocument.clear();
    state.beginPageListLoad();
    // With no page shown, loading a page list is enough to let links name local files.
    EXPECT_TRUE(linksMayNameLocalFiles(state));
}

TEST(ExtractPieces, CutsHostPathSchemeAndPort)
{
    struct Case {
        const char* name;
        const char* location;
        const char* host;
        const char* path;
        const char* scheme;
        const char* port; // "kept" when PortOverride keeps what it held
    };
    // The rows show several rules. A port is read only between the host and the first /, ? or #.
    // Credentials before @ are dropped from the host. An empty port leaves the override alone.
    // Three slashes give an empty host and keep the path. A value with no colon is returned whole
    // as its scheme.
    const Case cases[] = {
        {"plain", "http://www.a.org/d/p.htm", "www.a.org", "/d/p.htm", "http", "kept"},
        {"port", "http://Host:8080/x", "Host", "/x", "http", "8080"},
        {"port, no path", "HTTP://h:81", "h", "", "HTTP", "81"},
        {"no path", "http://www.a.org", "www.a.org", "", "http", "kept"},
        {"query and anchor kept in the path", "http://h/a?b=c#d", "h", "/a?b=c#d", "http", "kept"},
        {"mended: credentials skipped", "http://user:secret@h/x", "h", "/x", "http", "kept"},
        {"mended: credentials and a port", "http://u:p@h:8000/x", "h", "/x", "http", "8000"},
        {"mended: a colon in the path is no port", "http://h/a:b/c", "h", "/a:b/c", "http", "kept"},
        {"mended: the host ends at a query", "http://h?q=a:b", "h", "?q=a:b", "http", "kept"},
        {"mended: the host ends at an anchor", "http://h#x:y", "h", "#x:y", "http", "kept"},
        {"mended: an empty port is none", "http://h:/x", "h", "/x", "http", "kept"},
        {"mended: three slashes keep the path", "file:///tmp/a.htm", "", "/tmp/a.htm", "file", "kept"},
        {"only the scheme", "http://", "", "", "http", "kept"},
        {"only a port", "http://:80/", "", "/", "http", "80"},
        {"mail", "mailto:a@b", "", "", "mailto", "kept"},
        {"news", "news:comp.lang", "", "", "news", "kept"},
        {"no colon", "plain", "", "", "plain", "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtractHost(c.location), c.host);
        EXPECT_EQ(ExtractPath(c.location), c.path);
        // PortOverride is written only when a port is named. Presetting it to kept each row makes
        // an untouched value tell apart from a written one.
        std::string portOverride = "kept";
        EXPECT_EQ(ExtractScheme(c.location, portOverride), c.scheme);
        EXPECT_EQ(portOverride, c.port);
    }
}

TEST(ExtractPieces, PortsLastSegmentsAndAnchors)
{
    // A valid port is all decimal digits with a value from 1 to 65535. Leading zeros pass, so
    // 00080 is 80. Empty text, 0, signs, blanks, letters and values above 65535 fail.
    for (const char* good : {"1", "80", "8080", "65535", "00080"})
        EXPECT_TRUE(isValidPort(good)) << good;
    for (const char* bad : {"", "0", "65536", "99999", "-1", "8a", "80 ", "123456", "/"})
        EXPECT_FALSE(isValidPort(bad)) << bad;

    // The last segment is whatever follows the final slash. A trailing slash or an empty path
    // gives empty text, and a name without slashes is returned whole.
    EXPECT_EQ(ExtractLastSegment("/a/b/c.htm"), "c.htm");
    EXPECT_EQ(ExtractLastSegment("abc"), "abc");
    EXPECT_EQ(ExtractLastSegment("/a/"), "");
    EXPECT_EQ(ExtractLastSegment(""), "");

    std::string location = "http://h/p.htm#top";
    // StripAnchor changes the string in place, cutting from the # to the end.
    StripAnchor(location);
    EXPECT_EQ(location, "http://h/p.htm");
    // mended: a long anchor goes whole, not just its first 255 characters.
    location = "http://h/p.htm#" + std::string(300, 'x');
    StripAnchor(location);
    EXPECT_EQ(location, "http://h/p.htm");
    location = "http://h/p.htm";
    // A location without an anchor is left unchanged.
    StripAnchor(location);
    EXPECT_EQ(location, "http://h/p.htm");
}

TEST(ExtractMail, UserAndHostKeepTheirCase)
{
    struct Case {
        const char* name;
        const char* link;
        const char* user;
        const char* host;
    };
    // The mailto: prefix matches in any letter case. The user keeps a leading quote as written,
    // and the host stops at a ?. Without an @, with nothing around it, or without a mailto:
    // prefix, both pieces come back empty.
    const Case cases[] = {
        {"plain", "mailto:Ann@Example.org", "Ann", "Example.org"},
        {"mixed-case prefix", "MaIlTo:x@y.org", "x", "y.org"},
        {"no at sign", "mailto:nobody", "", ""},
        {"quoted", "mailto:\"ann@ex.org\"", "\"ann", "ex.org"},
        {"mended: the host ends at a query", "mailto:a@b.org?subject=Hi@there", "a", "b.org"},
        {"only the at sign", "mailto:@", "", ""},
        {"nothing after the prefix", "mailto:", "", ""},
        {"not a mail link", "http://a@b/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtractMailUser(c.link), c.user);
        EXPECT_EQ(ExtractMailHost(c.link), c.host);
    }
}

TEST(ExtractMail, TheEscapesOfAnAddressAreDecodedBeforeItsUserAndHostAreTaken)
{
    struct Case {
        const char* link;
        const char* decoded;
        const char* user;
        const char* host;
    };
    // %XX escapes are decoded only before the ? that starts the header fields, so 50%25%20off
    // stays encoded. An escape with too few or non-hexadecimal digits stays as written. Escapes of
    // CR and LF are decoded too, leaving them in the user.
    const Case cases[] = {
        {"mailto:someone%40example.org", "mailto:someone@example.org", "someone", "example.org"},
        {"mailto:Jane%2eDoe@Example.ORG", "mailto:Jane.Doe@Example.ORG", "Jane.Doe", "Example.ORG"},
        {"mailto:a%40b?subject=50%25%20off", "mailto:a@b?subject=50%25%20off", "a", "b"},
        {"mailto:a%4@b", "mailto:a%4@b", "a%4", "b"},
        {"mailto:a%zz@b%", "mailto:a%zz@b%", "a%zz", "b%"},
        {"mailto:a%0D%0Ab@c", "mailto:a\r\nb@c", "a\r\nb", "c"},
        {"mailto:nobody", "mailto:nobody", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string decoded = DecodeMailAddress(c.link);
        EXPECT_EQ(decoded, c.decoded);
        EXPECT_EQ(ExtractMailUser(decoded), c.user);
        EXPECT_EQ(ExtractMailHost(decoded), c.host);
    }
}

TEST(ExtractMail, SplitsOffTheFirstOfSeveralAddresses)
{
    std::string link = "mailto:a@x.org, b@y.org";
    std::string first;
    // NormaliseMailLink moves the first address, with its mailto: prefix, into first and returns
    // true. The remainder, with its leading blank, stays in link behind mailto:.
    EXPECT_TRUE(NormaliseMailLink(link, first));
    EXPECT_EQ(first, "mailto:a@x.org");
    EXPECT_EQ(link, "mailto: b@y.org");
    // With one address left, the call returns false and link is unchanged.
    EXPECT_FALSE(NormaliseMailLink(link, first));
    EXPECT_EQ(link, "mailto: b@y.org");
}

TEST(ExtractNewsGroup, TakesTheGroupOfEveryForm)
{
    struct Case {
        const char* link;
        const char* group;
    };
    // The group is the text after news:, after a leading slash, or after the server of the //
    // form, with a trailing slash dropped. A server with no group, and a bare prefix, give empty
    // text.
    const Case cases[] = {
        {"NEWS:COMP.LANG.C", "COMP.LANG.C"},
        {"NEWS:/COMP.LANG.C", "COMP.LANG.C"},
        {"NEWS://NEWS.EXAMPLE.ORG/COMP.LANG.C", "COMP.LANG.C"},
        {"NEWS://NEWS.EXAMPLE.ORG/COMP.LANG.C/", "COMP.LANG.C"},
        {"NEWS://NEWS.EXAMPLE.ORG", ""},
        {"NEWS:/", ""},
        {"NEWS:", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(ExtractNewsGroup(c.link), c.group);
    }
}

} // namespace

// The pieces the resolutions write, as one text: what a resolution wrote and what it left.
std::string piecesOf(const SitepatrolState& state)
{
    // Joins ten pieces with | in a fixed order: link, host, path, scheme, port override, site
    // root, base folder, mail host, mail user, news group. One comparison then shows which pieces
    // a resolution wrote.
    const LinkAddress& address = state.Address;
    return address->CurrentLink + "|" + address->Host + "|" + address->Path + "|" + address->Scheme + "|"
        + address->PortOverride + "|" + state.Page->SiteRoot + "|" + state.Page->BaseFolder + "|" + address->MailHost
        + "|" + address->MailUser + "|" + address->NewsGroup;
}

TEST(ServerResolution, WritesOnlyThePiecesOfItsKindAndNothingWhenItFails)
{
    using Resolve = void (*)(SitepatrolState&, const std::string&);
    struct Case {
        const char* name;
        Resolve resolve;
        const char* link;
        const char* pieces; // after the resolution, or its message when it fails
    };
    // Each piece is preset below to a marker, and a marker that survives in the expected text (r,
    // f, mh, 9 and so on) is a piece the resolution left alone. The base row also sets SiteRoot to
    // scheme plus host and BaseFolder to the path up to its last slash. The mail row leaves host,
    // path and scheme untouched. The news row empties Host and lower-cases the group.
    const Case cases[] = {
        {"a web link keeps the port it does not name", ResolveServer, "http://h.org/a.htm",
         "http://h.org/a.htm|h.org|/a.htm|http|9|r|f|mh|mu|ng"},
        {"a web link with a port", ResolveServer, "http://h.org:81/", "http://h.org:81/|h.org|/|http|81|r|f|mh|mu|ng"},
        {"a base", ResolveBaseServer, "https://h.org/d/a.htm?q",
         "https://h.org/d/a.htm?q|h.org|/d/a.htm?q|https|9|https://h.org|https://h.org/d/|mh|mu|ng"},
        {"a local file link", ResolveFileServer, "file:///tmp/a.htm",
         "file:///tmp/a.htm||/tmp/a.htm|file|9|r|f|mh|mu|ng"},
        {"a mail link leaves the host", ResolveMailServer, "mailto:Ann@Example.org",
         "mailto:Ann@Example.org|host|path|scheme|9|r|f|Example.org|Ann|ng"},
        {"a news group on the preferences' server", ResolveNewsServer, "news:Comp.Lang",
         "news:Comp.Lang||path|scheme|9|r|f|mh|mu|comp.lang"},
        {"a web link without a host", ResolveServer, "http:///a.htm", "ERROR 30001 Could Not Resolve Server."},
        {"a port out of range", ResolveFtpServer, "ftp://h.org:99999/", "ERROR 30001 Could Not Resolve Server."},
        {"a line break in the path", ResolveBaseServer, "http://h.org/a\r\nb", "ERROR 30001 Could Not Resolve Server."},
        {"a mail link without a user", ResolveMailServer, "mailto:@h.org", "ERROR 30001 Could Not Resolve Server."},
        {"a news link without a group", ResolveNewsServer, "news:", "ERROR 30001 Could Not Resolve News Server."},
        {"a news server with a bad port", ResolveNewsServer, "news://h.org:0/comp.lang",
         "ERROR 30001 Could Not Resolve News Server."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SitepatrolState state;
        writable(state.Address).CurrentLink = "link";
        writable(state.Address).Host = "host";
        writable(state.Address).Path = "path";
        writable(state.Address).Scheme = "scheme";
        writable(state.Address).PortOverride = "9";
        writable(state.Page).SiteRoot = "r";
        writable(state.Page).BaseFolder = "f";
        writable(state.Address).MailHost = "mh";
        writable(state.Address).MailUser = "mu";
        writable(state.Address).NewsGroup = "ng";
        // Captured so the failure branch can check that a refused resolution wrote none of the
        // pieces.
        const std::string before = piecesOf(state);
        // A row's text is the expected pieces or, when EInvalidLocation is thrown, its message.
        // Any other exception fails the test.
        try {
            c.resolve(state, c.link);
            EXPECT_EQ(piecesOf(state), c.pieces);
        } catch (const EInvalidLocation& error) {
            EXPECT_EQ(error.what(), std::string(c.pieces));
            EXPECT_EQ(piecesOf(state), before);
        }
    }
}
