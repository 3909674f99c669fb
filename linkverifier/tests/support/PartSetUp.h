#pragma once
// A test's way to set a part of the shared state up as its owner would have left it, without
// running the owner: the part's fields, writable.

namespace linkverifier::testing {

// Every part of the shared state (StatePart) names this its friend, beside its owner.
struct PartSetUp {
    template <class Part>
    static auto& fields(Part& part)
    {
        return part.m_fields;
    }
};

} // namespace linkverifier::testing

namespace linkverifier {

// writable(state.Page).SiteRoot = "http://h/"; found beside the part, so no test names its
// namespace.
template <class Part>
auto& writable(Part& part)
{
    return testing::PartSetUp::fields(part);
}

} // namespace linkverifier
