/*
 * Takes locations apart as text. classifyLocation picks a protocol code from a fixed prefix table,
 * then falls back to a disk check and then to the quiet code; ParseLocation stores the result in
 * the state. CompleteLocation and ListedLocation decide how a location is written before use. The
 * Extract functions cut host, port, path, scheme, mail and news pieces out of the text, and the
 * host, port and path ones go through the shared authority bounds. The file checks at the end
 * resolve a relative name only against the folder of a local page, and they are the functions here
 * that read the disk.
 */
#include "linkverifier/logic/links/Locations.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/failures/EInvalidLocation.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

namespace linkverifier {

namespace {

// The prefixes in the order they are tested, with their codes.
struct PrefixCode {
    std::string_view prefix;
    Protocol code;
};

constexpr PrefixCode kPrefixes[] = {
    {"HTTP://", Protocol::Http},   {"MAILTO:", Protocol::MailTo},   {"FTP://", Protocol::Ftp},
    {"NEWS:", Protocol::News},     {"GOPHER://", Protocol::Gopher}, {"FILE://", Protocol::File},
    {"HTTPS://", Protocol::Https},
};

// The marker of the hint texts "Local Link: " and "Remote Link: ".
constexpr std::string_view kHintMarker = " LINK: ";
// The original read these pieces into short strings.
constexpr std::size_t kShortText = 255;

// Where the authority ("user:password@host:port") of a location starts and ends: after the
// first "//", up to the next "/", "?", "#" or the end.
std::optional<std::pair<std::size_t, std::size_t>> authorityBounds(std::string_view location)
{
    const std::size_t slashes = location.find("//");
    if (slashes == std::string_view::npos)
        return std::nullopt;
    const std::size_t begin = slashes + 2;
    std::size_t end = location.find_first_of("/?#", begin);
    if (end == std::string_view::npos)
        end = location.size();
    return std::make_pair(begin, end);
}

// "host:port" of the authority, without any "user:password@".
std::string_view hostAndPort(std::string_view location)
{
    const auto bounds = authorityBounds(location);
    if (!bounds)
        return {};
    std::string_view authority = location.substr(bounds->first, bounds->second - bounds->first);
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return authority;
}

bool startsWithPrefix(std::string_view upper, std::string_view prefix)
{
    return upper.substr(0, prefix.size()) == prefix;
}

} // namespace

OrFailure<Protocol> classifyLocation(const SitepatrolState& state, const std::string& location, Parse parse)
{
    std::string text = location;
    const std::string upperLocation = platform::upperCase(location);
    // The marker is searched in an upper-cased copy so that "Local Link: " and "LOCAL LINK: " both
    // match. When it is found, only the text after it, cut to kShortText characters, is
    // classified.
    const std::size_t marker = upperLocation.find(kHintMarker);
    if (marker != std::string::npos)
        text = location.substr(marker + kHintMarker.size(), kShortText);
    const std::string upper = platform::upperCase(text);

    std::optional<Protocol> code;
    for (const auto& entry : kPrefixes) {
        if (startsWithPrefix(upper, entry.prefix)) {
            code = entry.code;
            break;
        }
    }
    // The prefixes take precedence over the disk: a local file is only considered when no prefix
    // matched.
    if (!code && namesExistingFile(state, text))
        code = Protocol::LocalFile;
    // Only a quiet parse turns an unknown location into Unresolvable; a strict one falls through
    // to the failure.
    if (!code && parse == Parse::Quiet)
        code = Protocol::Unresolvable;
    if (!code)
        return failures::kNoLocation;
    return *code;
}

Protocol ParseLocation(SitepatrolState& state, const std::string& location, Parse parse)
{
    const OrFailure<Protocol> parsed = classifyLocation(state, location, parse);
    // A failure goes to raiseError, so linkClassified below is reached only with a protocol code.
    if (const auto* failure = std::get_if<LocationFailure>(&parsed))
        raiseError(*failure);
    const Protocol code = std::get<Protocol>(parsed);
    state.linkClassified(code);
    return code;
}

std::string CompleteLocation(const SitepatrolState& state, const std::string& location)
{
    const std::string trimmed = platform::trim(location);
    // In the page-list modes, and for a name that is an existing local file, the trimmed text is
    // returned without any completion.
    if (state.PageListCollectMode() || state.PageListLoadMode()
        || (linksMayNameLocalFiles(state) && namesExistingFile(state, trimmed)))
        return trimmed;
    const std::string upper = platform::upperCase(location);
    // The prefixes are tested on the untrimmed location upper-cased.
    for (std::string_view prefix : {"MAILTO:", "FTP://", "NEWS:", "GOPHER://"}) {
        if (startsWithPrefix(upper, prefix))
            return trimmed;
    }
    // A location already ending in "/" or without "://" is left alone. Only the rest reaches
    // GetFileKind.
    if (platform::endsWith(trimmed, "/") || trimmed.find("://") == std::string::npos)
        return trimmed;
    return GetFileKind(trimmed);
}

std::string ListedLocation(const SitepatrolState& state, const std::string& location)
{
    std::string completed = CompleteLocation(state, location);
    const std::string upper = platform::upperCase(completed);
    if (!startsWithPrefix(upper, "HTTP://") && !startsWithPrefix(upper, "HTTPS://"))
        return completed;
    const std::string trimmed = platform::trim(location);
    if (completed.size() == trimmed.size() + 1 && !ExtractLastSegment(ExtractPath(trimmed)).empty())
        return trimmed;
    return completed;
}

std::string ExtractHost(const std::string& location)
{
    const std::string_view hostPort = hostAndPort(location);
    // Everything before the first ":" of "host:port" is the host; with no colon it is the whole
    // authority.
    return std::string(hostPort.substr(0, hostPort.find(':')));
}

std::string ExtractPath(const std::string& location)
{
    const auto bounds = authorityBounds(location);
    if (!bounds)
        return {};
    return location.substr(bounds->second);
}

std::string ExtractLastSegment(const std::string& text)
{
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::optional<std::string> ExtractPort(const std::string& location)
{
    const std::string_view hostPort = hostAndPort(location);
    const std::size_t colon = hostPort.find(':');
    if (colon == std::string_view::npos || colon + 1 == hostPort.size())
        return std::nullopt;
    return std::string(hostPort.substr(colon + 1));
}

std::string ExtractScheme(const std::string& location, std::string& portOverride)
{
    if (auto port = ExtractPort(location))
        portOverride = std::move(*port);
    // With no ":" at all, find gives npos and the whole location comes back as the scheme.
    return location.substr(0, location.find(':'));
}

bool isValidPort(const std::string& port)
{
    // At most five digits keeps the running value far below the range of long. "00080" passes and
    // gives 80, while "0" and "65536" fail the range test.
    if (port.empty() || port.size() > 5)
        return false;
    long value = 0;
    for (char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

void StripAnchor(std::string& location)
{
    const std::size_t hash = location.find('#');
    if (hash != std::string::npos)
        location.erase(hash);
}

namespace {

// What follows "MAILTO:" in a link (at most a short text), or nothing.
std::optional<std::string> afterMailTo(const std::string& link)
{
    const std::size_t at = platform::upperCase(link).find("MAILTO:");
    if (at == std::string::npos)
        return std::nullopt;
    // 7 is the length of "MAILTO:". The address after it is cut to kShortText characters.
    return link.substr(at + 7, kShortText);
}

} // namespace

std::string ExtractMailUser(const std::string& link)
{
    const auto address = afterMailTo(link);
    if (!address)
        return {};
    const std::size_t at = address->find('@');
    return at == std::string::npos ? std::string() : address->substr(0, at);
}

std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "%" counts as an escape only when two more characters follow and both are hexadecimal.
        // Otherwise it is copied as it stands, as in "%zz" or a "%4" at the end.
        const int high = at + 2 < text.size() && text[at] == '%' ? platform::hexDigitValue(text[at + 1]) : -1;
        const int low = high >= 0 ? platform::hexDigitValue(text[at + 2]) : -1;
        if (low < 0) {
            decoded += text[at];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return decoded;
}

std::string DecodeMailAddress(const std::string& link)
{
    // Without "?", find gives npos and min makes it the size, so the whole link is decoded and
    // nothing is appended.
    const std::size_t headers = std::min(link.find('?'), link.size());
    return PercentDecoded(std::string_view(link).substr(0, headers)) + link.substr(headers);
}

std::string ExtractMailHost(const std::string& link)
{
    auto address = afterMailTo(link);
    if (!address)
        return {};
    // A quote before the address is dropped so that "mailto:\"a@x\"" gives the host "x".
    if (!address->empty() && address->front() == '"')
        address->erase(0, 1);
    const std::size_t at = address->find('@');
    if (at == std::string::npos)
        return {};
    // The host is cut to kShortText characters before the headers and the closing quote are
    // removed.
    std::string host = address->substr(at + 1, kShortText);
    // "?subject=..." and the like are headers of the mail, not part of the host.
    const std::size_t query = host.find('?');
    if (query != std::string::npos)
        host.erase(query);
    if (!host.empty() && host.back() == '"')
        host.pop_back();
    return host;
}

bool NormaliseMailLink(std::string& link, std::string& first)
{
    if (link.find(',') == std::string::npos)
        return false;
    // Everything up to and including the first ":" goes, so the scheme is rebuilt in lower case
    // whatever case the link used.
    const std::size_t colon = link.find(':');
    if (colon != std::string::npos)
        link.erase(0, colon + 1);
    const std::size_t comma = link.find(',');
    // The text before the first comma becomes `first`, and the rest, blanks included, stays in the
    // link: "mailto:a@x, b@y" gives "mailto:a@x" and "mailto: b@y".
    first = "mailto:" + link.substr(0, comma);
    link = "mailto:" + (comma == std::string::npos ? std::string() : link.substr(comma + 1));
    return true;
}

std::string ExtractNewsGroup(const std::string& link)
{
    // "NEWS://SERVER/GROUP": the group on that server.
    if (startsWithPrefix(link, "NEWS://")) {
        const std::size_t slash = link.find('/', 7);
        if (slash == std::string::npos)
            return {};
        const std::size_t end = link.find('/', slash + 1);
        return link.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
    }
    const std::size_t slash = link.find('/');
    if (slash != std::string::npos) {
        if (slash + 1 >= link.size())
            return {};
        // The next "/" is looked for from slash + 2, so the group has at least one character.
        // "NEWS:/COMP.LANG" gives "COMP.LANG", and "NEWS:/" gives "".
        const std::size_t end = link.find('/', slash + 2);
        return link.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
    }
    // A link with no "/" keeps what follows "NEWS:". Without that prefix the whole link is
    // returned.
    const std::size_t at = platform::upperCase(link).find("NEWS:");
    return at == std::string::npos ? link : link.substr(at + 5);
}

namespace {

bool isRegularFile(const std::filesystem::path& path)
{
    // The error_code overload keeps a failing lookup from throwing; any error reads as "not a
    // file".
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isUsableName(const std::string& name)
{
    // An empty name or one with an embedded NUL byte is never passed to the file system.
    return !name.empty() && name.find('\0') == std::string::npos;
}

} // namespace

std::string localPageFolder(const SitepatrolState& state)
{
    const std::string& page = state.Page->CurrentDocument;
    // Only an absolute page name that is an existing regular file has a folder. A web page starts
    // with a letter and gets "".
    if (!isUsableName(page) || page.front() != '/' || !isRegularFile(page))
        return {};
    return std::filesystem::path(page).parent_path().string();
}

bool pageCameFromWeb(const SitepatrolState& state)
{
    const std::string upper = platform::upperCase(platform::trim(state.Page->CurrentDocument));
    return startsWithPrefix(upper, "HTTP://") || startsWithPrefix(upper, "HTTPS://");
}

bool linksMayNameLocalFiles(const SitepatrolState& state)
{
    return state.PageListLoadMode() || state.PageListCollectMode() || !pageCameFromWeb(state);
}

std::string existingFilePath(const SitepatrolState& state, const std::string& name)
{
    if (!isUsableName(name))
        return {};
    // An absolute name is checked as written, whatever page is shown.
    if (name.front() == '/')
        return isRegularFile(name) ? name : std::string();
    // A relative name needs a local page's folder; with none it names no file, and the working
    // folder is never tried.
    const std::string folder = localPageFolder(state);
    if (folder.empty())
        return {};
    const std::string path = (std::filesystem::path(folder) / name).string();
    return isRegularFile(path) ? path : std::string();
}

bool namesExistingFile(const SitepatrolState& state, const std::string& name)
{
    return !existingFilePath(state, name).empty();
}

} // namespace linkverifier
