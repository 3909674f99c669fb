#include "platform/htmlview/THTMLViewer.h"

#include "platform/htmlview/EHTMLError.h"
#include "platform/htmlview/HtmlHead.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"

#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>

namespace platform {

THTMLViewer::THTMLViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    connect(this, &QTextBrowser::anchorClicked, this, &THTMLViewer::anchorActivated);
}

void THTMLViewer::loadStrings(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 1;
    if (size > m_documentLimit) {
        clearDocument();
        throw EHTMLError(documentTooLargeMessage(size, m_documentLimit));
    }
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    m_forms = findForms(text);
    m_coveredSource.clear();
    processing(true);
    setHtml(toQString(withSubmitButtons(withHeadClosed(text))));
    processing(false);
}

void THTMLViewer::clearDocument()
{
    m_forms.clear();
    m_coveredSource.clear();
    clear();
}

int THTMLViewer::position() const
{
    return verticalScrollBar()->value();
}

void THTMLViewer::setPosition(int pixels)
{
    verticalScrollBar()->setValue(pixels);
    QTextCursor cursor = pixels <= 0 ? QTextCursor(document()) : cursorForPosition(QPoint(0, 0));
    cursor.clearSelection();
    setTextCursor(cursor);
    verticalScrollBar()->setValue(pixels);
}

bool THTMLViewer::findText(const std::string& text, FindCase findCase)
{
    if (text.empty())
        return false;
    const QTextDocument::FindFlags flags =
        findCase == FindCase::Match ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    return find(toQString(text), flags);
}

bool THTMLViewer::printPages(int fromPage, int toPage, const PrintSetup& setup)
{
    QPrinter printer;
    configurePrinter(printer, setup);
    printer.setFromTo(fromPage, toPage);
    document()->print(&printer);
    return !printFailed(printer);
}

void THTMLViewer::setDefaultFonts(const QString& proportional, const QString& preformatted, int pointSize)
{
    QFont font(proportional);
    font.setPointSize(pointSize);
    document()->setDefaultFont(font);
    document()->setDefaultStyleSheet(QStringLiteral("pre, tt, code, kbd, samp { font-family: \"%1\"; }")
                                         .arg(preformatted));
}

void THTMLViewer::submitForm(std::size_t index)
{
    if (index >= m_forms.size() || !OnFormSubmit)
        return;
    const HtmlForm form = m_forms[index];
    guarded([&] { OnFormSubmit(form.method, form.action); });
}

void THTMLViewer::coverHotSpot(const QString& shown)
{
    // A form's submit button is no link of the document.
    const QString source = submitIndex(shown) ? QString() : shown;
    if (source == m_coveredSource)
        return;
    m_coveredSource = source;
    if (OnHotSpotCovered)
        guarded([&] { OnHotSpotCovered(fromQString(source)); });
}

void THTMLViewer::clickHotSpot(const QString& source)
{
    bool handled = false;
    if (OnHotSpotClick)
        guarded([&] { OnHotSpotClick(fromQString(source), handled); });
    if (!handled && source.startsWith(QLatin1Char('#')))
        scrollToAnchor(source.mid(1));
}

QVariant THTMLViewer::loadResource(int type, const QUrl&)
{
    // A valid answer for every name, so that neither the document nor Qt's own fall-backs go
    // looking for the resource on disk.
    switch (type) {
    case QTextDocument::ImageResource: {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    case QTextDocument::StyleSheetResource:
    case QTextDocument::HtmlResource:
        return QString();
    default:
        return QByteArray();
    }
}

void THTMLViewer::mouseMoveEvent(QMouseEvent* event)
{
    QTextBrowser::mouseMoveEvent(event);
    coverHotSpot(anchorAt(event->position().toPoint()));
}

void THTMLViewer::mousePressEvent(QMouseEvent* event)
{
    m_pressedSource = anchorAt(event->position().toPoint());
    QTextBrowser::mousePressEvent(event);
}

void THTMLViewer::leaveEvent(QEvent* event)
{
    QTextBrowser::leaveEvent(event);
    coverHotSpot(QString());
}

void THTMLViewer::anchorActivated(const QUrl& url)
{
    // The source as the document writes it: a QUrl would have rewritten "../a b.htm".
    QString source = m_pressedSource;
    if (source.isEmpty())
        source = textCursor().charFormat().anchorHref();
    if (source.isEmpty())
        source = url.toString();
    m_pressedSource.clear();
    if (const auto form = submitIndex(source)) {
        submitForm(*form);
        return;
    }
    clickHotSpot(source);
}

std::optional<std::size_t> THTMLViewer::submitIndex(const QString& source)
{
    const QString prefix = QString::fromLatin1(kSubmitLinkPrefix.data(), static_cast<qsizetype>(kSubmitLinkPrefix.size()));
    if (!source.startsWith(prefix))
        return std::nullopt;
    bool valid = false;
    const qulonglong index = source.mid(prefix.size()).toULongLong(&valid);
    if (!valid)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void THTMLViewer::processing(bool on)
{
    if (OnProcessing)
        guarded([&] { OnProcessing(on); });
}

void THTMLViewer::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (...) {
        if (OnException)
            OnException(std::current_exception());
    }
}

} // namespace platform
