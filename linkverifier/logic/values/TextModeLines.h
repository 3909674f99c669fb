#pragma once
// Cutting text into lines as a text-mode read does, for every file and reply the verifier reads
// as lines.

#include "linkverifier/logic/values/StringList.h"

#include <string_view>

namespace linkverifier {

// The lines of the bytes as a text-mode read gives them: CR LF and LF end a line, a lone CR
// stays a character of its line, and a line end at the very end adds no empty line.
StringList textModeLines(std::string_view bytes);

} // namespace linkverifier
