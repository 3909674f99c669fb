#pragma once
// What a verification run asks of the main window beyond what a page fetch shows (FetchView):
// the links the user selected, and the pause window.

#include <string>
#include <vector>

namespace linkverifier {

class RunView {
public:
    virtual ~RunView() = default;

    // The selected entries of the link list, in list order.
    virtual std::vector<std::string> selectedLinks() const = 0;
    // Shows the pause window modally and returns once the user continues. Throws when the window
    // cannot be made or shown.
    virtual void showPauseWindow() = 0;
};

} // namespace linkverifier
