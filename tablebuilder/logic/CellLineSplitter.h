#pragma once
// Reformats a document so that every table cell ends its own line, as the HTML reader needs it.

#include "tablebuilder/logic/DocumentSplice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

class ProgressView;

// True when an upper-cased line holds the start tag of a table row: "<TR>", or "<TR" followed by
// its attributes, as in `<TR VALIGN=TOP>` or `<tr class="odd">`, also when they go on in the
// next line. A longer tag name that begins with TR is no row.
bool holdsRowStart(std::string_view upper);

// The pieces one line is cut into. A line that holds "<TH" or "<TD" (any case) is cut after
// each "</TH>" or "</TD>", whichever comes first; a row's start tag ("<TR>" or "<TR" with
// attributes, up to its ">") or a "</TR>" that begins what is left before a further cell gets
// a line of its own, and so does a "</TR>" that is all that is left. Any other line comes back
// whole. Joined again, the pieces give the line back, character for character:
// `<TR><TD>a</TD><TD>b</TD></TR>` gives "<TR>", "<TD>a</TD>", "<TD>b</TD>", "</TR>", and
// `<TR VALIGN=TOP><TD>a</TD>` gives "<TR VALIGN=TOP>", "<TD>a</TD>".
std::vector<std::string> splitCellLine(std::string_view line);

// Splits every cell line of the document (CheckHTML). Gives the change as one splice, already
// applied to `lines`, so that the editor can take it as one edit; nothing when no line changed.
// The bar moves with each cell line.
std::optional<DocumentSplice> CheckHTML(std::vector<std::string>& lines, ProgressView* progress);

} // namespace tablebuilder
