#pragma once
// What every part of the shared state is: fields that every unit reads and one unit changes.

#include <utility>

namespace linkverifier {

namespace testing {
struct PartSetUp;
}

// A part of the shared state. Everyone reads its fields through `->` (state.Page->PageLines);
// its owner, a friend of the part, changes them in m_fields. A part is never assigned whole, so
// no unit can replace it behind its owner's back; copying one out is harmless and stays allowed.
template <class PartFields> class StatePart {
public:
    using Fields = PartFields;

    StatePart() = default;
    // A part given whole when the state is made.
    explicit StatePart(Fields fields)
        : m_fields(std::move(fields))
    {
    }
    StatePart(const StatePart&) = default;
    StatePart& operator=(const StatePart&) = delete;

    const Fields* operator->() const { return &m_fields; }

protected:
    // A test sets a part up as its owner would have left it.
    friend struct testing::PartSetUp;

    Fields m_fields;
};

} // namespace linkverifier
