/*
 * Tests CompileCode, which turns a CodeInput into one block of page code. The input holds the
 * messages, the line order, the links, a preview flag and a working-directory callback. The
 * expected block is a fixed script, an applet tag with one parameter group per message, an order
 * parameter, a signature line, the closing tag and a list of links, all with CRLF line ends. Each
 * expectation is a whole string compared byte for byte. The helper block assembles the fixed
 * pieces, so each case states only the part it varies. millisecondsText, the
 * seconds-to-milliseconds conversion, is also checked on its own.
 */
#include "statusbarbuilder/logic/CodeGenerator.h"

#include <gtest/gtest.h>

#include <string>

using namespace statusbarbuilder;

namespace {

// Every expected output starts with exactly this script, tab indents and trailing blank line
// included, so any change to the generator's script text breaks every test here.
const std::string kScript =
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "\r\n"
    "var velmarid = null;\r\n"
    "\r\n"
    "function showref(obj)\r\n"
    "{\r\n"
    "\tif (navigator.userAgent.indexOf(\"Mozilla/3\")!=-1 || navigator.userAgent.indexOf(\"MSIE 3\")!=-1)\r\n"
    "\t{\r\n"
    "\t\twindow.clearTimeout(0);\r\n"
    "\t\tdocument.tickerlypro.tickerlypause();\r\n"
    "\t\twindow.status=obj.href;\r\n"
    "\t\tvelmarid=window.setTimeout(\"document.tickerlypro.tickerlygo();\", 5000);\r\n"
    "\t}\r\n"
    "\treturn true;\r\n"
    "}\r\n"
    "\r\n"
    "</SCRIPT>\r\n"
    "\r\n";

const std::string kAppletOpen = "<applet code=tickerlypro.class width=1 height=2 name=\"tickerlypro\">\r\n";
const std::string kSignature = "<-- This was created by TICKERLY v2.0 status bar messages -->\r\n";

CodeInput workedExample()
{
    CodeInput input;
    input.messages = {{"Welcome", "4", "1", "2"}, {"Sale today", "7", "0.5", "1.5"}};
    input.order = LineOrder::Random;
    input.links = {"prices.htm"};
    return input;
}

// Concatenates the script, the applet tag, the given parameter groups, the order parameter, a
// blank line, the signature, the closing tag, a blank line, the link section and a final CRLF.
// With empty params and links this leaves three CRLFs after the closing tag, as in
// EmptyListAndNoLinks.
std::string block(const std::string& params, const std::string& order, const std::string& links)
{
    return kScript + kAppletOpen + params + "<param name=\"order\" VALUE=\"" + order + "\">\r\n" + "\r\n" + kSignature
        + "</applet>\r\n" + "\r\n" + links + "\r\n";
}

} // namespace

TEST(TickerlyCodeGenerator, BuildsTheWorkedExampleByteForByte)
{
    const std::string expected = kScript
        + "<applet code=tickerlypro.class width=1 height=2 name=\"tickerlypro\">\r\n"
          "<param name=\"line1\" value=\"Welcome\">\r\n"
          "<param name=\"delay1\" value=\"1000\">\r\n"
          "<param name=\"breaktime1\" value=\"2000\">\r\n"
          "<param name=\"type1\" value=\"normal\">\r\n"
          "\r\n"
          "<param name=\"line2\" value=\"Sale today\">\r\n"
          "<param name=\"delay2\" value=\"500\">\r\n"
          "<param name=\"breaktime2\" value=\"1500\">\r\n"
          "<param name=\"type2\" value=\"typewriter\">\r\n"
          "\r\n"
          "<param name=\"order\" VALUE=\"random\">\r\n"
          "\r\n"
          "<-- This was created by TICKERLY v2.0 status bar messages -->\r\n"
          "</applet>\r\n"
          "\r\n"
          "<BR><A HREF=\"prices.htm\" onMouseOver=\"showref(this);\">prices.htm</A> <BR>\r\n"
          "\r\n";
    EXPECT_EQ(CompileCode(workedExample()), expected);
}

// An empty message list writes no parameter groups, and no links leaves the link section empty.
// The default CodeInput has no preview and no links, so the working-directory callback is never
// needed.
TEST(TickerlyCodeGenerator, EmptyListAndNoLinks)
{
    CodeInput input;
    input.order = LineOrder::Forward;
    const std::string expected = kScript + kAppletOpen
        + "<param name=\"order\" VALUE=\"forward\">\r\n"
          "\r\n"
        + kSignature
        + "</applet>\r\n"
          "\r\n"
          "\r\n";
    EXPECT_EQ(CompileCode(input), expected);
}

