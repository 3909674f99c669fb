/*
 * Builds the about dialog: a framed panel with a drawn icon, the product name and the build's
 * version, above a row with the e-mail button and the default OK button. The e-mail button opens a
 * fresh comment dialog through the runner given at construction, so tests can answer it in place
 * of the user.
 */
#include "tablebuilder/windows/TAboutBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef KIT_VERSION
#error "The kit's version comes from the build"
#endif

namespace tablebuilder {

namespace {

// The program's icon: a small table with a heading row.
QPixmap programIcon()
{
    // Drawn at run time. Lines every 7 pixels from 2 to 30 give a 4 by 4 grid, under a dark blue
    // band 8 pixels high.
    QPixmap icon(32, 32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.fillRect(2, 2, 28, 8, QColor(0x00, 0x00, 0x80));
    painter.setPen(Qt::black);
    for (int x = 2; x <= 30; x += 7)
        painter.drawLine(x, 2, x, 30);
    for (int y = 2; y <= 30; y += 7)
        painter.drawLine(2, y, 30, y);
    return icon;
}

} // namespace

TAboutBox::TAboutBox(const CommentMailServices& services, std::function<int(QDialog&)> runModal, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_runModal(std::move(runModal))
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(programIcon());
    ProgramIcon->setAccessibleName("Cellforge");
    ProductName = new QLabel("Cellforge", panel);
    ProductName->setObjectName("ProductName");
    // KIT_VERSION must be a string literal for this concatenation; the build stops earlier if it
    // is undefined.
    Version = new QLabel("Version " KIT_VERSION, panel);
    Version->setObjectName("Version");
    auto* panelLayout = new QGridLayout(panel);
    panelLayout->addWidget(ProgramIcon, 0, 0, 2, 1);
    panelLayout->addWidget(ProductName, 0, 1);
    panelLayout->addWidget(Version, 1, 1);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    Button1 = new QPushButton("E-Mail Your Comments", this);
    Button1->setObjectName("Button1");
    // Enter then goes to OK, not to the e-mail button.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
}

void TAboutBox::Button1Click()
{
    // The mail dialog lives only for the modal run; its result is ignored.
    TEMailDlg mail(m_services, this);
    m_runModal(mail);
}

} // namespace tablebuilder
