#pragma once
// Where the marker engine writes lines: a file or, for tests and the log, a text in memory.

#include <cstdio>
#include <string>
#include <string_view>

namespace expiryupdater {

// Writes what it is given, writeLine() with CR LF, and remembers whether any write failed.
class TextSink {
public:
    // Writes to an open file, which the caller closes.
    explicit TextSink(std::FILE* file)
        : m_file(file)
    {
    }
    // Appends to a text.
    explicit TextSink(std::string& text)
        : m_text(&text)
    {
    }

    void write(std::string_view text);
    void writeLine(std::string_view text)
    {
        write(text);
        write("\r\n");
    }
    // Where the next write goes, for rollBack().
    long position();
    // Drops everything written after `position`.
    void rollBack(long position);
    bool failed() const { return m_error != 0; }
    // The system's error number of the first failed write, 0 when none failed.
    int error() const { return m_error; }

private:
    std::FILE* m_file = nullptr;
    std::string* m_text = nullptr;
    int m_error = 0;
};

} // namespace expiryupdater
