#pragma once
// The whole program over fake services for the window tests that talk to loopback servers: its
// pump lets the socket messages and Qt's events through and steps the manual clock when nothing
// comes. Header only: it needs Qt, which the logic tests do not link.

#include "ProgramRig.h"

#include "linkverifier/windows/TfrmSitepatrol.h"
#include "platform/msgwindow/MessageWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace linkverifier::testing {

// The program on a pump that lets socket messages and Qt's events through, waits briefly for
// the next message and, when none comes for a while, steps the manual clock to its next timer.
struct WindowRig : ProgramRig {
    WindowRig()
    {
        sockets.pump.setHook([this] {
            if (sockets.pump.waits() != m_waits) {
                m_waits = sockets.pump.waits();
                if (!platform::waitForPostedMessage(20) && stepClockWhenIdle && ++m_idleWaits % 3 == 0)
                    sockets.clock.advanceToNextDeadline();
            }
            platform::dispatchPostedMessages();
            QCoreApplication::processEvents();
            if (eachRound)
                eachRound();
        });
    }
    ~WindowRig() { sockets.pump.setHook({}); }

    // Waits, within a bound, until `done` holds; true when it did.
    bool pumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 500 && !done(); ++round)
            sockets.pump.waitForEvents(20);
        return done();
    }
    bool pumpUntilShown()
    {
        const QLabel& lblStatus = control<QLabel>(main(), "lblStatus");
        return pumpUntil([&] { return lblStatus.text() == "Done Preparing HTML Document"; });
    }

    // Types the location into the location box and presses Enter, as a user fetches a page; true
    // when the page was shown.
    bool fetchTyped(const std::string& location)
    {
        QLineEdit& edURL = control<QLineEdit>(main(), "edURL");
        edURL.clear();
        QTest::keyClicks(&edURL, QString::fromStdString(location));
        QTest::keyClick(&edURL, Qt::Key_Return);
        return pumpUntilShown();
    }

    // Clicks Check Links; the run is over when the click returns. False when the button could not
    // be pressed.
    bool pressCheckLinks()
    {
        QPushButton& btnCheckLinks = control<QPushButton>(main(), "btnCheckLinks");
        const bool enabled = btnCheckLinks.isEnabled();
        QTest::mouseClick(&btnCheckLinks, Qt::LeftButton);
        return enabled;
    }

    // A key as a user presses it: to the control that has the keyboard, in the main window shown
    // and active as the program shows it.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (!main().isVisible())
            program->showMainWindow();
        QApplication::setActiveWindow(&main());
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &main(), key, modifiers);
    }

    std::vector<std::string> links()
    {
        const QListWidget& lstURLList = control<QListWidget>(main(), "lstURLList");
        std::vector<std::string> texts;
        for (int row = 0; row < lstURLList.count(); ++row)
            texts.push_back(lstURLList.item(row)->text().toStdString());
        return texts;
    }

    // Set for servers that fall silent, so that what waits for a timer gets it.
    bool stepClockWhenIdle = false;
    // What a test does after every round, such as pressing a button in the middle of a run.
    std::function<void()> eachRound;
    int m_waits = 0;
    int m_idleWaits = 0;
};

} // namespace linkverifier::testing
