#pragma once
// The text work of preparing a fetched page: the chunks as they were read (socket pieces or file
// lines) become one tag or text run per line, and the page's title, base location, caption and
// visited-page record are read from those lines.
//
// It does not touch the window: the wiring shows the progress, loads the viewer, runs the link
// search between `preparePage` and `cutForDisplay`, and sets the shared values from the results
// (PageLines := lines, BytesRead and PageSize := characterCount; SiteRoot from the base location).

#include "linkverifier/logic/values/StringList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace linkverifier {

class PassProgress;

struct PreparedPage {
    StringList lines;                // what PageLines becomes
    std::int64_t characterCount = 0; // every character of the chunks: BytesRead and PageSize
    bool stopped = false;            // the user stopped the pass; PageLines keeps what it held
};

// What stands between two entries of a page being prepared.
enum class EntryEnds {
    None,    // nothing: the chunks of a read, whose boundaries fall anywhere
    LineEnd, // a line end: the lines of a local file, each end a blank as in a page read
};

// Re-splits the page. A piece of text is collected across chunk boundaries (they are no breaks;
// the line ends between a file's lines are, as line ends are in a page read) and becomes a line:
// - at "<" when it is longer than 10 characters, so a short piece stays in front of the tag;
// - at ">" when it is then longer than 10 characters, so a short tag stays with what follows;
// - after a control character (backspace, tab, LF, CR: each becomes a blank) on the same terms;
// - at a blank once it is longer than 150 characters, so text without tags is cut at a word.
// A "<" or ">" inside a quoted attribute value of a tag is part of the value and ends nothing, so
// `<img alt="<-" src="left.gif">` stays one tag. Lines are trimmed and empty ones dropped.
// `<P>Some words <A HREF="x.htm">link</A></P>` gives `<P>Some words`, `<A HREF="x.htm">` and
// `link</A></P>`. `chunks` may be the shared PageLines itself: it is read by index and every
// bound is looked at again after each `keepGoing`, so a handler that empties it ends the pass.
PreparedPage preparePage(const StringList& chunks, PassProgress& progress, EntryEnds ends = EntryEnds::None);

// Very large pages are shown cut: above 250000 characters only the first 5000 lines stay, or the
// first 3000 when the link search took more than 25 image links. The search has seen them all.
void cutForDisplay(StringList& lines, std::int64_t characterCount, std::int32_t imageLinkCount);

// The line after the last line holding "<TITLE>" (in any case), untrimmed; "No Title" when that
// line is the last one, when there is none, or when the title is blank.
std::string GetPageTitle(const StringList& lines);

// The HREF of the page's first BASE tag that has one, trimmed; empty when there is none.
std::string findBaseLocation(const StringList& lines);

// The base a page from the web gives its links: the HREF of the first BASE tag of its head (up to
// and with the line holding "</HEAD>"; a page without one is head throughout), its character
// references decoded, when it is a web location. Nothing when the head names none, or when its
// first BASE names a script, a relative location or anything else: the page's folder stays.
std::optional<std::string> webPageBase(const StringList& lines);

// Whether a base location is a web location, beginning with "http://" or "https://".
bool isWebBase(const std::string& base);

// The main window's caption for a page whose viewer title is `title`.
std::string pageCaption(const std::string& title);

// The visited-pages entry of a prepared page: "<location>- File Size <bytes>- <links> Links Found".
std::string visitedPageRecord(const std::string& location, std::int64_t bytesRead, std::size_t linkCount);

} // namespace linkverifier
