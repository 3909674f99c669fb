/*
 * Checks the Qt side of the dialog service and its neighbours without needing a user. Filter
 * strings, colour dialog options and message boxes are checked through static functions of
 * QtDialogService. Time formats and long times are checked through QtDateTimeTexts, and the
 * application override cursor through QtCursorService. A QtTimeSource timer is driven by a
 * QtEventPump wait loop. The cursor test changes the application-wide override cursor, so it ends
 * with none left in place.
 */
#include "platform/ui/QtDialogService.h"

#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtDateTimeTexts.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

TEST(QtDialogService, TurnsWindowsFiltersIntoQtFiltersShowingEachPatternOnce)
{
    struct FilterCase {
        const char* name;
        std::string windows;
        QStringList qt;
    };
    // Each case shows one rule of the conversion. Patterns joined by ';' or ',' end up space
    // separated in parentheses after the description. A pattern list the description already
    // carries is replaced by the full one: "HTML (*.htm)" with *.htm;*.html gives "HTML (*.htm
    // *.html)". "*.*" becomes "*", a parenthesis without patterns stays as text, and an empty
    // string gives no filters.
    const FilterCase cases[] = {
        {"description without patterns",
         "HTML File|*.htm;*.html|All Files|*.*",
         {"HTML File (*.htm *.html)", "All Files (*)"}},
        {"description naming its pattern",
         "Colour Schemes (*.tintsmith)|*.tintsmith",
         {"Colour Schemes (*.tintsmith)"}},
        {"description naming fewer patterns than it has",
         "HTML (*.htm)|*.htm;*.html|All files (*.*)|*.*",
         {"HTML (*.htm *.html)", "All files (*)"}},
        {"patterns written with commas",
         "HTML File (*.htm)(*.html)|*.htm,*.html|All Files (*.*)|*.*",
         {"HTML File (*.htm *.html)", "All Files (*)"}},
        {"a parenthesis that is no pattern list", "Text (plain)|*.txt", {"Text (plain) (*.txt)"}},
        {"no filter", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::QtDialogService::qtFilters(c.windows), c.qt);
    }
}

TEST(QtDialogService, TheColourDialogHasNoAlphaChannel)
{
    // Both flags are read from one options value: no alpha control, and Qt's own dialog instead of
    // the platform's.
    const auto options = platform::QtDialogService::colourDialogOptions();
    EXPECT_FALSE(options.testFlag(QColorDialog::ShowAlphaChannel));
    EXPECT_TRUE(options.testFlag(QColorDialog::DontUseNativeDialog));
}

TEST(QtDialogService, ShowsMessageTextsAsPlainText)
{
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Error;
    request.caption = "Sitepatrol";
    // Tags and an ampersand that rich text would interpret; the box must show them unchanged as
    // characters.
    request.text = "<B>Title</B> & <A HREF=\"x\">link</A>";
    const auto box = platform::QtDialogService::messageBox(request, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<B>Title</B> & <A HREF=\"x\">link</A>");
    // An Error request is shown with the critical icon.
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
}

TEST(QtDateTimeTexts, TheLongTimeLeavesOutTheZone)
{
    // The zone field, written as one or more 't' letters, is dropped together with the space next
    // to it, at the end or at the start. A 't' inside quotes is literal text and stays.
    EXPECT_EQ(platform::QtDateTimeTexts::withoutZone("h:mm:ss AP t"), "h:mm:ss AP");
    EXPECT_EQ(platform::QtDateTimeTexts::withoutZone("HH:mm:ss tttt"), "HH:mm:ss");
    EXPECT_EQ(platform::QtDateTimeTexts::withoutZone("t HH:mm:ss"), "HH:mm:ss");
    EXPECT_EQ(platform::QtDateTimeTexts::withoutZone("HH 'ti' mm"), "HH 'ti' mm");
}

TEST(QtDateTimeTexts, TheLongTimeOfEachInstantIsItsOwnWhateverWasAskedBefore)
{
    using namespace std::chrono;
    const system_clock::time_point noon = sys_days(year(2024) / 3 / 5) + hours(12);
    // Asked in this order, of one object; each answer is what a new object gives.
    const system_clock::time_point instants[] = {noon + milliseconds(100), noon + milliseconds(900), noon + seconds(1),
                                                 noon + milliseconds(999), noon + minutes(61),       noon + minutes(61),
                                                 noon - milliseconds(1)};
    // The instants include several within one second (100, 900 and 999 ms after noon), the next
    // second, a repeated value and one just before noon. An answer kept over from the previous
    // call would show up as a mismatch against the fresh object.
    const platform::QtDateTimeTexts asked;
    for (const auto& instant : instants) {
        SCOPED_TRACE(duration_cast<milliseconds>(instant - noon).count());
        EXPECT_EQ(asked.longTime(instant), platform::QtDateTimeTexts().longTime(instant));
    }
    // The two instants are one second apart, so their long times differ in the seconds; equal
    // texts here would mean a stale answer.
    EXPECT_NE(asked.longTime(noon), asked.longTime(noon + seconds(1)));
}

TEST(QtCursorService, TheCursorIsAValueNotAStack)
{
    // Qt keeps override cursors as a stack. Two Busy calls undone by a single Normal show that the
    // service replaces its one override rather than pushing one per call.
    platform::QtCursorService cursor;
    cursor.setCursor(platform::CursorShape::Busy);
    cursor.setCursor(platform::CursorShape::Busy);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    cursor.setCursor(platform::CursorShape::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Each step shows the shape set last, and one Normal at the end leaves no override behind.
    const struct {
        platform::CursorShape shape;
        Qt::CursorShape shown;
    } steps[] = {{platform::CursorShape::Busy, Qt::WaitCursor},
                 {platform::CursorShape::Help, Qt::WhatsThisCursor},
                 {platform::CursorShape::Help, Qt::WhatsThisCursor},
                 {platform::CursorShape::Busy, Qt::WaitCursor},
                 {platform::CursorShape::Busy, Qt::WaitCursor}};
    for (const auto& step : steps) {
        cursor.setCursor(step.shape);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), step.shown);
        // cursor() reports the shape last asked for, in the service's own terms.
        EXPECT_EQ(cursor.cursor(), step.shape);
    }
    cursor.setCursor(platform::CursorShape::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // A second Normal with no override in place still leaves none.
    cursor.setCursor(platform::CursorShape::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtTimeSource, TimersFireOnTheEventLoop)
{
    platform::QtTimeSource time;
    auto timer = time.createTimer();
    int fired = 0;
    // With a 1 ms interval the timer is due almost at once, but its callback runs only while the
    // loop below waits for events on this thread.
    timer->setInterval(1);
    timer->setOnTimer([&] { ++fired; });
    timer->setEnabled(true);
    platform::QtEventPump pump;
    QElapsedTimer guard;
    guard.start();
    // The 5 second guard ends the loop if the timer never fires, so the test fails instead of
    // hanging.
    while (fired == 0 && guard.elapsed() < 5000)
        pump.waitForEvents(50);
    EXPECT_GE(fired, 1);
    timer->setEnabled(false);
    EXPECT_FALSE(timer->isEnabled());
}

} // namespace
