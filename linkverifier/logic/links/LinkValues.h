#pragma once
// Reading the value of a link: what it says once its character references are decoded, and
// whether it names anything a server could be asked for.
//
// It does not find the value in a tag, decide which lines are searched or how a value becomes
// absolute: the markup scanner, the link search and the link filters do.

#include <cstddef>
#include <string>
#include <string_view>

namespace linkverifier {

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
