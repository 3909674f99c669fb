/*
 * Drives LookupSession against the socket layer set up by SockEnvironment, with RecordingView
 * taking the window's place so each test can read what was shown, enabled, focused or closed. A
 * session takes a mode through SetMode and a question through start, and answers asynchronously.
 * The tests therefore pump messages until LookupPending turns false before reading the view. Cases
 * cover four lookup kinds, an empty question, a mode that is no lookup, an answer to another
 * request, cancelling by close, and a socket layer that refuses lookups.
 */
#include "linkverifier/logic/network/LookupSession.h"

#include "socketclient/logic/ESockError.h"
#include "socketclient/logic/SockUnit.h"
#include "socketclient/logic/tWinsockAPI.h"
#include "socketclient/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace linkverifier;
using socketclient::testing::pumpBriefly;
using socketclient::testing::pumpUntil;
using socketclient::testing::SockEnvironment;

// The window as the session leaves it.
struct RecordingView : LookupView {
    void showAnswer(const std::string& text) override { answer = text; }
    void setQuestionEnabled(bool enabled) override { questionEnabled = enabled; }
    void setBusy(bool value) override { busy = value; }
    void focusQuestion() override { focus = "question"; }
    void focusClose() override { focus = "close"; }
    void closeWindow() override { closed = true; }
    void showError(const std::string& text) override { errors.push_back(text); }

    // Starts as untouched so a test can tell "no answer shown" from an empty answer.
    // questionEnabled true and busy false are the state a finished lookup must leave.
    std::string answer = "untouched";
    bool questionEnabled = true;
    bool busy = false;
    // Names the control last focused, and stays empty while nothing was focused.
    std::string focus;
    bool closed = false;
    // Every error shown, in order, so a case can expect none or exactly one.
    std::vector<std::string> errors;
};

// One case: a mode, the text asked, the answer the view must end with, and the errors shown.
struct LookupCase {
    const char* name;
    std::uint8_t mode;
    std::string question;
    std::string answer;
    std::vector<std::string> errors;
};

TEST(LookupSession, AnswersEachKindOfQuestion)
{
    const std::string longName(300, 'a');
    // Failures reach the view in two ways. Most are written as the answer text, while the null
    // address leaves the answer untouched and shows kCouldNotFindHost as an error. ServiceByPort
    // reads $50 as a hexadecimal port, giving http. It refuses blanks, signs, 0, words and 65616.
    const LookupCase cases[] = {
        {"host of the loopback address", lookup::HostByAddress, "127.0.0.1", "localhost", {}},
        {"host of the null address", lookup::HostByAddress, "0.0.0.0", "untouched", {kCouldNotFindHost}},
        {"host of a text that is no address", lookup::HostByAddress, "localhost", kCouldNotFindDnsEntry, {}},
        {"host of a very long text", lookup::HostByAddress, longName, kCouldNotFindDnsEntry, {}},
        {"address of localhost", lookup::AddressByHost, "localhost", "127.0.0.1", {}},
        {"address of a dotted address", lookup::AddressByHost, "127.0.0.1", "127.0.0.1", {}},
        {"address of an implausible name", lookup::AddressByHost, "no such host!", kCouldNotFindDnsEntry, {}},
        {"address of a name longer than a host name", lookup::AddressByHost, longName, kCouldNotFindDnsEntry, {}},
        {"port of http", lookup::PortByService, "http", "80", {}},
        {"port of an unknown service", lookup::PortByService, "no-such-service", kCouldNotResolvePort, {}},
        {"port of a number with blanks", lookup::PortByService, " 80 ", kCouldNotResolvePort, {}},
        {"port of a very long name", lookup::PortByService, longName, kCouldNotResolvePort, {}},
        {"service of port 80", lookup::ServiceByPort, "80", "http", {}},
        {"service of a hexadecimal port", lookup::ServiceByPort, "$50", "http", {}},
        {"service of a number with a trailing blank", lookup::ServiceByPort, " 80 ", kCouldNotResolveService, {}},
        {"service of a negative number", lookup::ServiceByPort, "-1", kCouldNotResolveService, {}},
        {"service of a number past the ports", lookup::ServiceByPort, "65616", kCouldNotResolveService, {}},
        {"service of a port without one", lookup::ServiceByPort, "0", kCouldNotResolveService, {}},
        {"service of a word", lookup::ServiceByPort, "http", kCouldNotResolveService, {}},
    };
    SockEnvironment environment;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view;
        LookupSession session(view);
        session.SetMode(c.mode);
        session.start(c.question);
        // An ASSERT failure here ends the whole test, since a lookup that never finishes leaves
        // nothing to check.
        ASSERT_TRUE(pumpUntil([&] { return !session.LookupPending(); }));
        EXPECT_EQ(view.answer, c.answer);
        EXPECT_EQ(view.errors, c.errors);
        EXPECT_TRUE(view.questionEnabled);
        EXPECT_FALSE(view.busy);
        EXPECT_FALSE(view.closed);
    }
}

