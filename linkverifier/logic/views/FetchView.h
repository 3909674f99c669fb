#pragma once
// What fetching, preparing and searching a page show in the main window and ask of it: the
// location box, the commands they switch, the status and link-information labels, the light,
// the progress displays, the link and page lists and the browser pane. The main window
// implements it; the tests give a recording fake. What may be pressed is held here, as a value
// the engine reads back, and the window is told each time it changes.

#include "linkverifier/logic/values/StringList.h"
#include "linkverifier/logic/views/CommandStates.h"

#include <cstddef>
#include <optional>
#include <string>

namespace linkverifier {

// The labels of the status panel and of the link-information panel.
enum class Label {
    lblStatus,
    lblBytesRead,
    lblOfBytes,
    lblHintURL,
    lblDocLoc,
    lblProtocol,
    lblHost,
    lblAddress,
    lblPort,
};

enum class Light { Green, Red, Gray };

class FetchView {
public:
    explicit FetchView(CommandStates commands = {})
        : m_commands(commands)
    {
    }
    virtual ~FetchView() = default;

    virtual std::string locationText() const = 0;
    virtual void setLocationText(const std::string& text) = 0;
    virtual void setLocationReadOnly(bool readOnly) = 0;

    const CommandStates& commands() const { return m_commands; }
    void setEnabled(Command command, bool enabled);
    // Several at once, which the window shows once.
    void setCommands(const CommandStates& commands);

    virtual void setText(Label label, const std::string& text) = 0;
    virtual void setOfBytesVisible(bool visible) = 0;
    virtual void setLight(Light light) = 0;
    virtual void setCaption(const std::string& caption) = 0;

    // The gauge of the status panel.
    virtual void setGaugeMaximum(std::size_t maximum) = 0;
    virtual void setGaugePosition(std::size_t position) = 0;
    // The progress window with its caption, text and bar; hiding it when it is not shown does
    // nothing.
    virtual void showInformation(const std::string& caption, const std::string& text) = 0;
    virtual void setInformationMaximum(std::size_t maximum) = 0;
    virtual void setInformationPosition(std::size_t position) = 0;
    virtual void hideInformation() = 0;

    // The browser pane. Loading gives the message of the failure when the pane refuses the
    // document; the title and base location are those of the document loaded last.
    virtual void clearViewer() = 0;
    virtual std::optional<std::string> loadViewer(const StringList& lines) = 0;
    virtual std::string viewerTitle() const = 0;
    virtual std::string viewerBaseLocation() const = 0;
    // Whether the pane is shown is held here too; the window is told when it changes.
    void setViewerVisible(bool visible);
    bool isViewerVisible() const { return m_viewerVisible; }

    // The link list (lstURLList) and the page list (lstPageList).
    virtual void clearLinkList() = 0;
    virtual StringList linkList() const = 0;
    virtual void setLinkList(const StringList& links) = 0;
    virtual std::size_t linkListCount() const = 0;
    virtual StringList pageList() const = 0;
    virtual void setPageList(const StringList& pages) = 0;
    // The page list's panel with its list.
    virtual void setPageListShown(bool shown) = 0;
    virtual bool isPageListShown() const = 0;

    // Ends the verification display, as opening a file does before it fetches.
    virtual void CancelVerification() = 0;

protected:
    // Shows what may be pressed; called after every change.
    virtual void showCommands(const CommandStates& commands) = 0;
    // Shows or hides the browser pane; called after every change.
    virtual void showViewer(bool visible) = 0;

private:
    CommandStates m_commands;
    bool m_viewerVisible = true;
};

} // namespace linkverifier
