/*
 * Tests the scheme file format through writeScheme and readScheme. One test checks the exact
 * nine-line text written for the start colours, another that a scheme with an awkward title reads
 * back equal to what was written, and a table test checks what the reader accepts. Text whose
 * first line is not the header is NotAScheme; a good header followed by a missing title or a bad
 * colour line is Damaged. The reader accepts bare line feeds, spaces around numbers and an
 * unquoted title.
 */
#include "colourpickers/pigmentry/logic/SchemeFile.h"

#include <gtest/gtest.h>

using namespace pigmentry;

namespace {
const std::string kStartScheme = "Orlisk Scheme File\r\n"
                                 "Created with the Orlisk Pigmentry version 2.2\r\n"
                                 "\r\n"
                                 "255,0,0\r\n"
                                 "0,0,255\r\n"
                                 "0,128,0\r\n"
                                 "0,0,0\r\n"
                                 "255,255,255\r\n"
                                 "\"Untitled Homepage\"\r\n";
}

TEST(SchemeFile, WritesNineLines)
{
    EXPECT_EQ(writeScheme({startColours(), "Untitled Homepage"}), kStartScheme);
}

TEST(SchemeFile, ReadsBackWhatItWrote)
{
    // A comma and embedded quotes in the title must survive the quoting, so the round trip gives
    // back an equal Scheme.
    const Scheme scheme{{Rgb{1, 2, 3}, Rgb{4, 5, 6}, Rgb{7, 8, 9}, Rgb{10, 11, 12}, Rgb{250, 251, 252}},
                        "Autumn, late \"dusk\""};
    const auto result = readScheme(writeScheme(scheme));
    ASSERT_TRUE(std::holds_alternative<Scheme>(result));
    EXPECT_EQ(std::get<Scheme>(result), scheme);
}

// An empty error means the case must read successfully.
struct ReadCase {
    const char* name;
    std::string text;
    std::optional<SchemeReadError> error;
};

TEST(SchemeFile, ReadsOnlyWholeSchemes)
{
    // The second and third lines are not checked, as "x" and the blanks show; only the header line
    // decides whether the text is a scheme at all.
    const ReadCase cases[] = {
        {"the start scheme", kStartScheme, std::nullopt},
        {"bare line feeds and blanks",
         "Orlisk Scheme File\nx\n\n 255 , 0 , 0\n0,0,255\n0,128,0\n0,0,0\n255,255,255\nTitle\n", std::nullopt},
        {"an HTML page", "<HTML>\r\n<BODY>\r\n", SchemeReadError::NotAScheme},
        {"an empty file", "", SchemeReadError::NotAScheme},
        {"binary bytes", std::string("BM\x00\x01\xff", 5), SchemeReadError::NotAScheme},
        {"title missing", kStartScheme.substr(0, kStartScheme.rfind("\"Untitled")), SchemeReadError::Damaged},
        {"a colour above 255",
         "Orlisk Scheme File\r\n\r\n\r\n256,0,0\r\n0,0,255\r\n0,128,0\r\n0,0,0\r\n255,255,255\r\n\"T\"\r\n",
         SchemeReadError::Damaged},
        {"a colour with two parts",
         "Orlisk Scheme File\r\n\r\n\r\n255,0\r\n0,0,255\r\n0,128,0\r\n0,0,0\r\n255,255,255\r\n\"T\"\r\n",
         SchemeReadError::Damaged},
        {"a word for a colour",
         "Orlisk Scheme File\r\n\r\n\r\nred,0,0\r\n0,0,255\r\n0,128,0\r\n0,0,0\r\n255,255,255\r\n\"T\"\r\n",
         SchemeReadError::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = readScheme(c.text);
        // When the read succeeded, SchemeReadError(-1) makes the comparison fail instead of
        // std::get throwing.
        if (c.error)
            EXPECT_EQ(std::get_if<SchemeReadError>(&result) ? *std::get_if<SchemeReadError>(&result)
                                                            : SchemeReadError(-1),
                      *c.error);
        else
            EXPECT_TRUE(std::holds_alternative<Scheme>(result));
    }
}
