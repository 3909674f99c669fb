#pragma once
// Reading a text file's lines with the system's reason when it cannot be read, for the
// messages that tell the user which file failed and why.

#include "linkverifier/logic/values/StringList.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace linkverifier {

struct LinesRead {
    bool ok = false;
    StringList lines;
    std::string error; // "No such file or directory" when it failed
};

// The lines of a file's bytes as a text-mode read gives them: CR LF and LF end a line, a lone CR
// stays a character of its line, and a line end at the very end adds no empty line.
StringList textModeLines(std::string_view bytes);

// The file's lines by textModeLines.
LinesRead readTextLines(const std::filesystem::path& file);

} // namespace linkverifier
