/*
 * Builds the Preferences dialog from a Saving group and a labelled filter edit, then wires up the
 * up-down and the Auto Save box. The Saving group holds two check boxes and a read-only minutes
 * box that only the up-down changes. load() fills every control from a PreferencesForm and then
 * reapplies the auto-save enabling. The four getters read the controls back once the dialog is
 * done. The connects must follow buildSaving(), because they use the pointers it sets.
 */
#include "tablebuilder/windows/TPrefDlg.h"

#include "tablebuilder/windows/FormControls.h"
#include "tablebuilder/windows/UpDown.h"

#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tablebuilder {

namespace {

// The minutes box is grey ($00808080) while auto-save is off.
const QColor kDisabledBoxColor(0x80, 0x80, 0x80);

} // namespace

TPrefDlg::TPrefDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("PrefDlg");
    setWindowTitle("Preferences");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildSaving());
    FilterBox = addLabelledEdit(this, layout, "FilterBox", "File Filter");
    addOkCancel(this, layout);

    // The up-down calls back through its own handler rather than a signal, and each step writes
    // its clamped position into the minutes box.
    UpDown1->setOnClick([this](int position) { UpDown1Click(position); });
    // clicked comes only from the user; setChecked in load() emits no clicked, which is why load()
    // calls the handler itself.
    connect(AutoSaveCheckBox, &QCheckBox::clicked, this, &TPrefDlg::AutoSaveCheckBoxClick);
}

QGroupBox* TPrefDlg::buildSaving()
{
    auto* saving = new QGroupBox("Saving", this);
    saving->setObjectName("Saving");
    auto* savingLayout = new QVBoxLayout(saving);
    // Each row names the member pointer to fill, so another box is just one more row, and the
    // rows' order is the boxes' order in the group.
    const struct {
        QCheckBox** keep;
        const char* name;
        const char* caption;
    } checkBoxes[] = {
        {&SaveWarning, "SaveWarning", "Save Warning"},
        {&AutoSaveCheckBox, "AutoSaveCheckBox", "Auto Save"},
    };
    for (const auto& row : checkBoxes) {
        *row.keep = new QCheckBox(row.caption, saving);
        (*row.keep)->setObjectName(row.name);
        savingLayout->addWidget(*row.keep);
    }
    GroupBox1 = new QGroupBox(saving);
    GroupBox1->setObjectName("GroupBox1");
    auto* minutesLayout = new QHBoxLayout(GroupBox1);
    MinutesBox = new QLineEdit(GroupBox1);
    MinutesBox->setObjectName("MinutesBox");
    // Read-only so that the minutes change only through the up-down, and so stay within 0 to
    // kMinutesMax.
    MinutesBox->setReadOnly(true);
    MinutesBox->setFixedWidth(48);
    MinutesBox->setAccessibleName("Minutes");
    minutesLayout->addWidget(MinutesBox);
    // Ranges from 0 to kMinutesMax, and sits at 0 until load() sets a position.
    UpDown1 = new UpDown(0, kMinutesMax, GroupBox1);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setAccessibleName("Minutes");
    minutesLayout->addWidget(UpDown1);
    auto* minutesLabel = new QLabel("Minutes", GroupBox1);
    minutesLabel->setBuddy(MinutesBox);
    minutesLayout->addWidget(minutesLabel);
    minutesLayout->addStretch();
    savingLayout->addWidget(GroupBox1);
    return saving;
}

void TPrefDlg::load(const PreferencesForm& form)
{
    // The text and the position are set separately, so the box shows form.minutesText until the
    // first arrow click rewrites it from the position.
    MinutesBox->setText(platform::toQString(form.minutesText));
    UpDown1->setPosition(form.position);
    AutoSaveCheckBox->setChecked(form.autoSave);
    FilterBox->setText(platform::toQString(form.filter));
    SaveWarning->setChecked(form.saveWarning);
    AutoSaveCheckBoxClick();
}

bool TPrefDlg::saveWarning() const
{
    return SaveWarning->isChecked();
}

bool TPrefDlg::autoSave() const
{
    return AutoSaveCheckBox->isChecked();
}

QString TPrefDlg::minutesText() const
{
    return MinutesBox->text();
}

QString TPrefDlg::filterText() const
{
    return FilterBox->text();
}

void TPrefDlg::UpDown1Click(int position)
{
    // A position of 15 shows the text "15".
    MinutesBox->setText(QString::number(position));
}

void TPrefDlg::AutoSaveCheckBoxClick()
{
    const bool on = AutoSaveCheckBox->isChecked();
    // Disabling the group disables the minutes box and the up-down together.
    GroupBox1->setEnabled(on);
    QPalette palette = MinutesBox->palette();
    palette.setColor(QPalette::Base, on ? QPalette().color(QPalette::Base) : kDisabledBoxColor);
    // The Disabled group must be set too, because the box is disabled whenever Auto Save is off
    // and a disabled widget paints from that group.
    palette.setColor(QPalette::Disabled, QPalette::Base, on ? QPalette().color(QPalette::Base) : kDisabledBoxColor);
    MinutesBox->setPalette(palette);
}

} // namespace tablebuilder
