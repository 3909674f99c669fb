/*
 * Turns a page's lines into the numbered source listing, sorts each entry into a kind for
 * colouring, and prints the listing through a text printer. Progress goes through a PassProgress
 * that may pump messages and may stop the printing. listSource yields the entries and count that
 * countText and printSource then use.
 */
#include "linkverifier/logic/commands/SourceListing.h"

#include "platform/runtime/Strings.h"
#include "platform/ui/TextPrinter.h"

namespace linkverifier {

SourceLineKind sourceLineKind(std::string_view entry)
{
    const std::string upper = platform::upperCase(entry);
    // Anchor is tested before Tag, so an anchor line, which also holds < and >, is Anchor; the
    // order of < and > is not checked.
    if (upper.find("A NAME") != std::string::npos || upper.find("A HREF") != std::string::npos)
        return SourceLineKind::Anchor;
    if (upper.find('<') != std::string::npos && upper.find('>') != std::string::npos)
        return SourceLineKind::Tag;
    return SourceLineKind::Text;
}

std::string SourceListing::countText() const
{
    return std::to_string(entries.size()) + " of " + std::to_string(lineCount) + " lines of HTML code displayed.";
}

SourceListing listSource(const std::vector<std::string>& pageLines, PassProgress& pass)
{
    SourceListing listing;
    // Counted first, so the reserve and lineCount are known before any progress step pumps
    // messages.
    for (const auto& line : pageLines) {
        if (!line.empty())
            ++listing.lineCount;
    }
    listing.entries.reserve(listing.lineCount);
    const std::size_t total = pageLines.size();
    for (std::size_t i = 0; i < total && i < pageLines.size(); ++i) {
        const std::string& line = pageLines[i];
        if (!line.empty())
            listing.entries.push_back(std::to_string(listing.entries.size() + 1) + ".  " + line);
        pass.showProgress(i + 1, total);
        pass.keepGoing();
    }
    return listing;
}

SourcePrint printSource(platform::TextPrinter& printer, const platform::PrintSetup& setup,
                        const platform::TextFont& font, std::vector<std::string> entries, const std::string& countText,
                        PassProgress& pass)
{
    if (!printer.begin(setup, font))
        return SourcePrint::CouldNotBegin;
    printer.printLine("");
    const std::string ofCount = " of " + std::to_string(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pass.showStatus("Printing Line " + std::to_string(i + 1) + ofCount);
        printer.printLine(entries[i]);
        // On a stop the printer is ended but its result is not used, and the trailer lines are not
        // printed.
        if (!pass.keepGoing()) {
            printer.end();
            return SourcePrint::Stopped;
        }
    }
    for (const std::string& line : {std::string(), countText, std::string(), std::string("End Of Printing")})
        printer.printLine(line);
    return printer.end() ? SourcePrint::Printed : SourcePrint::CouldNotFinish;
}

} // namespace linkverifier
