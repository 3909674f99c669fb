#include "platform/smtp/MailMessage.h"

#include "platform/runtime/Strings.h"
#include "platform/runtime/TextCodec.h"

#include <charconv>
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
    std::string all(text);
    for (const MailHeader& header : headers.items())
        all += header.value;
    const char* charset = detectEncoding(all) == TextEncoding::Utf8 ? "UTF-8" : "windows-1252";

    std::string message;
    for (const MailHeader& header : headers.items())
        message += header.name + ": " + header.value + "\r\n";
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
