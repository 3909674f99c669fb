#pragma once
// The parts of a mail that the mail control puts together from its headers and text.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MailHeader {
    std::string name;
    std::string value;
    friend bool operator==(const MailHeader&, const MailHeader&) = default;
};

// The headers object of the mail control: headers in the order they were added.
class MailHeaders {
public:
    void add(std::string name, std::string value) { m_items.push_back({std::move(name), std::move(value)}); }
    void clear() { m_items.clear(); }
    const std::vector<MailHeader>& items() const { return m_items; }
    // The first header of that name, compared without regard to case; empty when there is none.
    std::string value(std::string_view name) const;

private:
    std::vector<MailHeader> m_items;
};

// The message as it goes after DATA, before dot-stuffing: the headers in their order, Date,
// MIME-Version and a plain-text Content-Type with the charset the text's bytes are in (UTF-8, or
// windows-1252 for other bytes), a blank line and the text. Every line ends with CR LF. A header
// value that is not ASCII goes as encoded words of UTF-8 ("=?UTF-8?B?...?="), folded so that no
// line is longer than 76 characters; in an address header (To, From, ...) that is the name
// before "<" only.
std::string buildMessage(const MailHeaders& headers, std::string_view text, std::chrono::system_clock::time_point date);

// "Tue, 16 Dec 2025 09:05:07 +0000": the date in the mail's form, in universal time.
std::string mailDate(std::chrono::system_clock::time_point date);

// The address inside "<" and ">" when the text has them, else the whole text without its blanks:
// "Ann <ann@example.org>" -> "ann@example.org".
std::string envelopeAddress(std::string_view field);

// A CR or LF would end a command or a header line early and start another.
bool holdsLineBreak(std::string_view text);

struct MailServer {
    std::string host;
    int port = 25;
    friend bool operator==(const MailServer&, const MailServer&) = default;
};

// "host", "host:port", "[::1]" or "[::1]:port"; the port is 25 when none is given. Nothing for an
// empty host or a port that is not a number from 1 to 65535.
std::optional<MailServer> parseMailServer(std::string_view text);

} // namespace platform
