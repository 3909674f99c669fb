#pragma once
// Stands in for the platform's profile files: INI text kept in memory with the Windows profile rules.

#include "platform/runtime/Files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// Section and key names are matched without regard to case. Reading drops the blanks around a
// value and one pair of enclosing quotes. Writing replaces a key's line in place, adds a new key
// at the end of its section and a new section at the end of the file, and keeps every other line
// (comments, blank lines, unknown keys) as it was. The text is written with CR LF.
// It does not know any program's keys or limits; those belong to the caller.
class IniFile {
public:
    IniFile() = default;
    static IniFile fromText(std::string_view text);
    // A missing file gives an empty one; nothing only when the file exists but cannot be read.
    static std::optional<IniFile> load(const std::filesystem::path& path);

    // The value with the profile rules applied, or nothing when the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // Everything after the "=", exactly as it stands in the file.
    std::optional<std::string> rawValue(std::string_view section, std::string_view key) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Adds an empty section at the end of the file when there is none of that name.
    void addSection(std::string_view section);
    bool removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    bool hasSection(std::string_view section) const;
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

    std::string text() const;
    WriteResult save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string text;
        std::string key; // lower-cased, empty for lines that are not "key=value"
        std::size_t valueStart = 0;
    };
    struct Section {
        std::string headerLine; // empty for the lines before the first section
        std::string name;
        std::vector<Line> lines;
        std::unordered_map<std::string, std::size_t> keys;
        bool removed = false;
    };

    void addLine(std::string line);
    Section& ensureSection(std::string_view name);
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    const Line* findLine(std::string_view section, std::string_view key) const;
    void reindex();

    std::vector<Section> m_sections;
    std::unordered_map<std::string, std::size_t> m_sectionIndex;
};

} // namespace platform
