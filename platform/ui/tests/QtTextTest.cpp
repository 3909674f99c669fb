/*
 * Checks the text conversions between byte strings and QString. toQString must recognise UTF-8,
 * Windows-1252 and byte order marks. fromQString, given the encoding detectEncoding found, must
 * write the same bytes back.
 */
#include "platform/ui/QtText.h"

#include <gtest/gtest.h>

namespace {

TEST(QtText, DecodesUtf8AndWindows1252)
{
    EXPECT_EQ(platform::toQString("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
    // Bytes that are not valid UTF-8 are read as Windows-1252, giving the same text as the UTF-8
    // form on the line above.
    EXPECT_EQ(platform::toQString("caf\xE9"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(platform::toQString("\x93quoted\x94"), QString::fromUtf8("\xE2\x80\x9Cquoted\xE2\x80\x9D"));
}

TEST(QtText, AByteOrderMarkNamesTheEncodingAndIsNotPartOfTheText)
{
    EXPECT_EQ(platform::toQString("\xEF\xBB\xBF"
                                  "caf\xC3\xA9"),
              QString::fromUtf8("caf\xC3\xA9"));
    // The length is given because the UTF-16 bytes contain zero bytes that would end a C string.
    EXPECT_EQ(platform::toQString(std::string("\xFF\xFE"
                                              "c\0\xE9\0",
                                              6)),
              QString::fromUtf8("c\xC3\xA9"));
    EXPECT_EQ(platform::toQString(std::string("\xFE\xFF\0c\0\xE9", 6)), QString::fromUtf8("c\xC3\xA9"));
}

TEST(QtText, AFileOpenedAndSavedUnchangedKeepsItsBytes)
{
    const std::string utf8 = "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\r\n";
    EXPECT_EQ(platform::fromQString(platform::toQString(utf8), platform::detectEncoding(utf8)), utf8);

    std::string legacy = "<p>caf\xE9 \x80</p>\r\n";
    // Every byte from 0x80 to 0xFF is added, so the round trip must map each single byte back, not
    // only the common ones.
    for (int b = 0x80; b < 0x100; ++b)
        legacy.push_back(static_cast<char>(b));
    EXPECT_EQ(platform::fromQString(platform::toQString(legacy), platform::detectEncoding(legacy)), legacy);
}

TEST(QtText, FallsBackToUtf8WhenWindows1252HasNoByte)
{
    const QString text = QString::fromUtf8("\xE4\xB8\xAD");
    // A character Windows-1252 cannot hold makes the text come out as UTF-8.
    EXPECT_EQ(platform::fromQString(text, platform::TextEncoding::Windows1252), "\xE4\xB8\xAD");
}

} // namespace
