#include "platform/smtp/MailMessage.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/TextCodec.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// Appends `text` with every line end (CR LF, LF or a lone CR) made CR LF, and a final one.
void appendLines(std::string& out, std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
        } else {
            out.push_back(c);
        }
    }
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)
        out += "\r\n";
}

std::string base64(std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < count ? static_cast<unsigned char>(bytes[at + k]) : 0);
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= count ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

// Header lines are kept to this many characters, folded where they would run longer.
constexpr std::size_t kLineLength = 76;
constexpr std::string_view kWordStart = "=?UTF-8?B?";
constexpr std::string_view kWordEnd = "?=";

// Appends `text` (UTF-8) as encoded words, each on the line it fits, starting in `column`;
// a word never splits a character. Gives the column after the last word.
std::size_t appendEncodedWords(std::string& out, std::string_view text, std::size_t column)
{
    const std::size_t overhead = kWordStart.size() + kWordEnd.size();
    while (!text.empty()) {
        if (column > 1 && column + overhead + 4 > kLineLength) {
            out += "\r\n ";
            column = 1;
        }
        const std::size_t room = column + overhead < kLineLength ? kLineLength - column - overhead : 0;
        const std::size_t most = std::max<std::size_t>(room / 4 * 3, 1);
        std::size_t take = 0;
        while (take < text.size()) {
            std::size_t next = take + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
                ++next;
            if (next > most && take > 0)
                break;
            take = next;
        }
        const std::string word = std::string(kWordStart) + base64(text.substr(0, take)) + std::string(kWordEnd);
        out += word;
        column += word.size();
        text.remove_prefix(take);
    }
    return column;
}

// The headers whose values hold addresses: there only the name before "<" may be encoded.
bool isAddressHeader(std::string_view name)
{
    for (const char* address : {"To", "From", "Cc", "Bcc", "Reply-To", "Sender"}) {
        if (sameText(name, address))
            return true;
    }
    return false;
}

// "Name: value" and its line end; a value that is not ASCII goes as UTF-8 encoded words, folded.
// In an address header only the name before "<" is encoded; the address follows as it stands,
// and a bare address is never encoded.
void appendHeader(std::string& out, const MailHeader& header)
{
    std::string_view words = header.value;
    std::string_view rest;
    if (isAddressHeader(header.name)) {
        std::size_t end = words.find('<');
        if (end == std::string_view::npos)
            end = 0;
        while (end > 0 && words[end - 1] == ' ')
            --end;
        rest = words.substr(end);
        words = words.substr(0, end);
    }
    out += header.name + ": ";
    if (isAscii(words)) {
        out += header.value + "\r\n";
        return;
    }
    // A value in another encoding than UTF-8 is taken to UTF-8 first.
    const std::size_t column = appendEncodedWords(out, decodeText(words).text, header.name.size() + 2);
    // Where the address does not fit, the line is folded at the blank before it.
    if (!rest.empty() && rest.front() == ' ' && column + rest.size() > kLineLength)
        out += "\r\n";
    out += rest;
    out += "\r\n";
}

std::optional<int> portNumber(std::string_view text)
{
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

std::string MailHeaders::value(std::string_view name) const
{
    for (const MailHeader& header : m_items) {
        if (sameText(header.name, name))
            return header.value;
    }
    return {};
}

std::string mailDate(std::chrono::system_clock::time_point date)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // Names, not the locale's: the mail's form is English.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %d %s %04d %02d:%02d:%02d +0000", kDays[parts.tm_wday], parts.tm_mday,
                  kMonths[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::string buildMessage(const MailHeaders& headers, std::string_view text, std::chrono::system_clock::time_point date)
{
    // The headers are ASCII or encoded words; the charset is the text's own.
    const char* charset = detectEncoding(text) == TextEncoding::Utf8 ? "UTF-8" : "windows-1252";

    std::string message;
    for (const MailHeader& header : headers.items())
        appendHeader(message, header);
    message += "Date: " + mailDate(date) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += std::string("Content-Type: text/plain; charset=") + charset + "\r\n";
    message += "\r\n";
    appendLines(message, text);
    return message;
}

std::string envelopeAddress(std::string_view field)
{
    const std::size_t open = field.find('<');
    if (open != std::string_view::npos) {
        const std::size_t close = field.find('>', open + 1);
        if (close != std::string_view::npos)
            return std::string(field.substr(open + 1, close - open - 1));
    }
    return trim(field);
}

bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::optional<MailServer> parseMailServer(std::string_view text)
{
    const std::string server = trim(text);
    std::string_view rest = server;
    MailServer result;
    if (startsWith(rest, "[")) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        result.host = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        if (!rest.empty() && rest.front() != ':')
            return std::nullopt;
    } else {
        const std::size_t colon = rest.find(':');
        // More than one colon is an address of the new protocol without brackets, and no port.
        if (colon == std::string_view::npos || rest.find(':', colon + 1) != std::string_view::npos) {
            result.host = std::string(rest);
            rest = {};
        } else {
            result.host = std::string(rest.substr(0, colon));
            rest.remove_prefix(colon);
        }
    }
    if (result.host.empty())
        return std::nullopt;
    if (rest.empty())
        return result;
    const std::optional<int> port = portNumber(rest.substr(1));
    if (!port)
        return std::nullopt;
    result.port = *port;
    return result;
}

} // namespace platform
