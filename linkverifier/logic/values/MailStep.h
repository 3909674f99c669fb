#pragma once
// Where a mail check's dialogue with the server stands (SmtpStep).

#include <cstdint>

namespace linkverifier {

// Numbered as the dialogue runs: the greeting awaited, then the answers to HELO, VRFY and QUIT,
// and the dialogue complete. Only the greeting, HELO and VRFY have replies that are judged; the
// reply to QUIT is not kept.
enum class MailStep : std::uint8_t {
    Greeting = 0,
    Helo = 2,
    Vrfy = 3,
    Quit = 4,
    Complete = 5,
};

} // namespace linkverifier
