#pragma once
// The main window's browser pane: the links under the mouse and clicked in the pane, the pane's
// processing, Go To for the entries of the two lists and Open File in Browser. It wires the
// pane's events to its handlers; the fetch they start is the fetch commands'.

#include "linkverifier/windows/SitepatrolPart.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;

namespace platform {
class THTMLViewer;
}

namespace linkverifier {

class FetchCommands;

class SitepatrolBrowser : private SitepatrolPart {
public:
    // `guarded` runs a handler of the pane's, whose exceptions the event loop cannot carry.
    SitepatrolBrowser(const SitepatrolPart& part, FetchCommands& fetch,
                      std::function<void(const std::function<void()>&)> guarded, platform::THTMLViewer& htmlView,
                      QLineEdit& edURL, QLabel& lblStatus, QLabel& lblHintURL);
    SitepatrolBrowser(const SitepatrolBrowser&) = delete;
    SitepatrolBrowser& operator=(const SitepatrolBrowser&) = delete;

    void htmlViewHotSpotCovered(const std::string& source);
    void htmlViewHotSpotClick(const std::string& source, bool& handled);
    void htmlViewProcessing(bool on);
    // Fetches the first selected entry of the list, as Go To does.
    void goToEntryOf(QListWidget* list);
    // The page in the location box, opened in a browser the user picks.
    void openInBrowser();

private:
    FetchCommands& m_fetch;
    std::function<void(const std::function<void()>&)> m_guarded;
    platform::THTMLViewer* htmlView;
    QLineEdit* edURL;
    QLabel* lblStatus;
    QLabel* lblHintURL;
};

} // namespace linkverifier
