#pragma once
// The link editor: the link target, the image file, its size and the link's name, for the item dropped on the text
// editor.

#include "tablebuilder/logic/CellTextEditor.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform {
class DialogService;
}

namespace tablebuilder {

class TImageInsertDlg : public QDialog {
    Q_OBJECT
public:
    explicit TImageInsertDlg(platform::DialogService& dialogs, QWidget* parent = nullptr);

    // Enables the boxes and buttons the item needs and greys the others.
    void setItem(LinkItem item);
    LinkFields fields() const;

    void Button1Click();
    void Button2Click();

private:
    void enableBox(QLineEdit* box, QPushButton* button, bool enabled);

    platform::DialogService& m_dialogs;
    QLineEdit* ImageNameEdit = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* LinkToEdit = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* WidthEdit = nullptr;
    QLineEdit* HeightEdit = nullptr;
    QLineEdit* NameLinkEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

} // namespace tablebuilder
