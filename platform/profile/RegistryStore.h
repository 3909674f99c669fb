#pragma once
// Stands in for the registry: named values under key paths of the root keys, kept in one settings file.

#include "platform/profile/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The root keys. Each has a namespace of its own in the file: the current user's keys are
// sections named by their path alone ("Software\Corvalle Systems\Zemba Plus\Settings"), the
// other roots' keys carry the root's name in front ("HKEY_LOCAL_MACHINE\SOFTWARE\Cellforge").
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, DynData };

enum class RegistryType { String, DWord, Binary };

// One stored value: text for a string, the bytes for a binary value, the number for a double word.
struct RegistryValue {
    RegistryType type = RegistryType::String;
    std::string data;
    std::int32_t number = 0;

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// Each key is one section of the file and each value one line, stored exactly (blanks, quotes,
// line breaks and every byte of a binary value survive). Every write reads the file afresh and
// saves it at once, so programs sharing the store keep each other's values. The methods without
// a root work on the current user's keys.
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

    bool keyExists(RegistryRoot root, const std::string& key) const;
    // Creates the key when it is missing; an existing key is left as it is.
    WriteResult createKey(RegistryRoot root, const std::string& key);
    // The value with its type, or nothing when it is missing.
    std::optional<RegistryValue> readValue(RegistryRoot root, const std::string& key, const std::string& name) const;
    WriteResult writeValue(RegistryRoot root, const std::string& key, const std::string& name,
                           const RegistryValue& value);

    const std::filesystem::path& file() const { return m_file; }

private:
    IniFile current() const;

    std::filesystem::path m_file;
};

} // namespace platform