TEST(LookupSession, AnEmptyQuestionDoesNothingAndAModeThatIsNoneCloses)
{
    SockEnvironment environment;
    RecordingView view;
    LookupSession session(view);
    session.SetMode(lookup::ServiceByPort);
    // title is static and named by mode.
    EXPECT_EQ(LookupSession::title(session.LookupMode()), "Lookup Service By Port");
    // An empty question is ignored: no answer, no focus change, and the window stays open.
    session.start("");
    EXPECT_EQ(view.answer, "untouched");
    EXPECT_EQ(view.focus, "");
    EXPECT_FALSE(view.closed);

    // Mode 4 is no lookup, yet it is stored, it closes the window, and its title is empty.
    session.SetMode(4);
    EXPECT_EQ(session.LookupMode(), 4);
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(LookupSession::title(4), "");
}

TEST(LookupSession, AHostLookUpKeepsTheWindowLiveAndOnlyItsOwnAnswerCounts)
{
    SockEnvironment environment;
    RecordingView view;
    LookupSession session(view);
    session.SetMode(lookup::AddressByHost);
    session.start("localhost");
    // While a host lookup is pending, the question is disabled and the view is busy. Focus moves
    // to close, so the window can still be closed.
    EXPECT_TRUE(session.LookupPending());
    EXPECT_FALSE(view.questionEnabled);
    EXPECT_TRUE(view.busy);
    EXPECT_EQ(view.focus, "close");

    // An answer to another request clears the pending flag and shows nothing.
    const auto own = session.LookupHandle();
    // A second asynchronous request through the same client gets a handle different from the
    // session's own.
    EXPECT_NE(session.LookupClient().AsyncHostByName("127.0.0.1"), own);
    socketclient::tAsyncInfo other;
    // Offsetting the session's own handle by 1000 gives a completion that cannot match it. The
    // session must still re-enable the question.
    other.Handle = own + 1000;
    session.LookupClient().OnAsyncComplete(&session.LookupClient(), &other);
    EXPECT_FALSE(session.LookupPending());
    EXPECT_EQ(view.answer, "untouched");
    EXPECT_TRUE(view.questionEnabled);

    // The session's own answer arrives afterwards and is shown.
    ASSERT_TRUE(pumpUntil([&] { return view.answer != "untouched"; }));
    EXPECT_EQ(view.answer, "127.0.0.1");
}

TEST(LookupSession, ClosingCancelsThePendingLookUpWhoseAnswerIsNeverShown)
{
    SockEnvironment environment;
    RecordingView view;
    LookupSession session(view);
    session.SetMode(lookup::HostByAddress);
    session.start("127.0.0.1");
    ASSERT_TRUE(session.LookupPending());
    // close cancels the pending lookup, so pumping afterwards delivers nothing to the view. A
    // later start on the closed session begins no lookup.
    session.close();
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(session.LookupPending());
    pumpBriefly();
    EXPECT_EQ(view.answer, "untouched");
    session.start("127.0.0.1");
    EXPECT_FALSE(session.LookupPending());
}

TEST(LookupSession, ASocketLayerThatRefusesLookUpsGivesEachModeItsFailure)
{
    SockEnvironment environment;
    // The socket layer is let go with the last component, so each session loads it anew.
    const auto refusingLayer = [] { socketclient::WinsockAPI().SetDLLName(KIT_WSOCK32_REFUSING_LOOKUPS); };
    const LookupCase cases[] = {
        {"host by address", lookup::HostByAddress, "127.0.0.1", kCouldNotFindDnsEntry, {}},
        {"address by host", lookup::AddressByHost, "localhost", kCouldNotFindDnsEntry, {}},
        {"port by service", lookup::PortByService, "http", kCouldNotResolvePort, {}},
    };
    // Refused lookups in these three modes still finish asynchronously. They report their failure
    // as the answer text and enable the question again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refusingLayer();
        RecordingView view;
        LookupSession session(view);
        session.SetMode(c.mode);
        session.start(c.question);
        ASSERT_TRUE(pumpUntil([&] { return !session.LookupPending(); }));
        EXPECT_EQ(view.answer, c.answer);
        EXPECT_TRUE(view.questionEnabled);
    }

    // A service that cannot be asked for is a socket error for the program's handler, and the
    // question can be asked again.
    refusingLayer();
    RecordingView view;
    LookupSession session(view);
    session.SetMode(lookup::ServiceByPort);
    // For this mode, start lets ESockError escape but restores the view first: the question is
    // enabled and busy is cleared.
    EXPECT_THROW(session.start("80"), socketclient::ESockError);
    EXPECT_TRUE(view.questionEnabled);
    EXPECT_FALSE(view.busy);
}

} // namespace
