#include "tablebuilder/logic/FileList.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tablebuilder {

namespace fs = std::filesystem;

std::string AddThousandSeparators(std::string_view digits)
{
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (digits.size() < 4 || !allDigits)
        return std::string(digits);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::optional<ListedFile> lookUpListedFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || fs::is_directory(status))
        return std::nullopt;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    const auto changed = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    ListedFile file;
    file.path = path;
    file.name = fs::path(path).filename().string();
    file.sizeText = AddThousandSeparators(std::to_string(size));
    file.changed = std::chrono::file_clock::to_sys(changed);
    return file;
}

ListedFileAction actionForListedFile(std::string_view name)
{
    const std::string extension = platform::upperCase(fs::path(name).extension().string());
    if (extension == ".CSV")
        return ListedFileAction::ImportCsv;
    if (extension == ".HTML" || extension == ".HTM" || extension == ".TXT")
        return ListedFileAction::OpenDocument;
    return ListedFileAction::Nothing;
}

} // namespace tablebuilder
