/*
 * Answers the link list's select, remove and open commands by searching entry texts for upper-case
 * keys. Each test upper-cases the whole entry before searching anywhere in it, so the case of the
 * entry never matters. Removal indices come back from the last entry to the first.
 */
#include "linkverifier/logic/results/ResultEntries.h"

#include "linkverifier/logic/results/ResultPages.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

namespace {

// Kinds 0 to 5; kind 5's key keeps its trailing blank, so "has ERRORS" at the very end of an
// entry does not count.
constexpr const char* kKindKeys[] = {"HTTP://", "MAILTO:", "NEWS:", "FTP://", "GOPHER://", "HAS ERRORS "};

bool upperContains(const std::string& entry, std::string_view key)
{
    return platform::upperCase(entry).find(key) != std::string::npos;
}

} // namespace

std::optional<std::vector<bool>> selectedByKind(const StringList& entries, int kind)
{
    // Negative kinds give nothing too.
    if (kind < selection::WebLinks || kind > selection::WithoutErrors)
        return std::nullopt;
    std::vector<bool> selected;
    selected.reserve(entries.size());
    for (const auto& entry : entries) {
        // Kind 6 negates hasErrors, whose key has no trailing blank. So an entry that ends exactly
        // in "has ERRORS" is picked by neither kind 5 nor kind 6.
        if (kind == selection::WithoutErrors)
            selected.push_back(!hasErrors(entry));
        else
            selected.push_back(upperContains(entry, kKindKeys[kind]));
    }
    return selected;
}

bool hasErrors(const std::string& entry)
{
    return upperContains(entry, "HAS ERRORS");
}

std::vector<std::size_t> entriesToRemove(const StringList& entries, RemoveResults which)
{
    std::vector<std::size_t> removed;
    // Counting down from size stops before the unsigned index wraps, and it yields indices from
    // last to first, so deleting them in that order never shifts an index still to come.
    for (std::size_t index = entries.size(); index-- > 0;) {
        // WithErrors collects the entries where hasErrors is true; WithoutErrors collects those
        // where it is false.
        if (hasErrors(entries[index]) == (which == RemoveResults::WithErrors))
            removed.push_back(index);
    }
    return removed;
}

std::string resultFileOfEntry(const std::string& entry, const std::function<bool(const std::string&)>& isFile)
{
    // The raw entry is tried as a file first; an entry of the information page is a bare path.
    if (isFile(entry))
        return entry;
    return resultEntryFileName(entry);
}

bool holdsPageResults(const StringList& entries)
{
    for (const auto& entry : entries) {
        if (upperContains(entry, "(PAGE-"))
            return true;
    }
    return false;
}

} // namespace linkverifier
