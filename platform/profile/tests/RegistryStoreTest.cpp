/*
 * Tests RegistryStore against an ini file in a fresh temporary folder. Each test makes its own
 * folder, opens one or more stores on "registry.ini" there, checks what reads return after writes,
 * and removes the folder at the end. Together the tests expect that strings come back byte for
 * byte, that value and key names match without regard to case, and that integers also read as
 * their decimal text. They also expect that two stores on one file see each other's writes, that
 * each root keeps its own keys while the current user's keys stay unprefixed in the file, and that
 * binary values keep every byte.
 */
#include "platform/profile/RegistryStore.h"

#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// mkdtemp fills in the six X characters in place, which is why the pattern is a mutable string
// whose data() is passed; each test gets a folder with a unique name.
std::filesystem::path makeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-test-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// Backslashes are doubled only for the C++ literal; the key itself uses single backslashes between
// its parts.
const std::string kKey = "Software\\Corvalle Systems\\Zemba Plus\\Settings";

TEST(RegistryStore, StoresStringsExactlyAndIntegers)
{
    const auto folder = makeTempFolder();
    platform::RegistryStore store(folder / "registry.ini");
    // A missing value reads as nothing, and readInt with a default gives that default (14)
    // instead.
    EXPECT_EQ(store.readString(kKey, "LastDir"), std::nullopt);
    EXPECT_EQ(store.readInt(kKey, "NewDays", 14), 14);

    // Leading and trailing blanks, quotes and a backslash are all expected back unchanged: nothing
    // is trimmed or unescaped.
    ASSERT_TRUE(store.writeString(kKey, "LastDir", "  /home/me/\"web\" \\ site  "));
    ASSERT_TRUE(store.writeString(kKey, "Odd", "two\r\nlines"));
    ASSERT_TRUE(store.writeInt(kKey, "NewDays", -3));
    // The name is asked for in lower case and still finds "LastDir".
    EXPECT_EQ(store.readString(kKey, "lastdir"), "  /home/me/\"web\" \\ site  ");
    EXPECT_EQ(store.readString(kKey, "Odd"), "two\r\nlines");
    EXPECT_EQ(store.readInt(kKey, "NewDays"), -3);
    // A string value read as an integer gives nothing rather than 0, while an integer read as a
    // string gives its decimal text.
    EXPECT_EQ(store.readInt(kKey, "LastDir"), std::nullopt);
    EXPECT_EQ(store.readString(kKey, "NewDays"), "-3");

    ASSERT_TRUE(store.deleteValue(kKey, "Odd"));
    EXPECT_EQ(store.readString(kKey, "Odd"), std::nullopt);
    std::filesystem::remove_all(folder);
}

TEST(RegistryStore, TwoStoresOnOneFileKeepEachOthersValues)
{
    const auto folder = makeTempFolder();
    platform::RegistryStore first(folder / "registry.ini");
    // A second store on the same file; each store's write is expected to keep the other's, and
    // each read sees the other's latest value.
    platform::RegistryStore second(folder / "registry.ini");
    ASSERT_TRUE(first.writeInt("Software\\A", "One", 1));
    ASSERT_TRUE(second.writeInt("Software\\B", "Two", 2));
    EXPECT_EQ(first.readInt("Software\\B", "Two"), 2);
    EXPECT_EQ(second.readInt("Software\\A", "One"), 1);
    std::filesystem::remove_all(folder);
}

TEST(RegistryStore, EachRootKeepsItsOwnKeysAndTheCurrentUsersStayWhereTheyWere)
{
    const auto folder = makeTempFolder();
    const auto file = folder / "registry.ini";
    // A store written before the roots had namespaces of their own.
    ASSERT_TRUE(platform::writeFileAtomic(file, "[" + kKey + "]\r\nNewDays=dword:9\r\n"));
    platform::RegistryStore store(file);
    // That bare section is read as the current user's, and the LocalMachine root sees neither its
    // value nor its key.
    EXPECT_EQ(store.readInt(kKey, "NewDays"), 9);
    EXPECT_EQ(store.readValue(platform::RegistryRoot::LocalMachine, kKey, "NewDays"), std::nullopt);
    EXPECT_FALSE(store.keyExists(platform::RegistryRoot::LocalMachine, kKey));

    const std::string options = "SOFTWARE\\Cellforge\\Options";
    ASSERT_TRUE(store.createKey(platform::RegistryRoot::LocalMachine, options));
    // Key lookup ignores case, and a key created under one root does not appear under another.
    EXPECT_TRUE(store.keyExists(platform::RegistryRoot::LocalMachine, "software\\cellforge\\options"));
    EXPECT_FALSE(store.keyExists(platform::RegistryRoot::CurrentUser, options));
    ASSERT_TRUE(store.writeValue(platform::RegistryRoot::LocalMachine, options, "Location",
                                 {platform::RegistryType::String, "/srv/cellforge/", 0}));
    // A current user's key that looks like a root's name cannot reach that root.
    ASSERT_TRUE(store.writeString("HKEY_LOCAL_MACHINE\\" + options, "Location", "elsewhere"));
    EXPECT_EQ(store.readValue(platform::RegistryRoot::LocalMachine, options, "Location")->data, "/srv/cellforge/");
    EXPECT_EQ(store.readString("HKEY_LOCAL_MACHINE\\" + options, "Location"), "elsewhere");
    // The expected file keeps the current user's bare section as it was, prefixes the other root's
    // key with its root name, and prefixes the current user's key that starts with a root name
    // with the current user's root.
    EXPECT_EQ(platform::readFile(file),
              "[" + kKey
                  + "]\r\n"
                    "NewDays=dword:9\r\n"
                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Cellforge\\Options]\r\n"
                    "Location=\"/srv/cellforge/\"\r\n"
                    "[HKEY_CURRENT_USER\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Cellforge\\Options]\r\n"
                    "Location=\"elsewhere\"\r\n");
    std::filesystem::remove_all(folder);
}

TEST(RegistryStore, BinaryValuesKeepEveryByte)
{
    const auto folder = makeTempFolder();
    platform::RegistryStore store(folder / "registry.ini");
    std::string bytes;
    // All 256 byte values, including 0, CR and LF, go into the blob.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    const platform::RegistryValue binary{platform::RegistryType::Binary, bytes, 0};
    ASSERT_TRUE(store.writeValue(platform::RegistryRoot::Users, kKey, "Blob", binary));
    EXPECT_EQ(store.readValue(platform::RegistryRoot::Users, kKey, "Blob"), binary);
    ASSERT_TRUE(
        store.writeValue(platform::RegistryRoot::Users, kKey, "Empty", {platform::RegistryType::Binary, "", 0}));
    EXPECT_EQ(store.readValue(platform::RegistryRoot::Users, kKey, "Empty")->type, platform::RegistryType::Binary);
    EXPECT_EQ(store.readValue(platform::RegistryRoot::Users, kKey, "Empty")->data, "");
    // The value was written under the Users root, so readString, which reads the current user's
    // keys, finds nothing.
    EXPECT_EQ(store.readString(kKey, "Blob"), std::nullopt) << "another root";
    std::filesystem::remove_all(folder);
}

} // namespace
