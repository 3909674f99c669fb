#pragma once
// The link list's commands on the entries of a page-list run: which entries a selection kind
// picks, which the two removes keep, and the file an entry names. The list itself stays in the
// window; this unit only answers for its texts.

#include "linkverifier/logic/values/StringList.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace linkverifier {

// The selection kinds of the link list's popup, numbered as the select command takes them.
namespace selection {
constexpr int WebLinks = 0;
constexpr int MailLinks = 1;
constexpr int NewsLinks = 2;
constexpr int FtpLinks = 3;
constexpr int GopherLinks = 4;
constexpr int WithErrors = 5;
constexpr int WithoutErrors = 6;
} // namespace selection

// One flag per entry: selected or not. Nothing for a kind above 6, which leaves the selection
// as it is. The keys are searched anywhere in the upper-cased entry.
std::optional<std::vector<bool>> selectedByKind(const StringList& entries, int kind);

// True when the entry is a page result with errors: its upper-cased text holds "HAS ERRORS".
bool hasErrors(const std::string& entry);

enum class RemoveResults { WithErrors, WithoutErrors };
// The 0-based indices of the entries a remove deletes, from the last to the first.
std::vector<std::size_t> entriesToRemove(const StringList& entries, RemoveResults which);

// The file a result entry shows: the entry itself when it names an existing file (the
// information page), else its text before "has ERRORS" or "(Page-", trimmed.
std::string resultFileOfEntry(const std::string& entry, const std::function<bool(const std::string&)>& isFile);

// True when some entry is a page result entry: its upper-cased text holds "(PAGE-".
bool holdsPageResults(const StringList& entries);

} // namespace linkverifier
