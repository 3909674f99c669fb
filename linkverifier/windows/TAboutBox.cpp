/*
 * Builds the about dialog: a side panel with a drawn program picture and name labels, next to an
 * HTML viewer that shows the about page. The page text is put together once, at construction, from
 * the logic's about lines plus closing lines stamped with the current date and time. It is kept in
 * a hidden plain-text editor, and each show triggered by the program reloads the viewer from it.
 * Form submissions on the page are mapped by aboutFormAction to print, close or do nothing.
 */
#include "linkverifier/windows/TAboutBox.h"

#include "linkverifier/logic/commands/AboutPage.h"
#include "linkverifier/logic/commands/Printing.h"
#include "linkverifier/windows/FormHelpers.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/runtime/Lines.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DateTimeTexts.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TimeSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace linkverifier {

namespace {

// The program's picture: a green tick on a page.
QPixmap programPicture()
{
    // A 32 by 32 transparent picture: a white page outlined in grey, with a thick green tick drawn
    // over it using round caps and joins. The half-pixel offsets put the one-pixel outline on
    // pixel centres so antialiasing draws it crisp.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 2.5, 20, 27));
    painter.setPen(QPen(QColor(30, 140, 50), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(9, 17), QPointF(14, 23), QPointF(24, 9)}));
    return picture;
}

} // namespace

TAboutBox::TAboutBox(SitepatrolState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_services(services)
{
    // The box is non-modal and has a system menu, a minimise button and a close button.
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Sitepatrol"));
    setModal(false);
    resize(560, 400);

    auto* layout = new QHBoxLayout(this);
    panAbout = new QWidget(this);
    panAbout->setObjectName(QStringLiteral("panAbout"));
    auto* side = new QVBoxLayout(panAbout);
    ProgramIcon = plainLabel(panAbout, "ProgramIcon");
    ProgramIcon->setPixmap(programPicture());
    ProgramIcon->setAccessibleName(QStringLiteral("Sitepatrol"));
    ProductName = plainLabel(panAbout, "ProductName", QStringLiteral("Sitepatrol"));
    Version = plainLabel(panAbout, "Version", QStringLiteral("Version 1.0"));
    side->addWidget(ProgramIcon);
    side->addWidget(ProductName);
    side->addWidget(Version);
    side->addWidget(plainLabel(panAbout, "Copyright", QStringLiteral("Farrowgate Software")));
    side->addWidget(plainLabel(panAbout, "Comments", QStringLiteral("Verifies the links of your web pages.")));
    side->addStretch(1);
    // memoAbout is created hidden and never added to a layout. It only stores the page text that
    // aboutLines returns and FormShow loads.
    memoAbout = new QPlainTextEdit(panAbout);
    memoAbout->setObjectName(QStringLiteral("memoAbout"));
    memoAbout->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoAbout->hide();
    layout->addWidget(panAbout);
    htmlAbout = new platform::THTMLViewer(this);
    nameControl(htmlAbout, "htmlAbout", QStringLiteral("About Sitepatrol"));
    htmlAbout->setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Courier New"), 11);
    QPalette palette = htmlAbout->palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    htmlAbout->setPalette(palette);
    // Only the form's method is passed on; the second argument is dropped.
    htmlAbout->OnFormSubmit = [this](const std::string& method, const std::string&) { htmlAboutFormSubmit(method); };
    layout->addWidget(htmlAbout, 1);
    // FormCreate comes last because it fills memoAbout and scales the finished window.
    FormCreate();
}

void TAboutBox::FormCreate()
{
    std::vector<std::string> lines = aboutPageLines();
    const auto now = m_services.clock.wallClock();
    // The closing lines get the creation moment as the short date, a space and the long time, so
    // the page shows when the box was built, not when it is shown.
    for (auto& line :
         aboutPageClosingLines(m_services.timeTexts.shortDate(now) + " " + m_services.timeTexts.longTime(now)))
        lines.push_back(std::move(line));
    // Lines are joined with newlines and the last newline is dropped, so aboutLines splits back to
    // the same lines without an extra empty one. For example, lines a and b become "a\nb".
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    text.pop_back();
    memoAbout->setPlainText(platform::toQString(text));
    scaleWindowToScreen(*this, m_state, m_services.screen);
}

std::vector<std::string> TAboutBox::aboutLines() const
{
    return platform::splitLines(platform::fromQString(memoAbout->toPlainText()));
}

void TAboutBox::FormShow()
{
    // Clearing first makes every show start from an empty document.
    htmlAbout->clearDocument();
    htmlAbout->loadStrings(aboutLines());
}

void TAboutBox::htmlAboutFormSubmit(const std::string& method)
{
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    switch (aboutFormAction(method)) {
    case AboutFormAction::Print: {
        const platform::PrintSetup setup = currentPrinter(m_state);
        // Pages 1 to 9999 are requested with the current printer setup. On failure, the message
        // names the PDF file that pdfFileFor derives from that setup.
        if (!htmlAbout->printPages(1, 9999, setup))
            m_services.dialogs.error("Sitepatrol", printFailureText(platform::pdfFileFor(setup)));
        break;
    }
    case AboutFormAction::Close:
        // The Close button on the page closes the dialog itself.
        close();
        break;
    case AboutFormAction::Nothing:
        break;
    }
    m_services.cursor.setCursor(platform::CursorShape::Normal);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // The base handler runs before the viewer is reloaded.
    QDialog::showEvent(event);
    // Shown by the program, not brought back from the task bar.
    if (!event->spontaneous())
        FormShow();
}

} // namespace linkverifier
