/*
 * Decides what the application does after an uncaught exception: shownExceptionMessage rethrows
 * the stored exception to learn its type and turns three kinds into error-box text, and
 * restoreEngineObjects rebuilds the program folders, the result collector and the client.
 * handleAppException runs these in that order, showing the box before anything is rebuilt.
 * restoreEngineObjects replaces only what is missing and never lets a failure stop the later
 * steps.
 */
#include "linkverifier/logic/network/AppExceptionRules.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "platform/htmlview/EHTMLError.h"
#include "platform/ui/DialogService.h"
#include "socketclient/logic/ESockError.h"

namespace linkverifier {

namespace {

std::string boxText(const char* message)
{
    std::string text = message;
    // The unsigned cast sorts bytes above 127 as above '.', so they get a period too. Only the
    // last byte is looked at: "Host not found" becomes "Host not found.", while a text ending in
    // '.', '!', '-' or a blank is left as it is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace

std::optional<std::string> shownExceptionMessage(std::exception_ptr error, bool pageListRun)
{
    // A null pointer or a page-list run gives no text, so no box appears, whatever the exception.
    if (!error || pageListRun)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const EInvalidLocation& e) {
        return boxText(e.what());
    } catch (const platform::EHTMLError& e) {
        return boxText(e.what());
    } catch (const socketclient::ESockError& e) {
        return boxText(e.what());
    } catch (...) {
        // Any other exception is dropped without a word: only the program's own failures, the
        // viewer's and the socket component's are the user's business.
    }
    return std::nullopt;
}

std::optional<std::string> createProgramFolders(const std::filesystem::path& programFolder)
{
    // Stops at the first folder that fails, so "List" is not tried when "Results" cannot be made;
    // create_directories reports no error for a folder that already exists.
    for (const char* name : {"Results", "List"}) {
        std::error_code error;
        std::filesystem::create_directories(programFolder / name, error);
        if (error)
            return error.message();
    }
    return std::nullopt;
}

void makeResultCollector(SitepatrolState& state)
{
    state.HTMLResult.m_fields = std::make_unique<THTMLResult>();
}

std::optional<std::string> restoreEngineObjects(SitepatrolState& state)
{
    // The folders come first, but their error is held back until the collector and client have
    // been tried, so a folder problem never keeps the engine objects from being rebuilt.
    auto folderProblem = createProgramFolders(state.SetUp->ProgramFolder);
    if (!state.HTMLResult)
        makeResultCollector(state);
    if (!state.Client) {
        try {
            makeClient(state);
        } catch (...) {
            // Without the socket library there is no client; the commands that need one test for it.
        }
    }
    return folderProblem;
}

void handleAppException(SitepatrolState& state, platform::DialogService& dialogs, FileProblems& problems,
                        std::exception_ptr error)
{
    if (const auto text = shownExceptionMessage(error, state.PageListRun()))
        dialogs.message({platform::MessageKind::Error, "Sitepatrol", *text, platform::Buttons::Ok, {}});
    // Whichever folder failed, the problem is filed against the Results path, along with the
    // system's reason.
    if (const auto problem = restoreEngineObjects(state))
        problems.cannotWrite(state.SetUp->ProgramFolder / "Results", *problem);
}

} // namespace linkverifier
