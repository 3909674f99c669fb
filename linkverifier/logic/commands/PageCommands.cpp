/*
 * Gives the main window's find and save commands their texts and checks. The find text is kept in
 * the shared state for Find Next, and a list search becomes one flag per entry. Save File As runs
 * through isPageSavable, saveAsRequest, overwriteQuestionFor and savePage in that order. Only the
 * state and the file named are touched; every message goes back to the caller to show.
 */
#include "linkverifier/logic/commands/PageCommands.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <system_error>

namespace linkverifier {

void rememberFindText(SitepatrolState& state, const std::string& text)
{
    state.FindText = text;
}

std::string notFoundText(const std::string& text)
{
    return "Search string \"" + text + "\" not found.";
}

std::vector<bool> entriesHolding(const std::vector<std::string>& entries, const std::string& text)
{
    // Both sides are lower-cased, so "News" finds "breaking news"; an empty text is found in every
    // entry, since find of an empty string gives 0.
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

bool isPageSavable(const SitepatrolState& state)
{
    return !state.VerifyRunning() && !state.PageListRun() && !state.Page->PageLines.empty();
}

platform::FileDialogRequest saveAsRequest(const std::filesystem::path& programFolder)
{
    platform::FileDialogRequest request;
    request.title = "Save HTML File As";
    request.filter = kSaveFilter;
    request.defaultExtension = "htm";
    request.initialFolder = programFolder.string();
    request.confirmOverwrite = false;
    return request;
}

std::optional<std::string> overwriteQuestionFor(const std::string& fileName)
{
    std::error_code error;
    // The error_code overload keeps a failing check from throwing; such a check counts as no file,
    // so no question is asked.
    if (!std::filesystem::exists(fileName, error))
        return std::nullopt;
    return overwriteQuestion(fileName);
}

std::optional<std::string> savePage(const std::filesystem::path& file, const std::vector<std::string>& lines)
{
    const platform::WriteResult written = platform::writeLines(file, lines);
    if (written)
        return std::nullopt;
    return "Cannot create file " + file.string() + ". " + written.error;
}

} // namespace linkverifier
