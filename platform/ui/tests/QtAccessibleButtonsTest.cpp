/*
 * Checks the accessibility that installButtonAccessibility gives check boxes and radio buttons:
 * the press and toggle actions click an enabled button at once, a disabled one lists and performs
 * no action, and the interface reports the role, the name without mnemonic markers, and the
 * checked state.
 */
#include "platform/ui/QtAccessibleButtons.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QAccessibleActionInterface* actionsOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->actionInterface() : nullptr;
}

TEST(QtAccessibleButtons, PressAndToggleClickTheButtonAtOnce)
{
    platform::installButtonAccessibility();
    // Both actions go through the same checks, with a fresh window per action so clicks and
    // checked states do not carry over.
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        SCOPED_TRACE(action.toStdString());
        QWidget window;
        auto* box = new QCheckBox("&Include Title", &window);
        auto* first = new QRadioButton("Visited Link", &window);
        auto* second = new QRadioButton("Unvisited Link", &window);
        first->setChecked(true);
        int boxClicks = 0;
        int secondClicks = 0;
        // Counting clicked shows that each action emits the button's click signal, not only a
        // change of state.
        QObject::connect(box, &QCheckBox::clicked, [&] { ++boxClicks; });
        QObject::connect(second, &QRadioButton::clicked, [&] { ++secondClicks; });

        ASSERT_NE(actionsOf(box), nullptr);
        actionsOf(box)->doAction(action);
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(boxClicks, 1);
        actionsOf(box)->doAction(action);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(boxClicks, 2);

        // Checking the second radio button unchecks the first because radio buttons sharing a
        // parent are auto-exclusive.
        actionsOf(second)->doAction(action);
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(first->isChecked());
        EXPECT_EQ(secondClicks, 1);
        // An option already chosen stays chosen, as a click leaves it.
        actionsOf(second)->doAction(action);
        EXPECT_TRUE(second->isChecked());
    }
}

TEST(QtAccessibleButtons, ADisabledButtonIgnoresTheActions)
{
    platform::installButtonAccessibility();
    QCheckBox box("Header");
    box.setEnabled(false);
    int clicks = 0;
    QObject::connect(&box, &QCheckBox::clicked, [&] { ++clicks; });
    actionsOf(&box)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 0);
    // A disabled button lists no action names at all.
    EXPECT_TRUE(actionsOf(&box)->actionNames().isEmpty());
}

TEST(QtAccessibleButtons, TellsItsNameRoleAndState)
{
    platform::installButtonAccessibility();
    QCheckBox box("Fish && &Chips");
    box.setChecked(true);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    // The name drops the mnemonic marker and turns the doubled ampersand into one.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Fish & Chips");
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_EQ(accessible->actionInterface()->actionNames().first(), QAccessibleActionInterface::toggleAction());
    // An accessible name set on the widget takes the place of its text.
    box.setAccessibleName("Chips");
    EXPECT_EQ(accessible->text(QAccessible::Name), "Chips");

    QRadioButton option("Active Link");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&option)->role(), QAccessible::RadioButton);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&option)->state().checked);
}

} // namespace
