#include "linkverifier/logic/network/ServerResolution.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/Locations.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

constexpr const char* kServerText = " Could Not Resolve Server.";
// Addresses go to the socket component as short texts.
constexpr std::size_t kMaxHostLength = 255;

void refuse()
{
    raiseError(30001, kServerText);
}

// The checks every web-like resolution shares, on the link's own pieces.
void checkPieces(const SitepatrolState& state, const std::string& link)
{
    if (state.Host.size() > kMaxHostLength || breaksRequestLine(state.Host) || breaksRequestLine(state.Path))
        refuse();
    if (const auto port = ExtractPort(link); port && !isValidPort(*port))
        refuse();
}

void resolve(SitepatrolState& state, const std::string& link, bool hostOptional)
{
    state.CurrentLink = link;
    state.Host = ExtractHost(link);
    if (state.Host.empty() && !hostOptional)
        refuse();
    state.Path = ExtractPath(link);
    state.Scheme = ExtractScheme(link, state.PortOverride);
    if (state.Scheme.empty())
        refuse();
    checkPieces(state, link);
}

} // namespace

bool breaksRequestLine(const std::string& piece)
{
    return piece.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

void ResolveServer(SitepatrolState& state, const std::string& link)
{
    resolve(state, link, false);
}

void ResolveFileServer(SitepatrolState& state, const std::string& link)
{
    resolve(state, link, platform::startsWith(platform::upperCase(link), "FILE://"));
}

void ResolveFtpServer(SitepatrolState& state, const std::string& link)
{
    resolve(state, link, false);
}

void ResolveGopherServer(SitepatrolState& state, const std::string& link)
{
    resolve(state, link, false);
}

void ResolveBaseServer(SitepatrolState& state, const std::string& location)
{
    state.CurrentLink = location;
    state.Host = ExtractHost(location);
    if (state.Host.empty())
        refuse();
    state.Path = ExtractPath(location);
    if (state.Path.empty())
        state.Path = "/";
    state.Scheme = ExtractScheme(location, state.PortOverride);
    if (state.Scheme.empty())
        refuse();
    checkPieces(state, location);

    const auto port = ExtractPort(location);
    state.SiteRoot = state.Scheme + "://" + state.Host + (port ? ":" + *port : "");
    // The folder is cut back within the path: a "/" in a query or an anchor is no folder.
    std::string folder = state.Path.substr(0, state.Path.find_first_of("?#"));
    if (folder.empty() || folder.front() != '/')
        folder.insert(0, "/");
    if (state.Path.find_first_of("?#") == std::string::npos)
        folder = GetFileKind(state.SiteRoot + folder).substr(state.SiteRoot.size());
    folder.erase(folder.rfind('/') + 1);
    state.BaseFolder = state.SiteRoot + folder;
}

void ResolveMailServer(SitepatrolState& state, const std::string& link)
{
    state.CurrentLink = link;
    state.MailHost = ExtractMailHost(link);
    if (state.MailHost.empty() || state.MailHost.size() > kMaxHostLength || breaksRequestLine(state.MailHost))
        refuse();
    state.MailUser = ExtractMailUser(link);
    if (state.MailUser.empty() || breaksRequestLine(state.MailUser))
        refuse();
}

void ResolveNewsServer(SitepatrolState& state, const std::string& link)
{
    state.NewsGroup.clear();
    state.CurrentLink = link;
    const std::string upper = platform::upperCase(link);
    state.NewsGroup = platform::lowerCase(ExtractNewsGroup(upper));
    if (state.NewsGroup.empty() || breaksRequestLine(state.NewsGroup))
        raiseError(30001, " Could Not Resolve News Server.");
    state.Host.clear();
    if (!platform::startsWith(upper, "NEWS://"))
        return;
    state.Host = ExtractHost(link);
    const auto port = ExtractPort(link);
    if (state.Host.size() > kMaxHostLength || breaksRequestLine(state.Host) || (port && !isValidPort(*port)))
        raiseError(30001, " Could Not Resolve News Server.");
    if (port)
        state.PortOverride = *port;
}

bool isLocalFileLink(const SitepatrolState& state)
{
    return state.LinkProtocol() == Protocol::File
        && (state.Host.empty() || platform::sameText(state.Host, "localhost"));
}

} // namespace linkverifier
