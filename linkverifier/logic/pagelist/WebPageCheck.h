#pragma once
// Whether a page the user adds to the page list is a web page that can be fetched, asked of the
// location parser and the server resolution without changing what they would leave in the
// shared state for the page that is shown.

#include "linkverifier/logic/values/Protocol.h"

#include <optional>
#include <string>

namespace linkverifier {

struct SitepatrolState;

enum class WebPageCheck { Web, NotWeb, Unresolvable };

WebPageCheck checkWebPage(SitepatrolState& state, const std::string& page);

// What Add Web Page says instead of adding the page, with the user's answer as typed; nothing
// for a web page.
std::optional<std::string> webPageRefusal(WebPageCheck check, const std::string& answer);

// The location pieces of the shared state (host, path, scheme, port, base pieces, protocol),
// put back when the snapshot ends unless it was told to keep them.
class LocationSnapshot {
public:
    explicit LocationSnapshot(SitepatrolState& state);
    ~LocationSnapshot();
    LocationSnapshot(const LocationSnapshot&) = delete;
    LocationSnapshot& operator=(const LocationSnapshot&) = delete;

    // The pieces as they are now stay: nothing is put back.
    void keep() { m_kept = true; }

private:
    SitepatrolState& m_state;
    std::string m_host, m_path, m_scheme, m_currentLink, m_portOverride, m_siteRoot, m_baseFolder;
    Protocol m_linkProtocol;
    bool m_kept = false;
};

} // namespace linkverifier
