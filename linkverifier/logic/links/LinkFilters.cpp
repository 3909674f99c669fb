#include "linkverifier/logic/links/LinkFilters.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/Locations.h"
#include "platform/runtime/Strings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace linkverifier {

namespace {

bool contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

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

SkipList::SkipList(const std::vector<std::string>& entries)
{
    for (const auto& entry : entries) {
        if (!entry.empty())
            m_entries.push_back(platform::upperCase(entry));
    }
}

bool SkipList::matches(const std::string& upperText) const
{
    for (const auto& entry : m_entries) {
        if (contains(upperText, entry))
            return true;
    }
    return false;
}

bool IsSkippedDomain(const SitepatrolState& state, const SkipList& skip, const std::string& upperText)
{
    if (isPageListMode(state))
        return false;
    return skip.matches(upperText);
}

bool IsCheckableLink(const SitepatrolState& state, const LinkOptions& options, const std::string& line)
{
    const std::string upper = platform::upperCase(line);
    if (IsSkippedDomain(state, options.skip, upper))
        return false;
    if (contains(upper, "MAILTO:"))
        return options.includeEmail;
    for (std::string_view refused : {"?HTTP://", "URL=", "WAIS://", "HREF=\"JAVA.", "NOHREF"}) {
        if (contains(upper, refused))
            return false;
    }
    if (options.verifyAll)
        return true;
    if (options.verifyLocal)
        return !contains(upper, "://");
    if (options.verifyRemote)
        return contains(upper, "://") || contains(upper, "NEWS:");
    return true;
}

std::size_t FindClosingQuote(const std::string& line, std::size_t position)
{
    while (position >= 1 && position <= line.size() && line[position - 1] != '"')
        ++position;
    return position;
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
    const auto siteRoot = splitWebBase(state.SiteRoot);
    const auto baseFolder = splitWebBase(state.BaseFolder);

    if (startsWith(link, "//") && siteRoot)
        return state.SiteRoot.substr(0, state.SiteRoot.find("://")) + ":" + link;
    if (startsWith(link, "/"))
        return siteRoot ? joinResolved(siteRoot->prefix, link) : state.SiteRoot + link;
    if (isDotReference(link)) {
        if (baseFolder)
            return joinResolved(baseFolder->prefix, baseFolder->path + link);
        // No web base (the user gave none): the dots are dropped and the rest goes to the root.
        return state.SiteRoot + link.substr(startsWith(link, "..") ? 2 : 1);
    }
    for (std::string_view prefix : {"HTTPS://", "FTP://", "MAILTO:", "GOPHER://", "NEWS:", "FILE://"}) {
        if (startsWith(upper, prefix))
            return link;
    }
    if (contains(upper, "://"))
        return link;
    if (baseFolder)
        return joinResolved(baseFolder->prefix, baseFolder->path + link);
    return state.BaseFolder + link;
}

std::string GetFileKind(const std::string& location)
{
    if (platform::endsWith(location, "/"))
        return location;
    const std::string path = ExtractPath(location);
    if (path.find_first_of("?#") != std::string::npos)
        return location;
    const std::string segment = ExtractLastSegment(path);
    if (segment.empty() || segment == " " || segment.find('.') == std::string::npos)
        return location + "/";
    return location;
}

bool IsHTMLPage(const SitepatrolState& state, const std::string& location)
{
    return namesExistingFile(state, location) || platform::endsWith(location, "/")
        || contains(platform::upperCase(location), ".HTM");
}

} // namespace linkverifier
