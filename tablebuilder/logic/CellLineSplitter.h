#pragma once
// Reformats a document so that every table cell ends its own line, as the HTML reader needs it.

#include "tablebuilder/logic/DocumentSplice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuilder {

class ProgressView;

// The pieces one line of a table's rows is cut into. A line on which a TH or TD cell begins is
// cut after each "</TH>" or "</TD>"; a row's start tag ("<TR>" or "<TR" with attributes, up to
// its ">") or a "</TR>" that begins what is left before a further cell's end gets a line of its
// own. Any other line comes back whole, and so do tags written in comments, scripts or attribute
// values. Joined again, the pieces give the line back, character for character:
// `<TR><TD>a</TD><TD>b</TD></TR>` gives "<TR>", "<TD>a</TD>", "<TD>b</TD>", "</TR>", and
// `<TR VALIGN=TOP><TD>a</TD>` gives "<TR VALIGN=TOP>", "<TD>a</TD>".
std::vector<std::string> splitCellLine(std::string_view line);

// Splits the cell lines of the document's tables (CheckHTML), changing nothing but line breaks:
// a table inside a cell stays as it is written, as does everything outside tables. Gives the
// change as one splice, already applied to `lines`, so that the editor can take it as one edit;
// nothing when no line changed. The bar moves with each cell line.
std::optional<DocumentSplice> CheckHTML(std::vector<std::string>& lines, ProgressView* progress);

} // namespace tablebuilder
