#pragma once
// The source listing of the page in the browser pane: its non-empty lines numbered, the kind
// that decides each entry's colour, the count line under the list and the printed listing. It
// neither draws nor talks to a printer of its own: the source window and a text printer do.

#include "linkverifier/logic/views/PassProgress.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextPrinter;
struct PrintSetup;
struct TextFont;
} // namespace platform

namespace linkverifier {

// Anchor: a link or a named anchor; Tag: other markup; Text: the rest.
enum class SourceLineKind { Anchor, Tag, Text };

// "12.  <A HREF=...>" -> Anchor (case-blind); a "<" without a ">" is Text.
SourceLineKind sourceLineKind(std::string_view entry);

struct SourceListing {
    // "1.  <HTML>", "2.  <HEAD>", ... one per non-empty page line.
    std::vector<std::string> entries;
    // The page's non-empty lines, listed or not.
    std::size_t lineCount = 0;

    // "3 of 3 lines of HTML code displayed."
    std::string countText() const;
};

// Lists the non-empty lines, numbering them from 1, and shows the progress per page line. The
// pass may pump messages, so the page's lines are read by index and their count checked again
// after each step.
SourceListing listSource(const std::vector<std::string>& pageLines, PassProgress& pass);

enum class SourcePrint { Printed, CouldNotBegin, CouldNotFinish, Stopped };

// Prints an empty line, the entries, an empty line, the count text, an empty line and
// "End Of Printing", showing "Printing Line i of n" per entry. A pass that stops ends the
// printing after the line it was asked at, and the printer is closed all the same.
SourcePrint printSource(platform::TextPrinter& printer, const platform::PrintSetup& setup,
                        const platform::TextFont& font, std::vector<std::string> entries, const std::string& countText,
                        PassProgress& pass);

} // namespace linkverifier
