/*
 * Keeps each cell's text in 16 bytes in one of two forms. Up to 15 bytes are held inline, with the
 * length in the low four bits of the tag byte. A longer text goes to a heap block whose pointer
 * and 32-bit length fill the first twelve bytes, and the tag then holds only the heap and format
 * bits. assign alone builds either form and release alone frees, so copying goes through assign
 * and moving hands the raw bytes over.
 */
#include "tablebuilder/logic/CellText.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace tablebuilder {

// On the heap, the first 8 bytes hold the pointer and the next 4 the length.

CellText::CellText(std::string_view text)
    : CellText()
{
    assign(text);
}

CellText::CellText(const CellText& other)
    : CellText()
{
    assign(other.view());
    setFormatted(other.isFormatted());
}

CellText::CellText(CellText&& other) noexcept
{
    // Zeroing the source leaves it an empty inline text, so its destructor frees nothing and the
    // heap block keeps one owner.
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    std::memset(other.m_bytes, 0, sizeof other.m_bytes);
}

CellText& CellText::operator=(const CellText& other)
{
    if (this != &other) {
        // The format mark comes from the other cell, since assign would keep this cell's own mark.
        const bool formatted = other.isFormatted();
        assign(other.view());
        setFormatted(formatted);
    }
    return *this;
}

CellText& CellText::operator=(CellText&& other) noexcept
{
    if (this != &other) {
        release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        std::memset(other.m_bytes, 0, sizeof other.m_bytes);
    }
    return *this;
}

CellText::~CellText()
{
    release();
}

char* CellText::heapData() const
{
    char* data = nullptr;
    std::memcpy(&data, m_bytes, sizeof data);
    return data;
}

std::size_t CellText::size() const
{
    if (!onHeap())
        return tag() & kLengthBits;
    std::uint32_t size = 0;
    std::memcpy(&size, m_bytes + sizeof(char*), sizeof size);
    return size;
}

std::string_view CellText::view() const
{
    if (onHeap())
        return {heapData(), size()};
    return {reinterpret_cast<const char*>(m_bytes), size()};
}

void CellText::release()
{
    if (onHeap())
        delete[] heapData();
}

void CellText::assign(std::string_view text)
{
    assert(text.size() <= std::numeric_limits<std::uint32_t>::max() && "a cell text fits 4 GB");
    const unsigned char formatted = tag() & kFormattedBit;
    // The text may be this cell's own; it is copied before the old one goes.
    if (text.size() <= kInlineCapacity) {
        unsigned char copy[kInlineCapacity];
        if (!text.empty())
            std::memcpy(copy, text.data(), text.size());
        release();
        // Clearing all 16 bytes leaves no old pointer or length behind the new text; for "abc"
        // with the mark set, the tag becomes 3 | 0x40 = 0x43.
        std::memset(m_bytes, 0, sizeof m_bytes);
        if (!text.empty())
            std::memcpy(m_bytes, copy, text.size());
        m_bytes[kTagByte] = static_cast<unsigned char>(text.size()) | formatted;
        return;
    }
    // The new block is filled before the old one is released, for the same reason. A 20-byte text
    // takes exactly 20 bytes and the tag 0x80, or 0xC0 with the mark.
    char* data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    release();
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memset(m_bytes, 0, sizeof m_bytes);
    std::memcpy(m_bytes, &data, sizeof data);
    std::memcpy(m_bytes + sizeof data, &size, sizeof size);
    m_bytes[kTagByte] = kHeapBit | formatted;
}

void CellText::setFormatted(bool formatted)
{
    if (formatted)
        m_bytes[kTagByte] |= kFormattedBit;
    else
        m_bytes[kTagByte] &= static_cast<unsigned char>(~kFormattedBit);
}

} // namespace tablebuilder
