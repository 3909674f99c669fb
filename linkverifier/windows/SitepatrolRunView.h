#pragma once
// The main window as the verification run sees it: the links selected in the link list, and the
// pause window, shown modally over the main window.

#include "linkverifier/logic/runs/RunView.h"
#include "linkverifier/windows/Services.h"

#include <string>
#include <vector>

class QListWidget;
class QWidget;

namespace linkverifier {

struct SitepatrolState;

class SitepatrolRunView : public RunView {
public:
    SitepatrolRunView(SitepatrolState& state, Services& services, QWidget& window, QListWidget& lstURLList);

    std::vector<std::string> selectedLinks() const override;
    void showPauseWindow() override;

private:
    SitepatrolState& m_state;
    Services& m_services;
    QWidget& m_window;
    QListWidget* lstURLList;
};

} // namespace linkverifier
