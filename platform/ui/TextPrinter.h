#pragma once
// Stands in for the printer opened as a text device: lines printed one under the other in one
// font, on as many pages as they take.

#include "platform/ui/DialogService.h"

#include <string>
#include <vector>

namespace platform {

struct TextFont {
    std::string family;
    // The height of the font on the screen; the printer draws it at the same size on paper.
    int pixelHeight = 12;
    friend bool operator==(const TextFont&, const TextFont&) = default;
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Opens the printer as `setup` aims it; false when printing could not begin.
    virtual bool begin(const PrintSetup& setup, const TextFont& font) = 0;
    // One line; a line wider than the page goes on in the next printed line.
    virtual void printLine(const std::string& line) = 0;
    // Closes the printer and sends the document; false when it could not be finished.
    virtual bool end() = 0;
};

// Records the lines printed and prints nothing.
class RecordingTextPrinter : public TextPrinter {
public:
    bool begin(const PrintSetup& setup, const TextFont& font) override
    {
        m_setup = setup;
        m_font = font;
        m_lines.clear();
        m_open = m_beginSucceeds;
        return m_beginSucceeds;
    }
    void printLine(const std::string& line) override
    {
        if (m_open)
            m_lines.push_back(line);
    }
    bool end() override
    {
        m_open = false;
        ++m_documents;
        return true;
    }

    // Makes the next begin() fail, as a printer that went away would.
    void setBeginSucceeds(bool succeeds) { m_beginSucceeds = succeeds; }
    const std::vector<std::string>& lines() const { return m_lines; }
    const TextFont& font() const { return m_font; }
    const PrintSetup& setup() const { return m_setup; }
    // The documents finished so far.
    int documents() const { return m_documents; }
    bool isOpen() const { return m_open; }

private:
    std::vector<std::string> m_lines;
    TextFont m_font;
    PrintSetup m_setup;
    bool m_beginSucceeds = true;
    bool m_open = false;
    int m_documents = 0;
};

} // namespace platform
