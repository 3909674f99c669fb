#include "linkverifier/logic/LinkSearch.h"

#include "linkverifier/logic/ImageLinks.h"
#include "linkverifier/logic/LinkFilters.h"
#include "linkverifier/logic/Locations.h"
#include "linkverifier/logic/PassControl.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace linkverifier {

namespace {

enum class SearchMode { Normal, PageListLoad, PageListCollect };

SearchMode searchMode(const SitepatrolState& state)
{
    if (state.PageListLoadMode)
        return SearchMode::PageListLoad;
    if (state.PageListCollectMode)
        return SearchMode::PageListCollect;
    return SearchMode::Normal;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The links met so far, by their upper-cased text: each remembers whether it is in the output
// list and whether an HREF named it, so both duplicate tests are one hash look-up whatever the
// number of links. One key buffer serves every look-up.
class LinkKeys {
public:
    struct Seen {
        bool listed = false;
        bool referenced = false;
    };

    explicit LinkKeys(std::size_t expected) { m_keys.reserve(expected); }
    Seen& operator[](std::string_view link)
    {
        platform::assignUpperCase(m_key, link);
        return m_keys[m_key];
    }

private:
    std::unordered_map<std::string, Seen> m_keys;
    std::string m_key;
};

// The text of the first quoted value after "HREF" at 0-based `href` of `line`, or nothing when
// no quote follows: the search starts just past "HREF" and one more character, normally "=".
std::optional<std::string> quotedValue(const std::string& line, std::size_t href)
{
    const std::size_t quote = FindClosingQuote(line, href + 1 + 5);
    if (quote > line.size())
        return std::nullopt;
    const std::size_t start = quote; // 0-based index of the character after the quote
    const std::size_t end = line.find('"', start);
    return line.substr(start, (end == std::string::npos ? line.size() : end) - start);
}

// Room for the links of a page of `lineCount` prepared lines, so the key table need not grow.
std::size_t expectedLinks(std::size_t lineCount)
{
    return lineCount / 3 + 16;
}

// The links of HREF references sorted without regard to letter case, as the page-list file
// keeps them.
StringList sortedBlindToCase(const StringList& links)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(links.size());
    for (std::size_t index = 0; index < links.size(); ++index)
        keys.emplace_back(platform::upperCase(links[index]), index);
    std::sort(keys.begin(), keys.end());
    StringList sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys)
        sorted.push_back(links[key.second]);
    return sorted;
}

class Search {
public:
    Search(SitepatrolState& state, const LinkOptions& options, bool includeImages, std::size_t lineCount,
           StringList& list, PassControl& control)
        : m_state(state)
        , m_options(options)
        , m_includeImages(includeImages)
        , m_mode(searchMode(state))
        , m_list(list)
        , m_keys(expectedLinks(lineCount) + list.size())
        , m_control(control)
    {
        for (const auto& entry : list)
            m_keys[entry].listed = true;
    }

    LinkSearchResult run(const StringList& lines);

private:
    void readLine(const std::string& line);
    // False when the line's image rule applied; the line is then done.
    bool readImage(const std::string& line, const std::string& upper);
    void readMailAddresses(std::string value);
    void readReference(std::string value);
    void countFound();
    // Appends `link` to the output list unless the list holds it in some letter case.
    void listUnique(std::string link);

    SitepatrolState& m_state;
    const LinkOptions& m_options;
    const bool m_includeImages;
    const SearchMode m_mode;
    StringList& m_list;
    LinkKeys m_keys;
    StringList m_referenced; // the distinct HREF links, as first seen (page-list collect mode)
    PassControl& m_control;
    bool m_inHead = true;
    std::int32_t m_foundCount = 0;
    std::string m_upper; // the line being read, upper-cased
};

void Search::countFound()
{
    ++m_foundCount;
    m_control.showDocumentLine(foundLabel(m_foundCount));
}

void Search::listUnique(std::string link)
{
    LinkKeys::Seen& seen = m_keys[link];
    if (seen.listed)
        return;
    seen.listed = true;
    m_list.push_back(std::move(link));
}

