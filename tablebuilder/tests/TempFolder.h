#pragma once
// A temporary folder of one test, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace tablebuilder {

struct TempFolder {
    std::filesystem::path path;

    TempFolder()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A test may hold several; each gets a number of its own.
        static int made = 0;
        path = std::filesystem::temp_directory_path()
            / ("cellforge-" + std::string(test->test_suite_name()) + "-" + test->name() + "-"
               + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path / name).string(); }
};

} // namespace tablebuilder
