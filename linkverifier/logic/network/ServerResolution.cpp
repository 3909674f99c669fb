/*
 * Each resolution reads a link's pieces through the Extract routines and returns either a
 * ResolvedLocation or the failure. A piece that is too long, names a bad port or holds CR, LF or
 * NUL fails the resolution. Web, file, FTP and gopher links share one path (resolve); mail and
 * news links check their own pieces, and the base resolution adds a page's site root and folder.
 * The Resolve wrappers pass each result to takeLocation, which raises a failure before anything is
 * written and otherwise copies only the pieces that were set.
 */
#include "linkverifier/logic/network/ServerResolution.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

using failures::kNoNewsServer;
using failures::kNoServer;
// Addresses go to the socket component as short texts.
constexpr std::size_t kMaxHostLength = 255;

// The checks every web-like resolution shares, on the link's own pieces.
bool piecesFit(const ResolvedLocation& found, const std::string& link)
{
    // Host and path are tested as they came out of the link. The port is tested as ExtractPort
    // reads it from the link, and a link without one passes.
    if (found.host->size() > kMaxHostLength || breaksRequestLine(*found.host) || breaksRequestLine(*found.path))
        return false;
    const auto port = ExtractPort(link);
    return !port || isValidPort(*port);
}

Resolution resolve(const std::string& link, bool hostOptional)
{
    ResolvedLocation found{.link = link};
    found.host = ExtractHost(link);
    if (found.host->empty() && !hostOptional)
        return kNoServer;
    found.path = ExtractPath(link);
    std::string port;
    found.scheme = ExtractScheme(link, port);
    // An empty port leaves found.port unset, so takeResolvedLocation keeps the PortOverride the
    // state already holds.
    if (!port.empty())
        found.port = std::move(port);
    // The scheme is still required when the host may be empty, so a hostless file link without a
    // scheme fails too.
    if (found.scheme->empty() || !piecesFit(found, link))
        return kNoServer;
    return found;
}

template <class Piece> void take(std::string& field, const std::optional<Piece>& piece)
{
    // An unset piece leaves the field untouched, while a set but empty piece clears it.
    if (piece)
        field = *piece;
}

} // namespace

bool breaksRequestLine(const std::string& piece)
{
    // The explicit length 3 is needed: built from the bare literal, the text would stop at its NUL
    // and NUL would never be searched for.
    return piece.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

Resolution resolvedServer(const std::string& link)
{
    return resolve(link, false);
}

Resolution resolvedFileServer(const std::string& link)
{
    return resolve(link, platform::startsWith(platform::upperCase(link), "FILE://"));
}

Resolution resolvedFtpServer(const std::string& link)
{
    return resolve(link, false);
}

Resolution resolvedGopherServer(const std::string& link)
{
    return resolve(link, false);
}

Resolution resolvedBaseServer(const std::string& location)
{
    Resolution resolution = resolve(location, false);
    auto* found = std::get_if<ResolvedLocation>(&resolution);
    if (!found)
        return resolution;
    std::string& path = *found->path;
    // The "/" goes into the resolution itself, so Path in the state shows "/" as well.
    if (path.empty())
        path = "/";
    const std::string& scheme = *found->scheme;
    const auto port = ExtractPort(location);
    const std::string siteRoot = scheme + "://" + *found->host + (port ? ":" + *port : "");
    // The folder is cut back within the path: a "/" in a query or an anchor is no folder.
    std::string folder = path.substr(0, path.find_first_of("?#"));
    if (folder.empty() || folder.front() != '/')
        folder.insert(0, "/");
    // Without a query or an anchor, the folder goes through GetFileKind on the whole location and
    // the site root is cut off its answer again. With one, the path before "?" or "#" is used as
    // it is.
    if (path.find_first_of("?#") == std::string::npos)
        folder = GetFileKind(siteRoot + folder).substr(siteRoot.size());
    folder.erase(folder.rfind('/') + 1);
    // Only this resolution sets siteRoot and baseFolder, and takeResolvedLocation never copies
    // them.
    found->siteRoot = siteRoot;
    found->baseFolder = siteRoot + folder;
    return resolution;
}

Resolution resolvedMailServer(const std::string& link)
{
    ResolvedLocation found{.link = link};
    // Host and user come from the decoded address, not the raw link. Host, path and scheme stay
    // unset, so a mail check leaves those fields as they were.
    const std::string address = DecodeMailAddress(link);
    found.mailHost = ExtractMailHost(address);
    if (found.mailHost->empty() || found.mailHost->size() > kMaxHostLength || breaksRequestLine(*found.mailHost))
        return kNoServer;
    found.mailUser = ExtractMailUser(address);
    if (found.mailUser->empty() || breaksRequestLine(*found.mailUser))
        return kNoServer;
    return found;
}

Resolution resolvedNewsServer(const std::string& link)
{
    ResolvedLocation found{.link = link};
    const std::string upper = platform::upperCase(link);
    // The group is looked for in the upper-cased link and lowered afterwards, so it is stored in
    // lower case whatever case the link used.
    found.newsGroup = platform::lowerCase(ExtractNewsGroup(upper));
    if (found.newsGroup->empty() || breaksRequestLine(*found.newsGroup))
        return kNoNewsServer;
    // Host is set to empty rather than left unset, so a "news:group" link clears a host left by an
    // earlier link.
    found.host = std::string();
    if (!platform::startsWith(upper, "NEWS://"))
        return found;
    found.host = ExtractHost(link);
    found.port = ExtractPort(link);
    if (found.host->size() > kMaxHostLength || breaksRequestLine(*found.host)
        || (found.port && !isValidPort(*found.port)))
        return kNoNewsServer;
    return found;
}

void takeLocation(SitepatrolState& state, const Resolution& resolution)
{
    // The failure is raised before takeResolvedLocation runs, so no field changes.
    if (const auto* failure = std::get_if<LocationFailure>(&resolution))
        raiseError(*failure);
    takeResolvedLocation(state, std::get<ResolvedLocation>(resolution));
}

void takeResolvedLocation(SitepatrolState& state, const ResolvedLocation& found)
{
    LinkAddress::Fields& address = state.Address.m_fields;
    address.CurrentLink = found.link;
    take(address.Host, found.host);
    take(address.Path, found.path);
    take(address.Scheme, found.scheme);
    take(address.PortOverride, found.port);
    take(address.MailHost, found.mailHost);
    take(address.MailUser, found.mailUser);
    take(address.NewsGroup, found.newsGroup);
}

void forgetServer(SitepatrolState& state)
{
    LinkAddress::Fields& address = state.Address.m_fields;
    address.Path.clear();
    address.Scheme.clear();
    address.Host.clear();
}

void forgetPort(SitepatrolState& state)
{
    state.Address.m_fields.PortOverride.clear();
}

void ResolveServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedServer(link));
}

void ResolveFileServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedFileServer(link));
}

void ResolveFtpServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedFtpServer(link));
}

void ResolveGopherServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedGopherServer(link));
}

void ResolveMailServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedMailServer(link));
}

void ResolveNewsServer(SitepatrolState& state, const std::string& link)
{
    takeLocation(state, resolvedNewsServer(link));
}

bool isLocalFileLink(const SitepatrolState& state)
{
    // A file link with any other host is not local, even one naming this machine some other way.
    return state.LinkProtocol() == Protocol::File
        && (state.Address->Host.empty() || platform::sameText(state.Address->Host, "localhost"));
}

} // namespace linkverifier
