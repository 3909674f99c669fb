#pragma once
// The lookup window's questions on its own client component: the host name of a dotted
// address and the address of a host name (asked asynchronously, so the window stays live), the
// port of a service and the service of a port (waited). It neither draws nor closes the window:
// its LookupView does.

#include "platform/wsock32/Winsock.h"
#include "socketclient/logic/TClientSocket.h"

#include <cstdint>
#include <string>

namespace socketclient {
class TSockCtrl;
class tAsyncInfo;
} // namespace socketclient

namespace linkverifier {

// What LookupMode holds.
namespace lookup {
constexpr std::uint8_t HostByAddress = 0;
constexpr std::uint8_t AddressByHost = 1;
constexpr std::uint8_t PortByService = 2;
constexpr std::uint8_t ServiceByPort = 3;
} // namespace lookup

inline constexpr const char* kCouldNotFindHost = "Could Not Find Host.";
inline constexpr const char* kCouldNotFindDnsEntry = "Could Not Find DNS Entry.";
inline constexpr const char* kCouldNotResolvePort = "Could not resolve port.";
inline constexpr const char* kCouldNotResolveService = "Could not resolve service.";

class LookupView {
public:
    virtual ~LookupView() = default;
    virtual void showAnswer(const std::string& text) = 0;
    virtual void setQuestionEnabled(bool enabled) = 0;
    // The window's hourglass while a question is out.
    virtual void setBusy(bool busy) = 0;
    virtual void focusQuestion() = 0;
    virtual void focusClose() = 0;
    virtual void closeWindow() = 0;
    // An error box with an OK button.
    virtual void showError(const std::string& text) = 0;
};

class LookupSession {
public:
    explicit LookupSession(LookupView& view);
    ~LookupSession();
    LookupSession(const LookupSession&) = delete;
    LookupSession& operator=(const LookupSession&) = delete;

    // "Lookup Host By Address" for mode 0 and so on; "" for a mode that is none.
    static std::string title(std::uint8_t mode);

    // A mode that is none closes the window; the mode is kept either way.
    void SetMode(std::uint8_t mode);
    std::uint8_t LookupMode() const { return m_mode; }

    // Enter in the question box: an empty question does nothing.
    void start(const std::string& question);
    // The Close button: cancels what is pending, then closes the window.
    void close();

    bool LookupPending() const { return m_pending; }
    platform::winsock::HANDLE LookupHandle() const { return m_handle; }
    socketclient::TClientSocket& LookupClient() { return *m_client; }

private:
    void LookupHostByAddress(const std::string& question);
    void LookupAddressByHost(const std::string& question);
    void LookupPortByService(const std::string& question);
    void LookupServiceByPort(const std::string& question);
    void LookupClientAsyncComplete(socketclient::TSockCtrl* sender, socketclient::tAsyncInfo* info);
    // The question can be asked again.
    void finish();

    LookupView& m_view;
    socketclient::ComponentPtr<socketclient::TClientSocket> m_client;
    std::uint8_t m_mode = lookup::HostByAddress;
    platform::winsock::HANDLE m_handle = 0;
    bool m_pending = false;
    bool m_closed = false;
};

} // namespace linkverifier
