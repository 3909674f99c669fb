/*
 * Sorts a page the user adds into web, not web, or unresolvable, and turns that verdict into the
 * text Add Web Page shows. checkWebPage asks the quiet location parser first and the server
 * resolution only for HTTP or HTTPS pages; webPageRefusal maps each verdict to its message.
 */
#include "linkverifier/logic/pagelist/WebPageCheck.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ServerResolution.h"

namespace linkverifier {

WebPageCheck checkWebPage(const SitepatrolState& state, const std::string& page)
{
    const OrFailure<Protocol> parsed = classifyLocation(state, page, Parse::Quiet);
    const Protocol* kind = std::get_if<Protocol>(&parsed);
    // A parse failure leaves kind null, so a location that cannot be classified counts as NotWeb,
    // the same as any other protocol.
    if (!kind || (*kind != Protocol::Http && *kind != Protocol::Https))
        return WebPageCheck::NotWeb;
    // Resolution is asked only after the protocol test passes, so a page that is not a web page
    // never reaches it.
    if (std::holds_alternative<LocationFailure>(resolvedServer(page)))
        return WebPageCheck::Unresolvable;
    return WebPageCheck::Web;
}

std::optional<std::string> webPageRefusal(WebPageCheck check, const std::string& answer)
{
    switch (check) {
    case WebPageCheck::NotWeb:
        return std::string("Only HTTP pages are allowed.");
    case WebPageCheck::Unresolvable:
        return "Could Not Resolve Location.\r\n" + answer;
    case WebPageCheck::Web:
        break;
    }
    return std::nullopt;
}

} // namespace linkverifier
