#pragma once
// Reads a text file the way the marker engine sees it: line by line, in pieces of bounded length.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace expiryupdater {

// One piece of a line. A piece holds at most kMaxPieceLength characters, its line end counted
// as one; a longer line arrives as several pieces, the later ones marked as continuations.
struct TextPiece {
    std::string_view text;      // without the line end
    bool endsLine = false;      // a line end (CR LF or LF) followed the text
    std::string_view lineEnd;   // that line end as it stands in the file: "\r\n", "\n" or empty
    bool continuesLine = false; // not the first piece of its line
};

// Streams a file or a text through a fixed buffer; nothing is read into memory as a whole.
// Every byte but the line ends is passed on as it stands: a lone CR, Ctrl-Z and NUL included.
class TextPieceReader {
public:
    static constexpr std::size_t kMaxPieceLength = 255;

    // Reads an open file, which the caller closes.
    explicit TextPieceReader(std::FILE* file);
    // Reads a text held in memory, which must outlive the reader.
    explicit TextPieceReader(std::string_view text);

    // The next piece, valid until the next call; false at the end of the input.
    bool next(TextPiece& piece);
    // True when a read of the file failed (as opposed to reaching its end).
    bool failed() const { return m_failed; }
    // True when the start of the input holds a NUL byte, the sign of a file that is not text.
    bool startsLikeBinary();

private:
    bool fill();
    // The byte at the read position, filling the buffer first; -1 at the end.
    int peek();

    std::FILE* m_file = nullptr;
    std::string_view m_memory;
    std::vector<char> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    bool m_failed = false;
    bool m_atLineStart = true;
    std::string m_piece;
};

} // namespace expiryupdater
