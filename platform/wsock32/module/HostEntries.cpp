/*
 * Lays out host and service entries byte by byte, as they must appear in a caller's reply buffer,
 * and checks host names and dotted addresses before any resolver is asked. Each builder first
 * computes every offset and refuses when the total exceeds the buffer. It then fills a zeroed
 * vector whose embedded pointers already hold addresses inside `destination`, so the bytes only
 * make sense once copied there unchanged. The struct sits at offset 0, followed by pointer-aligned
 * pointer arrays and then the raw addresses and strings.
 */
#include "platform/wsock32/module/HostEntries.h"

#include "platform/wsock32/Winsock.h"

#include <cstring>

namespace wsock32 {

using platform::winsock::HostEnt;
using platform::winsock::ServEnt;

namespace {

constexpr std::size_t kPointer = sizeof(char*);

std::size_t alignUp(std::size_t offset)
{
    // Rounds up to the next multiple of the pointer size, so the pointer arrays after the struct
    // are aligned. With 8-byte pointers, 30 becomes 32 and 32 stays 32.
    return (offset + kPointer - 1) / kPointer * kPointer;
}

// Writes a pointer to `destination + target` at `offset` of the bytes.
void putPointer(std::vector<char>& bytes, std::size_t offset, char* destination, std::size_t target)
{
    // The pointer is computed for the final buffer, not for `bytes`. memcpy stores its bit pattern
    // into the char storage without treating those bytes as a char* object.
    char* pointer = destination + target;
    std::memcpy(bytes.data() + offset, &pointer, kPointer);
}

void putNull(std::vector<char>& bytes, std::size_t offset)
{
    char* pointer = nullptr;
    std::memcpy(bytes.data() + offset, &pointer, kPointer);
}

} // namespace

std::optional<std::vector<char>> buildHostEntry(const std::string& name, const std::vector<std::uint32_t>& addresses,
                                                char* destination, int length, int& needed)
{
    // Layout with 8-byte pointers, for name "a" and two addresses: HostEnt at 0 (32 bytes) and the
    // empty alias list at 32. Then come three list slots (two pointers and a null) at 40..63, the
    // two 4-byte addresses at 64 and "a" plus its NUL at 72, so 74 bytes in all.
    const std::size_t aliasesAt = alignUp(sizeof(HostEnt));
    const std::size_t listAt = aliasesAt + kPointer;
    const std::size_t addressesAt = listAt + (addresses.size() + 1) * kPointer;
    const std::size_t nameAt = addressesAt + addresses.size() * 4;
    const std::size_t total = nameAt + name.size() + 1;
    // Set before the size check, so a caller can report the required size even when the entry does
    // not fit.
    needed = static_cast<int>(total);
    if (total > static_cast<std::size_t>(length))
        return std::nullopt;
    std::vector<char> bytes(total, 0);
    HostEnt entry{};
    entry.h_name = destination + nameAt;
    entry.h_aliases = reinterpret_cast<char**>(destination + aliasesAt);
    entry.h_addrtype = static_cast<short>(platform::winsock::kAfInet);
    entry.h_length = 4;
    entry.h_addr_list = reinterpret_cast<char**>(destination + listAt);
    std::memcpy(bytes.data(), &entry, sizeof entry);
    // h_aliases points at a single null pointer, an empty alias list.
    putNull(bytes, aliasesAt);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        putPointer(bytes, listAt + i * kPointer, destination, addressesAt + i * 4);
        // Each address is copied exactly as stored, so addresses that arrive in network order stay
        // in network order.
        std::memcpy(bytes.data() + addressesAt + i * 4, &addresses[i], 4);
    }
    // The address list ends with a null pointer after the last address pointer. With no addresses,
    // the list holds only this null.
    putNull(bytes, listAt + addresses.size() * kPointer);
    // The copy includes the terminating NUL, which `total` already counts.
    std::memcpy(bytes.data() + nameAt, name.c_str(), name.size() + 1);
    return bytes;
}

