#pragma once
// Reading the value of a link out of a tag: where an attribute name stands as a name of its own,
// what a value says once its character references are decoded, and whether it names anything a
// server could be asked for.
//
// It does not decide which lines are searched or how a value becomes absolute: the link search
// and the link filters do.

#include <cstddef>
#include <string>
#include <string_view>

namespace linkverifier {

// Where `name` (upper case, such as "SRC") stands in `upperLine` (the line upper-cased) as an
// attribute name of its own, from `from` on: at the start of the line or after a blank, tab or line
// break, and followed by "=" with blanks allowed before it. So "SRC" is not found in "SRCSET=",
// "DATA-SRC=" or "SRC of" in an ALT text. npos when there is none.
std::size_t findAttributeName(std::string_view upperLine, std::string_view name, std::size_t from = 0);

// The value with its character references decoded: &amp; &lt; &gt; &quot; &apos; in any letter
// case, &#NN; and &#xHH; (written as UTF-8, as a browser sends them). A reference that is unknown,
// has no closing ";" or names no character (above U+10FFFF, or a surrogate) stays as written; a
// value without "&" is returned as it is.
std::string decodeCharacterReferences(std::string_view value);

// Whether the value names nothing on the network, so that there is no server to ask: a "data:",
// "javascript:", "about:", "blob:", "tel:" or "sms:" value in any letter case, blanks (or other
// control characters) before it allowed.
bool namesNoNetworkResource(std::string_view value);

} // namespace linkverifier
