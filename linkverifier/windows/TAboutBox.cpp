#include "linkverifier/windows/TAboutBox.h"

#include "linkverifier/windows/FormHelpers.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace linkverifier {

TAboutBox::TAboutBox(SitepatrolState& state, ScreenSize screen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_screen(screen)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Sitepatrol"));
    setModal(false);
    resize(560, 400);

    auto* layout = new QHBoxLayout(this);
    panAbout = new QWidget(this);
    panAbout->setObjectName(QStringLiteral("panAbout"));
    auto* side = new QVBoxLayout(panAbout);
    ProgramIcon = plainLabel(panAbout, "ProgramIcon");
    ProductName = plainLabel(panAbout, "ProductName", QStringLiteral("Sitepatrol"));
    Version = plainLabel(panAbout, "Version", QStringLiteral("Version 1.0"));
    side->addWidget(ProgramIcon);
    side->addWidget(ProductName);
    side->addWidget(Version);
    side->addWidget(plainLabel(panAbout, "Copyright", QStringLiteral("Farrowgate Software")));
    side->addStretch(1);
    memoAbout = new QPlainTextEdit(panAbout);
    memoAbout->setObjectName(QStringLiteral("memoAbout"));
    memoAbout->hide();
    layout->addWidget(panAbout);
    htmlAbout = new platform::THTMLViewer(this);
    nameControl(htmlAbout, "htmlAbout", QStringLiteral("About Sitepatrol"));
    layout->addWidget(htmlAbout, 1);
    scaleWindowToScreen(*this, m_state, m_screen);
}

} // namespace linkverifier
