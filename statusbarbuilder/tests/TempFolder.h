/*
 * Gives one test its own folder under the system temp directory, named with a random number, and
 * deletes the folder with everything in it when the object goes out of scope. Tests create and
 * read files in it by bare name through write, read and file.
 */
#pragma once
// A fresh folder for one test, removed again when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace statusbarbuilder::testing {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("tickerly-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code error;
        // Owner rights are added back first so remove_all can still delete the contents if a test
        // left the folder read-only; both calls report into error_code, so the destructor never
        // throws.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
        std::filesystem::remove_all(m_path, error);
    }
    // Copying is deleted so two objects can never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

    void write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps \r\n bytes exactly as given, so tests can compare whole files byte for
        // byte.
        std::ofstream out(m_path / name, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};

} // namespace statusbarbuilder::testing
