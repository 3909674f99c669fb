/*
 * Builds the link editor: five labelled boxes for image file, link target, width, height and link
 * name. Two "..." buttons fill the first two boxes from a file-open dialog, and OK and Cancel sit
 * at the bottom. setItem asks linkBoxesOf which boxes an item uses, then enables or greys each box
 * along with its button. The constructor starts with the linked-image set, and callers set the
 * dropped item before showing the dialog. After an accepted modal run, fields() reads all five
 * boxes as std::string.
 */
#include "tablebuilder/windows/TImageInsertDlg.h"

#include "tablebuilder/windows/FormControls.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tablebuilder {

namespace {

// Caption and pattern pairs separated by bars, handed to the dialog service as the request's
// filter.
constexpr const char* kImageFilter = "*.GIF Images|*.GIF|*.JPG Images|*.JPG";
constexpr const char* kLinkFilter = "All Files|*.*";

// Puts a caption in column 0 and a box in column 1 of the given row. The caption is the box's
// buddy, and the box's accessible name repeats the caption.
QLineEdit* addBox(QDialog* dialog, QGridLayout* layout, int row, const char* name, const QString& label)
{
    auto* caption = new QLabel(label, dialog);
    auto* box = new QLineEdit(dialog);
    box->setObjectName(name);
    box->setAccessibleName(label);
    caption->setBuddy(box);
    layout->addWidget(caption, row, 0);
    layout->addWidget(box, row, 1);
    return box;
}

// Goes in column 2 of the same row as its box. With auto-default off, a focused "..." button does
// not take Enter away from the default OK button.
QPushButton* addChooser(QDialog* dialog, QGridLayout* layout, int row, const char* name, const QString& box)
{
    auto* button = new QPushButton("...", dialog);
    button->setObjectName(name);
    button->setAccessibleName("Choose " + box);
    button->setAutoDefault(false);
    layout->addWidget(button, row, 2);
    return button;
}

std::string textOf(const QLineEdit* box)
{
    return platform::fromQString(box->text());
}

} // namespace

TImageInsertDlg::TImageInsertDlg(platform::DialogService& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
{
    setObjectName("ImageInsertDlg");
    setWindowTitle("Link Editor");
    auto* boxes = new QGridLayout;
    ImageNameEdit = addBox(this, boxes, 0, "ImageNameEdit", "Image File Name:");
    Button1 = addChooser(this, boxes, 0, "Button1", "Image File Name:");
    LinkToEdit = addBox(this, boxes, 1, "LinkToEdit", "Link To:");
    Button2 = addChooser(this, boxes, 1, "Button2", "Link To:");
    WidthEdit = addBox(this, boxes, 2, "WidthEdit", "Width:");
    HeightEdit = addBox(this, boxes, 3, "HeightEdit", "Height:");
    NameLinkEdit = addBox(this, boxes, 4, "NameLinkEdit", "Name of Link:");
    connect(Button1, &QPushButton::clicked, this, &TImageInsertDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TImageInsertDlg::Button2Click);

    makePushButtons(this,
                    {
                        {&OKBtn, "OKBtn", "OK", nullptr, true},
                        {&CancelBtn, "CancelBtn", "Cancel", nullptr, true},
                    });
    // OK is the default, so Enter in any box accepts the dialog.
    OKBtn->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(acceptRejectRow(this, OKBtn, CancelBtn));
    // Without a later setItem call, the boxes for a linked image are the ones in use.
    setItem(LinkItem::LinkedImage);
}

void TImageInsertDlg::setItem(LinkItem item)
{
    const LinkBoxes enabled = linkBoxesOf(item);
    enableBox(ImageNameEdit, Button1, enabled.imageFile);
    enableBox(LinkToEdit, Button2, enabled.linkTo);
    enableBox(WidthEdit, nullptr, enabled.width);
    enableBox(HeightEdit, nullptr, enabled.height);
    enableBox(NameLinkEdit, nullptr, enabled.linkName);
}

void TImageInsertDlg::enableBox(QLineEdit* box, QPushButton* button, bool enabled)
{
    box->setEnabled(enabled);
    if (button)
        button->setEnabled(enabled);
    // A box not in use is filled with the grey of disabled text, one in use with the window colour.
    QPalette colours = box->palette();
    // The fill comes from the dialog's palette, not the box's. A box greyed by an earlier call
    // therefore gets the real window colour back when it is enabled again.
    const QColor fill = enabled ? palette().color(QPalette::Active, QPalette::Base)
                                : palette().color(QPalette::Disabled, QPalette::WindowText);
    // All three colour groups get the same fill, so the box looks the same whether the window is
    // active or inactive and whether the box is enabled or not.
    colours.setColor(QPalette::Active, QPalette::Base, fill);
    colours.setColor(QPalette::Inactive, QPalette::Base, fill);
    colours.setColor(QPalette::Disabled, QPalette::Base, fill);
    box->setPalette(colours);
}

LinkFields TImageInsertDlg::fields() const
{
    // In aggregate order: image file, link target, width, height, link name. Disabled boxes are
    // read too and give whatever text they still hold.
    return {textOf(ImageNameEdit), textOf(LinkToEdit), textOf(WidthEdit), textOf(HeightEdit), textOf(NameLinkEdit)};
}

void TImageInsertDlg::Button1Click()
{
    platform::FileDialogRequest request;
    request.filter = kImageFilter;
    // A cancelled file dialog gives nothing and leaves the box as it was. Only the chosen file's
    // name is taken.
    if (const auto chosen = m_dialogs.openFile(request))
        ImageNameEdit->setText(platform::toQString(chosen->fileName));
}

void TImageInsertDlg::Button2Click()
{
    platform::FileDialogRequest request;
    request.filter = kLinkFilter;
    if (const auto chosen = m_dialogs.openFile(request))
        LinkToEdit->setText(platform::toQString(chosen->fileName));
}

} // namespace tablebuilder
