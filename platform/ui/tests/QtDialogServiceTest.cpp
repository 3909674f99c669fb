#include "platform/ui/QtDialogService.h"

#include "platform/ui/QtCursorService.h"
#include "platform/ui/QtEventPump.h"
#include "platform/ui/QtTimeSource.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(QtDialogService, TurnsWindowsFiltersIntoQtFilters)
{
    EXPECT_EQ(platform::QtDialogService::qtFilters("HTML (*.htm)|*.htm;*.html|All files (*.*)|*.*"),
              (QStringList {"HTML (*.htm) (*.htm *.html)", "All files (*.*) (*)"}));
}

TEST(QtCursorService, TheCursorIsAValueNotAStack)
{
    platform::QtCursorService cursor;
    cursor.setCursor(platform::CursorShape::Busy);
    cursor.setCursor(platform::CursorShape::Busy);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    cursor.setCursor(platform::CursorShape::Normal);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtTimeSource, TimersFireOnTheEventLoop)
{
    platform::QtTimeSource time;
    auto timer = time.createTimer();
    int fired = 0;
    timer->setInterval(1);
    timer->setOnTimer([&] { ++fired; });
    timer->setEnabled(true);
    platform::QtEventPump pump;
    QElapsedTimer guard;
    guard.start();
    while (fired == 0 && guard.elapsed() < 5000)
        pump.waitForEvents(50);
    EXPECT_GE(fired, 1);
    timer->setEnabled(false);
    EXPECT_FALSE(timer->isEnabled());
}

} // namespace
