#include "linkverifier/windows/PaintPacer.h"
#include "platform/ui/TimeSource.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The window's update request, and what it draws, handled at once.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

TEST(PaintPacer, DrawsAtOnceAfterAQuietSpellAndGathersTheUpdatesOfOneIntervalIntoOneDrawing)
{
    platform::ManualTimeSource clock;
    CountingWindow window;
    window.resize(200, 100);
    new linkverifier::PaintPacer(&window, clock, 20);
    window.show();
    settle();
    clock.advance(100);
    settle();

    window.paints = 0;
    window.update();
    settle();
    EXPECT_EQ(window.paints, 1) << "the first update is drawn at once";

    for (int change = 0; change < 5; ++change) {
        window.update();
        settle();
    }
    EXPECT_EQ(window.paints, 1) << "updates within the interval wait";
    clock.advance(19);
    settle();
    EXPECT_EQ(window.paints, 1);
    clock.advance(1);
    settle();
    EXPECT_EQ(window.paints, 2) << "they are drawn together when it is over";

    clock.advance(100);
    settle();
    EXPECT_EQ(window.paints, 2) << "nothing more to draw";
    window.update();
    settle();
    EXPECT_EQ(window.paints, 3) << "after a quiet spell an update is drawn at once";
    EXPECT_EQ(clock.enabledTimerCount(), 0);
}

} // namespace
