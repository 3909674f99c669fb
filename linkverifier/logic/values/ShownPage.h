#pragma once
// The page being fetched and shown: its lines, its location and document, its base and figures.

#include "linkverifier/logic/values/StatePart.h"
#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <string>

namespace linkverifier {

class PageIntake;
struct SitepatrolState;

struct ShownPageFields {
    // The fetched page, one entry a received chunk until the preparation re-splits it; a
    // result page once a run is over.
    StringList PageLines;
    // PageLines holds the lines of a local file, without their line ends, rather than chunks of
    // a read.
    bool PageLinesAreFileLines = false;
    // The location of the page being fetched or of the link being checked.
    std::string CurrentLocation;
    // The location of the document shown in the browser pane.
    std::string CurrentDocument;
    // The page's base location cut back to its last "/": the prefix of relative links.
    std::string BaseFolder;
    // Scheme, "://" and host of the page's base location.
    std::string SiteRoot;
    // Characters of the last prepared page.
    std::int32_t PageSize = 0;
    // Image links accepted by the last link search.
    std::int32_t ImageLinkCount = 0;
};

// The page intake (PageIntake) is the only unit that changes the page: the socket handlers hand
// it each piece of a page read and the request routines a local file's lines, it prepares and
// cuts the page, searches its links and takes its base, and the fetch commands, the base link,
// the result pages, the runs and the page-list commands ask it for the rest (a new document, the
// base forgotten, a result page shown, the page emptied). Everything else reads it.
class ShownPage : public StatePart<ShownPageFields> {
private:
    friend class PageIntake;
    friend void ResolveBaseServer(SitepatrolState& state, const std::string& location);
};

} // namespace linkverifier
