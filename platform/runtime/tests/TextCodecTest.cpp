#include "platform/runtime/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, DetectsValidUtf8)
{
    EXPECT_TRUE(platform::isValidUtf8("plain"));
    EXPECT_TRUE(platform::isValidUtf8("caf\xC3\xA9"));
    EXPECT_FALSE(platform::isValidUtf8("caf\xE9"));
    EXPECT_FALSE(platform::isValidUtf8("\xC0\xAF"));        // overlong
    EXPECT_FALSE(platform::isValidUtf8("\xED\xA0\x80"));    // surrogate
    EXPECT_FALSE(platform::isValidUtf8("\xE2\x82"));        // cut short
    EXPECT_EQ(platform::detectEncoding("caf\xE9"), platform::TextEncoding::Windows1252);
}

TEST(TextCodec, Windows1252RoundTripsEveryByte)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = platform::windows1252ToUtf8(all);
    EXPECT_TRUE(platform::isValidUtf8(utf8));
    EXPECT_EQ(platform::utf8ToWindows1252(utf8), all);
}

TEST(TextCodec, MapsTheWindowsPunctuation)
{
    EXPECT_EQ(platform::windows1252ToUtf8("\x80\x96"), "\xE2\x82\xAC\xE2\x80\x93");
    EXPECT_EQ(platform::utf8ToWindows1252("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(platform::utf8ToWindows1252("\xE4\xB8\xAD"), std::nullopt); // no byte for it
}

} // namespace
