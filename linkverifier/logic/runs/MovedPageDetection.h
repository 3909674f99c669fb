#pragma once
// Reads a checked link's reply as upper-case lines, one tag a line, and tells whether a small
// reply is a notice that the page has moved rather than the page itself.
//
// It does not decide when a moved page is a failure: the status rules of links and of
// page-list pages do, and the moved-documents option with them.

#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace linkverifier {

class PassProgress;

// The reply chunks re-cut: every tag on a line of its own, the text between tags on lines of
// their own, all upper case, no empty lines. `<HTML><HEAD><TITLE>Gone</TITLE></HEAD>` gives
// `<HTML>`, `<HEAD>`, `<TITLE>`, `GONE`, `</TITLE>`, `</HEAD>`, titled from the lines
// (GetPageTitle). When the user stops the pass there are no lines, so the reply keeps its chunks
// as they were, and the title comes from what was cut so far.
struct RecutReply {
    std::optional<StringList> lines;
    std::string title;
};

// Re-cuts `replyLines`, which it reads by index, looking at its bounds again after every
// `keepGoing`: a handler that empties it ends the pass. The status rules pass ReplyLines and
// have the socket handlers keep what it gives, so the live reply is read, never copied.
RecutReply CheckFileInformation(const StringList& replyLines, PassProgress& progress);

// One upper-cased, trimmed line: a moved notice by one of the moved phrases, or a refresh tag
// naming its target ("<META", "HTTP-EQUIV" and "URL="). Lines under 6 characters never are.
bool HasMovedPhrase(std::string_view line);

// Fewer than 7 lines mention "HREF".
bool HasFewLinks(const StringList& lines);

// A moved notice is a short page, so only small replies are tested for one. A checked link's reply
// is tested below 2000 bytes, tighter than the 3000 up to which its phrases are read: that test is
// the user's option and runs on every link a page names, where a reply wrongly taken for a moved
// notice fails a working link. A page of the page list, which the user listed, is tested whatever
// the option, below the same 3000 bytes as its phrases.
inline constexpr std::int64_t kMovedLinkReplyBelow = 2000;
inline constexpr std::int64_t kMovedListedPageBelow = 3000;

// The prepared reply is a moved notice: a line with a moved phrase in a reply with few links
// (which adds one to `movedLinksCount`, for MovedLinksCount), or a reply of at most 20
// lines with few links of which fewer than half are tag lines.
bool IsMovedPage(const StringList& lines, std::int32_t& movedLinksCount);

} // namespace linkverifier
