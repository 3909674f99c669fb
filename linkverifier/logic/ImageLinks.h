#pragma once
// Reading image locations out of a page line: the SRC of an IMG tag and the BACKGROUND of a
// BODY tag.

#include <string>
#include <string_view>

namespace linkverifier {

// `upperLine` is the line upper-cased: it holds "<IMG" and "SRC", or "<BODY" and "BACKGROUND".
bool IsImageLine(std::string_view upperLine);

// The image location of the line in the line's own letter case, or "" when there is none. The
// value ends at the first blank, quote, "=" or ">": `<IMG SRC="pic.gif" WIDTH=10>` and
// `<IMG SRC=pic.gif WIDTH=10>` give `pic.gif`, `<body background="bg.gif">` gives `bg.gif`,
// `<IMG SRC="dir/my pic.gif">` gives `dir/my`, and `<img alt="src of" src="y.gif">`, read from
// the first "SRC", gives `src=`.
std::string ExtractImageLink(std::string_view line);

} // namespace linkverifier
