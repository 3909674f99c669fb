/*
 * Exercises the library loader against the built socket module: finding it by a bare, upper-case
 * name in a set library folder, giving zero for names that resolve to nothing, handing out only
 * the module's own exports, and loading a variant whose WSAStartup fails. The library folder is
 * process-wide state, so the first test clears it again before it ends.
 */
#include "platform/wsock32/DllLoader.h"
#include "platform/wsock32/Winsock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace platform::winsock;

TEST(DllLoader, FindsABareNameIgnoringCaseInTheLibraryFolder)
{
    // Only the folder comes from the build path; the load passes a bare name in other case, so
    // success needs both the folder and a case-insensitive match.
    const std::filesystem::path module(KIT_WSOCK32_MODULE);
    platform::setLibraryFolder(module.parent_path().string());
    const platform::ModuleHandle handle = platform::loadLibrary("WSOCK32.DLL");
    EXPECT_GT(handle, 32u);
    EXPECT_NE(platform::getProcAddress(handle, "WSAStartup"), nullptr);
    EXPECT_EQ(platform::getProcAddress(handle, "NoSuchFunction"), nullptr);
    EXPECT_TRUE(platform::freeLibrary(handle));
    // Freeing the same handle twice fails, and a freed handle resolves no name.
    EXPECT_FALSE(platform::freeLibrary(handle));
    EXPECT_EQ(platform::getProcAddress(handle, "WSAStartup"), nullptr);
    platform::setLibraryFolder("");
}

TEST(DllLoader, GivesZeroForAMissingModule)
{
    platform::setLibraryFolder("");
    EXPECT_EQ(platform::loadLibrary("NOSUCHLIB.DLL"), 0u);
    EXPECT_EQ(platform::loadLibrary("/nonexistent/folder/wsock32.dll"), 0u);
}

TEST(DllLoader, TakesNoEntryPointFromTheModulesDependencies)
{
    const platform::ModuleHandle handle = platform::loadLibrary(KIT_WSOCK32_WITHOUT_SOCKET);
    ASSERT_GT(handle, 32u);
    // The C library the module uses has a "socket" of its own; it must not stand in.
    EXPECT_EQ(platform::getProcAddress(handle, "socket"), nullptr);
    EXPECT_NE(platform::getProcAddress(handle, "connect"), nullptr);
    platform::freeLibrary(handle);
}

TEST(DllLoader, TheFailingVariantRefusesToStart)
{
    const platform::ModuleHandle handle = platform::loadLibrary(KIT_WSOCK32_FAILING_STARTUP);
    ASSERT_GT(handle, 32u);
    auto startup = reinterpret_cast<WSAStartup_fn>(platform::getProcAddress(handle, "WSAStartup"));
    ASSERT_NE(startup, nullptr);
    WSAData data{};
    EXPECT_EQ(startup(0x0101, &data), WSASYSNOTREADY);
    platform::freeLibrary(handle);
}

} // namespace