bool Search::readImage(const std::string& line, const std::string& upper)
{
    if (m_mode != SearchMode::Normal || !m_includeImages || !IsImageLine(upper))
        return true;
    std::string value = platform::trim(ExtractImageLink(line));
    if (value.empty() || IsSkippedDomain(m_state, m_options.skip, upper))
        return false;
    ++m_state.ImageLinkCount;
    m_control.showHint(value);
    countFound();
    listUnique(platform::trim(NormaliseLink(m_state, value)));
    return false;
}

void Search::readMailAddresses(std::string value)
{
    if (m_mode != SearchMode::Normal)
        return;
    std::string first;
    while (NormaliseMailLink(value, first)) {
        m_control.showHint(first);
        listUnique(first);
        ++m_foundCount;
    }
    m_control.showHint(value);
    listUnique(std::move(value));
    ++m_foundCount;
}

void Search::readReference(std::string value)
{
    value = CompleteLocation(m_state, value);
    StripAnchor(value);
    if (value.empty() || value == "/")
        return; // a bare anchor, an empty HREF and the site root are never collected
    value = NormaliseLink(m_state, value);
    // The references are compared with each other only, not with the images and mail
    // addresses already listed: an image and a later link to the same file are both listed.
    LinkKeys::Seen& seen = m_keys[value];
    const bool isNew = !seen.referenced;
    seen.referenced = true;
    switch (m_mode) {
    case SearchMode::PageListLoad: {
        m_state.QuietParse = true;
        const std::uint8_t kind = ParseLocation(m_state, value);
        m_state.QuietParse = false;
        if (kind == protocol::Http || kind == protocol::Https || kind == protocol::LocalFile) {
            seen.listed = true;
            m_list.push_back(std::move(value));
        }
        return;
    }
    case SearchMode::Normal:
        if (isNew) {
            seen.listed = true;
            m_list.push_back(std::move(value));
        }
        return;
    case SearchMode::PageListCollect:
        if (isNew)
            m_referenced.push_back(std::move(value));
        return;
    }
}

void Search::readLine(const std::string& line)
{
    platform::assignUpperCase(m_upper, line);
    const std::string& upper = m_upper;
    if (m_inHead && contains(upper, "</HEAD>"))
        m_inHead = false;
    if (m_inHead) {
        if (contains(upper, "<LINK") && (contains(upper, "HREF") || contains(upper, "REV")))
            return;
        if (contains(upper, "<META") && !contains(upper, "HTTP-EQUIV"))
            return;
    }
    if (!readImage(line, upper))
        return;
    const std::size_t href = upper.find("HREF");
    if (href == std::string::npos || !IsCheckableLink(m_state, m_options, line))
        return;
    countFound();
    const std::optional<std::string> value = quotedValue(line, href);
    if (!value)
        return;
    m_control.showHint(*value);
    if (contains(upper, "MAILTO:") && m_options.includeEmail)
        readMailAddresses(*value);
    else
        readReference(*value);
}

LinkSearchResult Search::run(const StringList& lines)
{
    LinkSearchResult result;
    m_state.ImageLinkCount = 0;
    m_control.showDocumentLine("0 link(s) found");
    m_control.showStatus("Searching for links");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!m_control.keepGoing() || index >= lines.size()) {
            result.stopped = true;
            break;
        }
        m_control.showProgress(index + 1, lines.size());
        if (!lines[index].empty())
            readLine(lines[index]);
    }
    result.foundCount = m_foundCount;
    if (result.stopped)
        return result;
    switch (m_mode) {
    case SearchMode::PageListCollect:
        for (auto& link : sortedBlindToCase(m_referenced))
            m_list.push_back(std::move(link));
        break;
    case SearchMode::PageListLoad:
        result.label = m_list.empty() ? "Empty Page List" : std::to_string(m_list.size()) + " sites in Page List";
        break;
    case SearchMode::Normal:
        result.label = m_list.empty() ? "No Links Found" : std::to_string(m_list.size()) + " links to verify.";
        break;
    }
    return result;
}

} // namespace

std::string foundLabel(std::int32_t foundCount)
{
    return std::to_string(foundCount) + " links(s) found";
}

LinkSearchResult SearchLinks(SitepatrolState& state, const LinkOptions& options, bool includeImages,
                             const StringList& lines, StringList& list, PassControl& control)
{
    Search search(state, options, includeImages, lines.size(), list, control);
    return search.run(lines);
}

} // namespace linkverifier
