/*
 * Gives each test a private folder under the system temporary directory: the constructor claims a
 * new randomly named folder, the helpers read, write and list files relative to it, and the
 * destructor removes the whole tree. Every path passed to the helpers is joined to the root, so
 * tests only use relative names such as "site/a.htm".
 */
#include "TempTree.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <unistd.h>

namespace expiryupdater::testing {

namespace fs = std::filesystem;

TempTree::TempTree()
{
    std::random_device device;
    const fs::path base = fs::temp_directory_path();
    // create_directory returns false when the name already exists, so the loop draws another
    // number until it gets a folder of its own.
    do {
        m_root = base / ("zemba-test-" + std::to_string(device()));
    } while (!fs::create_directory(m_root));
}

TempTree::~TempTree()
{
    // Errors land in error_code instead of being thrown, so a failing clean-up cannot throw out of
    // the destructor.
    std::error_code error;
    // Read-only files made by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(m_root, error); it != fs::recursive_directory_iterator(); ++it)
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(m_root, error);
}

std::string TempTree::root() const
{
    // The trailing slash lets callers append relative names directly, as in root() + "site/".
    return m_root.string() + "/";
}

void TempTree::write(const std::string& relative, const std::string& bytes) const
{
    const fs::path path = m_root / relative;
    fs::create_directories(path.parent_path());
    // Binary mode keeps CR LF and NUL bytes exactly as given; trunc replaces any earlier contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempTree::read(const std::string& relative) const
{
    std::ifstream in(m_root / relative, std::ios::binary);
    // A file that cannot be opened reads as "<missing>", so comparisons fail with a readable
    // value.
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempTree::exists(const std::string& relative) const
{
    return fs::exists(m_root / relative);
}

void TempTree::makeFolder(const std::string& relative) const
{
    fs::create_directories(m_root / relative);
}

void TempTree::giveTo(unsigned uid, unsigned gid) const
{
    ::chown(m_root.c_str(), uid, gid);
    // lchown changes symbolic links themselves rather than their targets.
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        ::lchown(entry.path().c_str(), uid, gid);
}

std::vector<std::string> TempTree::listing() const
{
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(m_root)) {
        std::string name = fs::relative(entry.path(), m_root).string();
        // Folders get a trailing slash to tell them from files.
        if (entry.is_directory())
            name += "/";
        entries.push_back(name);
    }
    // Directory iteration order is unspecified, so sorting makes listings comparable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace expiryupdater::testing
