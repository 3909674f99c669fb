/*
 * Tests IniFile against the profile rules: case-insensitive lookups, trimming and quote stripping
 * on read, and in-place edits that keep comments and blank lines. It also covers CR LF output,
 * removal of keys and sections, loading a missing path or a directory, and writes that stay quick
 * with many keys in one section.
 */
#include "platform/profile/IniFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(IniFile, ReadsWithTheProfileRules)
{
    const auto ini = platform::IniFile::fromText("; comment\r\n"
                                                 "[Browser]\r\n"
                                                 "File =  \"/usr/bin/firefox\"  \r\n"
                                                 "Quoted='a b'\r\n"
                                                 "Half=\"open\r\n"
                                                 "Empty=\r\n"
                                                 "[links]\r\n"
                                                 "Remind=True\r\n"
                                                 "[BROWSER]\r\n"
                                                 "File=second section is not read\r\n");
    // Sections and keys match regardless of case. The later [BROWSER] section is never read,
    // because the first section of a name wins.
    EXPECT_EQ(ini.value("browser", "FILE"), "/usr/bin/firefox");
    EXPECT_EQ(ini.value("Browser", "Quoted"), "a b");
    // A quote only at the start is kept, since no matching quote closes it.
    EXPECT_EQ(ini.value("Browser", "Half"), "\"open");
    EXPECT_EQ(ini.value("Browser", "Empty"), "");
    EXPECT_EQ(ini.value("Links", "remind"), "True");
    EXPECT_EQ(ini.value("Links", "Forget"), std::nullopt);
    EXPECT_EQ(ini.value("Nowhere", "File"), std::nullopt);
    EXPECT_EQ(ini.readString("Links", "Forget", "False"), "False");
    // rawValue keeps the blanks and quotes after the =, while the key is trimmed, so "File "
    // matches File.
    EXPECT_EQ(ini.rawValue("Browser", "File"), "  \"/usr/bin/firefox\"  ");
    // Key names come back spelled as in the file, in file order.
    EXPECT_EQ(ini.keyNames("browser"), (std::vector<std::string>{"File", "Quoted", "Half", "Empty"}));
}

TEST(IniFile, WritesInPlaceAndKeepsTheRest)
{
    auto ini = platform::IniFile::fromText("; kept\n"
                                           "[SplashScreen]\n"
                                           "Animations=On\n"
                                           "Unknown=kept too\n"
                                           "\n"
                                           "[Browser]\n"
                                           "File=old\n");
    // The key's line is replaced by one spelled ANIMATIONS, at its old position.
    ini.writeString("splashscreen", "ANIMATIONS", "Off");
    // The new key goes after Unknown but before the blank line, which stays between the two
    // sections.
    ini.writeString("SplashScreen", "Added", "1");
    // A missing section is appended after Browser. Every line comes out ending in CR LF even
    // though the input used LF.
    ini.writeString("Working Directory", "Directory", "/home/me");
    ini.writeString("Browser", "File", "new");
    EXPECT_EQ(ini.text(),
              "; kept\r\n"
              "[SplashScreen]\r\n"
              "ANIMATIONS=Off\r\n"
              "Unknown=kept too\r\n"
              "Added=1\r\n"
              "\r\n"
              "[Browser]\r\n"
              "File=new\r\n"
              "[Working Directory]\r\n"
              "Directory=/home/me\r\n");
}

TEST(IniFile, RemovesKeysAndSections)
{
    auto ini = platform::IniFile::fromText("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    // The second removal finds nothing and returns false.
    EXPECT_TRUE(ini.removeKey("a", "X"));
    EXPECT_FALSE(ini.removeKey("a", "X"));
    EXPECT_EQ(ini.value("A", "y"), "2");
    ini.removeSection("b");
    EXPECT_FALSE(ini.hasSection("B"));
    // The removed section B is left out of the text.
    EXPECT_EQ(ini.text(), "[A]\r\ny=2\r\n");
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"A"}));
}

TEST(IniFile, LoadsAndSavesFiles)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ini-test-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const auto path = folder / "tickerly.ini";

    // A path that does not exist loads as an empty file rather than failing.
    auto missing = platform::IniFile::load(path);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->text(), "");
    missing->writeString("Links", "Remind", "True");
    ASSERT_TRUE(missing->save(path));

    auto again = platform::IniFile::load(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->value("LINKS", "remind"), "True");
    // A directory exists but cannot be read as a file, so load gives nothing.
    EXPECT_FALSE(platform::IniFile::load(folder));
    std::filesystem::remove_all(folder);
}

TEST(IniFile, ManyKeysStayFast)
{
    // Thousands of keys in one section: each write is a hash look-up, not a scan.
    platform::IniFile ini;
    // Twenty thousand new keys, then twenty thousand in-place replacements. Each write is a map
    // look-up, and for a new key the check for trailing blank lines stops at once at the last
    // line.
    for (int i = 0; i < 20000; ++i)
        ini.writeString("Messages", "Message" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < 20000; ++i)
        ini.writeString("Messages", "Message" + std::to_string(i), "x");
    EXPECT_EQ(ini.value("messages", "message19999"), "x");
    EXPECT_EQ(ini.keyNames("Messages").size(), 20000u);
}

} // namespace
