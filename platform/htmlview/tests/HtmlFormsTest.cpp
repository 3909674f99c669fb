/*
 * Checks the two form scans by case tables. findForms lists each FORM start tag's METHOD and
 * ACTION values in document order. withSubmitButtons swaps each submit INPUT for a zero-width
 * space and a picture that keeps the button's place, and lists each button with its form's index
 * and its caption. A button's form index counts FORM tags the way findForms finds them, so a FORM
 * inside a quoted value does not count, while one inside a caption does.
 */
#include "platform/htmlview/HtmlForms.h"

#include <gtest/gtest.h>

namespace {

using platform::HtmlForm;

// forms is compared whole with ==, each HtmlForm written as method then action.
struct FormCase {
    const char* name;
    std::string html;
    std::vector<HtmlForm> forms;
};

// Values keep their case and lose their quotes, and blanks may stand around the equals sign. A
// missing METHOD or ACTION gives an empty string. A tag cut off at the end of the text still
// counts, with its value read up to the end.
const FormCase kFormCases[] = {
    {"quoted method", "<FORM METHOD=\"GET\">", {{"GET", ""}}},
    {"lower case, bare values", "<form method=post action=/x>", {{"post", "/x"}}},
    {"blanks around the equals sign", "<Form  Method = 'POST'  Action = \"a b\">", {{"POST", "a b"}}},
    {"no method", "<FORM>", {{"", ""}}},
    {"two forms in order",
     "<FORM METHOD=\"GET\"></FORM><P><FORM METHOD=\"POST\" ACTION=\"x\">",
     {{"GET", ""}, {"POST", "x"}}},
    {"a longer tag name is no form", "<FORMAT METHOD=GET>", {}},
    {"an attribute ending in METHOD is not it", "<FORM XMETHOD=GET METHOD=POST>", {{"POST", ""}}},
    {"tag without its closing bracket", "<FORM METHOD=\"GET", {{"GET", ""}}},
    {"no forms", "<HTML><BODY>text</BODY></HTML>", {}},
    {"a FORM inside an ACTION is no form", "<FORM ACTION=\"a<FORM\"><FORM ACTION=\"b\">", {{"", "a<FORM"}, {"", "b"}}},
};

TEST(HtmlForms, FindsEveryFormWithItsMethodAndAction)
{
    for (const auto& c : kFormCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::findForms(c.html), c.forms);
    }
}

// drawn is the page text expected back. buttons pairs each button's form index, counted from 0,
// with its caption.
struct ButtonCase {
    const char* name;
    std::string html;
    std::string drawn;
    std::vector<platform::SubmitButton> buttons;
};

// The text expected in place of the button-th submit input, counted over the whole page, not
// within its form: place(1) is the second button's picture, whichever form holds it.
std::string place(int button)
{
    return "&#8203;<img src=\"kit-form-button:" + std::to_string(button) + "\">";
}

TEST(HtmlForms, PutsAPlaceForEachSubmitInputsButtonOfItsForm)
{
    // A submit input with no VALUE gets the caption Submit, and a caption holding markup stays raw
    // text in the button list and never reaches the page. A submit input before any FORM, or an
    // INPUTS tag, is left in the page unchanged and gives no button.
    const ButtonCase cases[] = {
        {"the button of the second form",
         "<FORM METHOD=GET><Input Type=\"submit\" Value=\"Print\"></FORM>\n"
         "<form method=post><input type=SUBMIT value='Close It'></form>",
         "<FORM METHOD=GET>" + place(0) + "</FORM>\n<form method=post>" + place(1) + "</form>",
         {{0, "Print"}, {1, "Close It"}}},
        {"two buttons of one form",
         "<FORM><INPUT TYPE=submit VALUE=A><INPUT TYPE=submit VALUE=B>",
         "<FORM>" + place(0) + place(1),
         {{0, "A"}, {0, "B"}}},
        {"other inputs stay",
         "<FORM><INPUT TYPE=text VALUE=a><INPUT TYPE=submit>",
         "<FORM><INPUT TYPE=text VALUE=a>" + place(0),
         {{0, "Submit"}}},
        {"markup in the caption goes nowhere near the page",
         "<FORM><INPUT TYPE=submit VALUE=\"a&b <i\">",
         "<FORM>" + place(0),
         {{0, "a&b <i"}}},
        {"no form before the input", "<INPUT TYPE=submit VALUE=x><FORM>", "<INPUT TYPE=submit VALUE=x><FORM>", {}},
        {"an input without its closing bracket", "<FORM><INPUT TYPE=submit", "<FORM>" + place(0), {{0, "Submit"}}},
        {"a longer tag name is no input", "<FORM><INPUTS TYPE=submit>", "<FORM><INPUTS TYPE=submit>", {}},
        {"a FORM inside an ACTION moves no button to another form",
         "<FORM ACTION=\"a<FORM\"><INPUT TYPE=submit VALUE=One></FORM>"
         "<FORM ACTION=\"b\"><INPUT TYPE=submit VALUE=Two></FORM>",
         "<FORM ACTION=\"a<FORM\">" + place(0) + "</FORM><FORM ACTION=\"b\">" + place(1) + "</FORM>",
         {{0, "One"}, {1, "Two"}}},
        {"an INPUT inside a FORM tag is no button",
         "<FORM ACTION=\"<INPUT TYPE=submit>\"><INPUT TYPE=submit VALUE=x>",
         "<FORM ACTION=\"<INPUT TYPE=submit>\">" + place(0),
         {{0, "x"}}},
        {"a FORM inside a caption counts as the forms are found",
         "<FORM><INPUT TYPE=submit VALUE=\"<FORM\"><INPUT TYPE=submit VALUE=B>",
         "<FORM>" + place(0) + place(1),
         {{0, "<FORM"}, {1, "B"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One call gives both the rewritten page and its button list, so both are checked against
        // the same case.
        const platform::ButtonedHtml page = platform::withSubmitButtons(c.html);
        EXPECT_EQ(page.html, c.drawn);
        EXPECT_EQ(page.buttons, c.buttons);
    }
}

} // namespace
