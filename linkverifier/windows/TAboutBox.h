#pragma once
// The about window: the program's name and version beside its about page in an HTML viewer,
// whose two form buttons print the page or close the window.

#include "linkverifier/windows/Services.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace platform {
class THTMLViewer;
}

namespace linkverifier {

struct SitepatrolState;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(SitepatrolState& state, Services& services, QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void htmlAboutFormSubmit(const std::string& method);
    // The about page's lines as memoAbout holds them.
    std::vector<std::string> aboutLines() const;

    QWidget* panAbout = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPlainTextEdit* memoAbout = nullptr;
    platform::THTMLViewer* htmlAbout = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SitepatrolState& m_state;
    Services& m_services;
};

} // namespace linkverifier
