#include "linkverifier/logic/pagelist/WebPageCheck.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ServerResolution.h"

namespace linkverifier {

LocationSnapshot::LocationSnapshot(SitepatrolState& state)
    : m_state(state)
    , m_host(state.Host)
    , m_path(state.Path)
    , m_scheme(state.Scheme)
    , m_currentLink(state.CurrentLink)
    , m_portOverride(state.PortOverride)
    , m_siteRoot(state.SiteRoot)
    , m_baseFolder(state.BaseFolder)
    , m_linkProtocol(state.LinkProtocol())
{
}

LocationSnapshot::~LocationSnapshot()
{
    if (m_kept)
        return;
    m_state.Host = std::move(m_host);
    m_state.Path = std::move(m_path);
    m_state.Scheme = std::move(m_scheme);
    m_state.CurrentLink = std::move(m_currentLink);
    m_state.PortOverride = std::move(m_portOverride);
    m_state.SiteRoot = std::move(m_siteRoot);
    m_state.BaseFolder = std::move(m_baseFolder);
    m_state.linkClassified(m_linkProtocol);
}

WebPageCheck checkWebPage(SitepatrolState& state, const std::string& page)
{
    LocationSnapshot snapshot(state);
    const Protocol kind = ParseLocation(state, page, Parse::Quiet);
    if (kind != Protocol::Http && kind != Protocol::Https)
        return WebPageCheck::NotWeb;
    try {
        ResolveServer(state, page);
    } catch (const EInvalidLocation&) {
        return WebPageCheck::Unresolvable;
    }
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
