#pragma once
// The base of the socket components: a hidden notification window that turns Windows Sockets'
// window messages into events, the progress codes, the per-connection time-out on the one shared
// timer, and the waited and asynchronous look-ups. It does not connect by itself: that is
// TCustomClientSocket's.

#include "platform/msgwindow/MessageWindow.h"
#include "socketclient/logic/AsyncInfo.h"
#include "socketclient/logic/TSocketBase.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace socketclient {

// The window messages of the hidden window.
constexpr unsigned kSelectNotification = 2135; // wParam socket, lParam event low, error high
constexpr unsigned kSocketClosed = 2136;       // lParam the socket object that closed
constexpr unsigned kAsyncLookupDone = 2137;    // wParam request, lParam length low, error high
constexpr unsigned kWaitedLookupReply = 2138;  // as 2137
constexpr unsigned kReplayNotification = 2139; // replay the next queued notification

// Fixed limits of the texts handed to the platform; a longer text is refused, never cut.
constexpr std::size_t kWaitedHostNameLength = 64;
constexpr std::size_t kServiceNameLength = 64;
constexpr std::size_t kProtocolNameLength = 31;
// A host name can be 255 characters long, and the look-up window asks for names of any length.
constexpr std::size_t kAsyncHostNameLength = 255;
constexpr std::size_t kDottedAddressLength = 31;

class TSockCtrl;
using TSockInfoEvent = std::function<void(TSockCtrl* Sender, TSockInfo icode, TSocketBase* Socket)>;
using TSocketEvent = std::function<void(TSockCtrl* Sender, TSocketBase* Socket)>;
using TSocketAsyncEvent = std::function<void(TSockCtrl* Sender, tAsyncInfo* AsyncInfo)>;

// A component is freed with Free(), never with delete: a component freed while one of its own
// waits or events is on the stack goes once they have unwound (its events are cleared at once).
class TSockCtrl {
public:
    TSockCtrl(const TSockCtrl&) = delete;
    TSockCtrl& operator=(const TSockCtrl&) = delete;

    void Free();

    TSockInfoEvent OnInfo;
    TSocketEvent OnDisconnect;
    TSocketEvent OnRead;
    TSocketEvent OnWrite;
    TSocketEvent OnTimeOut;
    TSocketAsyncEvent OnAsyncComplete;

    platform::WindowHandle Handle() const { return m_handle; }

    const std::string& Address() const { return m_addressText; }
    void SetAddress(const std::string& Value);
    const std::string& Port() const { return m_portText; }
    void SetPort(const std::string& Value);
    const std::string& Protocol() const { return m_protocolText; }
    void SetProtocol(const std::string& Value);
    int TimeOut() const { return m_timeOut; }
    void SetTimeOut(int Value);

    const std::string& GetHostName() const { return m_hostName; }
    const std::string& GetIPAddress() const { return m_ipAddress; }
    std::uint16_t GetPortNumber() const { return m_portNumber; }
    const std::string& ServiceName() const { return m_serviceName; }
    const std::string& ProtocolName() const { return m_protocolName; }
    int ProtocolNumber() const { return m_protocolNumber; }

    // A socket object exists and is connected.
    bool Connected() const;
    TSocketBase* Socket() const { return m_socket.get(); }
    void Close();

    // Ends the current wait as a time-out, from outside.
    virtual void TimedOut();
    void StartTimeOut();
    void StopTimeOut();
    bool TimeOutFired() const { return m_timeOutFired; }
    int SecondsLeft() const { return m_secondsLeft; }
    bool InTimeOutList() const { return m_inTimeOutList; }

    virtual void DoInfo(TSocketBase* Socket, TSockInfo Code);
    virtual void DoRead(TSocketBase* Socket);
    virtual void DoWrite(TSocketBase* Socket);
    virtual void DoDisconnect(TSocketBase* Socket);
    virtual void DoTimeOut(TSocketBase* Socket);

    // Waited look-ups: they run the message loop until the reply comes.
    std::uint32_t LookupHostAddress(const std::string& HostName);
    std::uint16_t LookupServicePort(const std::string& ServiceName);
    std::string LookupServiceName(std::uint16_t Port);
    // The look-ups the component makes for itself (the Port property, the service's port at
    // Open): as the two above, but a port or name answered once is not asked again while Windows
    // Sockets is started. A run that makes a new component for every link would otherwise wait
    // for the same answer each time.
    std::string ServiceNameOfPort(std::uint16_t Port);
    std::uint16_t PortOfService(const std::string& ServiceName);
    virtual std::uint16_t WaitForReply(platform::winsock::HANDLE Handle);
    platform::winsock::HANDLE CheckAsyncHandle(platform::winsock::HANDLE Handle, int TemplateId);

