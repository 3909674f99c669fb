#pragma once
// The start-up window that plays the animation and closes itself.

#include "statusbarbuilder/logic/SplashAnimation.h"
#include "statusbarbuilder/windows/Animate.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace statusbarbuilder {

struct Services;

class Splash : public QWidget, public SplashCanvas {
public:
    Splash(Services& services, std::string programFolder, QWidget* parent = nullptr);

    // Shows the window, plays the whole animation and closes the window again. Closed says the
    // user closed the window before the animation ended, which ends the program.
    SplashEnd Form_Load();

    PictureSize pictureSize(int frame, FramePart part) const override;
    void draw(int frame, FramePart part, int x, int y) override;
    void repaintNow() override;
    bool closeRequested() const override { return m_closeRequested; }

    const QImage& view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Lets the window system map the window, so that the first frame drawn is seen.
    void waitUntilExposed();

    Services& m_services;
    std::string m_programFolder;
    Animate m_animate;
    QImage m_view;
    QLabel* picView = nullptr;
    QLabel* Label2 = nullptr;
    bool m_animating = false;
    bool m_closeRequested = false;
};

} // namespace statusbarbuilder
