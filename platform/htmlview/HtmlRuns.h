#pragma once
// Long runs of text without a blank, as the pane shows them. Qt's line breaking looks for a break
// opportunity from a line's start to the end of the run each time a line of it is laid out, so a
// run of a megabyte took minutes to show; the pane shows the start of such a run and cuts the rest.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most characters of one run without a blank that the pane shows, as many as the page's
// preparation lets a line of text hold before it breaks the line at a blank.
inline constexpr std::size_t kLongestShownRun = 150;

// The html with every run of text longer than `longest` characters without a blank cut after its
// first `longest` characters, the cut marked by an ellipsis ("&#8230;"). Tags, comments and the
// text of SCRIPT, STYLE and TITLE stay whole; a tag ends a run. A character reference and a UTF-8
// character count as one character each and are never split, and CJK characters, which Qt may
// break between, end a run as a blank does:
// "<P>abcdefgh</P>" with `longest` 3 -> "<P>abc&#8230;</P>".
std::string withLongRunsCut(std::string_view html, std::size_t longest = kLongestShownRun);

} // namespace platform
