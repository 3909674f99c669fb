/*
 * Keeps the scheme list in step with the scheme folder's files. list walks the folder and keeps
 * the files whose name ends in ".sch". It reads each one with readScheme and adds as rows those
 * that read whole. add, setScheme and remove then change the rows, while m_titleCounts counts each
 * title so hasTitle need not walk the rows. pathOf joins the listed folder with a row's file name,
 * and rowOf finds a row by comparing those paths.
 */
#include "colourpickers/pigmentry/logic/SchemeLibrary.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <cassert>
#include <system_error>

namespace pigmentry {

static bool isSchemeFileName(const std::string& name)
{
    // The name must be longer than four characters, so a file named just ".sch" is left out.
    return name.size() > 4 && platform::sameText(std::string_view(name).substr(name.size() - 4), ".sch");
}

// The names of the scheme files in the folder, sorted as the file list shows them.
static std::vector<std::string> schemeFileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder that cannot be opened gives an empty list rather than an error.
    if (error)
        return names;
    for (auto it = std::filesystem::begin(entries); it != std::filesystem::end(entries); it.increment(error)) {
        if (error)
            break;
        std::error_code typeError;
        // An entry whose type cannot be read counts as not a regular file and is skipped.
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (isSchemeFileName(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string upperA = platform::upperCase(a);
        const std::string upperB = platform::upperCase(b);
        // Names are ordered ignoring case. Two names equal apart from case fall back to the plain
        // comparison, so their order does not depend on the order the folder gives.
        return upperA != upperB ? upperA < upperB : a < b;
    });
    return names;
}

void SchemeLibrary::list(const std::filesystem::path& folder)
{
    // Everything is cleared first, so listing again replaces the rows and counts instead of adding
    // to them.
    m_folder = folder;
    m_rows.clear();
    m_titleCounts.clear();
    for (const std::string& name : schemeFileNames(folder)) {
        const std::optional<std::string> text = platform::readFile(folder / name);
        if (!text)
            continue;
        auto result = readScheme(*text);
        if (auto* scheme = std::get_if<Scheme>(&result))
            add({name, std::move(*scheme)});
    }
}

std::filesystem::path SchemeLibrary::pathOf(std::size_t row) const
{
    assert(row < m_rows.size() && "scheme row out of range");
    return m_folder / m_rows[row].fileName;
}

bool SchemeLibrary::hasTitle(const std::string& title) const
{
    return m_titleCounts.count(title) > 0;
}

std::optional<std::size_t> SchemeLibrary::rowOf(const std::filesystem::path& path) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        // Paths are compared lexically, so a path spelt other than as folder/name finds no row.
        if (pathOf(row) == path)
            return row;
    }
    return std::nullopt;
}

std::size_t SchemeLibrary::add(SchemeRow row)
{
    countTitle(row.scheme.title, 1);
    m_rows.push_back(std::move(row));
    return m_rows.size() - 1;
}

void SchemeLibrary::setScheme(std::size_t row, const Scheme& scheme)
{
    assert(row < m_rows.size() && "scheme row out of range");
    // The old title is counted down before the new one is counted up, so keeping the same title
    // leaves its count unchanged.
    countTitle(m_rows[row].scheme.title, -1);
    m_rows[row].scheme = scheme;
    countTitle(scheme.title, 1);
}

bool SchemeLibrary::remove(std::size_t row)
{
    assert(row < m_rows.size() && "scheme row out of range");
    const std::filesystem::path path = pathOf(row);
    std::error_code error;
    std::filesystem::remove(path, error);
    // Only the file's absence counts. A file that was already gone still lets the row go, while a
    // file that remove could not delete keeps its row.
    if (std::filesystem::exists(path, error))
        return false;
    countTitle(m_rows[row].scheme.title, -1);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

void SchemeLibrary::countTitle(const std::string& title, int change)
{
    // operator[] starts an unknown title at zero, and a count that reaches zero is erased, so
    // hasTitle sees only titles still on some row. Example: two rows titled "Sea" give a count of
    // 2; removing one leaves 1.
    int& count = m_titleCounts[title];
    count += change;
    if (count <= 0)
        m_titleCounts.erase(title);
}

} // namespace pigmentry
