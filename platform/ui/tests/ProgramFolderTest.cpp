/*
 * Checks where programFolder and configFolder put their folders: under the directory named by
 * kHomeVariable when it is set, creating them there, and otherwise under the XDG data and config
 * folders.
 */
#include "platform/ui/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ProgramFolder, KitHomeMovesEveryFolder)
{
    const auto home = std::filesystem::temp_directory_path() / "program-folder-test";
    // Removed first, so the is_directory checks show that the calls themselves created the
    // folders.
    std::filesystem::remove_all(home);
    ::setenv(platform::kHomeVariable, home.c_str(), 1);
    EXPECT_EQ(platform::programFolder("zemba"), home / "zemba");
    EXPECT_TRUE(std::filesystem::is_directory(home / "zemba"));
    EXPECT_EQ(platform::configFolder(), home / "config");
    EXPECT_TRUE(std::filesystem::is_directory(home / "config"));
    std::filesystem::remove_all(home);
}

TEST(ProgramFolder, FallsBackToTheXdgFolders)
{
    const auto home = std::filesystem::temp_directory_path() / "program-folder-xdg";
    ::unsetenv(platform::kHomeVariable);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    EXPECT_EQ(platform::programFolder("tickerly"), home / "data" / "tickerly");
    EXPECT_EQ(platform::configFolder(), home / "config" / "webpagekit");
    std::filesystem::remove_all(home);
}

} // namespace
