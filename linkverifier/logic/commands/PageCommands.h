#pragma once
// The texts and rules of the main window's find and save commands: what a search that finds
// nothing says, which link-list entries a list search selects, whether the shown page may be
// saved, the overwrite question and the saving of the shown page. It shows no box itself.

#include "platform/ui/DialogService.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace linkverifier {

// "Search string "news" not found."
std::string notFoundText(const std::string& text);

// For each entry, whether it holds the text in any case; the text is plain, not a pattern.
std::vector<bool> entriesHolding(const std::vector<std::string>& entries, const std::string& text);

// "/home/u/page.htm" CR LF "already exists." CR LF "Overwrite old file?"
std::string overwriteQuestion(const std::string& fileName);

struct SitepatrolState;

// The browser search's text, which Find Next searches for again.
void rememberFindText(SitepatrolState& state, const std::string& text);

// Save File As saves the page shown, and not while a run goes.
bool isPageSavable(const SitepatrolState& state);
// Its dialog, in the program folder; the overwrite question below is the only one it asks.
platform::FileDialogRequest saveAsRequest(const std::filesystem::path& programFolder);
// The question to answer Yes before the file is saved over; nothing for a new file.
std::optional<std::string> overwriteQuestionFor(const std::string& fileName);

// Saves the page's lines with CR LF in place of the file, which a failure leaves as it was;
// the failure's message, or nothing.
std::optional<std::string> savePage(const std::filesystem::path& file, const std::vector<std::string>& lines);

inline constexpr const char* kSaveFilter = "HTML File (*.htm)(*.html)|*.htm,*.html|All Files (*.*)|*.*";

} // namespace linkverifier
