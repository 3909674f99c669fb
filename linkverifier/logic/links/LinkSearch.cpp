#include "linkverifier/logic/links/LinkSearch.h"

#include "linkverifier/logic/links/CharacterReferences.h"
#include "linkverifier/logic/links/ImageLinks.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/logic/links/LinkValues.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/links/MarkupScanner.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace linkverifier {

namespace {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Where the search keeps a link it has met: among the list's entries from before the search, the
// entries it added, or the references that went to no list.
enum class Store : std::uint8_t { Before, Added, References };

// Where a link's letter case does not count: its scheme and its host, as "HTTP://Example.ORG/"
// and "http://example.org/" name the same server, and the domain of a mail address. The rest, a
// path and its query above all, is compared exactly: a server on a system that tells "Page.html"
// from "page.html" may well have one and not the other.
class CaseBlindParts {
public:
    explicit CaseBlindParts(std::string_view link)
        : m_ends{0, 0, 0, link.size()}
    {
        std::size_t at = 0;
        while (at < link.size() && isSchemeCharacter(link[at], at == 0))
            ++at;
        if (at == 0 || at >= link.size() || link[at] != ':')
            return; // no scheme: a relative link or a file name, all of it as written
        const std::size_t schemeEnd = at + 1;
        m_ends[0] = m_ends[1] = m_ends[2] = schemeEnd;
        if (link.compare(schemeEnd, 2, "//") == 0) {
            m_ends[1] = schemeEnd + 2;
            m_ends[2] = std::min(link.find_first_of("/?#", m_ends[1]), link.size());
        } else if (platform::sameText(link.substr(0, schemeEnd), "mailto:")) {
            const std::size_t end = std::min(link.find('?', schemeEnd), link.size());
            const std::size_t sign = link.substr(0, end).find('@', schemeEnd);
            if (sign != std::string_view::npos) {
                m_ends[1] = sign + 1;
                m_ends[2] = end;
            }
        }
    }

    // Calls `part(from, to, blind)` for each part of the link in turn, from its start: the scheme
    // (blind to case), what stands before the host, the host (blind), the rest. Parts may be empty.
    template <class Part> void forEach(const Part& part) const
    {
        std::size_t from = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            part(from, m_ends[index], index % 2 == 0);
            from = m_ends[index];
        }
    }

private:
    static bool isSchemeCharacter(char c, bool first)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    }

    // Where the scheme, the text before the host, the host and the rest end.
    std::size_t m_ends[4];
};

// Whether two links are one: the same text, letter case aside in their scheme and host. Where
// the parts begin and end is found by characters that have no case, so the parts of `a` are
// those of `b` whenever the two are one.
bool sameLink(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    bool same = true;
    CaseBlindParts(a).forEach([&](std::size_t from, std::size_t to, bool blind) {
        const std::string_view left = a.substr(from, to - from);
        const std::string_view right = b.substr(from, to - from);
        same = same && (blind ? platform::sameText(left, right) : left == right);
    });
    return same;
}

// The links met so far, found by a hash of their text as sameLink compares it, in one open
// table, so that both duplicate tests are one look-up whatever the number of links, and no key
// is copied: an entry points at the link where the search keeps it. Each remembers whether the
// link is in the output list and whether an HREF named it.
class LinkTable {
public:
    struct Entry {
        std::uint64_t hash = 0;
        std::uint32_t index = 0;
        Store store = Store::Added;
        bool used = false;
        bool listed = false;
        bool referenced = false;
    };

    explicit LinkTable(std::size_t expected)
    {
        std::size_t size = 16;
        while (size < expected * 2)
            size *= 2;
        m_entries.resize(size);
    }

    static std::uint64_t hashOf(std::string_view link)
    {
        std::uint64_t hash = 14695981039346656037ull;
        CaseBlindParts(link).forEach([&](std::size_t from, std::size_t to, bool blind) {
            for (std::size_t at = from; at < to; ++at) {
                const char c = blind ? platform::upperAscii(link[at]) : link[at];
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            }
        });
        return hash;
    }

    // The entry of the link whose text `textOf` gives, or nullptr. The pointer holds until the
    // next add.
    template <class TextOf> Entry* find(std::string_view link, std::uint64_t hash, const TextOf& textOf)
    {
        const std::size_t mask = m_entries.size() - 1;
        for (std::size_t slot = hash & mask; m_entries[slot].used; slot = (slot + 1) & mask) {
            Entry& entry = m_entries[slot];
            if (entry.hash == hash && sameLink(textOf(entry), link))
                return &entry;
        }
        return nullptr;
    }

    Entry& add(std::uint64_t hash, Store store, std::size_t index)
    {
        if ((m_used + 1) * 2 > m_entries.size())
            grow();
        ++m_used;
        Entry& entry = freeSlot(hash);
        entry = Entry{hash, static_cast<std::uint32_t>(index), store, true, false, false};
        return entry;
    }

private:
    Entry& freeSlot(std::uint64_t hash)
    {
        const std::size_t mask = m_entries.size() - 1;
        std::size_t slot = hash & mask;
        while (m_entries[slot].used)
            slot = (slot + 1) & mask;
        return m_entries[slot];
    }

