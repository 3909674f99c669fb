/*
 * Checks that a BusyCursor shows the busy shape on a MemoryCursor while it lives and leaves the
 * normal shape when its scope ends, by falling off the end or by an exception, and that an inner
 * scope's end resets it even inside an outer one.
 */
#include "platform/ui/CursorService.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(BusyCursor, IsNormalAgainHoweverItsScopeEnds)
{
    platform::MemoryCursor cursor;
    {
        platform::BusyCursor busy(cursor);
        EXPECT_EQ(cursor.cursor(), platform::CursorShape::Busy);
    }
    EXPECT_EQ(cursor.cursor(), platform::CursorShape::Normal);

    try {
        platform::BusyCursor busy(cursor);
        throw std::runtime_error("the operation failed");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(cursor.cursor(), platform::CursorShape::Normal);
    }

    // Scopes do not nest: the inner one's end already sets the normal cursor.
    platform::BusyCursor outer(cursor);
    {
        platform::BusyCursor inner(cursor);
    }
    EXPECT_EQ(cursor.cursor(), platform::CursorShape::Normal);
}

} // namespace
