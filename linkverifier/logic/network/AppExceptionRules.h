#pragma once
// What the application's exception handler does with an exception that no handler caught: which
// ones the user sees, and the folders and engine objects that every later command needs.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class DialogService;
}

namespace linkverifier {

class FileProblems;
struct SitepatrolState;

// The text of the error box for a rejected location or reply, a document the browser pane
// refused or a socket failure, as the platform's box writes it (a period added unless the message
// ends in one); nothing for every other exception and for every exception during a page-list run.
std::optional<std::string> shownExceptionMessage(std::exception_ptr error, bool pageListRun);

// Creates the "Results" and "List" folders of the program folder when they are missing; the
// system's reason when one cannot be made.
std::optional<std::string> createProgramFolders(const std::filesystem::path& programFolder);

// A new, empty result collector in place of the one there is, if any. The collector
// (ResultCollectorSlot) is made here alone.
void makeResultCollector(SitepatrolState& state);

// The folders again, the collector and the client (without event handlers) when missing; the
// system's reason when a folder cannot be made. Never throws.
std::optional<std::string> restoreEngineObjects(SitepatrolState& state);

// The application's exception handler: the error box when the exception is one the user sees,
// then the folders and the engine objects back, a folder that cannot be made reported.
void handleAppException(SitepatrolState& state, platform::DialogService& dialogs, FileProblems& problems,
                        std::exception_ptr error);

} // namespace linkverifier
