#pragma once
// Whether a page of the page-list run, read without error, is itself an error page of its
// server: the phrase rules of page-list pages over the whole prepared page, the code of the
// page's status line, and the moved-page test.
//
// The link rules are in ReplyStatusRules.h. These share their failures and their status-code
// rule, but test their phrases in another order and only in lines of 7 characters or more, and
// their moved test has limits of its own: below 3000 bytes of a page fetch, where a link's is
// below 2000 bytes with the moved-documents option.

#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace linkverifier {

class PassProgress;

// Upper-cases the page lines in place as it goes (PageLines; the run empties them after) and
// tests every line of 7 characters or more against the phrase rules; the first matching line
// decides. Then a status line (kept by the page fetch; empty when none) with a code of 400-599,
// then the moved test: a moved page fails when `pageFetchMode` is set and `bytesRead` is below
// 3000, whatever the moved-documents option says. `movedLinksCount` counts the moved pages
// found, for MovedLinksCount. Returns the failure's message ("ERROR 30002 Could Not Find
// File.") for ReportPageError, or nothing when the page passes. Nothing escapes: an unexpected
// error gives "ERROR 30021 Unknown.".
std::optional<std::string> DeterminePageStatus(StringList& pageLines, std::string_view statusLine, bool pageFetchMode,
                                               std::int64_t bytesRead, std::int32_t& movedLinksCount,
                                               PassProgress& progress);

} // namespace linkverifier
