/*
 * Splits a file or an in-memory text into bounded line pieces through one 64 KiB buffer: fill()
 * refills it from the given source, peek() refills on demand, and next() scans up to a line end or
 * the piece limit, carrying a CR across refills, while m_atLineStart marks later pieces of a long
 * line as continuations.
 */
#include "expiryupdater/logic/TextPieceReader.h"

#include <algorithm>
#include <cstring>

namespace expiryupdater {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

TextPieceReader::TextPieceReader(std::FILE* file)
    : m_file(file)
    , m_buffer(kBufferSize)
{
    m_piece.reserve(kMaxPieceLength + 1);
}

TextPieceReader::TextPieceReader(std::string_view text)
    : m_memory(text)
    , m_buffer(kBufferSize)
{
    m_piece.reserve(kMaxPieceLength + 1);
}

bool TextPieceReader::fill()
{
    m_position = 0;
    if (m_file) {
        // A short or zero read alone means end of file; only ferror() marks it as a failure.
        m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
        if (m_end == 0 && std::ferror(m_file))
            m_failed = true;
    } else {
        m_end = std::min(m_memory.size(), m_buffer.size());
        std::memcpy(m_buffer.data(), m_memory.data(), m_end);
        m_memory.remove_prefix(m_end);
    }
    return m_end > 0;
}

int TextPieceReader::peek()
{
    if (m_position == m_end && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer[m_position]);
}

bool TextPieceReader::startsLikeBinary()
{
    if (peek() < 0)
        return false;
    // Only the bytes now buffered are searched, at most 64 KiB from the read position.
    return std::memchr(m_buffer.data() + m_position, '\0', m_end - m_position) != nullptr;
}

bool TextPieceReader::next(TextPiece& piece)
{
    m_piece.clear();
    std::string_view lineEnd;
    // The line end counts as one character of the piece, as the text-mode reading did.
    while (m_piece.size() < kMaxPieceLength) {
        if (peek() < 0)
            break;
        const char* begin = m_buffer.data() + m_position;
        const std::size_t room = std::min(m_end - m_position, kMaxPieceLength - m_piece.size());
        std::size_t length = 0;
        while (length < room && begin[length] != '\n' && begin[length] != '\r')
            ++length;
        m_piece.append(begin, length);
        m_position += length;
        // The piece is full or the buffer ran out, and the loop refills or stops at the limit; a
        // 255-character line thus gives a full piece without a line end, then an empty piece
        // holding only its LF.
        if (length == room)
            continue;
        if (m_buffer[m_position++] == '\n') {
            lineEnd = "\n";
            break;
        }
        // A CR ends the line only together with the LF after it, which may lie in the next
        // buffer; a lone CR is a character of the line.
        if (peek() == '\n') {
            ++m_position;
            lineEnd = "\r\n";
            break;
        }
        m_piece.push_back('\r');
    }
    const bool endsLine = !lineEnd.empty();
    // Only at the end of input with nothing gathered is there no piece; an empty line still yields
    // one.
    if (m_piece.empty() && !endsLine)
        return false;
    piece.text = m_piece;
    piece.endsLine = endsLine;
    piece.lineEnd = lineEnd;
    piece.continuesLine = !m_atLineStart;
    m_atLineStart = endsLine;
    return true;
}

} // namespace expiryupdater
