#pragma once
// Line lists as the original string lists read and write them.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits text at CR LF, LF or a lone CR. A line end at the very end adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace platform
