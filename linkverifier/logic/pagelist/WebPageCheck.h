#pragma once
// Whether a page the user adds to the page list is a web page that can be fetched, asked of the
// location parser and the server resolution, which leave the shared state as it is for the page
// that is shown.

#include <optional>
#include <string>

namespace linkverifier {

struct SitepatrolState;

enum class WebPageCheck { Web, NotWeb, Unresolvable };

WebPageCheck checkWebPage(const SitepatrolState& state, const std::string& page);

// What Add Web Page says instead of adding the page, with the user's answer as typed; nothing
// for a web page.
std::optional<std::string> webPageRefusal(WebPageCheck check, const std::string& answer);

} // namespace linkverifier