    // Asynchronous look-ups: the result arrives as OnAsyncComplete.
    platform::winsock::HANDLE AsyncHostByName(const std::string& HostName);
    platform::winsock::HANDLE AsyncHostByAddr(const std::string& DottedAddress);
    const TAsyncDataList* AsyncList() const { return m_asyncList.get(); }

    // The last waited reply.
    platform::winsock::HANDLE ReplyHandle() const { return m_replyHandle; }
    std::uint16_t ReplyError() const { return m_replyError; }
    std::uint16_t ReplyBufLen() const { return m_replyBufLen; }

    // Keeps the component alive while one of its operations or events runs; the socket object
    // holds one around each of its own operations.
    class BusyScope {
    public:
        explicit BusyScope(TSockCtrl& control);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TSockCtrl& m_control;
    };

    // Runs the component's time-out for as long as it lives, so a wait stops it however it ends.
    class TimeOutScope {
    public:
        explicit TimeOutScope(TSockCtrl& control)
            : m_control(control)
        {
            m_control.StartTimeOut();
        }
        ~TimeOutScope() { m_control.StopTimeOut(); }
        TimeOutScope(const TimeOutScope&) = delete;
        TimeOutScope& operator=(const TimeOutScope&) = delete;

    private:
        TSockCtrl& m_control;
    };

    // Cancels the request unless its reply came, so the platform never writes into a buffer
    // after it is gone.
    void cancelUnanswered(platform::winsock::HANDLE Handle);

    // Cancels an unanswered request when it goes, however its wait ended (an exception out of
    // the message loop included); declared after the reply buffer, so it goes first.
    class RequestScope {
    public:
        RequestScope(TSockCtrl& control, platform::winsock::HANDLE handle)
            : m_control(control)
            , m_handle(handle)
        {
        }
        ~RequestScope() { m_control.cancelUnanswered(m_handle); }
        RequestScope(const RequestScope&) = delete;
        RequestScope& operator=(const RequestScope&) = delete;

    private:
        TSockCtrl& m_control;
        platform::winsock::HANDLE m_handle;
    };
    bool freeRequested() const { return m_freeRequested; }

    static void timeOutTick();

protected:
    TSockCtrl();
    virtual ~TSockCtrl();

    // Drops the queued notifications of this component that belong to no current socket.
    virtual void CancelPending();
    virtual void SelectEvent(unsigned Message, platform::WParam wParam, platform::LParam lParam) = 0;
    virtual void AsyncDone(platform::WParam wParam, platform::LParam lParam);

    std::intptr_t WndProc(unsigned Message, platform::WParam wParam, platform::LParam lParam);
    // Delivers a notification held back during a wait.
    void deliverQueued(unsigned Message, platform::WParam wParam, platform::LParam lParam);

    // The address Open resolves into, as the socket's Connect fills it.
    std::string& ipAddressField() { return m_ipAddress; }
    // Clears every event handler, so nothing more reaches the owner.
    virtual void clearEvents();

    // Called when the last busy scope unwinds.
    void afterUnwind();
    void dropAllPending();
    void cancelAllAsync() noexcept;
    tAsyncInfo& NewAsyncInfo();
    void PostAsyncFailure(int Error);

    // The socket object replaced by a later Open, kept until nothing of it is on the stack.
    std::vector<std::unique_ptr<TSocketBase>> m_retired;
    std::unique_ptr<TSocketBase> m_socket;

private:
    struct PendingReply {
        platform::winsock::HANDLE handle;
        bool replied = false;
        std::uint16_t error = 0;
        std::uint16_t bufLen = 0;
    };

    platform::WindowHandle m_handle = 0;
    bool m_timeOutFired = false;
    std::unique_ptr<TAsyncDataList> m_asyncList;
    TSockCtrl* m_prevWaiting = nullptr;
    TSockCtrl* m_nextWaiting = nullptr;
    int m_secondsLeft = 0;
    bool m_inTimeOutList = false;
    std::string m_hostName;
    std::string m_ipAddress;
    std::string m_serviceName;
    std::uint16_t m_portNumber = 0;
    std::string m_addressText;
    std::string m_portText;
    int m_timeOut = 0;
    std::string m_protocolText;
    int m_protocolNumber = -1;
    std::string m_protocolName;
    platform::winsock::HANDLE m_replyHandle = 0;
    std::uint16_t m_replyError = 0;
    std::uint16_t m_replyBufLen = 0;
    // The waits of this component in progress, innermost last; each takes only its own reply.
    std::list<PendingReply> m_waits;
    int m_busy = 0;
    bool m_freeRequested = false;
};

// Frees a component the way Free() does, for smart pointers.
struct FreeComponent {
    void operator()(TSockCtrl* control) const { control->Free(); }
};

template <class T> using ComponentPtr = std::unique_ptr<T, FreeComponent>;

} // namespace socketclient
