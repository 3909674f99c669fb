#pragma once
// What the request routines take from the main window: the socket event handlers it assigns per
// protocol (each a named slot the window fills), the window's timers they start and stop, and
// the few things a local-file read shows. Any slot may stay empty: an empty
// handler does nothing, an empty timer is not there.

#include "linkverifier/logic/values/StringList.h"
#include "socketclient/logic/TSockCtrl.h"

#include <functional>
#include <string>

namespace platform {
class Timer;
}

namespace linkverifier {

// What the link-information panel shows for a connection or a local file.
struct LinkPanel {
    std::string protocol;
    std::string host;
    std::string address;
    std::string port;
};

struct RequestHandlers {
    // Info handlers: the status text and ConnectionState per info code.
    socketclient::TSockInfoEvent ClientInfo;     // page fetch
    socketclient::TSockInfoEvent LinkClientInfo; // web link check
    socketclient::TSockInfoEvent NewsClientInfo;
    socketclient::TSockInfoEvent GopherClientInfo;
    socketclient::TSockInfoEvent FtpClientInfo;
    socketclient::TSockInfoEvent MailClientInfo;

    // Connect handlers: the link-information panel. They run only for a connection that was made.
    socketclient::TSocketEvent ClientConnect; // page fetch and web, news and FTP checks
    socketclient::TSocketEvent GopherClientConnect;
    socketclient::TSocketEvent MailClientConnect;

    // Read handlers. Each call stands for one piece of at most 512 bytes, which the handler
    // takes with Requests::receive(); the pieces are plain text also on a secure connection.
    socketclient::TSocketEvent ClientRead; // page fetch
    socketclient::TSocketEvent LinkClientRead;
    socketclient::TSocketEvent FtpClientRead;
    socketclient::TSocketEvent GopherClientRead;
    socketclient::TSocketEvent MailClientRead;
    socketclient::TSocketEvent NewsClientRead;

    // The local-file read: the text of the location box, the file's lines for the page, the
    // panel, and the page preparation.
    std::function<std::string()> LocationText;
    std::function<void(StringList lines)> KeepLocalPage;
    std::function<void(const LinkPanel&)> ShowLinkPanel;
    std::function<void()> PrepareFile;
};

// The window's timers that the request routines switch (tmrLinkCheck 12500 ms, tmrBaseRead
// 20000 ms, tmrCancel half the time-out).
struct RequestTimers {
    platform::Timer* tmrLinkCheck = nullptr;
    platform::Timer* tmrBaseRead = nullptr;
    platform::Timer* tmrCancel = nullptr;
};

// The fixed ports of the services, in one place so that tests can point them elsewhere. A port
// the location names always wins; these are used when it names none.
struct ServicePorts {
    std::string http = "80";
    std::string https = "443";
    std::string ftp = "21";
    std::string gopher = "70";
    std::string news = "119";
    std::string mail = "smtp"; // a service name, looked up by the component
};

} // namespace linkverifier
