/*
 * Replaces Qt's accessibility interface for check boxes and radio buttons. A factory installed
 * once hands out ClickingButtonAccessible for those classes, which reports name, shortcut and
 * check state from the button. It routes the press and toggle actions to QAbstractButton::click().
 */
#include "platform/ui/QtAccessibleButtons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>

namespace platform {

namespace {

// "&Include Title" is read out as "Include Title", "Fish && Chips" as "Fish & Chips".
QString withoutMnemonic(const QString& text)
{
    // A single '&' is dropped, and '&&' becomes one '&'. A trailing lone '&' vanishes, so "A&&B&"
    // gives "A&B".
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            plain += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            plain += u'&';
            ++i;
        }
    }
    return plain;
}

class ClickingButtonAccessible : public QAccessibleWidget {
public:
    ClickingButtonAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // An accessible name set on the widget takes precedence over its label.
            return name.isEmpty() ? withoutMnemonic(button()->text()) : name;
        }
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The button always reports as checkable, whether or not it is set checkable.
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (const auto* box = qobject_cast<const QCheckBox*>(button()))
            state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // The toggle action is offered only while the button is enabled, ahead of the base class's
        // actions.
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // click() runs the same path as a mouse click, and a disabled button ignores the action.
        if (widget()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action != pressAction() && action != toggleAction())
            return QAccessibleWidget::keyBindingsForAction(action);
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
        // A label without a mnemonic gives no key bindings.
        if (mnemonic.isEmpty())
            return {};
        return {mnemonic.toString(QKeySequence::NativeText)};
    }

private:
    // object() is the button passed to the constructor.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
};

// Consulted for every class of a widget's ancestry, the most derived first, so a program's own
// subclass of QCheckBox is covered too.
QAccessibleInterface* buttonFactory(const QString& className, QObject* object)
{
    // Returning nullptr lets Qt move on to the next class name, or to its own interface.
    if (className == QLatin1String("QCheckBox"))
        return new ClickingButtonAccessible(static_cast<QCheckBox*>(object), QAccessible::CheckBox);
    if (className == QLatin1String("QRadioButton"))
        return new ClickingButtonAccessible(static_cast<QRadioButton*>(object), QAccessible::RadioButton);
    return nullptr;
}

} // namespace

void installButtonAccessibility()
{
    // The static flag turns repeated calls into no-ops, so the factory is installed once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&buttonFactory);
}

} // namespace platform
