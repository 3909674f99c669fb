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
};

std::string button(int form, const std::string& caption)
{
    return "<a href=\"kit-form-submit:" + std::to_string(form)
        + "\" style=\"background-color:#d4d0c8; color:#000000; text-decoration:none;\">&nbsp;" + caption + "&nbsp;</a>";
}

TEST(HtmlForms, DrawsEachSubmitInputAsAButtonOfItsForm)
{
    const ButtonCase cases[] = {
        {"the button of the second form", "<FORM METHOD=GET><Input Type=\"submit\" Value=\"Print\"></FORM>\n"
                                          "<form method=post><input type=SUBMIT value='Close It'></form>",
         "<FORM METHOD=GET>" + button(0, "Print") + "</FORM>\n<form method=post>" + button(1, "Close It") + "</form>"},
        {"other inputs stay", "<FORM><INPUT TYPE=text VALUE=a><INPUT TYPE=submit>",
         "<FORM><INPUT TYPE=text VALUE=a>" + button(0, "Submit")},
        {"markup in the caption stays text", "<FORM><INPUT TYPE=submit VALUE=\"a&b <i\">",
         "<FORM>" + button(0, "a&amp;b &lt;i")},
        {"no form before the input", "<INPUT TYPE=submit VALUE=x><FORM>", "<INPUT TYPE=submit VALUE=x><FORM>"},
        {"an input without its closing bracket", "<FORM><INPUT TYPE=submit", "<FORM>" + button(0, "Submit")},
        {"a longer tag name is no input", "<FORM><INPUTS TYPE=submit>", "<FORM><INPUTS TYPE=submit>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::withSubmitButtons(c.html), c.drawn);
    }
}

} // namespace
