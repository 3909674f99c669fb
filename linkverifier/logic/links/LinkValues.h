#pragma once
// Reading the value of a link: whether it names anything a server could be asked for. Its
// character references are decoded by CharacterReferences.h.
//
// It does not find the value in a tag, decide which lines are searched or how a value becomes
// absolute: the markup scanner, the link search and the link joins do.

#include <cstddef>
#include <string>
#include <string_view>

namespace linkverifier {

// Whether the value names nothing on the network, so that there is no server to ask: a "data:",
// "javascript:", "about:", "blob:", "tel:" or "sms:" value in any letter case, blanks (or other
// control characters) before it allowed.
bool namesNoNetworkResource(std::string_view value);

} // namespace linkverifier
