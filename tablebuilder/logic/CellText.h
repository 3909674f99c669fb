#pragma once
// One cell's text in 16 bytes: short texts in place, longer ones on the heap, and a format mark.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace tablebuilder {

// A table of a hundred thousand rows has a million cells, most of them a few characters long,
// so each cell keeps its text in its own 16 bytes when it fits (up to 15 bytes) and takes heap
// memory of exactly its size otherwise. The last byte holds the length of a short text, whether
// the text is on the heap, and whether the cell has a TFontInfo (kept by the grid).
class CellText {
public:
    static constexpr std::size_t kInlineCapacity = 15;

    CellText() noexcept { std::memset(m_bytes, 0, sizeof m_bytes); }
    explicit CellText(std::string_view text);
    CellText(const CellText& other);
    CellText(CellText&& other) noexcept;
    CellText& operator=(const CellText& other);
    CellText& operator=(CellText&& other) noexcept;
    ~CellText();

    std::string_view view() const;
    bool empty() const { return size() == 0; }
    std::size_t size() const;
    // Keeps the format mark.
    void assign(std::string_view text);

    bool isFormatted() const { return (tag() & kFormattedBit) != 0; }
    void setFormatted(bool formatted);

private:
    static constexpr unsigned char kHeapBit = 0x80;
    static constexpr unsigned char kFormattedBit = 0x40;
    static constexpr unsigned char kLengthBits = 0x0F;
    static constexpr std::size_t kTagByte = 15;

    unsigned char tag() const { return m_bytes[kTagByte]; }
    bool onHeap() const { return (tag() & kHeapBit) != 0; }
    char* heapData() const;
    void release();

    alignas(8) unsigned char m_bytes[16];
};

} // namespace tablebuilder
