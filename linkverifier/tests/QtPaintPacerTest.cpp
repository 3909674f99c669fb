/*
 * Tests that a PaintPacer on a widget draws the first update after a quiet spell at once, then
 * holds later updates on a ManualTimeSource until its interval has passed and draws them as one.
 * The window and gauge subclasses count paint events, and settle pumps the event loop before each
 * count is read. The interval is either a fixed number or a function that is read again whenever
 * the window changes. The remaining tests check that paceMs gives SitepatrolState a 20 ms pace
 * when idle and 100 ms while verifying, and that a gauge's repaints follow its window's pace.
 */
#include "linkverifier/windows/PaintPacer.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/SitepatrolProgram.h"
#include "platform/ui/TimeSource.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts paint events without drawing anything, so each check reads how many drawings the pacer
// let through.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The window's update request, and what it draws, handled at once.
void settle()
{
    // Repeated so that events posted while earlier ones are handled are also delivered before a
    // count is read.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

TEST(PaintPacer, DrawsAtOnceAfterAQuietSpellAndGathersTheUpdatesOfOneIntervalIntoOneDrawing)
{
    platform::ManualTimeSource clock;
    CountingWindow window;
    window.resize(200, 100);
    // The pacer is created with new and not kept; it acts through the window it is given, with 20
    // as its interval on the clock.
    new linkverifier::PaintPacer(&window, clock, 20);
    window.show();
    settle();
    // Passing well beyond the interval after the drawing at show time makes the next update the
    // first after a quiet spell.
    clock.advance(100);
    settle();

    // Reset so that only drawings caused by the updates below are counted.
    window.paints = 0;
    window.update();
    settle();
    EXPECT_EQ(window.paints, 1) << "the first update is drawn at once";

    for (int change = 0; change < 5; ++change) {
        window.update();
        settle();
    }
    EXPECT_EQ(window.paints, 1) << "updates within the interval wait";
    // At 19 ms the 20 ms interval is one short, so nothing is drawn; the millisecond added next
    // releases the gathered updates.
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
    // With nothing pending, no timer is left running on the clock.
    EXPECT_EQ(clock.enabledTimerCount(), 0);
}

TEST(PaintPacer, TakesTheIntervalThatHoldsWhenTheWindowChanges)
{
    platform::ManualTimeSource clock;
    CountingWindow window;
    window.resize(200, 100);
    int interval = 20;
    // The lambda reads interval by reference, so each change to the local variable reaches the
    // pacer.
    new linkverifier::PaintPacer(&window, clock, [&] { return interval; });
    window.show();
    settle();
    clock.advance(100);
    settle();

    // Changed before the update, so the wait after the drawing below is 100 ms: 99 ms still holds,
    // and 100 draws.
    interval = 100;
    window.paints = 0;
    window.update();
    settle();
    EXPECT_EQ(window.paints, 1);
    window.update();
    settle();
    clock.advance(99);
    settle();
    EXPECT_EQ(window.paints, 1) << "the longer interval holds";
    clock.advance(1);
    settle();
    EXPECT_EQ(window.paints, 2);

    interval = 20;
    // Twenty milliseconds after the last drawing, the restored 20 ms interval has passed, so the
    // update is drawn at once.
    clock.advance(20);
    window.update();
    settle();
    EXPECT_EQ(window.paints, 3) << "and the shorter one again once it is back";
}

TEST(PaintPacer, TheMainWindowIsDrawnTenTimesASecondWhileLinksAreCheckedAndFiftyOtherwise)
{
    linkverifier::SitepatrolState state;
    EXPECT_EQ(linkverifier::paceMs(state), 20);
    state.beginVerifying();
    EXPECT_EQ(linkverifier::paceMs(state), 100);
    state.endVerifying();
    EXPECT_EQ(linkverifier::paceMs(state), 20);
    state.beginPageListRun();
    EXPECT_EQ(linkverifier::paceMs(state), 100) << "between the pages of a page list too";
    state.endPageListRun();
    EXPECT_EQ(linkverifier::paceMs(state), 20);
}

class CountingGauge : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QProgressBar::paintEvent(event);
    }
};

TEST(PaintPacer, AGaugeIsDrawnWithItsWindowsPacedDrawingsNotEachTimeItsPercentageMoves)
{
    platform::ManualTimeSource clock;
    QWidget window;
    auto* gauge = new CountingGauge(&window);
    (new QVBoxLayout(&window))->addWidget(gauge);
    gauge->setRange(0, 1000);
    // The pacer is attached to the parent window, not to the gauge.
    new linkverifier::PaintPacer(&window, clock, 100);
    window.show();
    settle();
    clock.advance(200);
    settle();

    gauge->paints = 0;
    // Fifty steps of a 0–1000 range move the percentage five times.
    for (int value = 1; value <= 50; ++value)
        linkverifier::setGaugeValue(*gauge, value);
    EXPECT_EQ(gauge->value(), 50);
    EXPECT_EQ(gauge->paints, 0) << "five moves of its percentage drew nothing yet";
    settle();
    EXPECT_EQ(gauge->paints, 1);
    // Each step is settled, yet the gauge is drawn only when its window's 100 ms interval ends.
    for (int value = 51; value <= 1000; ++value) {
        linkverifier::setGaugeValue(*gauge, value);
        settle();
    }
    EXPECT_EQ(gauge->paints, 1) << "within the window's interval";
    clock.advance(100);
    settle();
    EXPECT_EQ(gauge->paints, 2);
    EXPECT_EQ(gauge->value(), 1000);
    EXPECT_EQ(gauge->text(), "100%");
}

} // namespace
