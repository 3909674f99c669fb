#pragma once
// The links of the page in the browser pane: the hint and the location of the link under the
// mouse, and whether a clicked link is left to the viewer, ignored or followed. It fetches
// nothing: the window presses its go button with the location to follow.

#include <optional>
#include <string>

namespace linkverifier {

struct SitepatrolState;

// What the hint line shows for the link under the mouse; the link's location goes to
// HotSpotLink. Nothing while a verification runs.
std::optional<std::string> coverHotSpot(SitepatrolState& state, const std::string& source);

struct HotSpotClick {
    // The viewer leaves the click alone (an anchor of the page scrolls there).
    bool handled = false;
    // The HTML page to fetch, completed as a location is.
    std::optional<std::string> follow;
};

// A click on a link of the pane works on HotSpotLink, not on the source: only an HTML page is
// followed. A location that cannot be classified raises its location error.
HotSpotClick clickHotSpot(SitepatrolState& state, const std::string& source);

// The file Open File in Browser hands the browser for the location box's text.
struct BrowserFile {
    std::string file;
    // What to say instead when there is no such file: "Could not find file "page.htm"."
    std::optional<std::string> missing;
};

// An existing local file goes by its path; a location the parser cannot resolve is the file of
// its last segment in the program folder, which must exist; anything else goes as it stands.
BrowserFile browserFileFor(SitepatrolState& state, const std::string& location);

} // namespace linkverifier
