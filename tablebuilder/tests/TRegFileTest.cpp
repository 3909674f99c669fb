/*
 * Tests the registry-file component over a registry store kept in a temporary file. It covers how
 * each Variant kind is written and read back, what reads as null, how a value name splits into key
 * and name, and how OpenKey creates or only opens. It also covers the errors for refused variants,
 * a root that cannot be opened and a store that cannot be written. The helper below points each
 * test's component at the same options key under the local-machine root.
 */
#include "tablebuilder/components/TRegFile.h"

#include "platform/profile/RegistryStore.h"
#include "platform/runtime/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

struct Store {
    TempFolder temp;
    fs::path folder = temp.path;
    platform::RegistryStore store{folder / "registry.ini"};
};

TRegFile cellforgeOptions(platform::RegistryStore& store)
{
    TRegFile reg(store);
    reg.RootKey = TRootKey::hkLocalMachine;
    reg.Key = "SOFTWARE\\Cellforge\\Options";
    return reg;
}

struct FormCase {
    const char* name;
    Variant written;
    platform::RegistryValue stored;
    Variant read;
};

std::string record(std::uint16_t type, std::string value)
{
    // Builds a 16-byte binary record: the type as two little-endian bytes, then six zero bytes,
    // then the value, padded with zeros or cut to 16 bytes.
    std::string bytes(2, '\0');
    bytes[0] = static_cast<char>(type & 0xFF);
    bytes[1] = static_cast<char>(type >> 8);
    bytes += std::string(6, '\0') + value;
    bytes.resize(16, '\0');
    return bytes;
}

// Integer, small integer and boolean are all stored as double words, so a small integer or boolean
// comes back as an integer. Strings keep their bytes, and double, date, single and currency become
// binary records. For date and single the expected record comes from variantRecord itself, so
// those cases check only the round trip.
const FormCase kFormCases[] = {
    {"integer: a double word", Variant::ofInteger(-7), {platform::RegistryType::DWord, {}, -7}, Variant::ofInteger(-7)},
    {"small integer: a double word, read as integer",
     Variant::ofSmallint(12),
     {platform::RegistryType::DWord, {}, 12},
     Variant::ofInteger(12)},
    {"boolean true: a double word of 1",
     Variant::ofBoolean(true),
     {platform::RegistryType::DWord, {}, 1},
     Variant::ofInteger(1)},
    {"boolean false: a double word of 0",
     Variant::ofBoolean(false),
     {platform::RegistryType::DWord, {}, 0},
     Variant::ofInteger(0)},
    {"string with its bytes",
     Variant::ofString("C:\\Program Files\\ \xE9"),
     {platform::RegistryType::String, "C:\\Program Files\\ \xE9", 0},
     Variant::ofString("C:\\Program Files\\ \xE9")},
    {"double: its 16-byte record",
     Variant::ofDouble(2.5),
     {platform::RegistryType::Binary, record(5, std::string("\0\0\0\0\0\0\x04\x40", 8)), 0},
     Variant::ofDouble(2.5)},
    {"date: its 16-byte record",
     Variant::ofDate(36526.75),
     {platform::RegistryType::Binary, *variantRecord(Variant::ofDate(36526.75)), 0},
     Variant::ofDate(36526.75)},
    {"single",
     Variant::ofSingle(0.1f),
     {platform::RegistryType::Binary, *variantRecord(Variant::ofSingle(0.1f)), 0},
     Variant::ofSingle(0.1f)},
    {"currency in ten-thousandths",
     Variant::ofCurrency(123456),
     {platform::RegistryType::Binary, record(6, std::string("\x40\xE2\x01\0\0\0\0\0", 8)), 0},
     Variant::ofCurrency(123456)},
};

TEST(TRegFile, StoresEachVariantInItsFormAndReadsItBack)
{
    for (const auto& c : kFormCases) {
        SCOPED_TRACE(c.name);
        Store s;
        TRegFile reg = cellforgeOptions(s.store);
        // A nullopt result means the write succeeded.
        EXPECT_EQ(reg.WriteValue("Value", c.written), std::nullopt);
        EXPECT_EQ(s.store.readValue(platform::RegistryRoot::LocalMachine, reg.Key, "Value"), c.stored);
        const RegReadResult read = reg.ReadValue("Value");
        EXPECT_FALSE(read.error);
        EXPECT_EQ(read.value, c.read);
    }
}

