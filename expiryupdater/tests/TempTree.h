#pragma once
// A temporary folder tree for one test, removed when the test ends.

#include <filesystem>
#include <string>
#include <vector>

namespace expiryupdater::testing {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The root, ending with "/".
    std::string root() const;
    // Writes `bytes` to root + `relative`, making the folders on the way.
    void write(const std::string& relative, const std::string& bytes) const;
    // The bytes of root + `relative`; "<missing>" when there is no such file.
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void makeFolder(const std::string& relative) const;
    // Gives the root and everything below it to `uid` and `gid`.
    void giveTo(unsigned uid, unsigned gid) const;
    // Every file and folder below the root, relative and sorted ("a/", "a/x.htm").
    std::vector<std::string> listing() const;

private:
    std::filesystem::path m_root;
};

} // namespace expiryupdater::testing
