#include "tablebuilder/windows/TPrefDlg.h"

#include "tablebuilder/windows/UpDown.h"

#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    auto* saving = new QGroupBox("Saving", this);
    saving->setObjectName("Saving");
    auto* savingLayout = new QVBoxLayout(saving);
    SaveWarning = new QCheckBox("Save Warning", saving);
    SaveWarning->setObjectName("SaveWarning");
    savingLayout->addWidget(SaveWarning);
    AutoSaveCheckBox = new QCheckBox("Auto Save", saving);
    AutoSaveCheckBox->setObjectName("AutoSaveCheckBox");
    savingLayout->addWidget(AutoSaveCheckBox);
    GroupBox1 = new QGroupBox(saving);
    GroupBox1->setObjectName("GroupBox1");
    auto* minutesLayout = new QHBoxLayout(GroupBox1);
    MinutesBox = new QLineEdit(GroupBox1);
    MinutesBox->setObjectName("MinutesBox");
    MinutesBox->setReadOnly(true);
    MinutesBox->setFixedWidth(48);
    MinutesBox->setAccessibleName("Minutes");
    minutesLayout->addWidget(MinutesBox);
    UpDown1 = new UpDown(0, kMinutesMax, GroupBox1);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setAccessibleName("Minutes");
    minutesLayout->addWidget(UpDown1);
    auto* minutesLabel = new QLabel("Minutes", GroupBox1);
    minutesLabel->setBuddy(MinutesBox);
    minutesLayout->addWidget(minutesLabel);
    minutesLayout->addStretch();
    savingLayout->addWidget(GroupBox1);
    layout->addWidget(saving);

    auto* filterLabel = new QLabel("File Filter", this);
    layout->addWidget(filterLabel);
    FilterBox = new QLineEdit(this);
    FilterBox->setObjectName("FilterBox");
    FilterBox->setAccessibleName("File Filter");
    filterLabel->setBuddy(FilterBox);
    layout->addWidget(FilterBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    UpDown1->setOnClick([this](int position) { UpDown1Click(position); });
    connect(AutoSaveCheckBox, &QCheckBox::clicked, this, &TPrefDlg::AutoSaveCheckBoxClick);
}

void TPrefDlg::load(const PreferencesForm& form)
{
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
    MinutesBox->setText(QString::number(position));
}

void TPrefDlg::AutoSaveCheckBoxClick()
{
    const bool on = AutoSaveCheckBox->isChecked();
    GroupBox1->setEnabled(on);
    QPalette palette = MinutesBox->palette();
    palette.setColor(QPalette::Base, on ? QPalette().color(QPalette::Base) : kDisabledBoxColor);
    palette.setColor(QPalette::Disabled, QPalette::Base, on ? QPalette().color(QPalette::Base) : kDisabledBoxColor);
    MinutesBox->setPalette(palette);
}

} // namespace tablebuilder
