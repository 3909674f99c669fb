#pragma once
// Reading a text file's lines with the system's reason when it cannot be read, for the
// messages that tell the user which file failed and why.

#include "linkverifier/logic/values/StringList.h"

#include <filesystem>
#include <string>

namespace linkverifier {

struct LinesRead {
    bool ok = false;
    StringList lines;
    std::string error; // "No such file or directory" when it failed
};

// The file's lines as a text-mode read gives them (textModeLines).
LinesRead readTextLines(const std::filesystem::path& file);

} // namespace linkverifier
