#pragma once
// A test's way to set a part of the shared state up as its owner would have left it, without
// running the owner: the part's fields, writable.

#include "linkverifier/logic/values/NetworkCounters.h"

#include <cstdint>

namespace linkverifier::testing {

// Every part of the shared state (StatePart) names this its friend, beside its owner.
struct PartSetUp {
    template <class Part> static auto& fields(Part& part) { return part.m_fields; }

    static void count(NetworkCounters& counters, std::int64_t sent, std::int64_t received, const char* activity)
    {
        counters.addSent(sent);
        counters.addReceived(received);
        counters.setActivity(activity);
    }
};

} // namespace linkverifier::testing

namespace linkverifier {

// writable(state.Page).SiteRoot = "http://h/"; found beside the part, so no test names its
// namespace.
template <class Part> auto& writable(Part& part)
{
    return testing::PartSetUp::fields(part);
}

// The network counters counted as the request routines count them: what was sent, what was
// received, then what the connection does.
inline void countNetwork(NetworkCounters& counters, std::int64_t sent, std::int64_t received, const char* activity)
{
    testing::PartSetUp::count(counters, sent, received, activity);
}

} // namespace linkverifier
