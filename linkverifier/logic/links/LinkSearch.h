#pragma once
// The link search: which references of a prepared page (or of the page-list file) are collected,
// and where they go. It runs in three modes, chosen by PageListLoadMode and PageListCollectMode:
// - normal: the links of the page are appended to `list` (lstURLList), in the order first met;
// - page-list load: the web pages and existing local files named are appended to `list`
//   (lstPageList), every mention;
// - page-list collect: the distinct links are appended to `list` (PageListPages), sorted without
//   regard to letter case.
// A line is tested in this order: empty; in the head, LINK and META lines; the image rule
// (normal mode with the images option); "HREF"; IsCheckableLink; a double quote opening the HREF
// value; the mail rule; an empty or "/" value; the duplicate test. Only an attribute of a tag
// counts, under its own name (HREF is not found in DATA-HREF, SRC not in SRCSET): the lines are
// read in order as a browser reads the page, so text that shows markup, comments and the content
// of SCRIPT and STYLE elements hold no links. A value is read with its character references
// decoded; one that names no network resource (a "data:" or "javascript:" value, say) or that
// would carry a line break into a request is left out as a filtered line is. A link and the same
// link with an anchor are one entry; so are two links that differ only in the letter case of their
// scheme and host (or a mail address's domain), while "Page.html" and "page.html" are two, as a
// server may have one and not the other. A web link is listed as the page wrote it, a bare host
// completed with its "/" (see ListedLocation).
//
// It does not touch the window or the socket: the wiring leaves before the search when the
// client is connected, copies `list` into its list box and the final label into lblDocLoc, and
// enables the commands, and takes the image links counted into ImageLinkCount. The load mode
// classifies each link with a quiet parse.

#include "linkverifier/logic/SitepatrolState.h"

#include <cstdint>
#include <string>

namespace linkverifier {

class PassProgress;
struct LinkOptions;

// Which of the three modes the page-list flags choose.
enum class SearchMode { Normal, PageListLoad, PageListCollect };
SearchMode searchMode(const SitepatrolState& state);

struct LinkSearchResult {
    bool stopped = false;            // the user stopped the search; `list` keeps what was added
    std::int32_t foundCount = 0;     // references accepted, duplicates and every mail address counted
    std::int32_t imageLinkCount = 0; // image links accepted (ImageLinkCount), also when stopped
    std::string label;               // lblDocLoc at the end: "No Links Found", "12 links to verify." ...
};

// `options` are the link options of the Options menu; `includeImages` is mnuOptionsImages.
// `lines` may be the shared PageLines: it is read by index and a handler that empties it while
// the search pumps ends the search.
LinkSearchResult SearchLinks(SitepatrolState& state, const LinkOptions& options, bool includeImages,
                             const StringList& lines, StringList& list, PassProgress& progress);

// The running text of the document line: "12 links(s) found".
std::string foundLabel(std::int32_t foundCount);

} // namespace linkverifier
