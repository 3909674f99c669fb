#pragma once
// A loaded main window on fake services, for the window tests.

#include "colourpickers/tintsmith/logic/BasicRandom.h"
#include "colourpickers/tintsmith/windows/frmMain.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tintsmith::testing {

struct TestWindow {
    explicit TestWindow(const std::string& commandLine = {})
    {
        // The about box looks for its sound in the program folder; keep that in a temporary one.
        qputenv("KIT_HOME", home.path().toLocal8Bit());
        window = std::make_unique<frmMain>(services);
        window->Form_Load(commandLine);
        window->show();
        window->activateWindow();
        windowActive = QTest::qWaitForWindowActive(window.get());
    }

    // One element of a control array, by its name and "Index".
    template <typename Widget> Widget* element(const char* name, int index) const
    {
        for (Widget* widget : window->findChildren<Widget*>(QString::fromLatin1(name))) {
            if (widget->property("Index").toInt() == index)
                return widget;
        }
        ADD_FAILURE() << "no " << name << " " << index;
        return nullptr;
    }

    template <typename Widget> Widget* control(const char* name) const
    {
        Widget* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            ADD_FAILURE() << "no control " << name;
        return widget;
    }

    // Gives the control the focus, then tabs away from it, as a user leaving it would.
    void enterAndLeave(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        if (windowActive) {
            QTest::keyClick(widget, Qt::Key_Tab);
            return;
        }
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &leaving);
    }

    QTemporaryDir home;
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    platform::RecordingLauncher launcher;
    platform::ManualTimeSource time;
    BasicRandom random;
    Services services{dialogs, clipboard, launcher, time, random};
    std::unique_ptr<frmMain> window;
    bool windowActive = false;
};

} // namespace tintsmith::testing
