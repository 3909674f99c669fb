/*
 * Gives each test a fresh directory under the system temp folder, named from two random_device
 * draws, and removes it with its contents in the destructor; copying is deleted so only one object
 * removes a folder. Files are written and read in binary mode, so CRLF endings pass through
 * unchanged.
 */
#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace pigmentry::testing {

class TestFolder {
public:
    TestFolder()
    {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path()
            / ("pigmentry-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~TestFolder()
    {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor; the
        // error is ignored.
        std::filesystem::remove_all(m_path, error);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path file = m_path / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete when write returns.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(m_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_path;
};

// A scheme file's text with one colour for all five elements.
inline std::string schemeText(const std::string& title, const std::string& colour = "1,2,3")
{
    std::string text = "Orlisk Scheme File\r\nCreated with the Orlisk Pigmentry version 2.2\r\n\r\n";
    for (int element = 0; element < 5; ++element)
        text += colour + "\r\n";
    return text + "\"" + title + "\"\r\n";
}

} // namespace pigmentry::testing
