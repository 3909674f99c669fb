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

    // Shows the window, plays the whole animation and closes the window again.
    void Form_Load();

    PictureSize pictureSize(int frame, FramePart part) const override;
    void draw(int frame, FramePart part, int x, int y) override;
    void repaintNow() override;

    const QImage& view() const { return m_view; }

private:
    Services& m_services;
    std::string m_programFolder;
    Animate m_animate;
    QImage m_view;
    QLabel* m_picView = nullptr;
    QLabel* m_Label2 = nullptr;
};

} // namespace statusbarbuilder
