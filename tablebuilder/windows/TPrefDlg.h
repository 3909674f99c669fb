#pragma once
// The Preferences dialog: the warning before saving, auto-save and its minutes, the file filter.

#include "tablebuilder/logic/Preferences.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tablebuilder {

class UpDown;

class TPrefDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPrefDlg(QWidget* parent = nullptr);

    void load(const PreferencesForm& form);

    bool saveWarning() const;
    bool autoSave() const;
    QString minutesText() const;
    QString filterText() const;

    // Each step of the up-down shows its new position in the minutes box.
    void UpDown1Click(int position);
    // The minutes can be set only while Auto Save is checked.
    void AutoSaveCheckBoxClick();

private:
    QGroupBox* buildSaving();

    QCheckBox* SaveWarning = nullptr;
    QCheckBox* AutoSaveCheckBox = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    UpDown* UpDown1 = nullptr;
    QLineEdit* MinutesBox = nullptr;
    QLineEdit* FilterBox = nullptr;
};

} // namespace tablebuilder
