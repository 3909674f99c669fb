/*
 * Builds widgets that several dialogs share, each parented to the widget or dialog passed in, so
 * Qt deletes them with it. makePushButtons hands each new button back through its row's keep
 * pointer for the caller to place. acceptRejectRow and addOkCancel also wire their buttons to the
 * dialog's accept and reject slots.
 */
#include "tablebuilder/windows/FormControls.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tablebuilder {

void makePushButtons(QWidget* parent, std::initializer_list<PushButtonRow> rows)
{
    for (const PushButtonRow& row : rows) {
        auto* button = new QPushButton(row.caption, parent);
        button->setObjectName(row.name);
        // A null accessible name leaves the button's own accessible name unset.
        if (row.accessibleName)
            button->setAccessibleName(row.accessibleName);
        // Only a false autoDefault is written; a true one keeps Qt's own setting for the button.
        if (!row.autoDefault)
            button->setAutoDefault(false);
        *row.keep = button;
    }
}

QLineEdit* addLabelledEdit(QWidget* parent, QBoxLayout* layout, const char* name, const QString& label)
{
    auto* caption = new QLabel(label, parent);
    layout->addWidget(caption);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    // The buddy lets the caption's shortcut move focus to the edit.
    caption->setBuddy(edit);
    layout->addWidget(edit);
    return edit;
}

QHBoxLayout* acceptRejectRow(QDialog* dialog, QPushButton* accept, QPushButton* reject)
{
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(reject, &QPushButton::clicked, dialog, &QDialog::reject);
    // The row has no parent; the caller must add it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(reject);
    return row;
}

QDialogButtonBox* addOkCancel(QDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace tablebuilder
