#include "tablebuilder/logic/CommaDelimitedText.h"

#include "tablebuilder/logic/ByteSource.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace tablebuilder {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr int kEnd = -1;
constexpr std::size_t kPieceSize = 1 << 20;

// Reads the source through one buffer and lets the parser look two bytes ahead and go back to
// an offset it passed.
class ByteCursor {
public:
    explicit ByteCursor(ByteSource& source)
        : m_source(source)
        , m_buffer(kBufferSize)
    {
    }

    // The byte `ahead` places on, or kEnd.
    int peek(std::size_t ahead = 0)
    {
        if (m_position + ahead >= m_end && !fill(ahead + 1))
            return kEnd;
        return static_cast<unsigned char>(m_buffer[m_position + ahead]);
    }
    void skip(std::size_t count = 1) { m_position += count; }
    std::uint64_t offset() const { return m_bufferOffset + m_position; }
    bool failed() const { return m_failed; }

    bool seek(std::uint64_t offset)
    {
        if (!m_source.seek(offset))
            return false;
        m_bufferOffset = offset;
        m_position = 0;
        m_end = 0;
        m_atEnd = false;
        return true;
    }

    // The run of bytes from here that holds none of `stops`, at most to the buffer's end.
    std::string_view runWithout(const char* stops)
    {
        if (m_position >= m_end && !fill(1))
            return {};
        const char* start = m_buffer.data() + m_position;
        std::size_t length = 0;
        const std::size_t available = m_end - m_position;
        while (length < available && !std::strchr(stops, start[length]))
            ++length;
        return {start, length};
    }

private:
    // Makes at least `wanted` bytes available from the read position, unless the source ends.
    bool fill(std::size_t wanted)
    {
        if (m_position > 0) {
            std::memmove(m_buffer.data(), m_buffer.data() + m_position, m_end - m_position);
            m_bufferOffset += m_position;
            m_end -= m_position;
            m_position = 0;
        }
        while (m_end < wanted && !m_failed && !m_atEnd) {
            const auto count = m_source.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
            if (!count)
                m_failed = true;
            else if (*count == 0)
                m_atEnd = true;
            else
                m_end += *count;
        }
        return m_end >= wanted;
    }

    ByteSource& m_source;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::uint64_t m_bufferOffset = 0;
    bool m_failed = false;
    bool m_atEnd = false;
};

// The stops of an unquoted field: its comma and the start of a line end. strchr also stops at
// the terminating zero, so a NUL byte is looked at on its own.
constexpr const char* kFieldStops = ",\r\n";

class Parser {
public:
    explicit Parser(ByteSource& source)
        : m_cursor(source)
    {
    }

    CommaDelimitedCells run()
    {
        CommaDelimitedCells cells;
        cells.rows.emplace_back();
        int widest = 0;
        while (!m_cursor.failed()) {
            if (skipEmptyLine())
                continue;
            if (m_cursor.peek() == kEnd)
                break;
            widest = std::max(widest, readRecord());
            cells.rows.push_back(takeRow());
        }
        cells.readFailed = m_cursor.failed();
        if (cells.readFailed && !m_fields.empty())
            cells.rows.push_back(takeRow());
        cells.colCount = widest > 0 ? widest : 2;
        if (cells.rows.size() < 2)
            cells.rows.resize(2);
        return cells;
    }

private:
    bool lineEndsHere()
    {
        const int c = m_cursor.peek();
        return c == '\n' || (c == '\r' && m_cursor.peek(1) == '\n');
    }

    void skipLineEnd() { m_cursor.skip(m_cursor.peek() == '\r' ? 2 : 1); }

    bool skipEmptyLine()
    {
        if (!lineEndsHere())
            return false;
        skipLineEnd();
        return true;
    }

