/*
 * Checks that ScopeExit runs its action exactly once on normal exit, early return and exception,
 * and not at all after release.
 */
#include "platform/runtime/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScopeExit, RunsOnceHoweverTheScopeIsLeft)
{
    int runs = 0;
    {
        platform::ScopeExit guard([&] { ++runs; });
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);

    const auto leaveEarly = [&](bool early) {
        platform::ScopeExit guard([&] { ++runs; });
        // Returning early skips the ++runs below, so the count rises by one, from the guard alone.
        if (early)
            return;
        ++runs;
    };
    leaveEarly(true);
    EXPECT_EQ(runs, 2);

    try {
        platform::ScopeExit guard([&] { ++runs; });
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
        // The guard ran during unwinding, before the handler was entered.
        EXPECT_EQ(runs, 3);
    }
}

TEST(ScopeExit, ReleasedGuardRunsNothing)
{
    bool ran = false;
    {
        platform::ScopeExit guard([&] { ran = true; });
        guard.release();
    }
    EXPECT_FALSE(ran);
}

} // namespace
