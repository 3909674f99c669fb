#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace linkverifier::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The full name of `relative` inside the folder.
    std::string file(const std::string& relative) const;
    // Writes `bytes` to `relative`, making the folders on the way; gives the full name.
    std::string write(const std::string& relative, const std::string& bytes) const;
    // The bytes of `relative`; "<missing>" when it cannot be read.
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};

} // namespace linkverifier::testing
