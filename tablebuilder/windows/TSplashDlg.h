#pragma once
// The borderless picture shown over the main window for the first seconds after start-up.

#include <QWidget>

#include <memory>

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace tablebuilder {

// 640 x 300, centred on the screen, above every window and deaf to the mouse and keys. Its
// timer runs from the moment it is made: every tick closes it, so it goes about five seconds
// after start-up however late it was shown.
class TSplashDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 300;
    static constexpr int kTimerInterval = 5000;

    TSplashDlg(platform::TimeSource& clock, QWidget* parent = nullptr);
    ~TSplashDlg() override;

    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<platform::Timer> Timer1;
};

} // namespace tablebuilder
