/*
 * Small helpers for the page commands: the not-found message, per-entry case-blind search flags,
 * the overwrite question and saving a page with its error text.
 */
#include "linkverifier/logic/PageCommands.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

namespace linkverifier {

std::string notFoundText(const std::string& text)
{
    return "Search string \"" + text + "\" not found.";
}

// One flag per entry, in entry order; both sides are lower-cased, so "ABC" matches "xabcx", and an
// empty `text` matches every entry.
std::vector<bool> entriesHolding(const std::vector<std::string>& entries, const std::string& text)
{
    const std::string wanted = platform::lowerCase(text);
    std::vector<bool> holding;
    holding.reserve(entries.size());
    for (const auto& entry : entries)
        holding.push_back(platform::lowerCase(entry).find(wanted) != std::string::npos);
    return holding;
}

std::string overwriteQuestion(const std::string& fileName)
{
    return fileName + "\r\n" + "already exists." + "\r\n" + "Overwrite old file?";
}

// Nothing on success; otherwise the message names the file and adds the writer's own error.
std::optional<std::string> savePage(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    const platform::WriteResult written = platform::writeLines(file, lines);
    if (written)
        return std::nullopt;
    return "Cannot create file " + file.string() + ". " + written.error;
}

} // namespace linkverifier
