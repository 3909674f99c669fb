/*
 * Runs the lookup window's four kinds of question on a TClientSocket of its own, configured for
 * "tcp" with a 20-second time-out. start marks the view busy and then dispatches on m_mode. Both
 * host lookups return at once with m_pending and m_handle set, and end in
 * LookupClientAsyncComplete when the component reports completion. The port and service lookups
 * answer before returning. Every path that answers calls finish to free the question box; close
 * cancels any pending request and sets m_closed so that later completions leave the view alone.
 */
#include "linkverifier/logic/network/LookupSession.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/ScopeExit.h"
#include "socketclient/logic/AsyncInfo.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/tWinsockAPI.h"

namespace linkverifier {

namespace {

constexpr std::uint32_t kNoAddress = 0xFFFFFFFFu;

} // namespace

LookupSession::LookupSession(LookupView& view)
    : m_view(view)
    , m_client(socketclient::TClientSocket::New())
{
    m_client->SetProtocol("tcp");
    m_client->SetTimeOut(20);
    // The handler captures this, so the destructor clears it before the session goes.
    m_client->OnAsyncComplete = [this](socketclient::TSockCtrl* sender, socketclient::tAsyncInfo* info) {
        LookupClientAsyncComplete(sender, info);
    };
}

LookupSession::~LookupSession()
{
    m_client->OnAsyncComplete = nullptr;
}

std::string LookupSession::title(std::uint8_t mode)
{
    // Any mode above 3 has no title, and that empty title is how SetMode recognises an invalid
    // mode.
    switch (mode) {
    case lookup::HostByAddress:
        return "Lookup Host By Address";
    case lookup::AddressByHost:
        return "Lookup Address By Host";
    case lookup::PortByService:
        return "Lookup Port By Service";
    case lookup::ServiceByPort:
        return "Lookup Service By Port";
    default:
        return {};
    }
}

void LookupSession::SetMode(std::uint8_t mode)
{
    m_mode = mode;
    if (title(mode).empty())
        m_view.closeWindow();
}

void LookupSession::start(const std::string& question)
{
    // An ignored question changes nothing in the view, not even the busy state.
    if (question.empty() || m_closed)
        return;
    // These three are undone only partly by finish: the busy state and the question box, not the
    // focus.
    m_view.setBusy(true);
    m_view.focusClose();
    m_view.setQuestionEnabled(false);
    switch (m_mode) {
    case lookup::HostByAddress:
        LookupHostByAddress(question);
        return;
    case lookup::AddressByHost:
        LookupAddressByHost(question);
        return;
    case lookup::PortByService:
        LookupPortByService(question);
        return;
    case lookup::ServiceByPort:
        LookupServiceByPort(question);
        return;
    default:
        m_view.closeWindow();
    }
}

void LookupSession::LookupHostByAddress(const std::string& question)
{
    // A text that is no dotted address would ask for the address 255.255.255.255.
    if (socketclient::WinsockAPI().inet_addr(question.c_str()) == kNoAddress && question != "255.255.255.255") {
        m_view.showAnswer(kCouldNotFindDnsEntry);
        finish();
        return;
    }
    try {
        m_handle = m_client->AsyncHostByAddr(question);
        m_pending = true;
    } catch (const socketclient::ESockError&) {
        // A request still marked pending under m_handle is cancelled before the error box is
        // shown.
        if (m_pending)
            socketclient::WinsockAPI().WSACancelAsyncRequest(m_handle);
        m_pending = false;
        m_view.showError(kCouldNotFindHost);
        finish();
        m_view.focusQuestion();
    }
}

void LookupSession::LookupAddressByHost(const std::string& question)
{
    // A name longer than a host name can be is refused by the component and answered as not
    // found; it is not cut to another name.
    m_handle = m_client->AsyncHostByName(question);
    m_pending = true;
}

void LookupSession::LookupClientAsyncComplete(socketclient::TSockCtrl*, socketclient::tAsyncInfo* info)
{
    // Pending is cleared on every completion, even after close or for another handle. The view
    // gets an answer only when the handle matches and the mode is one of the two host lookups.
    m_pending = false;
    if (m_closed)
        return;
    if (info->Handle == m_handle && (m_mode == lookup::HostByAddress || m_mode == lookup::AddressByHost)) {
        if (info->Error != 0) {
            m_view.showAnswer(kCouldNotFindDnsEntry);
        } else {
            // The handle and mode checks above ensure this is a host lookup's completion, so the
            // info is that of a host.
            const auto& host = static_cast<const socketclient::tAsyncHostInfo&>(*info);
            m_view.showAnswer(m_mode == lookup::HostByAddress ? host.GetHostName() : host.GetDottedAddress());
        }
    }
    finish();
}

void LookupSession::LookupPortByService(const std::string& question)
{
    // The old answer is blanked before the waited lookup. A socket error and an unknown service
    // both leave port 0, which shows "Could not resolve port.".
    m_view.showAnswer("");
    std::uint16_t port = 0;
    try {
        port = m_client->LookupServicePort(question);
    } catch (const socketclient::ESockError&) {
        port = 0;
    }
    m_view.showAnswer(port == 0 ? kCouldNotResolvePort : std::to_string(port));
    finish();
    m_view.focusQuestion();
}

void LookupSession::LookupServiceByPort(const std::string& question)
{
    // The window's cursor comes back and the question can be asked again however a waited lookup
    // ends, a socket error included.
    const platform::ScopeExit finishing([this] { finish(); });
    m_view.showAnswer("");
    // "80" is looked up, while "abc", "-1" and "70000" are refused without a lookup; an empty
    // service name also counts as not resolved.
    const auto number = platform::strToInt(question);
    // A number outside the ports is no port, rather than the port its low 16 bits name.
    if (!number || *number < 0 || *number > 65535) {
        m_view.showAnswer(kCouldNotResolveService);
        return;
    }
    const std::string name = m_client->LookupServiceName(static_cast<std::uint16_t>(*number));
    m_view.showAnswer(name.empty() ? kCouldNotResolveService : name);
}

void LookupSession::finish()
{
    m_view.setQuestionEnabled(true);
    m_view.setBusy(false);
}

void LookupSession::close()
{
    // Set first, so a completion that arrives during or after closing only clears m_pending and
    // never writes to the view.
    m_closed = true;
    socketclient::tWinsockAPI& api = socketclient::WinsockAPI();
    if (m_pending)
        api.WSACancelAsyncRequest(m_handle);
    m_pending = false;
    // Any blocking call still running is cancelled, and the client is closed if connected, before
    // the view closes the window.
    if (api.WSAIsBlocking())
        api.WSACancelBlockingCall();
    if (m_client->Connected())
        m_client->Close();
    m_view.closeWindow();
}

} // namespace linkverifier
