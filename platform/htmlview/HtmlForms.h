#pragma once
// The forms of an HTML document, as the viewer hands them to its form-submit event, and the
// submit buttons the viewer shows for them. Other form controls are not drawn.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HtmlForm {
    std::string method; // as written, "" when the tag has none
    std::string action;
    friend bool operator==(const HtmlForm&, const HtmlForm&) = default;
};

// Every FORM tag in document order, with its METHOD and ACTION values (quoted or bare, names in
// any case): "<FORM METHOD=\"GET\">" -> {"GET", ""}.
std::vector<HtmlForm> findForms(std::string_view html);

// A submit button of a form: the index of its form (0-based, as findForms counts them) and its
// caption, the INPUT's VALUE or "Submit" when it has none.
struct SubmitButton {
    std::size_t form = 0;
    std::string caption;
    friend bool operator==(const SubmitButton&, const SubmitButton&) = default;
};

// The picture that keeps a submit button's place in the document, as the viewer names it.
inline constexpr std::string_view kSubmitButtonPrefix = "kit-form-button:";

struct ButtonedHtml {
    std::string html;
    std::vector<SubmitButton> buttons; // in document order
};

// The html with every submit INPUT that follows a FORM tag replaced by the picture that keeps its
// button's place, named kSubmitButtonPrefix + the button's index in `buttons`, after a zero-width
// space: "<FORM METHOD=GET><INPUT TYPE=submit VALUE=Go>" ->
// "<FORM METHOD=GET>&#8203;<img src=\"kit-form-button:0\">", with the button {0, "Go"}. A submit
// input before the first FORM tag stays as it is. A button belongs to the last form findForms
// finds before it.
ButtonedHtml withSubmitButtons(std::string_view html);

} // namespace platform
