/*
 * Checks pageFontFaces against a table of cases. Each row gives the installed family names and the
 * list a page should be offered, and SCOPED_TRACE names the row that fails.
 */
#include "tablebuilder/logic/FontFaces.h"

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

using Faces = std::vector<std::string>;

struct FaceCase {
    const char* name;
    Faces families;
    Faces offered;
};

// In every case that has families, the first name is absent from the offered list. Bracketed
// foundry suffixes are dropped and the names they split are merged, and the order ignores letter
// case.
const FaceCase kFaceCases[] = {
    {"first family left out", {"Bitstream Charter", "Arial"}, {"Arial"}},
    {"foundries left off and merged",
     {"Cantarell", "Nimbus Sans [urw]", "Nimbus Sans [UKWN]", "DejaVu Sans"},
     {"DejaVu Sans", "Nimbus Sans"}},
    {"one entry whatever the letter case", {"Cantarell", "Liberation Serif", "liberation serif"}, {"Liberation Serif"}},
    {"sorted without regard to case", {"Cantarell", "courier", "Arial", "Bookman"}, {"Arial", "Bookman", "courier"}},
    {"brackets inside a name stay", {"Cantarell", "Font [x] Pro"}, {"Font [x] Pro"}},
    {"a name that is only a foundry stays", {"Cantarell", "[urw]"}, {"[urw]"}},
    {"no families", {}, {}},
};

TEST(FontFaces, OffersEachFamilyOnceAsAPageNamesIt)
{
    for (const auto& c : kFaceCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pageFontFaces(c.families), c.offered);
    }
}

} // namespace
} // namespace tablebuilder
