// The main of the test programs that need a QApplication: always headless.

#include "platform/ui/QtAccessibleButtons.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // As every program does, so the window tests meet the buttons a user meets.
    platform::installButtonAccessibility();
    return RUN_ALL_TESTS();
}
