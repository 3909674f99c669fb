/*
 * Lets the request routines run without the window. TestPump dispatches posted messages and bounds
 * its waits. RequestRig installs socket handlers that log each call into calls and update the
 * shared state as the window's handlers would. check parses a link, resolves its server by
 * protocol and starts the request; the handlers then run as the pump dispatches messages.
 */
#include "RequestRig.h"

#include "PartSetUp.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "platform/msgwindow/MessageWindow.h"
#include "platform/runtime/Strings.h"
#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier::testing {

using socketclient::TSockCtrl;
using socketclient::TSocketBase;
using socketclient::TSockInfo;

void TestPump::processEvents()
{
    platform::dispatchPostedMessages();
    if (eachPoll)
        eachPoll();
}

void TestPump::waitForEvents(int)
{
    // Past maxRounds every further wait returns at once after telling the state to ignore late
    // events, so a stuck test ends instead of hanging.
    if (++m_rounds > maxRounds) {
        m_state.ignoreLateEvents();
        return;
    }
    // With a stepping clock it waits longer (200 ms). If nothing arrived, it advances the clock to
    // its next deadline, so timers fire without real time passing.
    const bool arrived = platform::waitForPostedMessage(stepClockWhenIdle ? 200 : 20);
    platform::dispatchPostedMessages();
    if (!arrived && stepClockWhenIdle)
        stepClockWhenIdle->advanceToNextDeadline();
    if (eachRound)
        eachRound();
}

std::string joined(const std::vector<std::string>& chunks)
{
    std::string text;
    for (const auto& chunk : chunks)
        text += chunk;
    return text;
}

namespace {

Connection stateOfInfo(TSockInfo code, Connection current)
{
    // An info code that maps to no connection state leaves the current one.
    return connectionStateOf(code).value_or(current);
}

} // namespace

RequestRig::RequestRig()
{
    writable(state.Client) = socketclient::TCustomClientSocket::New();
    state.Client->SetTimeOut(60);
    state.leavePageFetch();
    auto& h = requests.handlers;

    const auto info = [this](const std::string& name, bool readingEndsCheck) {
        return [this, name, readingEndsCheck](TSockCtrl*, TSockInfo code, TSocketBase*) {
            // The call is logged before the abort check, so calls also shows events that come
            // after a stop or an abort.
            calls.push_back(name + " " + std::to_string(static_cast<int>(code)));
            if (state.Aborted() || state.Stopped())
                return;
            state.connectionReported(stateOfInfo(code, state.ConnectionState()));
            // Only the link and mail handlers treat receiving as the end of a check.
            if (code == TSockInfo::siReceiving && readingEndsCheck)
                state.linkChecked();
        };
    };
    h.ClientInfo = info("ClientInfo", false);
    h.LinkClientInfo = info("LinkClientInfo", true);
    h.NewsClientInfo = info("NewsClientInfo", false);
    h.GopherClientInfo = info("GopherClientInfo", false);
    h.FtpClientInfo = info("FtpClientInfo", false);
    h.MailClientInfo = info("MailClientInfo", true);

    const auto connect = [this](const std::string& name, void (SitepatrolState::*answered)()) {
        return [this, name, answered](TSockCtrl*, TSocketBase*) {
            calls.push_back(name);
            if (state.Aborted() || state.Stopped())
                return;
            state.connectSettled();
            // Mail passes no member here, so its connect only settles the connection.
            if (answered)
                (state.*answered)();
        };
    };
    h.ClientConnect = connect("ClientConnect", &SitepatrolState::ftpServerAnswered);
    h.GopherClientConnect = connect("GopherClientConnect", &SitepatrolState::gopherServerAnswered);
    h.MailClientConnect = connect("MailClientConnect", nullptr);

    // Each read handler takes its piece and keeps it where the window's handler would.
    const auto read = [this](const std::string& name, std::function<void(const std::string&)> keep) {
        return [this, name, keep](TSockCtrl*, TSocketBase* socket) {
            // After an abort nothing is read or logged, unlike in the info handlers.
            if (state.Aborted())
                return;
            // One spare zeroed byte follows the 512 read. A socket error counts as a read of zero
            // bytes, which is still logged and passed on as an empty chunk.
            char buffer[513] = {};
            int count = 0;
            try {
                count = requests.receive(socket, buffer, 512);
            } catch (const socketclient::ESockError&) {
                count = 0;
            }
            calls.push_back(name + " " + std::to_string(count));
            requests.countReceived(count);
            keep(std::string(buffer, static_cast<std::size_t>(count)));
        };
    };
    h.ClientRead = read("ClientRead", [this](const std::string& chunk) {
        if (state.ClosingSocket())
            return;
        // Each chunk becomes one page line as it came, not split at line ends, and BytesRead grows
        // by its length.
        writable(state.Page).PageLines.push_back(chunk);
        writable(state.Reply).BytesRead += static_cast<std::int64_t>(chunk.size());
    });
    // A local file's lines become the page as the page intake keeps them.
    h.KeepLocalPage = [this](StringList lines) { writable(state.Page).PageLines = std::move(lines); };
    h.LinkClientRead =
        read("LinkClientRead", [this](const std::string& chunk) { writable(state.Reply).ReplyLines.push_back(chunk); });
    h.FtpClientRead = read("FtpClientRead", [this](const std::string& chunk) {
        writable(state.Reply).ReplyLines.push_back(chunk);
        state.ftpServerAnswered();
    });
    h.GopherClientRead = read("GopherClientRead",
                              [this](const std::string& chunk) { writable(state.Reply).ReplyLines.push_back(chunk); });
    h.MailClientRead = read("MailClientRead", [this](const std::string& chunk) {
        // The reply to QUIT is not kept in ReplyLines, but it still advances the mail step.
        if (state.SmtpStep() != MailStep::Quit)
            writable(state.Reply).ReplyLines.push_back(chunk);
        state.mailReplyArrived();
    });
    h.NewsClientRead = read("NewsClientRead", [this](const std::string& chunk) {
        // The news server's first chunk is its greeting; it is marked as seen but not kept.
        if (!state.NewsGreetingSeen()) {
            state.newsGreetingArrived();
            return;
        }
        writable(state.Reply).ReplyLines.push_back(chunk);
        state.newsReplyArrived();
    });
}

RequestRig::~RequestRig() = default;

void RequestRig::check(const std::string& link)
{
    switch (ParseLocation(state, link)) {
    case Protocol::News:
        ResolveNewsServer(state, link);
        break;
    case Protocol::MailTo:
        ResolveMailServer(state, link);
        break;
    case Protocol::File:
        ResolveFileServer(state, link);
        break;
    // Every other protocol goes to the general resolver.
    default:
        ResolveServer(state, link);
        break;
    }
    // The request starts only after the server is resolved, since resolution fills in the state it
    // works from.
    requests.StartRequest();
}

} // namespace linkverifier::testing
