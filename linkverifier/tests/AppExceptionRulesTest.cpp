/*
 * Tests the rules for errors that reach the application: which exception messages the user is
 * shown, and how restoreEngineObjects rebuilds the engine's folders and objects after they go
 * missing.
 */
#include "linkverifier/logic/network/AppExceptionRules.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "platform/htmlview/EHTMLError.h"
#include "socketclient/logic/ESockError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

// Wraps a new exception of type E, built from the message, as a rethrowable exception_ptr.
template <class E> std::exception_ptr raised(const char* message)
{
    return std::make_exception_ptr(E(message));
}

TEST(AppExceptionRules, OnlyTheVerifiersThreeKindsAreShownAndNeverInAPageListRun)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::optional<std::string> shown;
    };
    // A shown message gets a final period unless it already ends in a period or a closing bracket.
    // Other exception types, and thrown values that are not classes, show nothing.
    const Case cases[] = {
        {"a rejected location", raised<EInvalidLocation>("ERROR 30001 Could Not Resolve Location."),
         "ERROR 30001 Could Not Resolve Location."},
        {"a page the pane refused", raised<platform::EHTMLError>("Document too large to display"),
         "Document too large to display."},
        {"a socket failure", raised<socketclient::ESockError>("Error 10061 (Connection refused) connecting"),
         "Error 10061 (Connection refused) connecting."},
        {"a message ending in a bracket", raised<socketclient::ESockError>("Error 10061 (Connection refused)"),
         "Error 10061 (Connection refused)"},
        {"anything else", raised<std::runtime_error>("vector::at"), std::nullopt},
        {"not even an exception class", std::make_exception_ptr(42), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownExceptionMessage(c.error, false), c.shown);
        // In a page-list run nothing is shown, whatever the error.
        EXPECT_EQ(shownExceptionMessage(c.error, true), std::nullopt);
    }
}

TEST(AppExceptionRules, DeletedFoldersAndMissingObjectsComeBack)
{
    linkverifier::testing::SocketUnit sockets;
    linkverifier::testing::TempFolder folder;
    SitepatrolState state;
    writable(state.SetUp).ProgramFolder = folder.path();
    // A nullopt result means the restore worked; a failure returns a message instead, as the
    // blocked folder below shows.
    EXPECT_EQ(restoreEngineObjects(state), std::nullopt);
    EXPECT_TRUE(linkverifier::testing::exists(folder, "Results"));
    EXPECT_TRUE(linkverifier::testing::exists(folder, "List"));
    ASSERT_TRUE(state.HTMLResult);
    ASSERT_TRUE(state.Client);
    EXPECT_FALSE(state.Client->OnRead);

    std::filesystem::remove_all(folder.file("Results"));
    std::filesystem::remove_all(folder.file("List"));
    // Kept so the test can show that the second restore reuses the existing collector instead of
    // making a new one.
    THTMLResult* collector = state.HTMLResult.get();
    restoreEngineObjects(state);
    EXPECT_TRUE(linkverifier::testing::exists(folder, "Results"));
    EXPECT_TRUE(linkverifier::testing::exists(folder, "List"));
    EXPECT_EQ(state.HTMLResult.get(), collector);

    folder.write("blocked", "");
    // With a plain file as the program folder, the subfolders cannot be made, so the restore
    // returns a message.
    writable(state.SetUp).ProgramFolder = folder.file("blocked");
    EXPECT_NE(restoreEngineObjects(state), std::nullopt);
    writable(state.Client).reset();
}

} // namespace
