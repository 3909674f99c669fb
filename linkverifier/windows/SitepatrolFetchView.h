#pragma once
// The main window as the page fetch sees it: the location box, the commands, the labels, the
// light, the gauge and the progress window, the link and page lists and the browser pane of
// TfrmSitepatrol, behind the fetch's view interface. It shows what the engine sets on the
// controls the window gives it; the window's menus and buttons show the commands themselves.

#include "linkverifier/logic/views/FetchView.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QWidget;

namespace platform {
class THTMLViewer;
}

namespace linkverifier {

class TfrmInformation;

class SitepatrolFetchView : public FetchView {
public:
    // The window's controls the view shows the fetch on, named as the window resource names them.
    struct Controls {
        // The window itself, whose caption the fetch sets.
        QWidget& window;
        QLineEdit& edURL;
        QLabel& lblStatus;
        QLabel& lblBytesRead;
        QLabel& lblOfBytes;
        QLabel& lblHintURL;
        QLabel& lblDocLoc;
        QLabel& lblProtocol;
        QLabel& lblHost;
        QLabel& lblAddress;
        QLabel& lblPort;
        // The status light and its three pictures.
        QLabel& imgStatus;
        QLabel& Green;
        QLabel& Red;
        QLabel& Gray;
        QProgressBar& gagProgress;
        platform::THTMLViewer& htmlView;
        QListWidget& lstURLList;
        QListWidget& lstPageList;
        QWidget& panPageList;
        // The column of the link list and the page list, beside the browser pane.
        QWidget& panLinks;
    };

    // `information` gives the progress window, none before it is made; `commandsChanged` shows
    // the commands on the window's buttons and items whenever they change.
    SitepatrolFetchView(const Controls& controls, std::function<TfrmInformation*()> information,
                        std::function<void()> commandsChanged);

    std::string locationText() const override;
    void setLocationText(const std::string& text) override;
    void setLocationReadOnly(bool readOnly) override;

    void setText(Label label, const std::string& text) override;
    void setOfBytesVisible(bool visible) override;
    void setLight(Light light) override;
    void setCaption(const std::string& caption) override;

    void setGaugeMaximum(std::size_t maximum) override;
    void setGaugePosition(std::size_t position) override;
    void showInformation(const std::string& caption, const std::string& text) override;
    void setInformationMaximum(std::size_t maximum) override;
    void setInformationPosition(std::size_t position) override;
    void hideInformation() override;

    void clearViewer() override;
    std::optional<std::string> loadViewer(const StringList& lines) override;
    std::string viewerTitle() const override { return m_title; }
    std::string viewerBaseLocation() const override { return m_base; }

    void clearLinkList() override;
    StringList linkList() const override;
    void setLinkList(const StringList& links) override;
    std::size_t linkListCount() const override;
    StringList pageList() const override;
    void setPageList(const StringList& pages) override;
    void setPageListShown(bool shown) override;
    bool isPageListShown() const override;

    void CancelVerification() override;

    // Full Page hides the link list beside the browser pane, Default shows it again.
    void setLinkListShown(bool shown);

    // What ending the verification display does; the verification run puts its own here. Until
    // then nothing is running that could be ended.
    std::function<void()> cancelVerification;

protected:
    void showCommands(const CommandStates& commands) override;
    void showViewer(bool visible) override;

private:
    // The column beside the browser pane shows while the link list or the page list does.
    void refreshListColumn();

    Controls m_controls;
    std::function<TfrmInformation*()> m_information;
    std::function<void()> m_commandsChanged;
    std::string m_title;
    std::string m_base;
};

} // namespace linkverifier
