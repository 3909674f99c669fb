/*
 * Builds what the file list shows about a file and chooses what a double click does.
 * lookUpListedFile takes the kind, size and change time from one stat call and groups the size's
 * digits with AddThousandSeparators. actionForListedFile chooses by extension alone.
 */
#include "tablebuilder/logic/FileList.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <sys/stat.h>

namespace tablebuilder {

namespace fs = std::filesystem;

std::string AddThousandSeparators(std::string_view digits)
{
    const bool allDigits = std::all_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    if (digits.size() < 4 || !allDigits)
        return std::string(digits);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three:
        // for "1234567" that is before index 1 (6 left) and index 4 (3 left), giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::optional<ListedFile> lookUpListedFile(const std::string& path)
{
    // One look at the file gives its kind, size and time, which matters in a folder of
    // thousands of files.
    struct stat facts { };
    if (::stat(path.c_str(), &facts) != 0 || S_ISDIR(facts.st_mode))
        return std::nullopt;
    ListedFile file;
    file.path = path;
    file.name = fs::path(path).filename().string();
    file.sizeText = AddThousandSeparators(std::to_string(static_cast<unsigned long long>(facts.st_size)));
    // Only whole seconds of the change time are kept.
    file.changed = std::chrono::system_clock::from_time_t(facts.st_mtim.tv_sec);
    return file;
}

ListedFileAction actionForListedFile(std::string_view name)
{
    // The extension keeps its dot and is upper-cased, so "a.Csv" and "a.CSV" both import.
    const std::string extension = platform::upperCase(fs::path(name).extension().string());
    if (extension == ".CSV")
        return ListedFileAction::ImportCsv;
    if (extension == ".HTML" || extension == ".HTM" || extension == ".TXT")
        return ListedFileAction::OpenDocument;
    return ListedFileAction::Nothing;
}

} // namespace tablebuilder
