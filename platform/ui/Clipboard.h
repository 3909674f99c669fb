#pragma once
// Stands in for the platform clipboard's text format.

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
    virtual bool hasText() const = 0;
    virtual void clear() = 0;
};

// A clipboard that lives in memory, for tests and for programs without a display.
class MemoryClipboard : public Clipboard {
public:
    void setText(const std::string& text) override
    {
        m_text = text;
        m_hasText = true;
    }
    std::string text() const override { return m_text; }
    bool hasText() const override { return m_hasText; }
    void clear() override
    {
        m_text.clear();
        m_hasText = false;
    }

private:
    std::string m_text;
    bool m_hasText = false;
};

} // namespace platform
