/*
 * Checks htmlPieces, which cuts a document into pieces of about pieceBytes bytes each, cutting
 * only inside tables and only between rows. Each piece but the last ends by closing the table
 * alone. Each later piece opens with the table's start tag again, and any blanks before the row
 * that starts it are dropped. Text after the table goes at the end of the last piece. No cut falls
 * between the rows of a nested table, or below a row whose cell spans the next row down.
 */
#include "platform/htmlview/HtmlPieces.h"

#include <gtest/gtest.h>

namespace {

// pieces is the exact list expected, in order, joined back into nothing else.
struct PiecesCase {
    const char* name;
    std::string html;
    std::size_t pieceBytes;
    std::vector<std::string> pieces;
};

// Sizes of 20, 8 and 4 bytes are below any row's length, so these cases cut after every row where
// a cut is allowed. The 1000-byte case shows that a document under the size comes back as one
// piece, unchanged.
const PiecesCase kPiecesCases[] = {
    {"a table cut between its rows, the rest after its last piece",
     "<P>a</P><TABLE BORDER=1>\r\n<TR>\r\n<TD>1</TD>\r\n</TR>\r\n<TR>\r\n<TD>2</TD>\r\n</TR>\r\n<TR>\r\n<TD>3</TD>\r\n"
     "</TR>\r\n</TABLE>\r\n<P>b</P>",
     20,
     {"<P>a</P><TABLE BORDER=1>\r\n<TR>\r\n<TD>1</TD>\r\n</TR>\r\n</TABLE>",
      "<TABLE BORDER=1><TR>\r\n<TD>2</TD>\r\n</TR>\r\n</TABLE>",
      "<TABLE BORDER=1><TR>\r\n<TD>3</TD>\r\n</TR>\r\n</TABLE>\r\n<P>b</P>"}},
    {"a short document is one piece as it is",
     "<P>a</P><TABLE><TR><TD>1<TR><TD>2</TABLE>",
     1000,
     {"<P>a</P><TABLE><TR><TD>1<TR><TD>2</TABLE>"}},
    {"each piece stands in the style sheets and the open elements that set the table's look",
     "<HEAD><STYLE>td { color: red }</STYLE></HEAD><P><FONT SIZE=2><CENTER><B>x</B><TABLE><TR><TD>1<TR><TD>2"
     "</TABLE></CENTER>y</FONT>",
     8,
     {"<HEAD><STYLE>td { color: red }</STYLE></HEAD><P><FONT SIZE=2><CENTER><B>x</B><TABLE><TR><TD>1</TABLE>",
      "<STYLE>td { color: red }</STYLE><FONT SIZE=2><CENTER><TABLE><TR><TD>2</TABLE></CENTER>y</FONT>"}},
    {"rows of a table inside a cell stay whole",
     "<TABLE><TR><TD><TABLE><TR><TD>a<TR><TD>b</TABLE><TR><TD>c</TABLE>",
     4,
     {"<TABLE><TR><TD><TABLE><TR><TD>a<TR><TD>b</TABLE></TABLE>", "<TABLE><TR><TD>c</TABLE>"}},
    {"no cut below a cell that spans further down",
     "<TABLE><TR><TD ROWSPAN=\"2\">a<TD>b<TR><TD>c<TR><TD>d</TABLE>",
     4,
     {"<TABLE><TR><TD ROWSPAN=\"2\">a<TD>b<TR><TD>c</TABLE>", "<TABLE><TR><TD>d</TABLE>"}},
    {"tags in comments and scripts are no rows",
     "<TABLE><TR><TD>a<!-- <TR> --><SCRIPT>'<TR>'</SCRIPT><tr><td>b</table>",
     4,
     {"<TABLE><TR><TD>a<!-- <TR> --><SCRIPT>'<TR>'</SCRIPT></TABLE>", "<TABLE><tr><td>b</table>"}},
};

TEST(HtmlPieces, CutsLongTablesBetweenRowsSoThatEachPieceReadsAsTheWhole)
{
    for (const auto& c : kPiecesCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::htmlPieces(c.html, c.pieceBytes), c.pieces);
    }
}

} // namespace
