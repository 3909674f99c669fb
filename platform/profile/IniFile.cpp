/*
 * Parses INI text into sections of lines, keeping every original line so that text() writes the
 * file back unchanged apart from edits. Each section holds its lines in order plus a map from
 * lower-cased key to the index of that key's first line. m_sectionIndex maps lower-cased section
 * names to the first section of that name. Lookups go through these maps, and writes edit or
 * insert lines while keeping the maps in step. Removed sections are only flagged, then skipped by
 * indexing, listing and text().
 */
#include "platform/profile/IniFile.h"

#include "platform/runtime/Lines.h"
#include "platform/runtime/Strings.h"

namespace platform {

namespace {

// Names compare trimmed and lower-cased, so " File " and "FILE" give the same key.
std::string keyOf(std::string_view name)
{
    return lowerCase(trim(name));
}

// Trims blanks, then drops one pair of enclosing quotes only when both ends use the same quote
// mark. So 'a b' gives a b, while "open without a closing quote is left as it is.
std::string profileValue(std::string_view raw)
{
    std::string value = trim(raw);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniFile IniFile::fromText(std::string_view text)
{
    IniFile file;
    for (auto& line : splitLines(text))
        file.addLine(std::move(line));
    return file;
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return IniFile();
    auto bytes = readFile(path);
    if (!bytes)
        return std::nullopt;
    return fromText(*bytes);
}

void IniFile::addLine(std::string line)
{
    const std::string trimmed = trimLeft(line);
    // A line beginning with [ after leading blanks is a header, and without a ] the name runs to
    // the end of the line. try_emplace keeps the first section of a name indexed, so a later
    // header with the same name is kept for text() but never read.
    if (!trimmed.empty() && trimmed.front() == '[') {
        const auto close = trimmed.find(']');
        Section section;
        section.headerLine = line;
        section.name = trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        m_sectionIndex.try_emplace(keyOf(section.name), m_sections.size());
        m_sections.push_back(std::move(section));
        return;
    }
    // Lines before any header go into an unnamed section whose headerLine is empty; it is never
    // indexed or listed.
    if (m_sections.empty())
        m_sections.push_back(Section{});
    Section& section = m_sections.back();
    Line entry;
    const auto equals = line.find('=');
    // Lines starting with ; and lines without = get no key and are kept only as text. valueStart
    // points just past the first =, so a value may itself contain =.
    if (equals != std::string::npos && !trimmed.empty() && trimmed.front() != ';') {
        entry.key = keyOf(std::string_view(line).substr(0, equals));
        entry.valueStart = equals + 1;
    }
    entry.text = std::move(line);
    // For a key that appears twice, only its first line is indexed and read.
    if (!entry.key.empty())
        section.keys.try_emplace(entry.key, section.lines.size());
    section.lines.push_back(std::move(entry));
}

IniFile::Section* IniFile::findSection(std::string_view name)
{
    const auto found = m_sectionIndex.find(keyOf(name));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[found->second];
}

const IniFile::Section* IniFile::findSection(std::string_view name) const
{
    const auto found = m_sectionIndex.find(keyOf(name));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[found->second];
}

const IniFile::Line* IniFile::findLine(std::string_view section, std::string_view key) const
{
    const Section* found = findSection(section);
    if (!found)
        return nullptr;
    const auto line = found->keys.find(keyOf(key));
    return line == found->keys.end() ? nullptr : &found->lines[line->second];
}

std::optional<std::string> IniFile::rawValue(std::string_view section, std::string_view key) const
{
    const Line* line = findLine(section, key);
    if (!line)
        return std::nullopt;
    return line->text.substr(line->valueStart);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    auto raw = rawValue(section, key);
    if (!raw)
        return std::nullopt;
    return profileValue(*raw);
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    auto found = value(section, key);
    return found ? *found : std::string(fallback);
}

IniFile::Section& IniFile::ensureSection(std::string_view name)
{
    if (Section* found = findSection(name))
        return *found;
    Section added;
    added.name = trim(name);
    // A new section's header is rebuilt from the trimmed name, and the section goes after every
    // existing one, at the end of the file.
    added.headerLine = "[" + added.name + "]";
    m_sectionIndex.emplace(keyOf(added.name), m_sections.size());
    m_sections.push_back(std::move(added));
    return m_sections.back();
}

void IniFile::addSection(std::string_view section)
{
    ensureSection(section);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    Section* target = &ensureSection(section);
    const std::string name = trim(key);
    Line entry;
    entry.text = name + "=" + std::string(value);
    entry.key = keyOf(name);
    // One past the name is just after the =, the same valueStart that addLine would compute for
    // this text.
    entry.valueStart = name.size() + 1;

    const auto existing = target->keys.find(entry.key);
    if (existing != target->keys.end()) {
        // Replacing in place keeps the line's position, so the index stored in keys stays right.
        target->lines[existing->second] = std::move(entry);
        return;
    }
    // After the section's last line that is not blank, so blank lines before the next section stay there.
    std::size_t at = target->lines.size();
    // Example from the tests: [SplashScreen] ends with a blank line before [Browser], so Added=1
    // is inserted above that blank line.
    while (at > 0 && trim(target->lines[at - 1].text).empty())
        --at;
    // Only blank lines follow position at, and they carry no key, so the insert shifts no indexed
    // line and the other map entries stay valid.
    target->keys.emplace(entry.key, at);
    target->lines.insert(target->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
}

bool IniFile::removeKey(std::string_view section, std::string_view key)
{
    Section* target = findSection(section);
    if (!target)
        return false;
    const auto found = target->keys.find(keyOf(key));
    if (found == target->keys.end())
        return false;
    target->lines.erase(target->lines.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing moves every later line down one place, so the map is rebuilt from scratch.
    // try_emplace again keeps the first line of a repeated key.
    target->keys.clear();
    for (std::size_t i = 0; i < target->lines.size(); ++i) {
        if (!target->lines[i].key.empty())
            target->keys.try_emplace(target->lines[i].key, i);
    }
    return true;
}

void IniFile::removeSection(std::string_view section)
{
    const std::string wanted = keyOf(section);
    for (auto& entry : m_sections) {
        // Every section of that name is flagged, repeats included, and the unnamed leading section
        // never matches. Flagged sections stay in m_sections, so the positions held in
        // m_sectionIndex remain valid after reindex.
        if (!entry.headerLine.empty() && keyOf(entry.name) == wanted)
            entry.removed = true;
    }
    reindex();
}

void IniFile::reindex()
{
    m_sectionIndex.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (!m_sections[i].removed && !m_sections[i].headerLine.empty())
            m_sectionIndex.try_emplace(keyOf(m_sections[i].name), i);
    }
}

bool IniFile::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

std::vector<std::string> IniFile::sectionNames() const
{
    std::vector<std::string> names;
    for (const auto& section : m_sections) {
        if (!section.removed && !section.headerLine.empty())
            names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    const Section* found = findSection(section);
    if (!found)
        return names;
    for (const auto& line : found->lines) {
        if (!line.key.empty())
            names.push_back(trim(std::string_view(line.text).substr(0, line.valueStart - 1)));
    }
    return names;
}

std::string IniFile::text() const
{
    std::vector<std::string> lines;
    for (const auto& section : m_sections) {
        if (section.removed)
            continue;
        // The unnamed leading section has no header and contributes only its lines.
        if (!section.headerLine.empty())
            lines.push_back(section.headerLine);
        for (const auto& line : section.lines)
            lines.push_back(line.text);
    }
    return joinLines(lines);
}

WriteResult IniFile::save(const std::filesystem::path& path) const
{
    return writeFileAtomic(path, text());
}

} // namespace platform
