#pragma once
// The main window as the page fetch sees it, for the logic tests: it keeps what was shown (what
// may be pressed is the view's own value), and its browser pane takes the title and base of the
// lines it is given as a browser would.

#include "linkverifier/logic/views/FetchView.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace linkverifier::testing {

class RecordingView : public FetchView {
public:
    std::string locationText() const override { return location; }
    void setLocationText(const std::string& text) override { location = text; }
    void setLocationReadOnly(bool readOnly) override { locationReadOnly = readOnly; }

    void setText(Label label, const std::string& text) override;
    void setOfBytesVisible(bool visible) override { ofBytesVisible = visible; }
    void setLight(Light shown) override { light = shown; }
    void setCaption(const std::string& text) override { caption = text; }

    void setGaugeMaximum(std::size_t maximum) override { gaugeMaximum = maximum; }
    void setGaugePosition(std::size_t position) override { gaugePosition = position; }
    void showInformation(const std::string& caption, const std::string& text) override;
    void setInformationMaximum(std::size_t) override { }
    void setInformationPosition(std::size_t) override { }
    void hideInformation() override { informationShown = false; }

    void clearViewer() override;
    std::optional<std::string> loadViewer(const StringList& lines) override;
    std::string viewerTitle() const override { return title; }
    std::string viewerBaseLocation() const override { return base; }

    void clearLinkList() override { links.clear(); }
    StringList linkList() const override { return links; }
    void setLinkList(const StringList& list) override { links = list; }
    std::size_t linkListCount() const override { return links.size(); }
    StringList pageList() const override { return pages; }
    void setPageList(const StringList& list) override { pages = list; }
    void setPageListShown(bool shown) override { pageListShown = shown; }
    bool isPageListShown() const override { return pageListShown; }

    void CancelVerification() override { ++cancels; }

    // The last text of a label, "" when it was never set.
    std::string text(Label label) const;
    // Every text a label showed, in order.
    std::vector<std::string> history(Label label) const;

    std::string location;
    bool locationReadOnly = false;
    std::map<Label, std::vector<std::string>> texts;
    bool ofBytesVisible = false;
    std::optional<Light> light;
    std::string caption = "Sitepatrol";
    std::size_t gaugeMaximum = 0;
    std::size_t gaugePosition = 0;
    bool informationShown = false;
    std::vector<std::string> informationTexts; // "caption: text", in order
    StringList viewerLines;
    int viewerLoads = 0;
    std::string title;
    std::string base;
    // When set, the pane refuses every document with this message.
    std::optional<std::string> refusal;
    StringList links;
    StringList pages;
    bool pageListShown = false;
    int cancels = 0;

protected:
    void showCommands(const CommandStates&) override { }
    void showViewer(bool) override { }
};

} // namespace linkverifier::testing
