/*
 * Tests UTF-8 validation, Windows-1252 conversion, decoding by byte-order mark with writing back,
 * and character references for characters Windows-1252 lacks.
 */
#include "platform/runtime/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, DetectsValidUtf8)
{
    EXPECT_TRUE(platform::isValidUtf8("plain"));
    EXPECT_TRUE(platform::isValidUtf8("caf\xC3\xA9"));
    EXPECT_FALSE(platform::isValidUtf8("caf\xE9"));
    EXPECT_FALSE(platform::isValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(platform::isValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(platform::isValidUtf8("\xE2\x82"));     // cut short
    // Any invalid UTF-8 falls back to Windows-1252.
    EXPECT_EQ(platform::detectEncoding("caf\xE9"), platform::TextEncoding::Windows1252);
}

TEST(TextCodec, Windows1252RoundTripsEveryByte)
{
    std::string all;
    // All 256 bytes, the undefined ones included, must come back unchanged.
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

TEST(TextCodec, AFileIsDecodedByItsMarkAndWrittenBackTheSame)
{
    using platform::TextEncoding;
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        platform::TextFormat format;
    };
    // In the LE case, the bytes after the mark are units 0x0061, 0xD83D and 0xDE00, and the pair
    // forms U+1F600, UTF-8 F0 9F 98 80. Empty input has no mark and is valid UTF-8, so it keeps
    // the default format.
    const Case cases[] = {
        {"plain UTF-8", "a\xC3\xA9", "a\xC3\xA9", {TextEncoding::Utf8, false}},
        {"Windows-1252", "a\xE9\x80", "a\xC3\xA9\xE2\x82\xAC", {TextEncoding::Windows1252, false}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "a",
         "a",
         {TextEncoding::Utf8, true}},
        // A character beyond the first 65536 is a surrogate pair in UTF-16.
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x3D\xD8\x00\xDE",
                     8),
         "a\xF0\x9F\x98\x80",
         {TextEncoding::Utf16LE, true}},
        {"UTF-16 BE",
         std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8),
         "a\xF0\x9F\x98\x80",
         {TextEncoding::Utf16BE, true}},
        {"empty", "", "", {TextEncoding::Utf8, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::DecodedText decoded = platform::decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.format, c.format);
        EXPECT_TRUE(decoded.exact);
        // Encoding with the format decodeText reported must give back the input bytes exactly.
        EXPECT_EQ(platform::encodeText(decoded.text, decoded.format), c.bytes);
    }
}

TEST(TextCodec, Windows1252WritesWhatItLacksAsCharacterReferences)
{
    const platform::TextFormat narrow{platform::TextEncoding::Windows1252, false};
    // CE A9 is U+03A9, decimal 937, and F0 9F 98 80 is U+1F600, decimal 128512.
    EXPECT_EQ(platform::encodeText("\xC3\xA9\xE2\x82\xAC \xCE\xA9 \xF0\x9F\x98\x80", narrow),
              "\xE9\x80 &#937; &#128512;");
    EXPECT_TRUE(platform::fitsWindows1252("caf\xC3\xA9 \xE2\x82\xAC"));
    // CE A9 has no Windows-1252 byte, so the text does not fit.
    EXPECT_FALSE(platform::fitsWindows1252("caf\xC3\xA9 \xCE\xA9"));
}

} // namespace
