#pragma once
// The start-up window: the program's picture and maker, on top of everything until a click or
// five seconds of the running message loop close it. It frees itself when it closes.

#include <QWidget>

#include <memory>

namespace platform {
class TimeSource;
class Timer;
} // namespace platform

namespace linkverifier {

class TfrmSplash : public QWidget {
    Q_OBJECT

public:
    TfrmSplash(platform::TimeSource& clock, QWidget* parent = nullptr);
    ~TfrmSplash() override;

    void FormClick();
    void tmrSplashTimer();
    void FormClose();

    platform::Timer& tmrSplash() { return *m_tmrSplash; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<platform::Timer> m_tmrSplash;
};

} // namespace linkverifier
