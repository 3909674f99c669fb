#pragma once
// The about window's page: its lines as designed, the four lines added when the window is made,
// and what the page's two form buttons do. It does not show or print the page.

#include <string>
#include <vector>

namespace linkverifier {

// The about page up to its last form, as the window is designed with it.
std::vector<std::string> aboutPageLines();

// The lines that close the page, naming when it was made ("12/31/2024 10:32:15 AM").
std::vector<std::string> aboutPageClosingLines(const std::string& createdAt);

enum class AboutFormAction { Print, Close, Nothing };

// The print form's method "GET" prints the page, the close form's "POST" closes the window;
// blanks around and the case of the method do not matter.
AboutFormAction aboutFormAction(const std::string& method);

} // namespace linkverifier