    void grow()
    {
        std::vector<Entry> old(m_entries.size() * 2);
        old.swap(m_entries);
        for (const Entry& entry : old) {
            if (entry.used)
                freeSlot(entry.hash) = entry;
        }
    }

    std::vector<Entry> m_entries;
    std::size_t m_used = 0;
};

// The first HREF attribute of the line's tags, or nullptr.
const MarkupScanner::Attribute* hrefAttribute(const std::string& upperLine,
                                              const std::vector<MarkupScanner::Attribute>& attributes)
{
    for (const auto& attribute : attributes) {
        if (attribute.assigned && attribute.nameEnd - attribute.name == 4
            && upperLine.compare(attribute.name, 4, "HREF") == 0)
            return &attribute;
    }
    return nullptr;
}

// The text of a double-quoted value, up to its closing quote or the end of the line. Nothing for a
// value that is unquoted, single-quoted or missing: no other attribute's text is taken for it.
std::optional<std::string> quotedValue(const std::string& line, const MarkupScanner::Attribute& href)
{
    if (href.quote != '"')
        return std::nullopt;
    // The opening quote stands at 1-based href.value, so the search for the closing one starts after it.
    const std::size_t closing = FindClosingQuote(line, href.value + 1);
    const std::size_t end = closing > line.size() ? line.size() : closing - 1;
    return line.substr(href.value, end - href.value);
}

bool holdsLineBreakOrNul(std::string_view value)
{
    for (const char c : value) {
        if (c == '\r' || c == '\n' || c == '\0')
            return true;
    }
    return false;
}

// The value a link is checked by: the value as written with its character references decoded.
// Nothing when it names no network resource, or when it would carry a line break or a NUL into
// the request: such a value is no link to check and is left out as a filtered link is.
std::optional<std::string> linkValue(std::string value)
{
    if (value.find('&') != std::string::npos)
        value = decodeCharacterReferences(value);
    if (namesNoNetworkResource(value) || holdsLineBreakOrNul(value))
        return std::nullopt;
    return value;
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
           StringList& list, PassProgress& progress)
        : m_state(state)
        , m_options(options)
        , m_includeImages(includeImages)
        , m_mode(searchMode(state))
        , m_list(list)
        , m_before(list)
        , m_table(expectedLinks(lineCount) + list.size())
        , m_control(progress)
    {
        for (std::size_t index = 0; index < m_before.size(); ++index) {
            const std::uint64_t hash = LinkTable::hashOf(m_before[index]);
            if (!m_table.find(m_before[index], hash, textOf()))
                m_table.add(hash, Store::Before, index).listed = true;
        }
    }

    LinkSearchResult run(const StringList& lines);

private:
    void readLine(const std::string& line);
    // False when the line's image rule applied; the line is then done.
    bool readImage(const std::string& line, const std::string& upper);
    void readMailAddresses(std::string value);
    void readReference(std::string value);
    void countFound();
    // Appends `link` to the output list unless the list holds it (see sameLink).
    void listUnique(std::string link);
    LinkTable::Entry& addToList(std::string link, std::uint64_t hash, LinkTable::Entry* known);

    // Gives the text of a table entry from where the search keeps it.
    struct TextOf {
        const Search& search;
        const std::string& operator()(const LinkTable::Entry& entry) const
        {
            switch (entry.store) {
            case Store::Before:
                return search.m_before[entry.index];
            case Store::Added:
                return search.m_added[entry.index];
            default:
                return search.m_referenced[entry.index];
            }
        }
    };
    TextOf textOf() const { return TextOf{*this}; }

    SitepatrolState& m_state;
    const LinkOptions& m_options;
    const bool m_includeImages;
    const SearchMode m_mode;
    // The caller's list is read once and appended to once at the end: a handler that runs while
    // the search pumps may change it.
    StringList& m_list;
    const StringList m_before;
    StringList m_added;
    StringList m_referenced; // HREF links kept only here: the page-list modes
    LinkTable m_table;
    PassProgress& m_control;
    bool m_inHead = true;
    std::int32_t m_foundCount = 0;
    std::int32_t m_imageLinks = 0;
    std::string m_upper; // the line being read, upper-cased
    // Reads the lines in order, so a tag, a quoted value or a script that goes on over a line end
    // is known on the next line; `m_attributes` are those of the line being read.
    MarkupScanner m_scanner;
    std::vector<MarkupScanner::Attribute> m_attributes;
};

void Search::countFound()
{
    ++m_foundCount;
    m_control.showDocumentLine(foundLabel(m_foundCount));
}

LinkTable::Entry& Search::addToList(std::string link, std::uint64_t hash, LinkTable::Entry* known)
{
    m_added.push_back(std::move(link));
    LinkTable::Entry& entry = known ? *known : m_table.add(hash, Store::Added, m_added.size() - 1);
    entry.listed = true;
    return entry;
}

