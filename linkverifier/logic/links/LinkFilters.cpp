/*
 * Decides which links of a page are checked, and whether a location is a folder or an HTML page.
 * IsCheckableLink upper-cases the line once and then applies, in order: the SkipList (ignored in
 * page-list modes), the e-mail option, a fixed set of refused patterns, and the local and remote
 * options.
 */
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

bool isPageListMode(const SitepatrolState& state)
{
    return state.PageListLoadMode() || state.PageListCollectMode();
}

} // namespace

SkipList::SkipList(const std::vector<std::string>& entries)
{
    // Empty entries are dropped because an empty piece is found in every text and would skip every
    // link. Entries are upper-cased once here, so matches expects upper-cased text.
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
    // mailto is decided before these patterns, so an e-mail link that also holds "URL=" still
    // follows includeEmail.
    for (std::string_view refused : {"?HTTP://", "URL=", "WAIS://", "HREF=\"JAVA.", "NOHREF"}) {
        if (contains(upper, refused))
            return false;
    }
    // verifyAll takes precedence over verifyLocal, which takes precedence over verifyRemote; with
    // none set, every remaining link is checked. "NEWS:" counts as remote though it has no "://".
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
    // position is 1-based: for `a"b` started at 1 the result is 2, the quote's place; with no
    // quote it is size + 1, and 0 comes back unchanged.
    while (position >= 1 && position <= line.size() && line[position - 1] != '"')
        ++position;
    return position;
}

std::string GetFileKind(const std::string& location)
{
    if (platform::endsWith(location, "/"))
        return location;
    const std::string path = ExtractPath(location);
    if (path.find_first_of("?#") != std::string::npos)
        return location;
    const std::string segment = ExtractLastSegment(path);
    // "docs/guide" becomes "docs/guide/", while "docs/a.htm", "docs/" and a path holding "?" or
    // "#" are kept as they are.
    if (segment.empty() || segment == " " || segment.find('.') == std::string::npos)
        return location + "/";
    return location;
}

bool IsHTMLPage(const SitepatrolState& state, const std::string& location)
{
    // ".HTM" is searched anywhere in the upper-cased location, so ".html" and ".HTM?x=1" both
    // count.
    return namesExistingFile(state, location) || platform::endsWith(location, "/")
        || contains(platform::upperCase(location), ".HTM");
}

} // namespace linkverifier
