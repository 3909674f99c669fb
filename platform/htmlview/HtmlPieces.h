#pragma once
// A long HTML document cut into pieces that can be read and laid out one at a time. Qt reads a
// document and lays a table out in one go, each in time that grows with its size; a table of
// thousands of rows cut into tables of a few rows each is read and laid out a piece at a time.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The document in pieces of about `pieceBytes` bytes, cut only between two rows of a table that
// stands in no other table, where no cell of the rows before spans further down. The piece
// before a cut ends with "</TABLE>"; the piece after it begins with what the table stands in
// (the style sheets before it and the open elements that set its font or place: FONT, CENTER,
// DIV, ...) and the table's own opening tag, so that each piece read after the one before shows
// as the whole would. A document without such a table is one piece, as it is.
std::vector<std::string> htmlPieces(std::string_view html, std::size_t pieceBytes);

} // namespace platform