TEST(TRegFile, OtherStoredFormsAndMissingValuesReadAsNull)
{
    Store s;
    TRegFile reg = cellforgeOptions(s.store);
    const auto root = platform::RegistryRoot::LocalMachine;
    // A three-byte binary value is too short for a record, and a record with an unknown type tag
    // is not understood. Both read as null rather than as an error.
    ASSERT_TRUE(s.store.writeValue(root, reg.Key, "Short", {platform::RegistryType::Binary, "abc", 0}));
    ASSERT_TRUE(s.store.writeValue(root, reg.Key, "Unknown", {platform::RegistryType::Binary, record(99, ""), 0}));
    EXPECT_TRUE(reg.ReadValue("Short").value.isNull());
    EXPECT_TRUE(reg.ReadValue("Unknown").value.isNull());

    // A missing value is null with no error, but reading it creates its key, here Sub below the
    // options key.
    const RegReadResult missing = reg.ReadValue("Sub\\Missing");
    EXPECT_FALSE(missing.error);
    EXPECT_TRUE(missing.value.isNull());
    EXPECT_TRUE(s.store.keyExists(root, "SOFTWARE\\Cellforge\\Options\\Sub")) << "the key was created";
}

TEST(TRegFile, EmptyAndNullVariantsAreRefused)
{
    Store s;
    TRegFile reg = cellforgeOptions(s.store);
    // Empty and null variants have no stored form, so WriteValue refuses them and nothing is
    // written.
    EXPECT_EQ(reg.WriteValue("Value", Variant{})->message, "Invalid variant type");
    EXPECT_EQ(reg.WriteValue("Value", Variant::null())->message, "Invalid variant type");
    EXPECT_EQ(s.store.readValue(platform::RegistryRoot::LocalMachine, reg.Key, "Value"), std::nullopt);
}

TEST(TRegFile, NamesSplitAtTheirLastSingleBackslash)
{
    Store s;
    TRegFile reg = cellforgeOptions(s.store);
    const struct {
        const char* name;
        const char* key;
        const char* value;
    } cases[] = {
        {"Location", "SOFTWARE\\Cellforge\\Options", "Location"},
        {"Sub\\Path\\Name", "SOFTWARE\\Cellforge\\Options\\Sub\\Path", "Name"},
        {"A\\\\B", "SOFTWARE\\Cellforge\\Options", "A\\\\B"},
        {"Sub\\A\\\\B", "SOFTWARE\\Cellforge\\Options\\Sub", "A\\\\B"},
    };
    // The name is cut at its last single backslash, and the part before it goes to the key; a
    // doubled backslash stays in the value name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRegFile::ValuePath path = reg.pathOf(c.name);
        EXPECT_EQ(path.key, c.key);
        EXPECT_EQ(path.name, c.value);
    }
    // With no Key set, the key part stands alone instead of being appended.
    reg.Key.clear();
    EXPECT_EQ(reg.pathOf("Sub\\Name").key, "Sub");
}

TEST(TRegFile, OpenKeyCreatesOrOnlyOpens)
{
    Store s;
    TRegFile reg(s.store);
    reg.RootKey = TRootKey::hkCurrentUser;
    // A second argument of true means open only: a missing key is not opened, gives no error and
    // is not created.
    const RegOpenResult openOnly = reg.OpenKey("Software\\Missing", true);
    EXPECT_FALSE(openOnly.opened);
    EXPECT_FALSE(openOnly.error);
    EXPECT_FALSE(s.store.keyExists(platform::RegistryRoot::CurrentUser, "Software\\Missing"));

    // With false the key is created, so a later open-only call finds it, and an empty name opens
    // the root itself.
    EXPECT_TRUE(reg.OpenKey("Software\\Missing", false).opened);
    reg.CloseKey();
    EXPECT_TRUE(s.store.keyExists(platform::RegistryRoot::CurrentUser, "Software\\Missing"));
    EXPECT_TRUE(reg.OpenKey("Software\\Missing", true).opened);
    reg.CloseKey();
    EXPECT_TRUE(reg.OpenKey("", false).opened) << "the root itself";
    reg.CloseKey();

    // This root cannot be opened, and ReadValue under it gives the same error.
    reg.RootKey = TRootKey::hkDynData;
    const RegOpenResult dynamic = reg.OpenKey("PerfStats", false);
    EXPECT_FALSE(dynamic.opened);
    EXPECT_EQ(dynamic.error->message, "Can't open a Key");
    reg.Key = "PerfStats";
    EXPECT_EQ(reg.ReadValue("Value").error->message, "Can't open a Key");
}

TEST(TRegFile, AStoreThatCannotBeWrittenGivesARegError)
{
    Store s;
    // The store's folder is a file, so nothing can be saved there.
    ASSERT_TRUE(platform::writeFileAtomic(s.folder / "blocked", "x"));
    platform::RegistryStore blocked(s.folder / "blocked" / "registry.ini");
    TRegFile reg = cellforgeOptions(blocked);
    // Reading fails here as well as writing, and both give the same error text.
    EXPECT_EQ(reg.ReadValue("Location").error->message, "Reg Error: 000003F8");
    EXPECT_EQ(reg.WriteValue("Location", Variant::ofString("x"))->message, "Reg Error: 000003F8");
}

} // namespace
} // namespace tablebuilder
