#include "platform/profile/RegistryStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

std::filesystem::path makeTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "registry-test-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

const std::string kKey = "Software\\Corvalle Systems\\Zemba Plus\\Settings";

TEST(RegistryStore, StoresStringsExactlyAndIntegers)
{
    const auto folder = makeTempFolder();
    platform::RegistryStore store(folder / "registry.ini");
    EXPECT_EQ(store.readString(kKey, "LastDir"), std::nullopt);
    EXPECT_EQ(store.readInt(kKey, "NewDays", 14), 14);

    ASSERT_TRUE(store.writeString(kKey, "LastDir", "  /home/me/\"web\" \\ site  "));
    ASSERT_TRUE(store.writeString(kKey, "Odd", "two\r\nlines"));
    ASSERT_TRUE(store.writeInt(kKey, "NewDays", -3));
    EXPECT_EQ(store.readString(kKey, "lastdir"), "  /home/me/\"web\" \\ site  ");
    EXPECT_EQ(store.readString(kKey, "Odd"), "two\r\nlines");
    EXPECT_EQ(store.readInt(kKey, "NewDays"), -3);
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
    platform::RegistryStore second(folder / "registry.ini");
    ASSERT_TRUE(first.writeInt("Software\\A", "One", 1));
    ASSERT_TRUE(second.writeInt("Software\\B", "Two", 2));
    EXPECT_EQ(first.readInt("Software\\B", "Two"), 2);
    EXPECT_EQ(second.readInt("Software\\A", "One"), 1);
    std::filesystem::remove_all(folder);
}

} // namespace
