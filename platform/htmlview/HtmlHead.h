#pragma once
// The head of an HTML document as browsers end it. Qt's HTML reader hides everything inside an
// unclosed HEAD, so a page that opens a second HEAD, or starts its text without closing the
// first, would show as an empty page; browsers end the head at the first thing that cannot
// stand in it and ignore every HEAD tag after the first.

#include <string>
#include <string_view>

namespace platform {

// The document with "</HEAD>" put where the head ends by itself, and with every HEAD tag after
// the first left out. Everything else stays as it is.
std::string withHeadClosed(std::string_view html);

} // namespace platform
