#pragma once
// The about window: the program's name and version beside its about page in an HTML viewer.

#include "linkverifier/windows/Services.h"

#include <QDialog>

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
    TAboutBox(SitepatrolState& state, ScreenSize screen, QWidget* parent = nullptr);

    QWidget* panAbout = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPlainTextEdit* memoAbout = nullptr;
    platform::THTMLViewer* htmlAbout = nullptr;

private:
    SitepatrolState& m_state;
    ScreenSize m_screen;
};

} // namespace linkverifier
