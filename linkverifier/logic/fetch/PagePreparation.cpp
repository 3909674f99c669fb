/*
 * Turns the chunks of a fetched page into one tag or text run per line, and reads page facts from
 * those lines. preparePage feeds each chunk to a LineCutter and checks the PassProgress before
 * each one. cutForDisplay shortens the lines later, once the caller's link search has counted
 * image links. GetPageTitle, findBaseLocation and webPageBase scan the prepared lines; the two
 * BASE lookups share hrefOfTag, which walks a tag's attributes in the line's own letter case.
 * pageCaption and visitedPageRecord only build text.
 */
#include "linkverifier/logic/fetch/PagePreparation.h"

#include "linkverifier/logic/fetch/LineCutter.h"
#include "linkverifier/logic/links/CharacterReferences.h"
#include "linkverifier/logic/links/LinkValues.h"
#include "linkverifier/logic/views/PassProgress.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <optional>

namespace linkverifier {

namespace {

// Only pages of more than this many characters are cut for display; one of exactly 250000 stays
// whole.
constexpr std::int64_t kLargePage = 250000;
constexpr std::size_t kLargePageLines = 5000;
constexpr std::size_t kImageHeavyLines = 3000;
constexpr std::int32_t kImageHeavyLinks = 25;

const char* const kNoTitle = "No Title";

std::int64_t characterTotal(const StringList& chunks)
{
    std::int64_t total = 0;
    for (const auto& chunk : chunks)
        total += static_cast<std::int64_t>(chunk.size());
    return total;
}

// About as many lines as the page will give: nearly every tag starts one, and text without tags
// is cut every 150 characters or so. Every line but the last is longer than 10 characters, which
// bounds the guess for a page of nothing but "<".
std::size_t expectedLines(const StringList& chunks, std::int64_t characterCount)
{
    std::size_t tags = 0;
    for (const auto& chunk : chunks)
        tags += static_cast<std::size_t>(std::count(chunk.begin(), chunk.end(), '<'));
    const auto characters = static_cast<std::size_t>(characterCount);
    return std::min(tags + characters / LineCutter::kLongText, characters / (LineCutter::kShortPiece + 1)) + 1;
}

} // namespace

PreparedPage preparePage(const StringList& chunks, PassProgress& progress, EntryEnds ends)
{
    PreparedPage page;
    page.characterCount = characterTotal(chunks);
    progress.showStatus("Preparing file for link checking.");

    LineCutter cutter(ShortPieces::StayWithNext, LetterCase::AsWritten, QuotedValues::KeepInTag);
    cutter.reserve(expectedLines(chunks, page.characterCount));
    const std::size_t chunkCount = chunks.size();
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        // keepGoing is asked before each entry, so a stop takes effect between chunks; feedEntry
        // returning false stops the pass too. Either way page.lines is still empty here, because
        // nothing has been taken from the cutter yet.
        if (!progress.keepGoing() || !cutter.feedEntry(chunks, index, progress)) {
            page.stopped = true;
            return page;
        }
        // A file's lines arrive without their ends, so a "\n" is fed after each one to cut there
        // as a page read would; socket chunks get nothing because their boundaries fall mid-text.
        if (ends == EntryEnds::LineEnd)
            cutter.feed("\n");
        // Progress counts against the chunk total taken before the loop, e.g. 40 of 120.
        progress.showProgress(index + 1, chunkCount);
    }
    cutter.finish();
    page.lines = cutter.takeLines();

    // The cutter keeps no blank line, so finishing is only the last chance to stop.
    progress.showStatus("Finishing file preparation.");
    // A stop seen here discards the lines just cut, so a stopped result has no lines whatever
    // point the pass had reached.
    if (!progress.keepGoing()) {
        page.lines.clear();
        page.stopped = true;
    }
    return page;
}

void cutForDisplay(StringList& lines, std::int64_t characterCount, std::int32_t imageLinkCount)
{
    if (characterCount <= kLargePage)
        return;
    // 300000 characters with 30 image links keep 3000 lines; with exactly 25 image links the test
    // is false and 5000 stay.
    const std::size_t keep = imageLinkCount > kImageHeavyLinks ? kImageHeavyLines : kLargePageLines;
    if (lines.size() > keep)
        lines.resize(keep);
}

std::string GetPageTitle(const StringList& lines)
{
    std::string title = kNoTitle;
    // Every line is checked and a later "<TITLE>" replaces an earlier one; the lines
    // "<HEAD><TITLE>", "My page", "</TITLE>" give "My page".
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (platform::upperCase(lines[index]).find("<TITLE>") == std::string::npos)
            continue;
        title = index + 1 < lines.size() ? lines[index + 1] : kNoTitle;
    }
    // A title of only blanks becomes "No Title", but a real title is returned untrimmed.
    if (platform::trim(title).empty())
        title = kNoTitle;
    return title;
}

