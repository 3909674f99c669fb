#pragma once
// Reading image locations out of a page line: the SRC of an IMG tag and the BACKGROUND of a
// BODY tag.

#include <string>
#include <string_view>

namespace linkverifier {

// `upperLine` is the line upper-cased: it holds "<IMG" and an SRC attribute, or "<BODY" and a
// BACKGROUND attribute. Only the attribute of that very name counts: SRCSET or DATA-SRC is none.
bool IsImageLine(std::string_view upperLine);

// The image location of the line in the line's own letter case, or "" when there is none, read
// from its first SRC attribute (or a BODY's BACKGROUND, when that comes first). The value ends at
// the first blank, quote, "=" or ">": `<IMG SRC="pic.gif" WIDTH=10>` and
// `<IMG SRC=pic.gif WIDTH=10>` give `pic.gif`, `<body background="bg.gif">` gives `bg.gif`,
// `<IMG SRC="dir/my pic.gif">` gives `dir/my`, and `<img alt="src of" src="y.gif">` gives `y.gif`.
std::string ExtractImageLink(std::string_view line);

} // namespace linkverifier
