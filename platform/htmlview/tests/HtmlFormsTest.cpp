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

} // namespace
