#include "linkverifier/logic/links/LinkJoins.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/Locations.h"
#include "platform/runtime/Strings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace linkverifier {

namespace {

using platform::startsWith;

// A base location split into "scheme://authority" and its path ("/d/" of "http://h/d/").
struct WebBase {
    std::string prefix;
    std::string path;
};

std::optional<WebBase> splitWebBase(const std::string& base)
{
    const std::size_t scheme = base.find("://");
    if (scheme == std::string::npos)
        return std::nullopt;
    std::size_t pathStart = base.find_first_of("/?#", scheme + 3);
    if (pathStart == std::string::npos)
        pathStart = base.size();
    WebBase split{base.substr(0, pathStart), base.substr(pathStart)};
    if (split.path.empty() || split.path.front() != '/')
        split.path.insert(0, "/");
    return split;
}

// `prefix` followed by `path` with its dot segments resolved; a query or an anchor is kept as it is.
std::string joinResolved(const std::string& prefix, const std::string& path)
{
    const std::size_t tail = path.find_first_of("?#");
    if (tail == std::string::npos)
        return prefix + removeDotSegments(path);
    return prefix + removeDotSegments(path.substr(0, tail)) + path.substr(tail);
}

// "." and ".." alone or as the first segment; ".htaccess" or "..x" are names.
bool isDotReference(std::string_view link)
{
    return link == "." || link == ".." || startsWith(link, "./") || startsWith(link, "../");
}

bool isPageListMode(const SitepatrolState& state)
{
    return state.PageListLoadMode() || state.PageListCollectMode();
}

} // namespace

bool namesFileOfPage(const SitepatrolState& state, const std::string& link)
{
    return linksMayNameLocalFiles(state) && namesExistingFile(state, link);
}

std::string removeDotSegments(const std::string& path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> kept;
    std::string_view rest(path);
    if (absolute)
        rest.remove_prefix(1);
    bool closingSlash = false;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        const bool last = slash == std::string_view::npos;
        closingSlash = false;
        if (segment == "..") {
            if (!kept.empty())
                kept.pop_back();
            closingSlash = true;
        } else if (segment == ".") {
            closingSlash = true;
        } else {
            kept.push_back(segment);
        }
        if (last)
            break;
        rest.remove_prefix(slash + 1);
    }
    std::string result = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0)
            result += '/';
        result += kept[i];
    }
    if (closingSlash && !kept.empty())
        result += '/';
    return result;
}

std::string NormaliseLink(const SitepatrolState& state, const std::string& link)
{
    const bool localPage = isPageListMode(state) || !localPageFolder(state).empty();
    if (localPage && namesExistingFile(state, link))
        return link;
    const std::string upper = platform::upperCase(link);
    const auto siteRoot = splitWebBase(state.Page->SiteRoot);
    const auto baseFolder = splitWebBase(state.Page->BaseFolder);

    if (startsWith(link, "//") && siteRoot)
        return state.Page->SiteRoot.substr(0, state.Page->SiteRoot.find("://")) + ":" + link;
    if (startsWith(link, "/"))
        return siteRoot ? joinResolved(siteRoot->prefix, link) : state.Page->SiteRoot + link;
    if (isDotReference(link)) {
        if (baseFolder)
            return joinResolved(baseFolder->prefix, baseFolder->path + link);
        // No web base (the user gave none): the dots are dropped and the rest goes to the root.
        return state.Page->SiteRoot + link.substr(startsWith(link, "..") ? 2 : 1);
    }
    for (std::string_view prefix : {"HTTPS://", "FTP://", "MAILTO:", "GOPHER://", "NEWS:", "FILE://"}) {
        if (startsWith(upper, prefix))
            return link;
    }
    if (upper.find("://") != std::string::npos)
        return link;
    if (baseFolder)
        return joinResolved(baseFolder->prefix, baseFolder->path + link);
    return state.Page->BaseFolder + link;
}

std::string JoinToSiteRoot(const SitepatrolState& state, const std::string& link)
{
    if (namesFileOfPage(state, link) || platform::upperCase(link).find("MAILTO:") != std::string::npos)
        return link;
    std::string joined = state.Page->SiteRoot;
    if (joined.empty() || joined.back() != '/')
        joined += '/';
    return joined + link;
}

HotSpotJoin joinHotSpot(SitepatrolState& state, const std::string& source)
{
    // A file named by its full path begins with "/" as a link from the site's root does; on a
    // local page the file on disk is the one meant, on a page from the web never.
    if (source.rfind("/", 0) == 0 && namesFileOfPage(state, source))
        return {false, source, source};
    if (source.rfind("/", 0) == 0)
        return {false, source, state.Page->SiteRoot + source};
    if (source.rfind("..", 0) == 0) {
        const std::string rest = source.substr(2);
        return {false, rest, state.Page->SiteRoot + rest};
    }
    const Protocol code = ParseLocation(state, source, Parse::Quiet);
    if (code <= Protocol::File)
        return {true, source, source};
    if (code == Protocol::LocalFile)
        return {false, source, source};
    return {false, source, state.Page->BaseFolder + source};
}

} // namespace linkverifier
