#include "tablebuilder/windows/TFileSetup.h"

#include "platform/ui/QtText.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tablebuilder {

namespace {

// The grey of a disabled link box.
const QColor kGrey(0x80, 0x80, 0x80);

QLineEdit* labelledEdit(QWidget* parent, QVBoxLayout* layout, const char* name, const QString& label)
{
    auto* caption = new QLabel(label, parent);
    layout->addWidget(caption);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    caption->setBuddy(edit);
    layout->addWidget(edit);
    return edit;
}

} // namespace

TFileSetup::TFileSetup(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("FileSetup");
    setWindowTitle("File Setup");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please place the file info in the order you want", this));
    layout->addWidget(new QLabel("it to appear in the Grid.", this));

    auto* lists = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAccessibleName("File properties");
    for (auto property : {FileProperty::FileName, FileProperty::Size, FileProperty::Date,
                          FileProperty::Time, FileProperty::Blank})
        ListBox1->addItem(propertyName(property));
    // Every property in sight, and the chosen columns beside them as high.
    const int allProperties = ListBox1->sizeHintForRow(0) * ListBox1->count() + 2 * ListBox1->frameWidth();
    ListBox1->setMinimumHeight(allProperties);
    ListBox2 = new QListWidget(this);
    ListBox2->setMinimumHeight(allProperties);
    ListBox2->setObjectName("ListBox2");
    ListBox2->setAccessibleName("Columns in the Grid");
    Button1 = new QPushButton(">", this);
    Button1->setObjectName("Button1");
    Button1->setAccessibleName("Add");
    Button1->setAutoDefault(false);
    Button2 = new QPushButton("<", this);
    Button2->setObjectName("Button2");
    Button2->setAccessibleName("Remove");
    Button2->setAutoDefault(false);
    lists->addWidget(ListBox1, 0, 0, 2, 1);
    lists->addWidget(Button1, 0, 1);
    lists->addWidget(Button2, 1, 1);
    lists->addWidget(ListBox2, 0, 2, 2, 1);
    layout->addLayout(lists);

    URLBox = labelledEdit(this, layout, "URLBox", "URL to place in front of FileNames:");
    LinkBox = labelledEdit(this, layout, "LinkBox", "Name of Link:(Leave Blank for FileName.)");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TFileSetup::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFileSetup::Button2Click);
    connect(URLBox, &QLineEdit::textChanged, this, &TFileSetup::URLBoxChange);
    URLBoxChange();
}

void TFileSetup::setLinkName(const QString& name)
{
    LinkBox->setText(name);
}

void TFileSetup::Button1Click()
{
    // The same property may be chosen more than once.
    if (QListWidgetItem* item = ListBox1->currentItem())
        ListBox2->addItem(item->text());
}

void TFileSetup::Button2Click()
{
    delete ListBox2->currentItem();
}

void TFileSetup::URLBoxChange()
{
    const bool enabled = !URLBox->text().isEmpty();
    LinkBox->setEnabled(enabled);
    QPalette palette = LinkBox->palette();
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : kGrey);
    LinkBox->setPalette(palette);
}

FileSetupChoice TFileSetup::choice() const
{
    FileSetupChoice choice;
    for (int i = 0; i < ListBox2->count(); ++i) {
        if (const auto property = propertyNamed(platform::fromQString(ListBox2->item(i)->text())))
            choice.columns.push_back(*property);
    }
    choice.url = platform::fromQString(URLBox->text());
    choice.linkName = platform::fromQString(LinkBox->text());
    return choice;
}

std::optional<FileSetupChoice> QtFileSetupChooser::chooseFileSetup(const std::string& linkName)
{
    TFileSetup dialog(m_parent);
    dialog.setLinkName(platform::toQString(linkName));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace tablebuilder
