#pragma once
// The forms of an HTML document, as the viewer hands them to its form-submit event. The viewer
// does not draw forms; this only finds their FORM tags.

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

} // namespace platform
