/*
 * Handles the browser pane's hovered and clicked links through the shared SitepatrolState.
 * coverHotSpot stores the hovered link's location in HotSpotLink, and clickHotSpot later reads
 * that stored value rather than the click's source, so the hover has to come before the click it
 * serves. browserFileFor picks the file the browser opens for the location box.
 */
#include "linkverifier/logic/links/BrowserLinks.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/logic/links/Locations.h"

#include <filesystem>
#include <system_error>

namespace linkverifier {

std::optional<std::string> coverHotSpot(SitepatrolState& state, const std::string& source)
{
    if (state.VerifyRunning())
        return std::nullopt;
    // An empty source gives an empty hint and leaves HotSpotLink as it was.
    if (source.empty())
        return std::string();
    HotSpotJoin joined = joinHotSpot(state, source);
    const std::string hint = (joined.remote ? "Remote Link: " : "Local Link: ") + joined.shown;
    std::string link = std::move(joined.link);
    StripAnchor(link);
    state.HotSpotLink = link;
    return hint;
}

HotSpotClick clickHotSpot(SitepatrolState& state, const std::string& source)
{
    if (state.VerifyRunning())
        return {true, std::nullopt};
    // The connection is reset on every click that a running verification does not block, including
    // the clicks the viewer then handles itself.
    state.resetConnection();
    // These clicks are left to the viewer (handled is false); rfind at 0 tests for a leading "#".
    if (source.empty() || source == "Quick Verification" || source.rfind("#", 0) == 0)
        return {false, std::nullopt};
    std::string link = state.HotSpotLink;
    const Protocol code = ParseLocation(state, link);
    // Only web locations are completed and written back to HotSpotLink; other kinds are tested as
    // they stand.
    if (code == Protocol::Http || code == Protocol::Https) {
        link = CompleteLocation(state, link);
        state.HotSpotLink = link;
    }
    if (!IsHTMLPage(state, link))
        return {true, std::nullopt};
    return {true, link};
}

BrowserFile browserFileFor(SitepatrolState& state, const std::string& location)
{
    const Protocol code = ParseLocation(state, location, Parse::Quiet);
    if (code == Protocol::LocalFile)
        return {existingFilePath(state, location), std::nullopt};
    if (code != Protocol::Unresolvable)
        return {location, std::nullopt};
    // The Quiet parse raises no message for a location it cannot resolve; the program folder is
    // tried instead.
    const std::filesystem::path inFolder = state.SetUp->ProgramFolder / ExtractLastSegment(location);
    std::error_code error;
    if (!std::filesystem::is_regular_file(inFolder, error))
        return {{}, "Could not find file \"" + location + "\"."};
    return {inFolder.string(), std::nullopt};
}

} // namespace linkverifier
