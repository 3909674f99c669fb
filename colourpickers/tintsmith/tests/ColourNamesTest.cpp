/*
 * Checks the table behind the colour-name combos. It has 142 entries, and each entry's index
 * equals its position. Positions 0 and 1 are the two entries that are not colours, and positions 2
 * to 141 hold the named colours in list order. Sixteen of the named colours carry a " *" mark. The
 * red, green and blue of a sample of entries are checked, as is the range that isNamedColour
 * accepts.
 */
#include "colourpickers/tintsmith/logic/ColourNames.h"

#include <gtest/gtest.h>

#include <string>

namespace tintsmith {
namespace {

// The list as users know it, spelling slips and all, in list order from index 2.
const char* const kExpectedNames[] = {
    "Aliceblue",
    "Antiquewhite",
    "Aqua *",
    "Aquamarine",
    "Azure",
    "Beige",
    "Bisque",
    "Black *",
    "Blanchedalmond",
    "Blue *",
    "Blueviolet",
    "Brown",
    "Burlywood",
    "CadetBlue",
    "Chartreuse",
    "Chocolate",
    "Coral",
    "Cornflowerblue",
    "Cornsilk",
    "Crimson",
    "Cyan",
    "Darkblue",
    "Darkcyan",
    "Darkgoldenrod",
    "Darkgray",
    "Darkgreen",
    "Darkkhaki",
    "Darkmagenta",
    "Darkolivegreen",
    "Darkorange",
    "Darkorchid",
    "Darkred",
    "Darksalmon",
    "Darkseagreen",
    "Darkslateblue",
    "Darkslategray",
    "Darkturquoise",
    "Darkviolet",
    "Deeppink",
    "Deepskyblue",
    "Dimgray",
    "Dodgerblue",
    "Firebrick",
    "Floralwhite",
    "Forestgreen",
    "Fuchsia *",
    "Gainsboro",
    "Ghostwhite",
    "Gold",
    "Goldenrod",
    "Gray *",
    "Green *",
    "Greenyellow",
    "Honeydew",
    "Hotpink",
    "Indianred",
    "Indigo",
    "Ivory",
    "Khaki",
    "Lavender",
    "Lavenderblush",
    "Lawngreen",
    "Lemonchiffon",
    "Lightblue",
    "Lightcoral",
    "Lightcyan",
    "Lightgoldenrodyellow",
    "Lightgreen",
    "Lightgrey",
    "Lightpink",
    "Lightsalmon",
    "Lightseagreen",
    "Lightskyblue",
    "Lightslategray",
    "Lightsteelblue",
    "Lightyellow",
    "Lime *",
    "Limegreen",
    "Linen",
    "Magenta",
    "Maroon *",
    "Mediumaquamarine",
    "Mediumblue",
    "Mediumorchid",
    "Mediumpurple",
    "Mediumseagreen",
    "Mediumslateblue",
    "Mediumspringgreen",
    "Mediumturquoise",
    "Mediumvioletred",
    "Midnightblue",
    "Mintcream",
    "Mistyrose",
    "Moccasin",
    "Navajowhite",
    "Navy *",
    "Oldlace",
    "Olive *",
    "Olivedrab",
    "Orange",
    "Orangered",
    "Orchid",
    "Palegoldenrod",
    "Palegreen",
    "Paleturquoise",
    "Palevioletred",
    "Papayawhip",
    "Peachpuff",
    "Peru",
    "Pink",
    "Plum",
    "Powderblue",
    "Purple *",
    "Red *",
    "Rosybrown",
    "Royalblue",
    "Saddlebrown",
    "Salmon",
    "Sandybrown",
    "Seagreen",
    "Seashell",
    "Sienna",
    "Silver *",
    "Skyblue",
    "Slateblue",
    "Slategray",
    "Snow",
    "Springreen",
    "Steelbue",
    "Tan",
    "Teal *",
    "Thistle",
    "Tomato",
    "Turquoise",
    "Violet",
    "Wheat",
    "White *",
    "Whitesmoke",
    "Yellow *",
    "Yellowgreen",
};

TEST(ColourNames, ListsEveryEntryInOrder)
{
    const auto list = colourNameList();
    // ASSERT rather than EXPECT, so that the loop below never reads past the end of a shorter
    // list.
    ASSERT_EQ(list.size(), 142u);
    EXPECT_EQ(list[0].name, "Default Colour");
    EXPECT_EQ(list[1].name, "Custom Colour");
    // The expected names cover only positions 2 to 141, which is 142 − 2 = 140 entries, so the
    // loop reads them as kExpectedNames[i − 2].
    ASSERT_EQ(std::size(kExpectedNames), 140u);
    // The index field is checked for all 142 entries, including the two non-colour entries, while
    // names are compared only from position 2.
    for (int i = 0; i < 142; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].index, i);
        if (i >= 2) {
            EXPECT_EQ(list[i].name, kExpectedNames[i - 2]);
        }
    }
}

// The mark is a trailing " *" on the name itself. Counting the marked entries in the expected list
// gives exactly sixteen, so a new mark or a lost one fails this test.
TEST(ColourNames, StarsTheSixteenColoursOfHtml32)
{
    int starred = 0;
    for (const ColourNameEntry& entry : colourNameList())
        starred += entry.name.ends_with(" *") ? 1 : 0;
    EXPECT_EQ(starred, 16);
}

struct ValueCase {
    std::string name;
    int red;
    int green;
    int blue;
};

// Entries are found by their exact list name, including the " *" suffix and the spellings as they
// stand, so a renamed entry fails on `found` rather than on its values.
const ValueCase kValueCases[] = {
    {"Aliceblue", 240, 248, 255}, {"Darkgray", 169, 169, 169}, {"Gold", 255, 215, 0},     {"Navy *", 0, 0, 128},
    {"Springreen", 0, 255, 127},  {"Steelbue", 70, 130, 180},  {"Gray *", 128, 128, 128}, {"Yellowgreen", 154, 205, 50},
};

TEST(ColourNames, CarriesTheValuesOfTheWebsNamedColours)
{
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.name);
        // Without this flag, a name missing from the list would skip every check and the case
        // would pass silently.
        bool found = false;
        for (const ColourNameEntry& entry : colourNameList()) {
            if (entry.name != c.name)
                continue;
            found = true;
            EXPECT_EQ(entry.red, c.red);
            EXPECT_EQ(entry.green, c.green);
            EXPECT_EQ(entry.blue, c.blue);
        }
        EXPECT_TRUE(found);
    }
}

// These are the boundary values: −1, 0 and 1 lie below the colours, 2 and 141 are the first and
// last colours, and 142 is one past the end.
TEST(ColourNames, OnlyIndexesTwoTo141AreColours)
{
    EXPECT_FALSE(isNamedColour(-1));
    EXPECT_FALSE(isNamedColour(0));
    EXPECT_FALSE(isNamedColour(1));
    EXPECT_TRUE(isNamedColour(2));
    EXPECT_TRUE(isNamedColour(141));
    EXPECT_FALSE(isNamedColour(142));
}

} // namespace
} // namespace tintsmith
