#pragma once
// Host and service entries laid out for the caller's reply buffer, and the address text rules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wsock32 {

// The entry as it goes into a buffer of `length` bytes at `destination` (the pointers inside point
// into that buffer). Nothing when it does not fit; `needed` then holds the size it needs.
std::optional<std::vector<char>> buildHostEntry(const std::string& name, const std::vector<std::uint32_t>& addresses,
                                                char* destination, int length, int& needed);
std::optional<std::vector<char>> buildServiceEntry(const std::string& name, short portNetworkOrder,
                                                   const std::string& protocol, char* destination, int length,
                                                   int& needed);

// Letters, digits, "-", "_" and ".", labels of 1 to 63 characters, at most 255 in all. Anything
// else cannot name a host, so it is refused without asking the resolver.
bool isPlausibleHostName(const std::string& name);

// An address in the interface's dotted notation, in host order: one to four parts separated by
// ".", each decimal, octal (leading 0) or hexadecimal (leading 0x), the last part filling the
// bytes that remain: "10.1.2.3", "10.258", "0x7f.1", "167772161".
std::optional<std::uint32_t> parseDottedAddress(const std::string& text);

} // namespace wsock32
