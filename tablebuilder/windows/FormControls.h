#pragma once
// The controls several of the program's dialogs make alike: labelled edit boxes, push buttons
// from a table, and the OK and Cancel row.

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tablebuilder {

// A push button of a dialog; Enter on a focused button presses the dialog's default button
// instead unless `autoDefault` is set.
struct PushButtonRow {
    QPushButton** keep;
    const char* name;
    const char* caption;
    const char* accessibleName = nullptr;
    bool autoDefault = false;
};

void makePushButtons(QWidget* parent, std::initializer_list<PushButtonRow> rows);

// A caption and, below it, the edit box it names, both added to `layout`.
QLineEdit* addLabelledEdit(QWidget* parent, QBoxLayout* layout, const char* name, const QString& label);

// The row of a dialog's own two buttons at its right edge: `accept` accepts the dialog, `reject`
// rejects it.
QHBoxLayout* acceptRejectRow(QDialog* dialog, QPushButton* accept, QPushButton* reject);

// The OK and Cancel buttons ("OKBtn", "CancelBtn"), accepting and rejecting the dialog.
QDialogButtonBox* addOkCancel(QDialog* dialog, QBoxLayout* layout);

} // namespace tablebuilder