struct OrderCase {
    const char* name;
    LineOrder order;
    const char* word;
};

// LineOrder::None still writes the order parameter, just with an empty VALUE, rather than leaving
// the parameter out.
const OrderCase kOrderCases[] = {
    {"forward", LineOrder::Forward, "forward"},
    {"reverse", LineOrder::Reverse, "reverse"},
    {"random", LineOrder::Random, "random"},
    {"no option selected", LineOrder::None, ""},
};

TEST(TickerlyCodeGenerator, WritesTheOrderWord)
{
    for (const auto& c : kOrderCases) {
        SCOPED_TRACE(c.name);
        CodeInput input;
        input.order = c.order;
        EXPECT_EQ(CompileCode(input), block("", c.word, ""));
    }
}

struct MessageCase {
    const char* name;
    Message message;
    std::string params;
};

// Style codes map 4 to normal, 6 to scroll and 7 to typewriter, and any other code, including the
// empty one, to scroll. Seconds are multiplied by 1000 and keep any fraction, so 1.2345678 gives
// 1234.5678. A break that is not a number ("x") gives 0. "1e3" seconds gives 1000000, and
// 0.0000001 seconds gives 0.0001. Text is inserted with no escaping, even quotes, tags and a CRLF.
const MessageCase kMessageCases[] = {
    {"normal style, whole seconds",
     {"Hi", "4", "1", "0"},
     "<param name=\"line1\" value=\"Hi\">\r\n<param name=\"delay1\" value=\"1000\">\r\n"
     "<param name=\"breaktime1\" value=\"0\">\r\n<param name=\"type1\" value=\"normal\">\r\n\r\n"},
    {"scroll style, slider steps",
     {"Hi", "6", "0.025", "2.5"},
     "<param name=\"line1\" value=\"Hi\">\r\n<param name=\"delay1\" value=\"25\">\r\n"
     "<param name=\"breaktime1\" value=\"2500\">\r\n<param name=\"type1\" value=\"scroll\">\r\n\r\n"},
    {"type writer, fifteen digits",
     {"Hi", "7", "4.025", "5"},
     "<param name=\"line1\" value=\"Hi\">\r\n<param name=\"delay1\" value=\"4025\">\r\n"
     "<param name=\"breaktime1\" value=\"5000\">\r\n<param name=\"type1\" value=\"typewriter\">\r\n\r\n"},
    {"unknown code and empty code scroll",
     {"Hi", "", "1.2345678", "x"},
     "<param name=\"line1\" value=\"Hi\">\r\n<param name=\"delay1\" value=\"1234.5678\">\r\n"
     "<param name=\"breaktime1\" value=\"0\">\r\n<param name=\"type1\" value=\"scroll\">\r\n\r\n"},
    {"text inserted unchanged",
     {"a \"quoted\" <b>\r\nline", "9", "1e3", "0.0000001"},
     "<param name=\"line1\" value=\"a \"quoted\" <b>\r\nline\">\r\n<param name=\"delay1\" value=\"1000000\">\r\n"
     "<param name=\"breaktime1\" value=\"0.0001\">\r\n<param name=\"type1\" value=\"scroll\">\r\n\r\n"},
};

TEST(TickerlyCodeGenerator, WritesOneParameterGroupPerMessage)
{
    for (const auto& c : kMessageCases) {
        SCOPED_TRACE(c.name);
        CodeInput input;
        input.messages = {c.message};
        // A default CodeInput writes the order word forward.
        EXPECT_EQ(CompileCode(input), block(c.params, "forward", ""));
    }
}

// Parameter numbering starts at 1 and grows without padding. The tenth message is line10, and no
// name with a leading zero appears anywhere.
TEST(TickerlyCodeGenerator, NumbersTenAndMoreMessagesWithoutLeadingZeros)
{
    CodeInput input;
    for (int i = 0; i < 10; ++i)
        input.messages.push_back({"m", "4", "1", "1"});
    const std::string code = CompileCode(input);
    EXPECT_NE(code.find("<param name=\"line10\" value=\"m\">\r\n<param name=\"delay10\" value=\"1000\">\r\n"
                        "<param name=\"breaktime10\" value=\"1000\">\r\n<param name=\"type10\" value=\"normal\">\r\n"),
              std::string::npos);
    EXPECT_EQ(code.find("line01"), std::string::npos);
}

