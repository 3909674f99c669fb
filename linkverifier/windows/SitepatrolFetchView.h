#pragma once
// The main window as the page fetch sees it: the location box, the commands, the labels, the
// light, the gauge and the progress window, the link and page lists and the browser pane of
// TfrmSitepatrol, behind the fetch's view interface.

#include "linkverifier/logic/views/FetchView.h"

#include <functional>
#include <string>

namespace linkverifier {

class TfrmSitepatrol;

class SitepatrolFetchView : public FetchView {
public:
    explicit SitepatrolFetchView(TfrmSitepatrol& form);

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

    // What ending the verification display does; the verification run puts its own here. Until
    // then nothing is running that could be ended.
    std::function<void()> cancelVerification;

protected:
    void showCommands(const CommandStates& commands) override;
    void showViewer(bool visible) override;

private:
    TfrmSitepatrol& m_form;
    std::string m_title;
    std::string m_base;
};

} // namespace linkverifier
