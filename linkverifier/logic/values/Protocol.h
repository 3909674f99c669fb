#pragma once
// What kind of location a link is, as the location parser tells it (LinkProtocol): the request a
// check makes, and the words and records of its outcome, follow from it.

#include <cstdint>

namespace linkverifier {

// Numbered as the location parser's codes are.
enum class Protocol : std::uint8_t {
    Http = 0,
    Https = 1,
    News = 2,
    Ftp = 3,
    Gopher = 4,
    MailTo = 5,
    File = 6,         // a file: location
    LocalFile = 7,    // the name of a file that exists on this machine
    Unresolvable = 8, // only from a quiet parse
};

} // namespace linkverifier
