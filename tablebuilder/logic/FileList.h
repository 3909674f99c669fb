#pragma once
// The facts the file list shows about a file, and what a double click on it does.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tablebuilder {

// Groups the digits of a number by three from the right: "1234" gives "1,234" and
// "12345678901" gives "12,345,678,901". A text of fewer than four characters, or one that is
// not all digits, comes back unchanged.
std::string AddThousandSeparators(std::string_view digits);

// One file of the list: its name without the folder, its size as the list shows it and the
// time of its last change, which the window writes in the user's date and time formats.
struct ListedFile {
    std::string path;
    std::string name;
    std::string sizeText;
    std::chrono::system_clock::time_point changed;
};

// The list's facts of a found path, or nothing for a folder or a path that cannot be looked at.
std::optional<ListedFile> lookUpListedFile(const std::string& path);

// What a double click on a listed file does, by its extension in any case.
enum class ListedFileAction { ImportCsv, OpenDocument, Nothing };
ListedFileAction actionForListedFile(std::string_view name);

} // namespace tablebuilder
