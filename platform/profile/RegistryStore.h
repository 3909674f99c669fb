#pragma once
// Stands in for the per-user registry: named values under key paths, kept in one settings file.

#include "platform/profile/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Each key path ("Software\Corvalle Systems\Zemba Plus\Settings") is one section of the file and
// each value one line, stored exactly (blanks, quotes and line breaks survive). Every write reads
// the file afresh and saves it at once, so programs sharing the store keep each other's values.
class RegistryStore {
public:
    // The store in the per-user config folder.
    RegistryStore();
    explicit RegistryStore(std::filesystem::path file);

    std::optional<std::string> readString(const std::string& key, const std::string& name) const;
    std::optional<std::int32_t> readInt(const std::string& key, const std::string& name) const;
    std::string readString(const std::string& key, const std::string& name, const std::string& fallback) const;
    std::int32_t readInt(const std::string& key, const std::string& name, std::int32_t fallback) const;

    WriteResult writeString(const std::string& key, const std::string& name, const std::string& value);
    WriteResult writeInt(const std::string& key, const std::string& name, std::int32_t value);
    WriteResult deleteValue(const std::string& key, const std::string& name);

    const std::filesystem::path& file() const { return m_file; }

private:
    IniFile current() const;

    std::filesystem::path m_file;
};

} // namespace platform