    // Reads one record into m_fields and gives the column count its line asks for.
    int readRecord()
    {
        int column = 1;
        int wanted = column + 1;
        for (;;) {
            readField();
            m_fields.emplace_back(m_field);
            if (m_cursor.peek() != ',')
                break;
            m_cursor.skip();
            ++column;
            // A comma that ends the line adds no column.
            if (m_cursor.peek() != kEnd && !lineEndsHere())
                wanted = column + 1;
        }
        if (lineEndsHere())
            skipLineEnd();
        return wanted;
    }

    void readField()
    {
        m_field.clear();
        if (m_cursor.peek() == '"' && readQuoted())
            return;
        readPlain();
    }

    // Up to the field's comma or the line's end, every byte as it stands.
    void readPlain()
    {
        for (;;) {
            const std::string_view run = m_cursor.runWithout(kFieldStops);
            m_field.append(run);
            m_cursor.skip(run.size());
            const int c = m_cursor.peek();
            if (c == kEnd || c == ',' || lineEndsHere())
                return;
            // A lone CR or a NUL byte.
            m_field.push_back(static_cast<char>(c));
            m_cursor.skip();
        }
    }

    // The quoted part of a field and what follows it; false, with the cursor back on the
    // opening quote's next byte and the quote in the field, when no quote closes it.
    bool readQuoted()
    {
        const std::uint64_t opening = m_cursor.offset();
        m_cursor.skip();
        for (;;) {
            const std::string_view run = m_cursor.runWithout("\"");
            m_field.append(run);
            m_cursor.skip(run.size());
            const int c = m_cursor.peek();
            if (c == kEnd) {
                if (m_cursor.failed())
                    return true;
                // Read again from after the quote, as an ordinary field; a source that cannot go
                // back keeps what the quotes held.
                if (!m_cursor.seek(opening + 1)) {
                    m_field.insert(0, "\"");
                    return true;
                }
                m_field.assign("\"");
                return false;
            }
            if (c == '"' && m_cursor.peek(1) == '"') {
                m_field.push_back('"');
                m_cursor.skip(2);
                continue;
            }
            if (c == '"') {
                m_cursor.skip();
                readPlain();
                return true;
            }
            // A NUL byte inside the quotes.
            m_field.push_back(static_cast<char>(c));
            m_cursor.skip();
        }
    }

    // The record's cells, column 0 first, up to the last one with a text.
    TableGrid::Row takeRow()
    {
        std::size_t last = m_fields.size();
        while (last > 0 && m_fields[last - 1].empty())
            --last;
        TableGrid::Row row;
        if (last > 0) {
            row.reserve(last + 1);
            row.emplace_back();
            std::move(m_fields.begin(), m_fields.begin() + static_cast<std::ptrdiff_t>(last), std::back_inserter(row));
        }
        m_fields.clear();
        return row;
    }

    ByteCursor m_cursor;
    std::string m_field;
    std::vector<CellText> m_fields;
};

bool needsQuotes(std::string_view text)
{
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void appendQuoted(std::string& out, std::string_view text)
{
    out.push_back('"');
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

bool isColumnEmpty(const TableGrid& grid, int col)
{
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!grid.text(col, r).empty())
            return false;
    }
    return true;
}

} // namespace

CommaDelimitedCells readCommaDelimited(ByteSource& source)
{
    return Parser(source).run();
}

bool writeCommaDelimited(const TableGrid& grid, const std::function<bool(std::string_view)>& emit)
{
    const int last = grid.colCount() - 1;
    const bool oneColumn = last == 1;
    const bool keepLastField = last >= 1 && (oneColumn ? grid.rowCount() > 2 : isColumnEmpty(grid, last));
    std::string piece;
    piece.reserve(kPieceSize + 4096);
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int c = 1; c <= last; ++c) {
            const std::string_view text = grid.text(c, r);
            if (needsQuotes(text))
                appendQuoted(piece, text);
            else if (text.empty() && c == last && keepLastField)
                piece += "\"\"";
            else
                piece += text;
            piece += c < last ? "," : "\r\n";
        }
        if (piece.size() >= kPieceSize) {
            if (!emit(piece))
                return false;
            piece.clear();
        }
    }
    return emit(piece);
}

} // namespace tablebuilder
