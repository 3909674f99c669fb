/*
 * Maps variants onto registry values in a store and back. Each read or write splits the value name
 * into a key path and a name, opens that key under the chosen root (creating it when needed),
 * converts the value, and closes the key again on every way out. Integer types and strings use the
 * store's own types. Floating-point, currency and date values use a 16-byte binary record built by
 * variantRecord and read back by variantOfRecord. m_openKey holds the open key's path only within
 * one operation, and m_lastResult holds the code of the last call.
 */
#include "tablebuilder/components/TRegFile.h"

#include "platform/profile/RegistryStore.h"
#include "platform/runtime/Numbers.h"

#include <cstring>

namespace tablebuilder {

namespace {

// What the registry answers when it cannot write its data.
constexpr long kRegistryIoFailed = 1016;
constexpr std::size_t kRecordSize = 16;

platform::RegistryRoot rootOf(TRootKey root)
{
    switch (root) {
    case TRootKey::hkClassesRoot:
        return platform::RegistryRoot::ClassesRoot;
    case TRootKey::hkCurrentUser:
        return platform::RegistryRoot::CurrentUser;
    case TRootKey::hkLocalMachine:
        return platform::RegistryRoot::LocalMachine;
    case TRootKey::hkUsers:
        return platform::RegistryRoot::Users;
    case TRootKey::hkCurrentConfig:
        return platform::RegistryRoot::CurrentConfig;
    case TRootKey::hkDynData:
        return platform::RegistryRoot::DynData;
    }
    // An enum value outside the listed ones falls back to the current-user root.
    return platform::RegistryRoot::CurrentUser;
}

RegFileError regError(long code)
{
    // The code is formatted in hexadecimal with a width of eight, as in the header's example.
    return {"Reg Error: " + platform::intToHex(static_cast<std::uint32_t>(code), 8)};
}

const RegFileError kCantOpen{"Can't open a Key"};
const RegFileError kInvalidType{"Invalid variant type"};

template <typename T> void put(std::string& record, std::size_t at, T value)
{
    // Copies the raw bytes of value into the record at offset at; the caller keeps at plus the
    // value's size within the record.
    std::memcpy(record.data() + at, &value, sizeof value);
}

template <typename T> T take(const std::string& record, std::size_t at)
{
    T value{};
    std::memcpy(&value, record.data() + at, sizeof value);
    return value;
}

Variant variantOf(const std::optional<platform::RegistryValue>& stored)
{
    if (!stored)
        return Variant::null();
    switch (stored->type) {
    case platform::RegistryType::String:
        return Variant::ofString(stored->data);
    case platform::RegistryType::DWord:
        return Variant::ofInteger(stored->number);
    case platform::RegistryType::Binary:
        return variantOfRecord(stored->data).value_or(Variant::null());
    }
    return Variant::null();
}

std::optional<platform::RegistryValue> storedFormOf(const Variant& value)
{
    switch (value.type) {
    case VarType::varSmallint:
    case VarType::varInteger:
    case VarType::varBoolean:
        // Smallint and boolean values are written as double words too, so through variantOf they
        // read back as integer variants.
        return platform::RegistryValue{platform::RegistryType::DWord, {}, static_cast<std::int32_t>(value.integer)};
    case VarType::varString:
        return platform::RegistryValue{platform::RegistryType::String, value.text, 0};
    default:
        break;
    }
    // Any other type gets a binary record if variantRecord knows it, and otherwise no stored form,
    // which WriteValue reports as an invalid type.
    if (auto record = variantRecord(value))
        return platform::RegistryValue{platform::RegistryType::Binary, std::move(*record), 0};
    return std::nullopt;
}

} // namespace

std::optional<std::string> variantRecord(const Variant& value)
{
    // The type code, six reserved bytes, then the value in the last eight (little-endian).
    std::string record(kRecordSize, '\0');
    // The type code takes the first two bytes, and bytes left unwritten stay zero, so a single
    // fills only four of its eight value bytes.
    put(record, 0, static_cast<std::uint16_t>(value.type));
    switch (value.type) {
    case VarType::varSingle:
        put(record, 8, static_cast<float>(value.real));
        return record;
    case VarType::varDouble:
    case VarType::varDate:
        put(record, 8, value.real);
        return record;
    case VarType::varCurrency:
        // Currency is written from the integer amount in ten-thousandths, not from real.
        put(record, 8, value.integer);
        return record;
    default:
        return std::nullopt;
    }
}

std::optional<Variant> variantOfRecord(const std::string& bytes)
{
    // Data of any size other than 16 bytes, such as a binary value written elsewhere, gives
    // nothing and so reads as null.
    if (bytes.size() != kRecordSize)
        return std::nullopt;
    switch (static_cast<VarType>(take<std::uint16_t>(bytes, 0))) {
    case VarType::varSingle:
        return Variant::ofSingle(take<float>(bytes, 8));
    case VarType::varDouble:
        return Variant::ofDouble(take<double>(bytes, 8));
    case VarType::varDate:
        return Variant::ofDate(take<double>(bytes, 8));
    case VarType::varCurrency:
        return Variant::ofCurrency(take<std::int64_t>(bytes, 8));
    // These records are accepted on reading even though variantRecord never writes them.
    case VarType::varSmallint:
        return Variant::ofSmallint(take<std::int16_t>(bytes, 8));
    case VarType::varInteger:
        return Variant::ofInteger(take<std::int32_t>(bytes, 8));
    case VarType::varBoolean:
        return Variant::ofBoolean(take<std::int16_t>(bytes, 8) != 0);
    default:
        return std::nullopt;
    }
}

TRegFile::TRegFile(platform::RegistryStore& store)
    : m_store(store)
{
}

TRegFile::ValuePath TRegFile::pathOf(const std::string& valueName) const
{
    // The last backslash that stands alone; a run of two or more belongs to the name.
    std::size_t split = std::string::npos;
    // The scan runs backwards: a lone backslash ends it, and a run of two or more is skipped
    // whole. For "A\B\\C" with Key "Base", the run before C is passed over and the backslash after
    // A stands alone, giving key "Base\A" and name "B\\C".
    for (std::size_t i = valueName.size(); i-- > 0;) {
        if (valueName[i] != '\\')
            continue;
        std::size_t runStart = i;
        while (runStart > 0 && valueName[runStart - 1] == '\\')
            --runStart;
        if (runStart == i) {
            split = i;
            break;
        }
        // Continuing from the run's start lets the loop's decrement step to the character before
        // the run.
        i = runStart;
    }
    // Without a lone backslash, the whole string is the name under Key.
    if (split == std::string::npos)
        return {Key, valueName};
    const std::string subPath = valueName.substr(0, split);
    // An empty Key means the key path gets no leading backslash.
    return {Key.empty() ? subPath : Key + "\\" + subPath, valueName.substr(split + 1)};
}

RegOpenResult TRegFile::OpenKey(const std::string& path, bool openOnly)
{
    const auto root = rootOf(RootKey);
    // An empty path counts as existing without asking the store, so it opens the root itself.
    const bool exists = path.empty() || m_store.keyExists(root, path);
    if (exists) {
        m_openKey = path;
        m_lastResult = 0;
        return {true, {}};
    }
    // With openOnly, a missing key is a plain false with no error.
    if (openOnly)
        return {false, {}};
    // Keys are never created under the dynamic-data root.
    if (RootKey == TRootKey::hkDynData)
        return {false, kCantOpen};
    if (!m_store.createKey(root, path)) {
        m_lastResult = kRegistryIoFailed;
        return {false, regError(m_lastResult)};
    }
    m_openKey = path;
    m_lastResult = 0;
    return {true, {}};
}

void TRegFile::CloseKey()
{
    m_openKey.reset();
}

RegReadResult TRegFile::ReadValue(const std::string& name)
{
    const ValuePath path = pathOf(name);
    // Reading also creates a missing key, since it opens with openOnly false.
    const RegOpenResult open = OpenKey(path.key, false);
    if (!open.opened) {
        CloseKey();
        // A failed open that carries no error of its own falls back to "Can't open a Key".
        return {Variant::null(), open.error.value_or(kCantOpen)};
    }
    const auto stored = m_store.readValue(rootOf(RootKey), *m_openKey, path.name);
    CloseKey();
    // A missing value or an unknown stored type comes back as the null variant, not as an error.
    return {variantOf(stored), {}};
}

std::optional<RegFileError> TRegFile::WriteValue(const std::string& name, const Variant& value)
{
    const ValuePath path = pathOf(name);
    const RegOpenResult open = OpenKey(path.key, false);
    if (!open.opened) {
        CloseKey();
        return open.error.value_or(kCantOpen);
    }
    // The key is opened before the value's type is checked, so an unsupported type can still leave
    // a newly created key behind.
    const auto stored = storedFormOf(value);
    if (!stored) {
        CloseKey();
        return kInvalidType;
    }
    // The store's answer is tested only for truth, and any failure is reported with the same code.
    const bool written = static_cast<bool>(m_store.writeValue(rootOf(RootKey), *m_openKey, path.name, *stored));
    CloseKey();
    if (!written) {
        m_lastResult = kRegistryIoFailed;
        return regError(m_lastResult);
    }
    return std::nullopt;
}

} // namespace tablebuilder