namespace {

bool isTagNameEnd(char c)
{
    // Every byte up to and including the space, control characters among them, counts as a blank
    // here and in the helpers below.
    return static_cast<unsigned char>(c) <= ' ' || c == '>' || c == '/';
}

bool isAttributeNameEnd(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '>' || c == '=';
}

std::size_t skipBlanks(std::string_view text, std::size_t index)
{
    while (index < text.size() && static_cast<unsigned char>(text[index]) <= ' ')
        ++index;
    return index;
}

// The HREF of the tag whose attributes start at `index` of `line`, or nothing.
std::optional<std::string> hrefOfTag(std::string_view line, std::size_t index)
{
    // Each pass reads one attribute with its optional value and returns at the first one named
    // HREF. Every pass moves forward: a name stops only at a blank, ">" or "=", and each of these
    // is consumed or ends the tag.
    while (true) {
        index = skipBlanks(line, index);
        if (index >= line.size() || line[index] == '>')
            return std::nullopt;
        // A "/" between attributes, as in a self-closed tag, is passed over.
        if (line[index] == '/') {
            ++index;
            continue;
        }
        const std::size_t nameStart = index;
        while (index < line.size() && !isAttributeNameEnd(line[index]))
            ++index;
        const std::string_view name = line.substr(nameStart, index - nameStart);
        index = skipBlanks(line, index);
        std::string value;
        // An attribute without "=" keeps an empty value, so a bare HREF returns "".
        if (index < line.size() && line[index] == '=') {
            index = skipBlanks(line, index + 1);
            if (index < line.size() && (line[index] == '"' || line[index] == '\'')) {
                const char quote = line[index];
                const std::size_t close = line.find(quote, index + 1);
                // An unclosed quote takes the rest of the line as the value; index then lands past
                // the end, and the next pass returns nothing.
                const std::size_t end = close == std::string_view::npos ? line.size() : close;
                value = line.substr(index + 1, end - index - 1);
                index = end + 1;
            } else {
                const std::size_t valueStart = index;
                while (index < line.size() && static_cast<unsigned char>(line[index]) > ' ' && line[index] != '>')
                    ++index;
                value = line.substr(valueStart, index - valueStart);
            }
        }
        // `<base target=x href=" /a/ ">` skips target and gives "/a/" once trimmed.
        if (platform::sameText(name, "HREF"))
            return platform::trim(value);
    }
}

enum class BaseScope { Page, Head };

// The HREF of the first BASE tag that has one, in the whole page or in its head only (up to and
// with the line holding "</HEAD>").
std::string findBase(const StringList& lines, BaseScope scope)
{
    std::string upper;
    for (const auto& line : lines) {
        platform::assignUpperCase(upper, line);
        for (std::size_t at = upper.find("<BASE"); at != std::string::npos; at = upper.find("<BASE", at + 1)) {
            // Positions found in the upper-cased copy are used on `line` itself, so both must have
            // the same length; 5 is the length of "<BASE".
            const std::size_t attributes = at + 5;
            // When the line ends right after "<BASE", this check is passed and hrefOfTag finds
            // nothing.
            if (attributes < upper.size() && !isTagNameEnd(upper[attributes]))
                continue; // <BASEFONT> and the like
            // A BASE whose HREF is missing or empty does not end the search; later BASE tags on
            // this line and on later lines are still tried.
            if (auto href = hrefOfTag(line, attributes); href && !href->empty())
                return *href;
        }
        // The head stop comes after the line's BASE tags are read, so a BASE on the "</HEAD>" line
        // still counts.
        if (scope == BaseScope::Head && upper.find("</HEAD>") != std::string::npos)
            break;
    }
    return {};
}

} // namespace

std::string findBaseLocation(const StringList& lines)
{
    return findBase(lines, BaseScope::Page);
}

bool isWebBase(const std::string& base)
{
    const std::string upper = platform::upperCase(base);
    return platform::startsWith(upper, "HTTP://") || platform::startsWith(upper, "HTTPS://");
}

std::optional<std::string> webPageBase(const StringList& lines)
{
    // References are decoded before trimming and before the web check, so a blank or colon written
    // as a reference is seen as that character.
    const std::string base = platform::trim(decodeCharacterReferences(findBase(lines, BaseScope::Head)));
    if (!isWebBase(base))
        return std::nullopt;
    return base;
}

std::string pageCaption(const std::string& title)
{
    const std::string trimmed = platform::trim(title);
    // A title of "  Home " gives "Sitepatrol -- Home"; an empty or blank one gives "Sitepatrol --
    // No Title".
    return std::string("Sitepatrol -- ") + (trimmed.empty() ? kNoTitle : trimmed);
}

std::string visitedPageRecord(const std::string& location, std::int64_t bytesRead, std::size_t linkCount)
{
    // For "page.htm", 1200 and 7 the record is "page.htm- File Size 1200- 7 Links Found".
    return location + "- File Size " + std::to_string(bytesRead) + "- " + std::to_string(linkCount) + " Links Found";
}

} // namespace linkverifier