void Search::listUnique(std::string link)
{
    const std::uint64_t hash = LinkTable::hashOf(link);
    LinkTable::Entry* known = m_table.find(link, hash, textOf());
    if (known && known->listed)
        return;
    addToList(std::move(link), hash, known);
}

bool Search::readImage(const std::string& line, const std::string& upper)
{
    if (m_mode != SearchMode::Normal || !m_includeImages)
        return true;
    const MarkupScanner::Attribute* image = imageAttribute(upper, m_attributes);
    if (!image)
        return true;
    const std::optional<std::string> value = linkValue(platform::trim(imageLink(line, *image)));
    if (!value || value->empty() || IsSkippedDomain(m_state, m_options.skip, upper))
        return false;
    ++m_imageLinks;
    m_control.showHint(*value);
    countFound();
    listUnique(platform::trim(NormaliseLink(m_state, *value)));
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
    // The anchor goes first, so that a link with an anchor is completed as the same link without
    // one is, and the two are one entry.
    StripAnchor(value);
    value = ListedLocation(m_state, value);
    if (value.empty() || value == "/")
        return; // a bare anchor, an empty HREF and the site root are never collected
    value = NormaliseLink(m_state, value);
    // The references are compared with each other only, not with the images and mail
    // addresses already listed: an image and a later link to the same file are both listed.
    const std::uint64_t hash = LinkTable::hashOf(value);
    LinkTable::Entry* known = m_table.find(value, hash, textOf());
    const bool isNew = !known || !known->referenced;
    switch (m_mode) {
    case SearchMode::PageListLoad: {
        const Protocol kind = ParseLocation(m_state, value, Parse::Quiet);
        if (kind == Protocol::Http || kind == Protocol::Https || kind == Protocol::LocalFile) {
            addToList(std::move(value), hash, known).referenced = true;
        } else if (!known) {
            m_referenced.push_back(std::move(value));
            m_table.add(hash, Store::References, m_referenced.size() - 1).referenced = true;
        }
        return;
    }
    case SearchMode::Normal:
        if (isNew)
            addToList(std::move(value), hash, known).referenced = true;
        return;
    case SearchMode::PageListCollect:
        if (!isNew)
            return;
        if (known) {
            known->referenced = true;
            m_referenced.push_back(std::move(value));
        } else {
            m_referenced.push_back(std::move(value));
            m_table.add(hash, Store::References, m_referenced.size() - 1).referenced = true;
        }
        return;
    }
}

void Search::readLine(const std::string& line)
{
    // A line end is a blank in the page; the scanner is given every line, so that it knows where
    // the next one begins.
    m_scanner.feed(line, &m_attributes);
    m_scanner.feed(" ");
    if (line.empty())
        return;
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
    const MarkupScanner::Attribute* href = hrefAttribute(upper, m_attributes);
    if (!href || !IsCheckableLink(m_state, m_options, line))
        return;
    std::optional<std::string> written = quotedValue(line, *href);
    std::optional<std::string> value;
    if (written) {
        value = linkValue(std::move(*written));
        if (!value)
            return;
    }
    countFound();
    if (!value)
        return;
    m_control.showHint(*value);
    if (contains(upper, "MAILTO:") && m_options.includeEmail)
        readMailAddresses(std::move(*value));
    else
        readReference(std::move(*value));
}

LinkSearchResult Search::run(const StringList& lines)
{
    LinkSearchResult result;
    m_control.showDocumentLine("0 link(s) found");
    m_control.showStatus("Searching for links");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!m_control.keepGoing() || index >= lines.size()) {
            result.stopped = true;
            break;
        }
        m_control.showProgress(index + 1, lines.size());
        readLine(lines[index]);
    }
    result.foundCount = m_foundCount;
    result.imageLinkCount = m_imageLinks;
    if (m_mode == SearchMode::PageListCollect && !result.stopped)
        m_added = sortedBlindToCase(m_referenced);
    const std::size_t listed = m_list.size() + m_added.size();
    m_list.insert(m_list.end(), std::make_move_iterator(m_added.begin()), std::make_move_iterator(m_added.end()));
    if (result.stopped)
        return result;
    if (m_mode == SearchMode::PageListLoad)
        result.label = listed == 0 ? "Empty Page List" : std::to_string(listed) + " sites in Page List";
    else if (m_mode == SearchMode::Normal)
        result.label = listed == 0 ? "No Links Found" : std::to_string(listed) + " links to verify.";
    return result;
}

} // namespace

SearchMode searchMode(const SitepatrolState& state)
{
    if (state.PageListLoadMode())
        return SearchMode::PageListLoad;
    if (state.PageListCollectMode())
        return SearchMode::PageListCollect;
    return SearchMode::Normal;
}

std::string foundLabel(std::int32_t foundCount)
{
    return std::to_string(foundCount) + " links(s) found";
}

LinkSearchResult SearchLinks(SitepatrolState& state, const LinkOptions& options, bool includeImages,
                             const StringList& lines, StringList& list, PassProgress& progress)
{
    Search search(state, options, includeImages, lines.size(), list, progress);
    return search.run(lines);
}

} // namespace linkverifier
