// The office adapter of a build without the office's development kit.

#include "platform/spreadsheet/CalcSpreadsheet.h"

#include <gtest/gtest.h>

TEST(CalcSpreadsheet, NeedsTheOfficeDevelopmentKit)
{
    ASSERT_FALSE(platform::CalcSpreadsheet::isAvailable());
    GTEST_SKIP() << "built without the office's C++ development kit (libreoffice-dev): "
                    "the import from a running spreadsheet is not tested";
}
