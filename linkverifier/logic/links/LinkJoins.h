#pragma once
// The rules that join a link written in a page to the page's folder (BaseFolder) or its site's
// root (SiteRoot). There are three, and they differ on purpose, each for its own reader:
//
//   NormaliseLink   the link search: "/x" and "//host/x" as a browser reads them, "./" and "../"
//                   resolved within the base (never above its root), a link with a scheme as it
//                   is. On a local page and in the page list, a link that names an existing file
//                   stays as it is.
//   JoinToSiteRoot  the link run, for a link that still has no "://" (nor "news:"): the site
//                   root, one "/" and the link as written, dots and all; a mail link stays.
//   joinHotSpot     the browser pane's hint for the link under the mouse: "/x" and "..x" after the
//                   site root as written, a link of a known kind as it is, anything else after the
//                   base folder.
//
// JoinToSiteRoot and joinHotSpot keep a link that names a file on this machine by one rule,
// namesFileOfPage; NormaliseLink keeps it only on a page read from this machine or in the page
// list. LinkJoinsTest runs the same links through all three.

#include <string>

namespace linkverifier {

struct SitepatrolState;

// The absolute form of a link found in the page, against SiteRoot and BaseFolder.
std::string NormaliseLink(const SitepatrolState& state, const std::string& link);

// A link without a scheme, completed with the site root of the page: "/a.htm" gives
// SiteRoot + "//a.htm", "a.htm" gives SiteRoot + "/a.htm".
std::string JoinToSiteRoot(const SitepatrolState& state, const std::string& link);

// The link under the mouse in the browser pane, as the hint shows it and as it is followed.
struct HotSpotJoin {
    bool remote = false; // a location of a known kind: "Remote Link: "; otherwise "Local Link: "
    std::string shown;   // the text after the hint's words
    std::string link;    // the location the click follows
};
// A link that is not joined is parsed quietly, which sets LinkProtocol.
HotSpotJoin joinHotSpot(SitepatrolState& state, const std::string& source);

// Whether a link of the page being shown names a file on this machine by its name
// (linksMayNameLocalFiles and namesExistingFile): such a link is joined to nothing.
bool namesFileOfPage(const SitepatrolState& state, const std::string& link);

// The path with its "." and ".." segments resolved as a browser does; ".." never climbs above
// the root. "/a/b/../c/./d" gives "/a/c/d".
std::string removeDotSegments(const std::string& path);

} // namespace linkverifier
