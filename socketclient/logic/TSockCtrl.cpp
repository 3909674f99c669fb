/*
 * Gives each socket component a hidden message window and turns that window's messages into the
 * component's events, holding select notifications in the shared queue of sockUnit() while any
 * waited look-up runs and replaying them one per message afterwards. Waited look-ups start a
 * Windows Sockets request, then run the message loop in WaitForReply until the reply, the
 * time-out, a Free() or the end of the application stops it. Time-outs share one one-second timer
 * and a linked list of the components counting down. BusyScope counts the frames of a component on
 * the stack, so Free() and the freeing of replaced socket objects wait until the outermost one
 * unwinds.
 */
#include "socketclient/logic/TSockCtrl.h"

#include "platform/msgwindow/MessageWindow.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/TimeSource.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"

#include <algorithm>

namespace socketclient {

using namespace platform::winsock;

namespace {

// One row of the table SetProtocol uses to map between a protocol name and its number.
struct ProtocolEntry {
    const char* name;
    int number;
};

// Names are upper case because SetProtocol compares them with the upper-cased value; each number
// appears once, so at most one row matches.
constexpr ProtocolEntry kProtocols[] = {
    {"IP", 0}, {"ICMP", 1}, {"GGP", 2}, {"TCP", 6}, {"PUP", 12}, {"UDP", 17}, {"IDP", 22}, {"ND", 77}, {"RAW", 255},
};

bool applicationTerminating()
{
    // With no termination hook supplied, the application counts as still running.
    const auto& isTerminating = sockUnit().services.isTerminating;
    return isTerminating && isTerminating();
}

// How long one round of a wait may sleep when nothing arrives: the reply, the time-out timer
// and a freeing of the component all come as events and wake it at once; the bound only keeps
// the end of the application from going unnoticed for long.
constexpr int kWaitRoundMs = 250;

// One round of a wait: sleeps in the message loop until the next event, then handles what is
// waiting. A loop that polled instead would spin a core for as long as the resolver takes.
void waitOnce()
{
    // The pump, when supplied, both sleeps and dispatches; without one, the raw posted-message
    // wait and dispatch do the same job.
    if (platform::EventPump* pump = sockUnit().services.pump) {
        pump->waitForEvents(kWaitRoundMs);
        return;
    }
    platform::waitForPostedMessage(kWaitRoundMs);
    platform::dispatchPostedMessages();
}
} // namespace

TSockCtrl::BusyScope::BusyScope(TSockCtrl& control)
    : m_control(control)
{
    // Nested scopes just stack up: the component is only released when the count returns to zero.
    ++m_control.m_busy;
}

TSockCtrl::BusyScope::~BusyScope()
{
    // Only the outermost scope acts; the reference is not touched after afterUnwind, which may
    // delete the component.
    if (--m_control.m_busy == 0)
        m_control.afterUnwind();
}

TSockCtrl::TSockCtrl()
{
    // The window is created first, so the cleanup below has a window to destroy if Winsock fails
    // to start.
    m_handle =
        platform::createMessageWindow([this](unsigned message, platform::WParam wParam, platform::LParam lParam) {
            return WndProc(message, wParam, lParam);
        });
    try {
        StartWinsock();
    } catch (...) {
        platform::destroyMessageWindow(m_handle);
        // The failing component has not been counted yet, so Winsock is stopped only when no other
        // component is using it.
        if (sockUnit().ComponentCount <= 0)
            StopWinsock();
        throw;
    }
    m_ipAddress = "0.0.0.0";
    // Sets the default protocol, which gives the name "tcp" and the number 6 from the table.
    SetProtocol("tcp");
    // Counted only after everything above succeeded, so the destructor's decrement always pairs
    // with this increment.
    ++sockUnit().ComponentCount;
}

TSockCtrl::~TSockCtrl()
{
    // Unlinks from the shared time-out list first, so the timer never reaches a freed component.
    StopTimeOut();
    // Queued notifications keep their place but lose their target, so the replay skips them.
    dropAllPending();
    // Requests are cancelled before the list of records is freed, since the platform writes
    // replies into those records.
    cancelAllAsync();
    try {
        m_socket.reset();
        m_retired.clear();
    } catch (...) {
        // A destructor must not throw; a socket that fails to close is gone with its component.
    }
    m_asyncList.reset();
    SockUnitState& unit = sockUnit();
    // The last component to go stops Windows Sockets.
    if (--unit.ComponentCount <= 0) {
        StopWinsock();
    } else if (unit.WaitsInProgress == 0) {
        // The replay message of a wait may have been on its way to this window: hand the replay
        // to the window of a component that still has notifications waiting.
        for (const auto& node : unit.PendingNotifications) {
            if (node.target) {
                platform::postMessage(node.target->Handle(), kReplayNotification, 0, 0);
                break;
            }
        }
    }
    // The window goes last, after every notification that could still come to it has been dropped
    // or handed on.
    platform::destroyMessageWindow(m_handle);
}

void TSockCtrl::Free()
{
    // Nothing of this component is on the stack, so it can go at once.
    if (m_busy == 0) {
        delete this;
        return;
    }
    // One of its own waits or events is still on the stack: it goes when they have unwound.
    // Nothing more reaches the owner's handlers, and a wait in progress ends.
    m_freeRequested = true;
    clearEvents();
    StopTimeOut();
    dropAllPending();
}

void TSockCtrl::clearEvents()
{
    OnInfo = nullptr;
    OnDisconnect = nullptr;
    OnRead = nullptr;
    OnWrite = nullptr;
    OnTimeOut = nullptr;
    OnAsyncComplete = nullptr;
}

void TSockCtrl::afterUnwind()
{
    // Retired socket objects are freed here, once no frame of the component, and so none of
    // theirs, is still running.
    m_retired.clear();
    if (m_freeRequested)
        delete this;
}

void TSockCtrl::SetAddress(const std::string& Value)
{
    WinsockStarted();
    m_addressText = Value;
    // A dotted address fills only the IP field and a name fills only the host field; the other is
    // cleared so Open uses only the new value.
    if (WinsockAPI().IsDottedAddress(Value)) {
        m_ipAddress = Value;
        m_hostName.clear();
    } else {
        m_hostName = Value;
        m_ipAddress.clear();
    }
}

void TSockCtrl::SetPort(const std::string& Value)
{
    BusyScope busy(*this);
    WinsockStarted();
    m_portText = Value;
    if (tWinsockAPI::IsNumeric(Value)) {
        // An out-of-range number wraps into 16 bits: "70000" gives 70000 & 0xFFFF = 4464.
        m_portNumber = static_cast<std::uint16_t>(platform::strToIntDef(Value, -1) & 0xFFFF);
        m_serviceName.clear();
        // The service name is looked up only when Windows Sockets reports itself started; a failed
        // look-up leaves it empty rather than raising.
        if (WinsockStarted()) {
            try {
                m_serviceName = ServiceNameOfPort(m_portNumber);
            } catch (const ESockError&) {
                m_serviceName.clear();
            }
        }
        return;
    }
    m_serviceName = Value;
    // The port stays 0 when the service is unknown or the look-up cannot be made.
    m_portNumber = 0;
    if (WinsockStarted()) {
        try {
            m_portNumber = PortOfService(Value);
        } catch (const ESockError&) {
            m_portNumber = 0;
        }
    }
}

void TSockCtrl::SetProtocol(const std::string& Value)
{
    m_protocolText = Value;
    // A number with no row in the table leaves the name empty but keeps the number.
    if (tWinsockAPI::IsNumeric(Value)) {
        m_protocolNumber = platform::strToIntDef(Value, -1);
        m_protocolName.clear();
        for (const auto& entry : kProtocols) {
            if (entry.number == m_protocolNumber)
                m_protocolName = entry.name;
        }
        return;
    }
    m_protocolName = Value;
    // An unknown name keeps the number -1; matching ignores case, so "udp" gives 17.
    m_protocolNumber = -1;
    const std::string upper = platform::upperCase(Value);
    for (const auto& entry : kProtocols) {
        if (upper == entry.name)
            m_protocolNumber = entry.number;
    }
}

void TSockCtrl::SetTimeOut(int Value)
{
    // Negative values become 0, which turns the time-out off in StartTimeOut.
    m_timeOut = std::max(Value, 0);
}

bool TSockCtrl::Connected() const
{
    return m_socket && m_socket->Connected();
}

void TSockCtrl::Close()
{
    BusyScope busy(*this);
    // Closing with no socket or no connection raises rather than doing nothing.
    if (!m_socket || !m_socket->Connected())
        RaiseSockText(20018);
    StopTimeOut();
    m_socket->Close();
}

void TSockCtrl::TimedOut()
{
    BusyScope busy(*this);
    StopTimeOut();
    // Both the handler and the progress code receive the current socket, which may be null.
    DoTimeOut(m_socket.get());
    DoInfo(m_socket.get(), TSockInfo::siTimedOut);
}

void TSockCtrl::StartTimeOut()
{
    SockUnitState& unit = sockUnit();
    // No time-out is armed when it is 0, when nobody listens to OnTimeOut, or when no time source
    // was supplied.
    if (m_timeOut == 0 || !OnTimeOut || !unit.services.timeSource)
        return;
    // The timer is shared by all components and created on the first need; it ticks every second.
    if (!unit.TimeOutTimer) {
        unit.TimeOutTimer = unit.services.timeSource->createTimer();
        unit.TimeOutTimer->setInterval(1000);
        unit.TimeOutTimer->setOnTimer([] { TSockCtrl::timeOutTick(); });
    }
    // A component already listed is not linked twice; calling again only restarts its count.
    if (!m_inTimeOutList) {
        m_prevWaiting = nullptr;
        m_nextWaiting = unit.TimeOutList;
        if (unit.TimeOutList)
            unit.TimeOutList->m_prevWaiting = this;
        unit.TimeOutList = this;
        m_inTimeOutList = true;
        // The timer runs only while at least one component is listed.
        if (++unit.TimeOutCount == 1)
            unit.TimeOutTimer->setEnabled(true);
    }
    // With TimeOut 5, the fifth tick brings the count to 0 and fires the time-out.
    m_secondsLeft = m_timeOut;
    m_timeOutFired = false;
}

void TSockCtrl::StopTimeOut()
{
    if (!m_inTimeOutList)
        return;
    SockUnitState& unit = sockUnit();
    // Unlinks from the doubly linked list; a component without a predecessor is the head.
    if (m_prevWaiting)
        m_prevWaiting->m_nextWaiting = m_nextWaiting;
    else
        unit.TimeOutList = m_nextWaiting;
    if (m_nextWaiting)
        m_nextWaiting->m_prevWaiting = m_prevWaiting;
    m_prevWaiting = nullptr;
    m_nextWaiting = nullptr;
    m_inTimeOutList = false;
    // The count is clamped at 0 and the timer stops when no component is left waiting.
    if (--unit.TimeOutCount <= 0) {
        unit.TimeOutCount = 0;
        if (unit.TimeOutTimer)
            unit.TimeOutTimer->setEnabled(false);
    }
}

void TSockCtrl::timeOutTick()
{
    SockUnitState& unit = sockUnit();
    // Oldest first: the list runs newest first, so walk it backwards from its tail.
    std::vector<TSockCtrl*> order;
    // A snapshot, because handlers run below may unlink components and change the list while it is
    // walked.
    for (TSockCtrl* control = unit.TimeOutList; control; control = control->m_nextWaiting)
        order.push_back(control);
    std::reverse(order.begin(), order.end());
    for (TSockCtrl* control : order) {
        // A handler of an earlier component may have freed this one or stopped its time-out.
        bool stillListed = false;
        for (TSockCtrl* listed = unit.TimeOutList; listed; listed = listed->m_nextWaiting)
            stillListed = stillListed || listed == control;
        if (!stillListed)
            continue;
        // Keeps the component alive through its own handlers, so a Free() from inside them waits
        // until this iteration ends.
        BusyScope busy(*control);
        try {
            // The count starts at 1 or more, since StartTimeOut needs a non-zero time-out, so a
            // listed component fires exactly once.
            if (control->m_secondsLeft > 0)
                --control->m_secondsLeft;
            if (control->m_secondsLeft == 0) {
                // Stopped before the handlers run, so a handler may start a new time-out without
                // it being cancelled afterwards.
                control->StopTimeOut();
                control->DoInfo(control->m_socket.get(), TSockInfo::siTimedOut);
                control->DoTimeOut(control->m_socket.get());
            }
        } catch (...) {
            // An exception from one component's handler is reported and the remaining components
            // still get their tick.
            reportToApplication(std::current_exception());
        }
    }
}

void TSockCtrl::DoInfo(TSocketBase* Socket, TSockInfo Code)
{
    // A copy: the handler may free this component, which clears its events.
    if (auto handler = OnInfo)
        handler(this, Code, Socket);
}

void TSockCtrl::DoRead(TSocketBase* Socket)
{
    if (auto handler = OnRead)
        handler(this, Socket);
}

void TSockCtrl::DoWrite(TSocketBase* Socket)
{
    if (auto handler = OnWrite)
        handler(this, Socket);
}

void TSockCtrl::DoDisconnect(TSocketBase* Socket)
{
    if (auto handler = OnDisconnect)
        handler(this, Socket);
}

void TSockCtrl::DoTimeOut(TSocketBase* Socket)
{
    if (auto handler = OnTimeOut)
        handler(this, Socket);
    // Set after the handler, so any wait in progress ends on its next round.
    m_timeOutFired = true;
}

void TSockCtrl::cancelUnanswered(HANDLE Handle)
{
    // A request whose reply arrived needs no cancel; WaitForReply sets m_replyHandle only in that
    // case.
    if (Handle == 0 || m_replyHandle == Handle)
        return;
    try {
        WinsockAPI().WSACancelAsyncRequest(Handle);
    } catch (...) {
        // Only a library that is gone throws here, and its requests went with it.
    }
}

std::uint32_t TSockCtrl::LookupHostAddress(const std::string& HostName)
{
    BusyScope busy(*this);
    // A name that is too long is refused before any request goes out.
    if (HostName.size() > kWaitedHostNameLength)
        RaiseSockError(WSAENAMETOOLONG, 20001);
    // The buffer is declared before both scopes, so they are destroyed before it: the request is
    // cancelled before the platform could write into freed memory.
    auto buffer = std::make_unique<ReplyBuffer>();
    TSockCtrl::TimeOutScope timeOut(*this);
    const HANDLE handle =
        CheckAsyncHandle(WinsockAPI().WSAAsyncGetHostByName(m_handle, kWaitedLookupReply, HostName.c_str(),
                                                            buffer->bytes, MAXGETHOSTSTRUCT),
                         20003);
    const RequestScope request(*this, handle);
    const std::uint16_t error = WaitForReply(handle);
    // A failure or a time-out raises here, unlike the service look-ups below, which return an
    // empty answer.
    if (error != 0)
        RaiseSockError(error, 20001);
    return firstAddressOf(*buffer);
}

std::uint16_t TSockCtrl::LookupServicePort(const std::string& ServiceName)
{
    BusyScope busy(*this);
    if (ServiceName.size() > kServiceNameLength)
        RaiseSockError(WSAENAMETOOLONG, 20004);
    if (m_protocolName.size() > kProtocolNameLength)
        RaiseSockError(WSAENAMETOOLONG, 20004);
    auto buffer = std::make_unique<ReplyBuffer>();
    TSockCtrl::TimeOutScope timeOut(*this);
    tWinsockAPI& api = WinsockAPI();
    const HANDLE handle =
        CheckAsyncHandle(api.WSAAsyncGetServByName(m_handle, kWaitedLookupReply, ServiceName.c_str(),
                                                   m_protocolName.c_str(), buffer->bytes, MAXGETHOSTSTRUCT),
                         20004);
    const RequestScope request(*this, handle);
    const std::uint16_t error = WaitForReply(handle);
    // Any failure, a time-out included, gives port 0; ReplyError tells the cases apart.
    if (error != 0)
        return 0;
    // The reply holds the port in network byte order.
    return WinsockAPI().ntohs(servicePortOf(*buffer));
}

std::string TSockCtrl::LookupServiceName(std::uint16_t Port)
{
    BusyScope busy(*this);
    if (m_protocolName.size() > kProtocolNameLength)
        RaiseSockError(WSAENAMETOOLONG, 20005);
    auto buffer = std::make_unique<ReplyBuffer>();
    TSockCtrl::TimeOutScope timeOut(*this);
    tWinsockAPI& api = WinsockAPI();
    const HANDLE handle =
        CheckAsyncHandle(api.WSAAsyncGetServByPort(m_handle, kWaitedLookupReply, api.htons(Port),
                                                   m_protocolName.c_str(), buffer->bytes, MAXGETHOSTSTRUCT),
                         20005);
    const RequestScope request(*this, handle);
    const std::uint16_t error = WaitForReply(handle);
    // Any failure gives an empty name; ReplyError tells why.
    if (error != 0)
        return {};
    return serviceNameOf(*buffer);
}

// Only a found entry or a table without one is an answer to keep; a look-up that timed out or
// failed is asked again next time.
static bool isServiceAnswer(std::uint16_t error)
{
    return error == 0 || error == WSANO_DATA;
}

std::string TSockCtrl::ServiceNameOfPort(std::uint16_t Port)
{
    auto& answers = sockUnit().KnownServices.nameOfPort;
    // The key joins the protocol name as typed with the port, e.g. "tcp/80", so "tcp" and "TCP"
    // are kept apart.
    const std::string key = m_protocolName + "/" + std::to_string(Port);
    if (const auto found = answers.find(key); found != answers.end())
        return found->second;
    std::string name = LookupServiceName(Port);
    // m_replyError is the one the look-up just set; a look-up that raised never gets here and is
    // not kept.
    if (isServiceAnswer(m_replyError))
        sockUnit().KnownServices.nameOfPort.emplace(key, name);
    return name;
}

std::uint16_t TSockCtrl::PortOfService(const std::string& ServiceName)
{
    auto& answers = sockUnit().KnownServices.portOfName;
    const std::string key = m_protocolName + "/" + ServiceName;
    if (const auto found = answers.find(key); found != answers.end())
        return found->second;
    const std::uint16_t port = LookupServicePort(ServiceName);
    if (isServiceAnswer(m_replyError))
        sockUnit().KnownServices.portOfName.emplace(key, port);
    return port;
}

std::uint16_t TSockCtrl::WaitForReply(HANDLE Handle)
{
    BusyScope busy(*this);
    SockUnitState& unit = sockUnit();
    // A time-out that fired for an earlier operation does not end this wait.
    m_timeOutFired = false;
    // Reset before waiting so that a reply from an earlier wait is not taken for this one.
    m_replyHandle = 0;
    m_replyError = 0;
    m_replyBufLen = 0;
    // A list keeps the iterator valid while nested waits add and remove their own entries.
    const auto wait = m_waits.insert(m_waits.end(), PendingReply{Handle});
    // While this count is above zero, WndProc queues select notifications instead of delivering
    // them.
    ++unit.WaitsInProgress;
    // However the wait ends (an exception out of the message loop included), the count goes
    // down again and the replay of the held-back notifications is handed on.
    const platform::ScopeExit end([this, wait] {
        m_waits.erase(wait);
        SockUnitState& unit = sockUnit();
        if (unit.WaitsInProgress > 0)
            --unit.WaitsInProgress;
        // Only the end of the last wait starts the replay of the held-back notifications.
        if (unit.WaitsInProgress == 0)
            platform::postMessage(m_handle, kReplayNotification, 0, 0);
    });
    // Each round ends early on a reply, a time-out (from the timer or TimedOut), a Free() or the
    // end of the application, the last handled as a time-out.
    while (!wait->replied && !m_timeOutFired && !m_freeRequested) {
        waitOnce();
        if (applicationTerminating())
            m_timeOutFired = true;
    }
    // Copied before the scope exit erases the entry.
    const PendingReply result = *wait;
    if (result.replied) {
        m_replyHandle = Handle;
        m_replyError = result.error;
        m_replyBufLen = result.bufLen;
    } else {
        // Handle 0 makes the caller's RequestScope cancel the unanswered request.
        m_replyHandle = 0;
        m_replyError = WSAETIMEDOUT;
    }
    return m_replyError;
}

HANDLE TSockCtrl::CheckAsyncHandle(HANDLE Handle, int TemplateId)
{
    // A 0 handle means the request never started; the platform's last error is raised with the
    // given message template.
    if (Handle == 0)
        RaiseSockError(WinsockAPI().WSAGetLastError(), TemplateId);
    return Handle;
}

tAsyncInfo& TSockCtrl::NewAsyncInfo()
{
    // Created on first use; AsyncDone frees it again when its last record is removed.
    if (!m_asyncList)
        m_asyncList = std::make_unique<TAsyncDataList>();
    return m_asyncList->Add(std::make_unique<tAsyncHostInfo>());
}

void TSockCtrl::PostAsyncFailure(int Error)
{
    // The failure travels as an ordinary reply message, so the caller hears of it through
    // OnAsyncComplete after the call returns, as for a real reply.
    platform::postMessage(m_handle, kAsyncLookupDone, 0,
                          static_cast<platform::LParam>(WSAMakeAsyncReply(0, static_cast<std::uint16_t>(Error))));
}

HANDLE TSockCtrl::AsyncHostByName(const std::string& HostName)
{
    BusyScope busy(*this);
    tAsyncInfo& record = NewAsyncInfo();
    if (HostName.size() > kAsyncHostNameLength) {
        // The record was already added, so there is one for the failure to report.
        PostAsyncFailure(WSAENAMETOOLONG);
        return 0;
    }
    tWinsockAPI& api = WinsockAPI();
    const HANDLE handle =
        api.WSAAsyncGetHostByName(m_handle, kAsyncLookupDone, HostName.c_str(), record.Buffer.bytes, MAXGETHOSTSTRUCT);
    record.Handle = handle;
    if (handle == 0)
        PostAsyncFailure(api.WSAGetLastError());
    return handle;
}

HANDLE TSockCtrl::AsyncHostByAddr(const std::string& DottedAddress)
{
    BusyScope busy(*this);
    tWinsockAPI& api = WinsockAPI();
    if (DottedAddress.size() > kDottedAddressLength) {
        NewAsyncInfo();
        PostAsyncFailure(WSAENAMETOOLONG);
        return 0;
    }
    const std::uint32_t address = api.inet_addr(DottedAddress.c_str());
    // An address that does not parse raises at once instead of being posted as a failure.
    if (address == 0)
        RaiseSockText(20019);
    tAsyncInfo& record = NewAsyncInfo();
    // The address is passed as its four bytes, in the order the library returned it.
    const HANDLE handle = api.WSAAsyncGetHostByAddr(m_handle, kAsyncLookupDone, reinterpret_cast<const char*>(&address),
                                                    4, kAfInet, record.Buffer.bytes, MAXGETHOSTSTRUCT);
    record.Handle = handle;
    if (handle == 0)
        PostAsyncFailure(api.WSAGetLastError());
    return handle;
}

void TSockCtrl::AsyncDone(platform::WParam wParam, platform::LParam lParam)
{
    if (!m_asyncList)
        return;
    tAsyncInfo* record = m_asyncList->FindByHandle(wParam);
    // A reply of a request that is not in the list is ignored.
    if (!record)
        return;
    StopTimeOut();
    record->Error = WSAGetAsyncError(lParam);
    if (auto handler = OnAsyncComplete)
        handler(this, record);
    // The handler may have led to the list being reset, so it is checked again before the record
    // is removed.
    if (!m_asyncList)
        return;
    m_asyncList->Remove(record);
    if (m_asyncList->Count() == 0)
        m_asyncList.reset();
}

void TSockCtrl::CancelPending()
{
    // With no socket, every queued notification of this component is dropped.
    const SOCKET current = m_socket ? m_socket->SocketHandle() : INVALID_SOCKET;
    for (auto& node : sockUnit().PendingNotifications) {
        // Nodes lose their target instead of being erased, so the queue and its pending replay
        // messages stay consistent.
        if (node.target == this && node.wParam != current)
            node.target = nullptr;
    }
}

void TSockCtrl::dropAllPending()
{
    for (auto& node : sockUnit().PendingNotifications) {
        if (node.target == this)
            node.target = nullptr;
    }
}

void TSockCtrl::cancelAllAsync() noexcept
{
    // Nothing to cancel once Windows Sockets has been unloaded.
    if (!m_asyncList || !sockUnit().WinsockAPI)
        return;
    // The platform must not write into a record after it is freed.
    for (const auto& record : m_asyncList->Items()) {
        if (record->Handle == 0)
            continue;
        try {
            sockUnit().WinsockAPI->WSACancelAsyncRequest(record->Handle);
        } catch (...) {
            // This runs on the way to the destructor, which must not throw; the library itself reports a
            // failed cancel by its return value.
        }
    }
}

void TSockCtrl::deliverQueued(unsigned Message, platform::WParam wParam, platform::LParam lParam)
{
    // A handler that frees the component during a replayed notification only marks it for freeing.
    BusyScope busy(*this);
    SelectEvent(Message, wParam, lParam);
}

std::intptr_t TSockCtrl::WndProc(unsigned Message, platform::WParam wParam, platform::LParam lParam)
{
    BusyScope busy(*this);
    SockUnitState& unit = sockUnit();
    // Once the application ends, only socket-closed messages are still handled.
    if (applicationTerminating() && Message != kSocketClosed)
        return 0;
    try {
        switch (Message) {
        case kSelectNotification:
            // A notification goes straight through only when nothing is waiting and nothing is
            // queued, so it never overtakes one held back earlier.
            if (unit.WaitsInProgress == 0 && unit.PendingNotifications.empty())
                SelectEvent(Message, wParam, lParam);
            else
                unit.PendingNotifications.push_back({Message, wParam, lParam, this});
            break;
        case kSocketClosed:
            CancelPending();
            break;
        case kAsyncLookupDone:
            AsyncDone(wParam, lParam);
            break;
        case kWaitedLookupReply:
            // Each wait takes only the reply to its own request; a reply for a handle with no wait
            // is ignored.
            for (auto& wait : m_waits) {
                if (wait.handle == wParam && !wait.replied) {
                    wait.replied = true;
                    wait.error = WSAGetAsyncError(lParam);
                    wait.bufLen = WSAGetAsyncBuflen(lParam);
                    break;
                }
            }
            break;
        // Does nothing by itself: it only triggers the dequeue below.
        case kReplayNotification:
            break;
        default:
            return 0;
        }
    } catch (...) {
        // Exceptions are reported instead of leaving the window procedure.
        reportToApplication(std::current_exception());
    }
    // One queued notification per message, so other messages are served in between.
    if (unit.WaitsInProgress == 0 && !unit.PendingNotifications.empty()) {
        const PendingNotification node = unit.PendingNotifications.front();
        unit.PendingNotifications.pop_front();
        // Another replay is posted before delivery, so the chain goes on even if the handler
        // throws or starts a wait.
        if (!unit.PendingNotifications.empty())
            platform::postMessage(m_handle, kReplayNotification, 0, 0);
        // A node dropped by CancelPending, dropAllPending or a destructor has no target and is
        // skipped; a live one goes to its own component, which may not be this one.
        if (node.target) {
            try {
                node.target->deliverQueued(node.message, node.wParam, node.lParam);
            } catch (...) {
                reportToApplication(std::current_exception());
            }
        }
    }
    return 0;
}

} // namespace socketclient
