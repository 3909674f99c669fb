#pragma once
// Stands in for the application's screen cursor: one value that is set, not a stack.

namespace platform {

enum class CursorShape { Normal, Busy, Help };

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void setCursor(CursorShape shape) = 0;
    virtual CursorShape cursor() const = 0;
};

// The busy cursor for as long as it lives: the normal cursor again however the scope is left,
// an exception included. Scopes do not nest: the first to end sets the normal cursor.
class BusyCursor {
public:
    explicit BusyCursor(CursorService& cursor)
        : m_cursor(cursor)
    {
        m_cursor.setCursor(CursorShape::Busy);
    }
    ~BusyCursor() { m_cursor.setCursor(CursorShape::Normal); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    CursorService& m_cursor;
};

class MemoryCursor : public CursorService {
public:
    void setCursor(CursorShape shape) override { m_shape = shape; }
    CursorShape cursor() const override { return m_shape; }

private:
    CursorShape m_shape = CursorShape::Normal;
};

} // namespace platform
