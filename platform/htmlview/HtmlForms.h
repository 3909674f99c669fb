#pragma once
// The forms of an HTML document, as the viewer hands them to its form-submit event, and the
// submit buttons the viewer draws for them. Other form controls are not drawn.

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

// The link target the viewer gives the submit button of the index-th form.
inline constexpr std::string_view kSubmitLinkPrefix = "kit-form-submit:";

// The html with every submit INPUT that follows a FORM tag drawn as a button-like link to
// kSubmitLinkPrefix + the index of that form (0-based, as findForms counts them):
// "<FORM METHOD=GET><INPUT TYPE=submit VALUE=Go>" -> "<FORM METHOD=GET><a href=\"kit-form-submit:0\" ...>Go</a>".
// A submit input before the first FORM tag stays as it is.
std::string withSubmitButtons(std::string_view html);

} // namespace platform
