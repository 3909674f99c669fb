/*
 * Builds the About dialog: a 32-pixel icon on the left, the version and credit labels stacked to
 * its right, and an OK button underneath. Every widget is created with the dialog as parent, so Qt
 * deletes them together with it.
 */
#include "expiryupdater/windows/CAboutDlg.h"

#include "expiryupdater/windows/ZembaIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace expiryupdater {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    // These object names, like those on the children, let other code find each widget by name.
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("About Zemba Plus"));
    setWindowIcon(zembaIcon());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    icon->setPixmap(zembaIcon().pixmap(32, 32));
    auto* version = new QLabel(QStringLiteral("Zemba Plus Version 3.0"), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* credits =
        new QLabel(QStringLiteral("Written by Corvalle Systems for authors who keep their pages by hand."), this);
    credits->setObjectName(QStringLiteral("Credits"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    // Pressing OK makes the box emit accepted, which closes the dialog with an Accepted result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The inner layouts start without a parent; adding them to the row and then to the dialog's
    // layout puts them under the dialog's layout tree.
    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(credits);
    auto* row = new QHBoxLayout;
    // AlignTop keeps the icon at the top if the text column grows taller, and the stretch of 1
    // gives the text column all spare width.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace expiryupdater
