#pragma once
// The state of the one connection the link verifier has at a time (ConnectionState), as the
// socket's info events move it and the program's own steps set it.

#include <cstdint>

namespace linkverifier {

// Numbered as the connection's life runs: 0 (setup), 2, 1, 5, 4, 3 (closed), with 6 on a
// time-out and 8 when the program stops or resets the connection. 3, 6 and 8 end every wait;
// 1 also ends the wait for a web connection.
enum class Connection : std::uint8_t {
    Contacting = 0,
    Connected = 1,
    Connecting = 2,
    Disconnected = 3,
    Reading = 4,
    Sending = 5,
    TimedOut = 6,
    Stopped = 8,
    ChoosingFile = 10, // the open-file dialog is up
};

} // namespace linkverifier
