#pragma once
// Reading image locations out of a page line: the SRC of an IMG tag and the BACKGROUND of a
// BODY tag.

#include "linkverifier/logic/links/MarkupScanner.h"

#include <string>
#include <string_view>
#include <vector>

namespace linkverifier {

// `upperLine` is the line upper-cased: it holds an IMG tag with an SRC attribute, or a BODY tag
// with a BACKGROUND attribute, the tag beginning on the line. Only the attribute of that very
// name counts (SRCSET or DATA-SRC is none), and only inside the tag: text that shows such a tag
// (`&lt;IMG SRC="A.GIF"&gt;`) or a SCRIPT SRC is no image.
bool IsImageLine(std::string_view upperLine);

// The image location of the line in the line's own letter case, or "" when there is none, read
// from its first image attribute. The value ends at the first blank, quote or ">":
// `<IMG SRC="pic.gif" WIDTH=10>` and `<IMG SRC=pic.gif WIDTH=10>` give `pic.gif`,
// `<body background="bg.gif">` gives `bg.gif`, `<IMG SRC="dir/my pic.gif">` gives `dir/my`, and
// `<img alt="src of" src="y.gif">` gives `y.gif`. A single-quoted value is read like a double-quoted
// one: `<img src='logo.gif'>` gives `logo.gif`, and a quoted value ends at its closing quote:
// `<img src="pic.png"/>` gives `pic.png`; an "=" is part of the value: `<img src="a.png?n=12">`
// gives `a.png?n=12`.
std::string ExtractImageLink(std::string_view line);

// The image attribute among `attributes`, those a scanner reading the page in order gave for the
// line (upper-cased or not): the first SRC of an IMG tag or BACKGROUND of a BODY tag begun on the
// line, with an "=" after it. nullptr when there is none.
const MarkupScanner::Attribute* imageAttribute(std::string_view line,
                                               const std::vector<MarkupScanner::Attribute>& attributes);

// The image location that `attribute`, an image attribute of `line`, gives.
std::string imageLink(std::string_view line, const MarkupScanner::Attribute& attribute);

} // namespace linkverifier
