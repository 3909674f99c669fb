#pragma once
// Reads and writes single registry values as variants, under one base key of one root.

#include "tablebuilder/components/Variant.h"

#include <optional>
#include <string>

namespace platform {
class RegistryStore;
}

namespace tablebuilder {

enum class TRootKey { hkClassesRoot, hkCurrentUser, hkLocalMachine, hkUsers, hkCurrentConfig, hkDynData };

// The message of a failed registry operation: "Can't open a Key", "Reg Error: 00000005" or
// "Invalid variant type".
struct RegFileError {
    std::string message;
};

struct RegReadResult {
    Variant value;
    std::optional<RegFileError> error;
};

struct RegOpenResult {
    bool opened = false;
    std::optional<RegFileError> error;
};

// A value name may carry a sub-path: "Sub\Path\Name" is the value Name under Key + "\Sub\Path".
// Integers and booleans are stored as double words, floating-point, currency and date values as
// their 16-byte variant record in a binary value, strings as strings; reading gives them back,
// and anything else or a missing value reads as the null variant. Every operation opens its key
// for itself and closes it afterwards, also when it fails. Failures come back as the messages the
// component raised them with. It keeps no values itself; the store does.
class TRegFile {
public:
    explicit TRegFile(platform::RegistryStore& store);
    virtual ~TRegFile() = default;

    TRootKey RootKey = TRootKey::hkCurrentUser;
    // The base key path, without a leading backslash ("SOFTWARE\Cellforge\Options").
    std::string Key;

    RegReadResult ReadValue(const std::string& name);
    std::optional<RegFileError> WriteValue(const std::string& name, const Variant& value);

    // Opens the key at `path`, creating it when it is missing, except for an empty path, the
    // dynamic-data root or `openOnly`, which only open. A failed open gives false with
    // `openOnly`, and the error "Can't open a Key" without it.
    virtual RegOpenResult OpenKey(const std::string& path, bool openOnly);
    virtual void CloseKey();

    // The key a value name leads to and the name itself: splits at the last single backslash.
    struct ValuePath {
        std::string key;
        std::string name;
    };
    ValuePath pathOf(const std::string& valueName) const;

private:
    platform::RegistryStore& m_store;
    // The open key's path; none between operations.
    std::optional<std::string> m_openKey;
    // The result code of the last registry call.
    long m_lastResult = 0;
};

// The 16-byte record of a floating-point, currency or date variant, and back. Nothing for other
// types or another size.
std::optional<std::string> variantRecord(const Variant& value);
std::optional<Variant> variantOfRecord(const std::string& bytes);

} // namespace tablebuilder
