/*
 * Tests the lock that lets one copy of the program hold a folder, and the start-up path built on
 * it. A second SingleInstance on the same folder fails to claim, and its activateRunning raises
 * activationRequested in the first. Main either shows the splash and then only the main window,
 * or, when the claim is already held, returns null at once and activates the holder.
 */
#include "colourpickers/tintsmith/windows/SingleInstance.h"

#include "QtTestWindow.h"

#include "colourpickers/tintsmith/windows/Main.h"

#include "platform/ui/EventPump.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tintsmith {
namespace {

TEST(SingleInstance, ALaterStartAsksTheFirstToComeForward)
{
    QTemporaryDir folder;
    auto first = std::make_unique<SingleInstance>(folder.path());
    ASSERT_TRUE(first->claim());
    QSignalSpy activations(first.get(), &SingleInstance::activationRequested);

    SingleInstance second(folder.path());
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.activateRunning());
    // The request reaches the first instance through the event loop, which wait spins for up to
    // five seconds.
    EXPECT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);

    // Once the first has gone, the program can be claimed again.
    first.reset();
    SingleInstance third(folder.path());
    EXPECT_TRUE(third.claim());
}

TEST(SingleInstance, NobodyToActivateWhenNothingRuns)
{
    QTemporaryDir folder;
    SingleInstance lone(folder.path());
    EXPECT_FALSE(lone.activateRunning());
}

QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget);
    }
    return shown;
}

TEST(Main, ShowsTheSplashWhileLoadingThenOnlyTheMainWindow)
{
    testing::TestWindow services; // only its services and temporary home are used
    // Hiding the test window leaves visibleWindows seeing only what Main shows.
    services.window->hide();
    QTemporaryDir folder;
    SingleInstance instance(folder.path());
    platform::CountingPump pump;
    int splashesSeen = 0;
    pump.setHook([&] {
        // The hook runs on each pump pass; the first pass is where the splash must be visible.
        if (pump.count() == 1) {
            for (QWidget* widget : visibleWindows())
                splashesSeen += widget->objectName() == "frmSplash" ? 1 : 0;
        }
    });
    std::unique_ptr<frmMain> window = Main(services.services, pump, instance, "");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(pump.count(), kSplashPasses);
    EXPECT_EQ(splashesSeen, 1);
    EXPECT_EQ(visibleWindows(), QWidgetList{window.get()});

    // A second start shows nothing and brings the first forward.
    QSignalSpy activations(&instance, &SingleInstance::activationRequested);
    SingleInstance secondInstance(folder.path());
    platform::CountingPump secondPump;
    // When the claim is already held, Main returns null without running a single pump pass.
    EXPECT_EQ(Main(services.services, secondPump, secondInstance, ""), nullptr);
    EXPECT_EQ(secondPump.count(), 0);
    EXPECT_EQ(visibleWindows(), QWidgetList{window.get()});
    EXPECT_TRUE(activations.wait(5000));
}

} // namespace
} // namespace tintsmith
