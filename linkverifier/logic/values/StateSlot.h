#pragma once
// What an engine object of the shared state is held in: a pointer every unit uses and one unit
// sets.

namespace linkverifier {

namespace testing {
struct PartSetUp;
}

// A slot holding one engine object through `Pointer` (a unique or component pointer). Every unit
// uses the object through it as through the pointer (state.Client->Socket(), if (state.Client))
// and keeps no copy; its owner, a friend of the slot, alone makes, replaces or drops the object
// in m_fields. A slot is never assigned whole.
template <class Pointer> class StateSlot {
public:
    StateSlot() = default;
    StateSlot& operator=(const StateSlot&) = delete;

    auto* operator->() const { return m_fields.get(); }
    auto& operator*() const { return *m_fields; }
    auto* get() const { return m_fields.get(); }
    explicit operator bool() const { return static_cast<bool>(m_fields); }

protected:
    // A test sets a slot up as its owner would have left it.
    friend struct testing::PartSetUp;

    // The object, named as a part's fields are, so a test sets both up the same way.
    Pointer m_fields;
};

} // namespace linkverifier
