/*
 * Checks how socket error messages are built from an error code and a message template id, the
 * text table behind both, and the exception that carries the result. The message table below
 * drives a single test that covers placeholder filling, a zero template, codes and template ids
 * with no text, and the all-zero case. The other tests pin individual texts and the raising
 * helpers.
 */
#include "socketclient/logic/ESockError.h"

#include <gtest/gtest.h>

namespace {

using namespace socketclient;

// One row of the table. The name labels the row in a failure trace, and message is the exact text
// SockErrorMessage must return for code and templateId.
struct MessageCase {
    const char* name;
    int code;
    int templateId;
    const char* message;
};

// A template id of 0 gives the code's text alone, and a template with no placeholder comes back
// unchanged. An id with no string falls back to the unknown-error text for that id, as 30000 does.
// Both ids at zero give an empty message.
const MessageCase kMessageCases[] = {
    {"code and text in the template", 10061, 20008, "Error 10061 (Connection refused) connecting"},
    {"no template gives the text alone", 10093, 0, "Successful WSASTARTUP not yet performed"},
    {"code without a text", 12345, 20014, "Error 12345 (Unknown Error 12345) recieving"},
    {"code 0 has an empty text", 0, 20004, "Error 0 () calling WSAAsyncGetServByName"},
    {"template without placeholder", 10061, 20017, "No address specified"},
    {"template id without a string", 10061, 30000, "Unknown Error 30000"},
    {"host lookup", 11001, 20001, "Error 11001 (Host not found) finding address for host"},
    {"start-up", 10091, 20016, "Error 10091 (Network SubSystem is unavailable) starting up WinSock"},
    {"bytes waiting", 10022, 20012, "Error 10022 (Invalid argument) getting # of bytes in Receive Buffer"},
    {"listen", 10048, 20013, "Error 10048 (Address already in use) listining"},
    {"nothing at all", 0, 0, ""},
};

TEST(ESockError, BuildsMessagesByTheTemplateRule)
{
    for (const auto& c : kMessageCases) {
        // SCOPED_TRACE tags any failure with the row name, so a failing row can be found without
        // counting.
        SCOPED_TRACE(c.name);
        // For code 10061 with template 20008, the template's %d receives 10061 and its %s receives
        // the text of 10061, which gives the first row's message.
        EXPECT_EQ(SockErrorMessage(c.code, c.templateId), c.message);
    }
}

TEST(ESockError, KeepsTheTextsAsTheyStand)
{
    // Texts are compared character for character, so any change to the table, punctuation
    // included, fails here. Code 0 maps to an empty text, and a code with no entry, even a
    // negative one, yields "Unknown Error" followed by the number.
    EXPECT_EQ(SockErrorText(10037), "Operation, already in progress");
    EXPECT_EQ(SockErrorText(10065), "No Route to Host");
    EXPECT_EQ(SockErrorText(11003), "Non-Recoverable errors: FORMERR, REFUSED, NOTIMP");
    // Template ids are looked up in the same table as error codes, so the raw template comes back
    // with its placeholders unfilled.
    EXPECT_EQ(SockErrorText(20011), "Error %d (%s) calling getsockname");
    EXPECT_EQ(SockErrorText(20021), "Datagram exceeds Winsock's max UDP packet size");
    EXPECT_EQ(SockErrorText(20022), "Winsock DLL Already Loaded, Cannot change name");
    EXPECT_EQ(SockErrorText(0), "");
    EXPECT_EQ(SockErrorText(-7), "Unknown Error -7");
}

TEST(ESockError, RaisesWithTheMessageCutTo255Characters)
{
    try {
        RaiseSockError(10054, 20015);
        FAIL() << "no exception";
    } catch (const ESockError& error) {
        // RaiseSockError throws the same message that SockErrorMessage builds for the code and
        // template.
        EXPECT_STREQ(error.what(), "Error 10054 (Connection reset by peer) sending");
    }
    // The ESockError constructor itself cuts a 300-character message to 255, so the limit holds
    // however the exception is made.
    EXPECT_EQ(std::string(ESockError(std::string(300, 'x')).what()).size(), 255u);
    EXPECT_THROW(RaiseSockText(20018), ESockError);
}

} // namespace
