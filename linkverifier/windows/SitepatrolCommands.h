#pragma once
// The main window's own commands that are more than a call: the source view, the lookups, find
// in the browser pane and in the link list, print, print setup, save and clear. The window's
// handlers call them; the rules they follow are the logic's.

#include "linkverifier/windows/SitepatrolPart.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QListWidget;

namespace platform {
class THTMLViewer;
class TextPrinter;
} // namespace platform

namespace linkverifier {

class TfrmInformation;

class SitepatrolCommands : private SitepatrolPart {
public:
    // `information` gives the progress window, none before it is made; `resetDisplay` clears
    // the window for a new fetch.
    SitepatrolCommands(const SitepatrolPart& part, std::function<TfrmInformation*()> information,
                       std::function<void(std::exception_ptr)> appException, std::function<void()> resetDisplay,
                       platform::THTMLViewer& htmlView, QListWidget& lstURLList, QLabel& lblHintURL);
    ~SitepatrolCommands();
    SitepatrolCommands(const SitepatrolCommands&) = delete;
    SitepatrolCommands& operator=(const SitepatrolCommands&) = delete;

    // The printer of the source listing; tests put in one that records.
    void setTextPrinter(platform::TextPrinter& printer);

    // The page's source, listed in a window of its own.
    void viewSource();
    // The lookup window in one of its modes.
    void openLookup(std::uint8_t mode);
    // The find dialog over the browser pane, from the pane's top, and its Find.
    void findInBrowser();
    void dlgFindFind(const std::string& text);
    // The text found last, again from where the pane's cursor is.
    void findNextInBrowser();
    // The find dialog over the link list, and its Find: the entries holding the text are selected.
    void findInList();
    void dlglstFindFind(const std::string& text);
    void printPane();
    void setUpPrinter();
    void savePageAs();
    void clearWindow();

private:
    std::function<TfrmInformation*()> m_information;
    std::function<void(std::exception_ptr)> m_appException;
    std::function<void()> m_resetDisplay;
    platform::THTMLViewer* htmlView;
    QListWidget* lstURLList;
    QLabel* lblHintURL;
    std::unique_ptr<platform::TextPrinter> m_ownTextPrinter;
    platform::TextPrinter* m_textPrinter;
};

} // namespace linkverifier
