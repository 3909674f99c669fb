/*
 * Builds the File Setup dialog, where the user picks the file properties that dropped files put
 * into grid columns, in order, along with a URL prefix and a link name. The left list offers each
 * property once. The add button copies the left list's current entry to the end of the right list,
 * and the remove button deletes the right list's current row. Typing a URL enables the link-name
 * box, and the box is greyed while the URL is empty. choice() turns the right list back into
 * properties. QtFileSetupChooser runs a fresh dialog modally for each drop and gives nothing on
 * cancel.
 */
#include "tablebuilder/windows/TFileSetup.h"

#include "tablebuilder/windows/FormControls.h"

#include "platform/ui/QtText.h"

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

} // namespace

TFileSetup::TFileSetup(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("FileSetup");
    setWindowTitle("File Setup");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please place the file info in the order you want", this));
    layout->addWidget(new QLabel("it to appear in the Grid.", this));
    layout->addLayout(buildLists());
    URLBox = addLabelledEdit(this, layout, "URLBox", "URL to place in front of FileNames:");
    LinkBox = addLabelledEdit(this, layout, "LinkBox", "Name of Link:(Leave Blank for FileName.)");
    addOkCancel(this, layout);

    connect(Button1, &QPushButton::clicked, this, &TFileSetup::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFileSetup::Button2Click);
    connect(URLBox, &QLineEdit::textChanged, this, &TFileSetup::URLBoxChange);
    // Run once by hand, because the URL box starts empty and textChanged has not fired, so the
    // link box must start disabled and grey.
    URLBoxChange();
}

QGridLayout* TFileSetup::buildLists()
{
    auto* lists = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAccessibleName("File properties");
    // The right list stores these display names, and choice() maps them back with propertyNamed,
    // so the names must convert both ways.
    for (auto property :
         {FileProperty::FileName, FileProperty::Size, FileProperty::Date, FileProperty::Time, FileProperty::Blank})
        ListBox1->addItem(propertyName(property));
    // Every property in sight, and the chosen columns beside them as high.
    const int allProperties = ListBox1->sizeHintForRow(0) * ListBox1->count() + 2 * ListBox1->frameWidth();
    // Five rows of 18 pixels inside a 1-pixel frame give 92. Row 0's height stands for every row,
    // so this holds only while all rows are the same height.
    ListBox1->setMinimumHeight(allProperties);
    ListBox2 = new QListWidget(this);
    ListBox2->setMinimumHeight(allProperties);
    ListBox2->setObjectName("ListBox2");
    ListBox2->setAccessibleName("Columns in the Grid");
    makePushButtons(this,
                    {
                        {&Button1, "Button1", ">", "Add"},
                        {&Button2, "Button2", "<", "Remove"},
                    });
    lists->addWidget(ListBox1, 0, 0, 2, 1);
    lists->addWidget(Button1, 0, 1);
    lists->addWidget(Button2, 1, 1);
    lists->addWidget(ListBox2, 0, 2, 2, 1);
    return lists;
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
    // Deleting the item removes it from the list. With no current item the pointer is null and
    // nothing happens.
    delete ListBox2->currentItem();
}

void TFileSetup::URLBoxChange()
{
    const bool enabled = !URLBox->text().isEmpty();
    LinkBox->setEnabled(enabled);
    QPalette palette = LinkBox->palette();
    // The enabled colour comes from a default-constructed palette, the application's base colour.
    // It does not come from the box's own palette, which may still hold the grey set by an earlier
    // call.
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base) : kGrey);
    LinkBox->setPalette(palette);
}

FileSetupChoice TFileSetup::choice() const
{
    FileSetupChoice choice;
    for (int i = 0; i < ListBox2->count(); ++i) {
        // Text that names no property is skipped, so the choice can hold fewer columns than the
        // list has rows.
        if (const auto property = propertyNamed(platform::fromQString(ListBox2->item(i)->text())))
            choice.columns.push_back(*property);
    }
    choice.url = platform::fromQString(URLBox->text());
    choice.linkName = platform::fromQString(LinkBox->text());
    return choice;
}

std::optional<FileSetupChoice> QtFileSetupChooser::chooseFileSetup(const std::string& linkName)
{
    // Lives only for this call. m_parent may be null, giving a top-level dialog.
    TFileSetup dialog(m_parent);
    // Callers dropping several files pass an empty name, which leaves the box blank.
    dialog.setLinkName(platform::toQString(linkName));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace tablebuilder
