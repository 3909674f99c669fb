/*
 * Checks the colour name table against Qt's own copy of the web colour keywords. For each entry
 * that isNamedColour accepts, the name is turned into a keyword and parsed by QColor::fromString,
 * and its red, green and blue must match the entry's.
 */
#include "colourpickers/tintsmith/logic/ColourNames.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/TextCodec.h"

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

namespace tintsmith {
namespace {

// Qt carries its own copy of the web's named-colour table, which makes an independent check.
TEST(ColourNames, EveryValueMatchesTheWebsNamedColourTable)
{
    for (const ColourNameEntry& entry : colourNameList()) {
        // Entries that are not named colours have no keyword for Qt to look up, so they are
        // skipped.
        if (!isNamedColour(entry.index))
            continue;
        SCOPED_TRACE(entry.name);
        std::string keyword = platform::lowerCase(platform::replaceAll(entry.name, " *", ""));
        // These two list names are spelled unlike their web keywords, so they are mapped to the
        // keywords Qt parses.
        if (keyword == "springreen")
            keyword = "springgreen";
        if (keyword == "steelbue")
            keyword = "steelblue";
        const QColor expected = QColor::fromString(QString::fromStdString(keyword));
        // An unknown keyword gives an invalid QColor whose channels mean nothing, so the test
        // stops here rather than compare them.
        ASSERT_TRUE(expected.isValid());
        EXPECT_EQ(entry.red, expected.red());
        EXPECT_EQ(entry.green, expected.green());
        EXPECT_EQ(entry.blue, expected.blue());
    }
}

} // namespace
} // namespace tintsmith
