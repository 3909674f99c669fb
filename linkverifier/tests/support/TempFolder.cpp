/*
 * Makes a folder with a unique name under the system's temporary directory and names, writes and
 * reads files relative to it. The destructor removes the folder and all its contents.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace linkverifier::testing {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "sitepatrol-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable buffer that
    // ends in them.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

std::string TempFolder::file(const std::string& relative) const
{
    return (m_path / relative).string();
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path target = m_path / relative;
    // This overload throws when a folder cannot be made. A failed write is not reported.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return target.string();
}

std::string TempFolder::read(const std::string& relative) const
{
    std::ifstream in(m_path / relative, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace linkverifier::testing