// Same scheme as buildHostEntry: ServEnt, then an empty alias list, then the name and the protocol
// strings with their NULs. The port is stored as given, so the caller supplies network order.
std::optional<std::vector<char>> buildServiceEntry(const std::string& name, short portNetworkOrder,
                                                   const std::string& protocol, char* destination, int length,
                                                   int& needed)
{
    const std::size_t aliasesAt = alignUp(sizeof(ServEnt));
    const std::size_t nameAt = aliasesAt + kPointer;
    const std::size_t protocolAt = nameAt + name.size() + 1;
    const std::size_t total = protocolAt + protocol.size() + 1;
    needed = static_cast<int>(total);
    if (total > static_cast<std::size_t>(length))
        return std::nullopt;
    std::vector<char> bytes(total, 0);
    ServEnt entry{};
    entry.s_name = destination + nameAt;
    entry.s_aliases = reinterpret_cast<char**>(destination + aliasesAt);
    entry.s_port = portNetworkOrder;
    entry.s_proto = destination + protocolAt;
    std::memcpy(bytes.data(), &entry, sizeof entry);
    putNull(bytes, aliasesAt);
    std::memcpy(bytes.data() + nameAt, name.c_str(), name.size() + 1);
    std::memcpy(bytes.data() + protocolAt, protocol.c_str(), protocol.size() + 1);
    return bytes;
}

bool isPlausibleHostName(const std::string& name)
{
    if (name.empty() || name.size() > 255)
        return false;
    // Counts the characters of the current label. A "." that arrives with the count at 0 means an
    // empty label, so ".a" and "a..b" are refused. A trailing dot, as in "a.", passes, since
    // nothing is checked after the loop.
    std::size_t label = 0;
    for (char c : name) {
        if (c == '.') {
            if (label == 0)
                return false;
            label = 0;
            continue;
        }
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        // The count grows only for allowed characters, so any other character fails at once. A
        // 64th character in one label also fails.
        if (!allowed || ++label > 63)
            return false;
    }
    return true;
}

// Reads up to four numbers, each in its own base, then checks that every part but the last fits
// one byte and the last fits the bytes left over. For example, "10.258" gives parts 10 and 258.
// With two parts the last may reach 0xFFFFFF, so the result is 0x0A000102.
std::optional<std::uint32_t> parseDottedAddress(const std::string& text)
{
    std::uint64_t parts[4];
    int count = 0;
    std::size_t i = 0;
    for (;;) {
        // Checked at the start of each part. It refuses a fifth part, an empty text, and a text
        // ending in "." (where the index has run past the end).
        if (count == 4 || i >= text.size())
            return std::nullopt;
        int base = 10;
        if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (text[i] == '0') {
            // The leading 0 of an octal part is not skipped. So "0" alone reads as one valid octal
            // digit, while "08" fails the digit check below.
            base = 8;
        }
        std::uint64_t value = 0;
        std::size_t digits = 0;
        for (; i < text.size(); ++i, ++digits) {
            const char c = text[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                break;
            if (digit >= base)
                return std::nullopt;
            value = value * base + digit;
            // Checked after every digit, which also keeps the 64-bit value from ever wrapping.
            if (value > 0xFFFFFFFFull)
                return std::nullopt;
        }
        // A part with no digits is refused, such as "0x" alone or the empty part in "1..2".
        if (digits == 0)
            return std::nullopt;
        parts[count++] = value;
        if (i == text.size())
            break;
        if (text[i] != '.')
            return std::nullopt;
        ++i;
    }
    // Every part but the last is one byte; the last fills what remains.
    for (int p = 0; p < count - 1; ++p) {
        if (parts[p] > 0xFF)
            return std::nullopt;
    }
    // Indexed by count - 1: a single part may fill 32 bits, and the last of two, three or four
    // parts may fill 24, 16 or 8 bits.
    const std::uint64_t lastLimit[] = {0xFFFFFFFFull, 0xFFFFFFull, 0xFFFFull, 0xFFull};
    if (parts[count - 1] > lastLimit[count - 1])
        return std::nullopt;
    std::uint32_t address = static_cast<std::uint32_t>(parts[count - 1]);
    for (int p = 0; p < count - 1; ++p)
        address |= static_cast<std::uint32_t>(parts[p]) << (24 - 8 * p);
    return address;
}

} // namespace wsock32