struct LinkCase {
    const char* name;
    bool previewMode;
    std::string workingDirectory;
    std::vector<std::string> links;
    std::string section;
};

// The first link is preceded by <BR>, and each link ends with " <BR>" and CRLF. Without preview
// mode, targets are written as given. In preview mode, a target that does not begin with http (in
// any letter case) gets a file URL with the working directory. The expected URLs have three
// slashes after file: for an absolute, a relative or an empty directory, and a trailing separator
// on the directory is not doubled. "HTTPdocs.htm" begins with HTTP, so it is left alone.
const LinkCase kLinkCases[] = {
    {"clipboard never prefixes",
     false,
     "/home/ann/web",
     {"prices.htm"},
     "<BR><A HREF=\"prices.htm\" onMouseOver=\"showref(this);\">prices.htm</A> <BR>\r\n"},
    {"preview prefixes a local link",
     true,
     "/home/ann/web",
     {"prices.htm"},
     "<BR><A HREF=\"file:///home/ann/web/prices.htm\" onMouseOver=\"showref(this);\">prices.htm</A> <BR>\r\n"},
    {"folder ending in a separator",
     true,
     "/home/ann/web/",
     {"index.htm"},
     "<BR><A HREF=\"file:///home/ann/web/index.htm\" onMouseOver=\"showref(this);\">index.htm</A> <BR>\r\n"},
    {"http in any case is left alone",
     true,
     "/home/ann/web",
     {"HTTPdocs.htm", "http://x.example/a"},
     "<BR><A HREF=\"HTTPdocs.htm\" onMouseOver=\"showref(this);\">HTTPdocs.htm</A> <BR>\r\n"
     "<A HREF=\"http://x.example/a\" onMouseOver=\"showref(this);\">http://x.example/a</A> <BR>\r\n"},
    {"empty working directory",
     true,
     "",
     {"a.htm"},
     "<BR><A HREF=\"file:///a.htm\" onMouseOver=\"showref(this);\">a.htm</A> <BR>\r\n"},
    {"relative working directory",
     true,
     "web",
     {"a.htm"},
     "<BR><A HREF=\"file:///web/a.htm\" onMouseOver=\"showref(this);\">a.htm</A> <BR>\r\n"},
    {"targets inserted unchanged",
     false,
     "",
     {"a\"b<c>.htm", ""},
     "<BR><A HREF=\"a\"b<c>.htm\" onMouseOver=\"showref(this);\">a\"b<c>.htm</A> <BR>\r\n"
     "<A HREF=\"\" onMouseOver=\"showref(this);\"></A> <BR>\r\n"},
};

TEST(TickerlyCodeGenerator, WritesTheLinks)
{
    for (const auto& c : kLinkCases) {
        SCOPED_TRACE(c.name);
        CodeInput input;
        input.previewMode = c.previewMode;
        input.links = c.links;
        // The working directory is a callable, not a string. The lambda captures the current case
        // by reference, and that case outlives the CompileCode call.
        input.workingDirectory = [&] { return c.workingDirectory; };
        EXPECT_EQ(CompileCode(input), block("", "forward", c.section));
    }
}

// Of the three links, two lack the http prefix, so two reads show that the callable is asked once
// per prefixed link, not once per compile. The second compile matches the first, so output depends
// only on the input and not on state left by an earlier call.
TEST(TickerlyCodeGenerator, ReadsTheWorkingDirectoryForEveryPrefixedLink)
{
    CodeInput input = workedExample();
    input.previewMode = true;
    input.links = {"a.htm", "http://b", "c.htm"};
    int reads = 0;
    input.workingDirectory = [&] {
        ++reads;
        return std::string("/w");
    };
    const std::string first = CompileCode(input);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(CompileCode(input), first);
}

// Large values are written in plain digits rather than exponent form: "1e30" gives a 1 followed by
// 33 zeros. "1e400" lies beyond the range of a double, and the expected text for it is "0".
TEST(TickerlyCodeGenerator, MillisecondsHaveAtMostFifteenDigits)
{
    EXPECT_EQ(millisecondsText("4.025"), "4025");
    EXPECT_EQ(millisecondsText("0.1"), "100");
    EXPECT_EQ(millisecondsText("1e30"), "1000000000000000000000000000000000");
    EXPECT_EQ(millisecondsText("1e400"), "0");
}
