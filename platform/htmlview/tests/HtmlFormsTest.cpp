#include "platform/htmlview/HtmlForms.h"

#include <gtest/gtest.h>

namespace {

using platform::HtmlForm;

struct FormCase {
    const char* name;
    std::string html;
    std::vector<HtmlForm> forms;
};

const FormCase kFormCases[] = {
    {"quoted method", "<FORM METHOD=\"GET\">", {{"GET", ""}}},
    {"lower case, bare values", "<form method=post action=/x>", {{"post", "/x"}}},
    {"blanks around the equals sign", "<Form  Method = 'POST'  Action = \"a b\">", {{"POST", "a b"}}},
    {"no method", "<FORM>", {{"", ""}}},
    {"two forms in order", "<FORM METHOD=\"GET\"></FORM><P><FORM METHOD=\"POST\" ACTION=\"x\">",
     {{"GET", ""}, {"POST", "x"}}},
    {"a longer tag name is no form", "<FORMAT METHOD=GET>", {}},
    {"an attribute ending in METHOD is not it", "<FORM XMETHOD=GET METHOD=POST>", {{"POST", ""}}},
    {"tag without its closing bracket", "<FORM METHOD=\"GET", {{"GET", ""}}},
    {"no forms", "<HTML><BODY>text</BODY></HTML>", {}},
};

TEST(HtmlForms, FindsEveryFormWithItsMethodAndAction)
{
    for (const auto& c : kFormCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::findForms(c.html), c.forms);
    }
}

struct ButtonCase {
    const char* name;
    std::string html;
    std::string drawn;
    std::vector<platform::SubmitButton> buttons;
};

std::string place(int button)
{
    return "&#8203;<img src=\"kit-form-button:" + std::to_string(button) + "\">";
}

TEST(HtmlForms, PutsAPlaceForEachSubmitInputsButtonOfItsForm)
{
    const ButtonCase cases[] = {
        {"the button of the second form", "<FORM METHOD=GET><Input Type=\"submit\" Value=\"Print\"></FORM>\n"
                                          "<form method=post><input type=SUBMIT value='Close It'></form>",
         "<FORM METHOD=GET>" + place(0) + "</FORM>\n<form method=post>" + place(1) + "</form>",
         {{0, "Print"}, {1, "Close It"}}},
        {"two buttons of one form", "<FORM><INPUT TYPE=submit VALUE=A><INPUT TYPE=submit VALUE=B>",
         "<FORM>" + place(0) + place(1), {{0, "A"}, {0, "B"}}},
        {"other inputs stay", "<FORM><INPUT TYPE=text VALUE=a><INPUT TYPE=submit>",
         "<FORM><INPUT TYPE=text VALUE=a>" + place(0), {{0, "Submit"}}},
        {"markup in the caption goes nowhere near the page", "<FORM><INPUT TYPE=submit VALUE=\"a&b <i\">",
         "<FORM>" + place(0), {{0, "a&b <i"}}},
        {"no form before the input", "<INPUT TYPE=submit VALUE=x><FORM>", "<INPUT TYPE=submit VALUE=x><FORM>", {}},
        {"an input without its closing bracket", "<FORM><INPUT TYPE=submit", "<FORM>" + place(0), {{0, "Submit"}}},
        {"a longer tag name is no input", "<FORM><INPUTS TYPE=submit>", "<FORM><INPUTS TYPE=submit>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ButtonedHtml page = platform::withSubmitButtons(c.html);
        EXPECT_EQ(page.html, c.drawn);
        EXPECT_EQ(page.buttons, c.buttons);
    }
}

} // namespace
