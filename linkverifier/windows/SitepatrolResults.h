#pragma once
// The main window's viewers of what a run produced: a page result entry's page, the previous
// result page and entry list, the selection and remove commands of the link list, and the
// deletion of the result cache. Which entries and files these are is the logic's to say.

#include "linkverifier/windows/SitepatrolPart.h"

#include <functional>

class QLabel;
class QListWidget;

namespace platform {
class THTMLViewer;
}

namespace linkverifier {

enum class RemoveResults;

class SitepatrolResults : private SitepatrolPart {
public:
    // `resetDisplay` clears the window for a new fetch.
    SitepatrolResults(const SitepatrolPart& part, std::function<void()> resetDisplay, QListWidget& lstURLList,
                      platform::THTMLViewer& htmlView, QLabel& lblHintURL);
    SitepatrolResults(const SitepatrolResults&) = delete;
    SitepatrolResults& operator=(const SitepatrolResults&) = delete;

    // The result page of the first selected entry, in the browser pane.
    void viewSelectedResult();
    void viewPreviousResultPage();
    // The entries of the previous page-list run, in the link list.
    void viewPreviousResultList();
    // Selects the link list's entries of a kind (one of `selection`).
    void selectEntries(int kind);
    void invertSelection();
    void removeResults(RemoveResults which);
    // The result cache deleted, but for the spill files the running lists still hold.
    void deleteResultCache();

private:
    void loadFirstSelectedResult();

    std::function<void()> m_resetDisplay;
    QListWidget* lstURLList;
    platform::THTMLViewer* htmlView;
    QLabel* lblHintURL;
};

} // namespace linkverifier
