#pragma once
// Escaping of outside text (links, titles, server replies, file names) put into a generated page,
// so that it shows as text and cannot add markup of its own.

#include <string>
#include <string_view>

namespace linkverifier {

// & < > become &amp; &lt; &gt;.
std::string escapeHtml(std::string_view text);
// As escapeHtml, and " becomes &quot;, for a value inside a double-quoted attribute.
std::string escapeHtmlAttribute(std::string_view text);

} // namespace linkverifier
