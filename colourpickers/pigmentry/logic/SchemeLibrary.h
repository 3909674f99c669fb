#pragma once
// The scheme list: every scheme file of the scheme folder with its title and colours.

#include "colourpickers/pigmentry/logic/SchemeFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pigmentry {

struct SchemeRow {
    // The file's own name, without its folder, as it is spelt on disk.
    std::string fileName;
    Scheme scheme;
};

// The rows the scheme list shows, in the folder's name order. It reads files and deletes them,
// but never writes one; saving a scheme is the editor's job.
class SchemeLibrary {
public:
    // Reads every "*.sch" file of `folder` (the extension in any case). Files that are not
    // schemes, or do not read whole, are passed over.
    void list(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return m_folder; }
    const std::vector<SchemeRow>& rows() const { return m_rows; }
    std::filesystem::path pathOf(std::size_t row) const;

    bool hasTitle(const std::string& title) const;
    // The row of the file at `path`, if the list shows it.
    std::optional<std::size_t> rowOf(const std::filesystem::path& path) const;

    // Adds a row at the end and gives its index.
    std::size_t add(SchemeRow row);
    // The colours and title the row's file now holds.
    void setScheme(std::size_t row, const Scheme& scheme);
    // Deletes the row's file and takes the row out; false, and the row stays, when the file
    // is still there afterwards.
    bool remove(std::size_t row);

private:
    void countTitle(const std::string& title, int change);

    std::filesystem::path m_folder;
    std::vector<SchemeRow> m_rows;
    // How many rows carry each title, so a title is checked without a walk over the list.
    std::unordered_map<std::string, int> m_titleCounts;
};

} // namespace pigmentry
