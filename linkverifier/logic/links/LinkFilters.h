#pragma once
// The small decisions of the link search: which reference lines are worth checking, where a
// quoted value ends, whether a location names a folder that needs a closing "/", and whether a
// location is a page the browser pane can show. How an extracted link becomes absolute is in
// LinkJoins.h. Text is
// compared upper-cased, as plain substrings. None of these pump messages: the link search paces
// its own pumping.

#include <cstddef>
#include <string>
#include <vector>

namespace linkverifier {

struct SitepatrolState;

// The skip list of the preferences, kept upper-cased once so that a search over many lines does
// not upper-case every entry again. Empty entries never match.
class SkipList {
public:
    SkipList() = default;
    explicit SkipList(const std::vector<std::string>& entries);

    // The first entry found in `upperText` (already upper-cased), if any.
    bool matches(const std::string& upperText) const;
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<std::string> m_entries;
};

// What the Options menu says about links: which ones to verify (its three exclusive items; none
// ticked means all) and whether e-mail references count.
struct LinkOptions {
    bool verifyAll = true;
    bool verifyLocal = false;
    bool verifyRemote = false;
    bool includeEmail = true;
    SkipList skip;
};

// Whether a reference line passes the filters. The rules look at the whole line, not only at its
// link, so "URL=" or "://" anywhere in it decides.
bool IsCheckableLink(const SitepatrolState& state, const LinkOptions& options, const std::string& line);

// Whether `upperText` holds an entry of the skip list. The skip list does not apply to the page
// list, so in its two modes the answer is always false.
bool IsSkippedDomain(const SitepatrolState& state, const SkipList& skip, const std::string& upperText);

// From the 1-based `position`, the position of the next double quote in `line`, or a position
// past the end of the line when there is none. A start past the end is returned unchanged.
std::size_t FindClosingQuote(const std::string& line, std::size_t position);

// The location with "/" added when it names a folder: when the last segment of its path is empty,
// a blank, or has no ".". A location ending in "/" or carrying a query or an anchor stays as it is.
std::string GetFileKind(const std::string& location);

// Whether the built-in browser can show the location: an existing local file, a location ending
// in "/", or one whose text holds ".HTM".
bool IsHTMLPage(const SitepatrolState& state, const std::string& location);

} // namespace linkverifier
