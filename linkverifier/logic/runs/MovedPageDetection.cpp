/*
 * Recuts a reply into upper-case lines with its title, and judges whether a reply is a moved-page
 * notice. IsMovedPage answers yes in two cases. The first is a reply with few link lines that
 * holds a moved phrase or a meta tag with a URL; that case is added to the moved links. The
 * second, with no phrase found, is a short reply with few links in which fewer than half the lines
 * hold tags.
 */
#include "linkverifier/logic/runs/MovedPageDetection.h"

#include "linkverifier/logic/fetch/LineCutter.h"
#include "linkverifier/logic/fetch/PagePreparation.h"
#include "linkverifier/logic/views/PassProgress.h"

#include <algorithm>
#include <string_view>

namespace linkverifier {

namespace {

constexpr std::size_t kShortestPhraseLine = 6;
constexpr std::size_t kFewLinks = 7;
constexpr std::size_t kShortReplyLines = 20;

// In the order they are tested; the last five end with a blank.
constexpr std::string_view kMovedPhrases[] = {
    "DOCUMENT MOVED",
    "THIS DOCUMENT HAS MOVED",
    "WE HAVE MOVED",
    "HAS BEEN MOVED",
    "NEW LOCATION",
    "WE'VE MOVED",
    "PAGE HAS MOVED",
    "THIS PAGE MOVED",
    "MOVED..",
    "MOVED!",
    "MOVED 301",
    "301 MOVED",
    "302 MOVED",
    "MOVED 302",
    "UPDATE YOUR LINKS",
    "UPDATE YOUR HOTLIST",
    "UPDATE YOUR BOOKMARK",
    "CHANGE YOUR BOOKMARK",
    "CHANGE ANY HOTLIST",
    "CHANGE ANY BOOKMARK",
    "NEW HOME PAGE ",
    "NEW LOCATION ",
    "OUR NEW HOME PAGE ",
    "OUR NEW PAGE IS ",
    "OUR NEW LOCATION IS ",
};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Strips bytes up to and including the blank from both ends, control characters included. So the
// phrases that end with a blank match only where more text follows on the line.
std::string_view trimmedView(std::string_view line)
{
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ')
        line.remove_prefix(1);
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ')
        line.remove_suffix(1);
    return line;
}

} // namespace

// Empty lines are skipped. When the cutter refuses an entry or the progress says stop, the lines
// stay in the cutter, only the title is taken from what was cut so far, and cut.lines is left
// unset.
RecutReply CheckFileInformation(const StringList& replyLines, PassProgress& progress)
{
    progress.showStatus("Checking File Information.");
    LineCutter cutter(ShortPieces::StandAlone, LetterCase::Upper);
    bool stopped = false;
    for (std::size_t index = 0; index < replyLines.size() && !stopped; ++index) {
        if (replyLines[index].empty())
            continue;
        stopped = !cutter.feedEntry(replyLines, index, progress) || !progress.keepGoing();
    }
    RecutReply cut;
    if (!stopped) {
        cutter.finish();
        cut.lines = cutter.takeLines();
        cut.title = GetPageTitle(*cut.lines);
    } else {
        cut.title = GetPageTitle(cutter.lines());
    }
    progress.showStatus("Done preparing file. ");
    return cut;
}

// Matching is case-sensitive against upper-case phrases, so lines must already be upper case, as
// the cutter makes them. Lines under six characters never match. A line holding <META, HTTP-EQUIV
// and URL= also counts.
bool HasMovedPhrase(std::string_view line)
{
    if (line.size() < kShortestPhraseLine)
        return false;
    if (std::any_of(std::begin(kMovedPhrases), std::end(kMovedPhrases),
                    [&](std::string_view phrase) { return contains(line, phrase); }))
        return true;
    return contains(line, "<META") && contains(line, "HTTP-EQUIV") && contains(line, "URL=");
}

bool HasFewLinks(const StringList& lines)
{
    std::size_t linkLines = 0;
    for (const auto& line : lines) {
        // Counting stops at the seventh HREF line, so six or fewer such lines count as few.
        if (contains(line, "HREF") && ++linkLines >= kFewLinks)
            return false;
    }
    return true;
}

bool IsMovedPage(const StringList& lines, std::int32_t& movedLinksCount)
{
    // Few links or not is one answer for the whole reply, so it is asked once.
    const bool fewLinks = HasFewLinks(lines);
    if (fewLinks && std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return HasMovedPhrase(trimmedView(line));
        })) {
        ++movedLinksCount;
        return true;
    }
    // Example: 10 lines with 4 holding tags give 5, which is more than 4, so the reply counts as
    // moved; with 5 tag lines it does not. With 9 lines the half rounds down to 4. Only the phrase
    // path adds to movedLinksCount.
    if (lines.size() > kShortReplyLines || !fewLinks)
        return false;
    const auto tagLines =
        static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return contains(line, "<") && contains(line, ">");
        }));
    return lines.size() / 2 > tagLines;
}

} // namespace linkverifier
