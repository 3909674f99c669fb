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

class MemoryCursor : public CursorService {
public:
    void setCursor(CursorShape shape) override { m_shape = shape; }
    CursorShape cursor() const override { return m_shape; }

private:
    CursorShape m_shape = CursorShape::Normal;
};

} // namespace platform
