/*
 * Tests PauseClock, which turns ticks into an hours, minutes and seconds text and rotates a padded
 * message one character left on each tick. The same file tests TfrmPaused, which raises the pause
 * request on construction and clears it when Continue is clicked. ScriptedDialogs shows the form
 * modally, and the handler drives its clock through a ManualTimeSource while the form is open.
 */
#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/runs/PauseClock.h"
#include "linkverifier/windows/TfrmPaused.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using linkverifier::PauseClock;
using linkverifier::SitepatrolState;
using linkverifier::TfrmPaused;

// A fresh clock for each count, so every expectation starts from zero.
std::string ticked(int seconds)
{
    PauseClock clock;
    for (int i = 0; i < seconds; ++i)
        clock.tick();
    return clock.timeText();
}

TEST(PauseClock, CountsSecondsMinutesAndHoursInTwoDigitsAtLeast)
{
    EXPECT_EQ(ticked(0), "00:00:00");
    EXPECT_EQ(ticked(59), "00:00:59");
    EXPECT_EQ(ticked(60), "00:01:00");
    EXPECT_EQ(ticked(3599), "00:59:59");
    EXPECT_EQ(ticked(3600), "01:00:00");
    EXPECT_EQ(ticked(36000), "10:00:00");
    // 360000 seconds is 100 hours; the hour field widens to three digits instead of wrapping.
    EXPECT_EQ(ticked(360000), "100:00:00");
}

TEST(PauseClock, TheMessageScrollsLeftByOneCharacterATickAndComesRound)
{
    PauseClock clock;
    const std::string message = PauseClock::kMessage;
    // Forty characters of text plus 19 spaces make the 59-character message.
    EXPECT_EQ(message, std::string("Sitepatrol Paused.  Waiting To Continue.") + std::string(19, ' '));
    clock.tick();
    // One tick moves the first character to the end.
    EXPECT_EQ(clock.message(), message.substr(1) + "S");
    // Together with the first tick this makes 59 ticks, one full round of the message.
    for (std::size_t i = 1; i < message.size(); ++i)
        clock.tick();
    EXPECT_EQ(clock.message(), message);
}

TEST(TfrmPaused, ShowsItsClockOnTheTimeSourceAndContinueEndsThePause)
{
    SitepatrolState state;
    platform::ManualTimeSource clock;
    platform::ScriptedDialogs dialogs;
    // Constructing the form already raises the pause request.
    TfrmPaused form(state, clock);
    EXPECT_EQ(form.windowTitle(), "Link Checking Paused");
    EXPECT_EQ(form.size(), QSize(289, 104));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.btnContinue->text(), "Continue");
    EXPECT_EQ(form.Label1->text(), "Time Elapsed");
    EXPECT_TRUE(state.PauseRequested());

    std::vector<std::string> times;
    dialogs.setFormHandler([&](platform::ModalForm&) {
        form.FormShow();
        times.push_back(form.lblTime->text().toStdString());
        // Each 1000 ms of the time source is one tick, so 59000 ms reads 00:00:59 and another 1000
        // ms reads 00:01:00.
        clock.advance(59000);
        times.push_back(form.lblTime->text().toStdString());
        clock.advance(1000);
        times.push_back(form.lblTime->text().toStdString());
        // 60 ticks of a 59-character message: one character round.
        const std::string message = PauseClock::kMessage;
        EXPECT_EQ(form.lblMessage->text().toStdString(), message.substr(1) + message.front());
        EXPECT_TRUE(state.PauseRequested());
        form.btnContinue->click();
        EXPECT_FALSE(state.PauseRequested());
    });
    dialogs.showForm(form);

    EXPECT_EQ(times, (std::vector<std::string>{"00:00:00", "00:00:59", "00:01:00"}));
    EXPECT_EQ(dialogs.records().back().formCaption, "Link Checking Paused");
    // After Continue ends the modal showing, the form's timer is stopped.
    EXPECT_FALSE(form.tmrTimer().isEnabled());
}

} // namespace
