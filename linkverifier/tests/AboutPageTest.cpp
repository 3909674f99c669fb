/*
 * Checks the about page text: the closing lines that stamp its creation time, the two forms the
 * page carries, and how a form's method decides what its button does.
 */
#include "linkverifier/logic/commands/AboutPage.h"

#include "platform/htmlview/HtmlForms.h"

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;

// Puts CR LF after every line, including the last, to match the line ends the expected closing
// text spells out.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

TEST(AboutPage, EndsWithTheLinesThatSayWhenItWasMade)
{
    EXPECT_EQ(joined(aboutPageClosingLines("12/31/2024 10:32:15 AM")),
              "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
              "<P><H5>This about page was created by Sitepatrol V1.0 on \r\n"
              "12/31/2024 10:32:15 AM</H5>\r\n"
              "</BODY></HTML>\r\n");
}

TEST(AboutPage, HasAPrintFormAndACloseForm)
{
    std::string page;
    for (const auto& line : aboutPageLines())
        page += line + "\n";
    const auto forms = platform::findForms(page);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(aboutFormAction(forms[0].method), AboutFormAction::Print);
    EXPECT_EQ(aboutFormAction(forms[1].method), AboutFormAction::Close);
    EXPECT_EQ(aboutPageLines().front(), "<HTML><HEAD><TITLE>About Sitepatrol</TITLE>");
    EXPECT_EQ(aboutPageLines().back(), "<P>");
}

TEST(AboutPage, FormMethodsDecideWhatTheButtonsDo)
{
    struct MethodCase {
        const char* method;
        AboutFormAction action;
    };
    // Methods match after trimming and ignoring case, so " get " prints and "Post" closes. An
    // empty method, an unknown one or a longer word such as GETS does nothing.
    const MethodCase cases[] = {
        {"GET", AboutFormAction::Print}, {" get ", AboutFormAction::Print}, {"Post", AboutFormAction::Close},
        {"", AboutFormAction::Nothing},  {"PUT", AboutFormAction::Nothing}, {"GETS", AboutFormAction::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(aboutFormAction(c.method), c.action);
    }
}

} // namespace
