/*
 * Turns error numbers and message-template numbers into the component's texts and throws them as
 * ESockError. SockErrorText looks a number up in one static table that holds both the error texts
 * and the templates. SockErrorMessage fetches a template by the same lookup, then fills its "%d"
 * with the error number and its "%s" with that error's own text. Every result passes through cut,
 * so texts and exception messages stay within 255 characters. The two Raise functions only build a
 * message and throw it.
 */
#include "socketclient/logic/ESockError.h"

#include <cstdio>

namespace socketclient {

namespace {

constexpr std::size_t kMaxText = 255;

struct TextEntry {
    int id;
    const char* text;
};

// The program's string table: the interface's error texts under their numbers, then the
// component's message templates.
constexpr TextEntry kTexts[] = {
    {10004, "Interrupted system call"},
    {10009, "Bad file number"},
    {10013, "Permission denied"},
    {10014, "Bad address"},
    {10022, "Invalid argument"},
    {10024, "Too many open files"},
    {10035, "Operation would block"},
    {10036, "Operation now in progress"},
    {10037, "Operation, already in progress"},
    {10038, "Socket operation on non-socket"},
    {10039, "Destination address required"},
    {10040, "Message too long"},
    {10041, "Protocol wrong type for socket"},
    {10042, "Bad protocol option"},
    {10043, "Protocol not supported"},
    {10044, "Socket type not supported"},
    {10045, "Operation not supported on socket"},
    {10046, "Protocol family not supported"},
    {10047, "Address family not supported by protocol family"},
    {10048, "Address already in use"},
    {10049, "Can't assign requested address"},
    {10050, "Network is down"},
    {10051, "Network is unreachable"},
    {10052, "Net dropped connection or reset"},
    {10053, "Software caused connection abort"},
    {10054, "Connection reset by peer"},
    {10055, "No buffer space available"},
    {10056, "Socket is already connected"},
    {10057, "Socket is not connected"},
    {10058, "Can't send after socket shutdown"},
    {10059, "Too many references, can't splice"},
    {10060, "Connection timed out"},
    {10061, "Connection refused"},
    {10062, "Too many levels of symbolic links"},
    {10063, "File name too long"},
    {10064, "Host is down"},
    {10065, "No Route to Host"},
    {10066, "Directory not empty"},
    {10067, "Too many processes"},
    {10068, "Too many users"},
    {10069, "Disc Quota Exceeded"},
    {10070, "Stale NFS file handle"},
    {10071, "Too many levels of remote in path"},
    {10091, "Network SubSystem is unavailable"},
    {10092, "WINSOCK DLL Version out of range"},
    {10093, "Successful WSASTARTUP not yet performed"},
    {10101, "Socket Disconnected"},
    {11001, "Host not found"},
    {11002, "Non-Authoritative Host not found"},
    {11003, "Non-Recoverable errors: FORMERR, REFUSED, NOTIMP"},
    {11004, "Valid name, no data record of requested type"},
    {20001, "Error %d (%s) finding address for host"},
    {20002, "Error %d (%s) calling WSAAsyncGetHostByAddr"},
    {20003, "Error %d (%s) calling WSAAsyncGetHostByName"},
    {20004, "Error %d (%s) calling WSAAsyncGetServByName"},
    {20005, "Error %d (%s) calling WSAAsyncGetServByPort"},
    {20006, "Error %d (%s) finding host for address"},
    {20007, "Error %d (%s) Binding Socket"},
    {20008, "Error %d (%s) connecting"},
    {20009, "Error %d (%s) creating new socket"},
    {20010, "Error %d (%s) calling getpeername"},
    {20011, "Error %d (%s) calling getsockname"},
    {20012, "Error %d (%s) getting # of bytes in Receive Buffer"},
    {20013, "Error %d (%s) listining"},
    {20014, "Error %d (%s) recieving"},
    {20015, "Error %d (%s) sending"},
    {20016, "Error %d (%s) starting up WinSock"},
    {20017, "No address specified"},
    {20018, "Socket not open"},
    {20019, "Can't do reverse lookup on address 0.0.0.0"},
    {20020, "Socket Already opened"},
    {20021, "Datagram exceeds Winsock's max UDP packet size"},
    {20022, "Winsock DLL Already Loaded, Cannot change name"},
};

// Keeps the first 255 characters; shorter text is returned unchanged.
std::string cut(std::string text)
{
    if (text.size() > kMaxText)
        text.resize(kMaxText);
    return text;
}

// Position of "%d" or "%s" in either case, or npos.
std::size_t findSpecifier(const std::string& text, char letter)
{
    // Stops one short of the end, so a trailing lone '%' is never taken as a specifier.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // letter - 'a' + 'A' gives the uppercase form, so 'd' also matches 'D'.
        if (text[i] == '%' && (text[i + 1] == letter || text[i + 1] == letter - 'a' + 'A'))
            return i;
    }
    return std::string::npos;
}

// Fills each "%d" with the code and each "%s" with the text, in either case; "%%" gives "%".
std::string fill(const std::string& templateText, int code, const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        // A '%' in the last position has no following character and is copied as it is.
        if (c != '%' || i + 1 >= templateText.size()) {
            result += c;
            continue;
        }
        const char next = templateText[i + 1];
        if (next == 'd' || next == 'D') {
            // For "Error %d (%s) sending" with code 10054, this writes "10054" and then the %s
            // branch writes "Connection reset by peer", giving "Error 10054 (Connection reset by
            // peer) sending".
            result += std::to_string(code);
            ++i;
        } else if (next == 's' || next == 'S') {
            result += text;
            ++i;
        } else if (next == '%') {
            result += '%';
            ++i;
        } else {
            // An unknown specifier such as "%x" keeps its '%', and the next character is copied on
            // the following pass.
            result += c;
        }
    }
    return result;
}

} // namespace

// The message is cut to 255 characters before it reaches runtime_error, which keeps the limit
// stated for the class.
ESockError::ESockError(const std::string& message)
    : std::runtime_error(cut(message))
{
}

std::string SockErrorText(int Code)
{
    if (Code == 0)
        return {};
    for (const auto& entry : kTexts) {
        if (entry.id == Code)
            return cut(entry.text);
    }
    // A negative number is formatted with its sign, so -1 gives "Unknown Error -1".
    return cut("Unknown Error " + std::to_string(Code));
}

std::string SockErrorMessage(int Code, int TemplateId)
{
    const std::string templateText = SockErrorText(TemplateId);
    // Only TemplateId 0 reaches here, since any other id yields a table text or "Unknown Error
    // ..."; the error's text is then returned alone, itself empty when Code is also 0.
    if (templateText.empty())
        return SockErrorText(Code);
    // Only presence is checked here; the positions are not used, and fill does the replacing.
    const std::size_t number = findSpecifier(templateText, 'd');
    const std::size_t text = findSpecifier(templateText, 's');
    if (number == std::string::npos && text == std::string::npos)
        return templateText;
    // Either order of the two placeholders gets the code in "%d" and the text in "%s".
    return cut(fill(templateText, Code, SockErrorText(Code)));
}

void RaiseSockError(int Code, int TemplateId)
{
    throw ESockError(SockErrorMessage(Code, TemplateId));
}

void RaiseSockText(int TemplateId)
{
    // Unlike RaiseSockError, no error number appears; a template holding placeholders would be
    // thrown with them unfilled.
    throw ESockError(SockErrorText(TemplateId));
}

} // namespace socketclient
