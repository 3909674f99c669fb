#include "platform/htmlview/THTMLViewer.h"

#include "platform/htmlview/EHTMLError.h"
#include "platform/htmlview/HtmlAnchors.h"
#include "platform/htmlview/HtmlHead.h"
#include "platform/htmlview/QtRunLines.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace platform {

THTMLViewer::THTMLViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    connect(this, &QTextBrowser::anchorClicked, this, &THTMLViewer::anchorActivated);
    watchLayout();
}

THTMLViewer::~THTMLViewer()
{
    // The document goes with the base class, after the buttons' list.
    disconnect(m_layoutChanges);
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
    QString html;
    {
        const TextEncoding encoding = detectEncoding(text);
        text = withAnchorsAcrossLists(withHeadClosed(text));
        ButtonedHtml page = withSubmitButtons(text);
        // The buttons come first: the layout asks for the size of their places as it meets them.
        makeFormButtons(page.buttons, encoding);
        // Only the text the pane takes is kept while it lays the page out, which for a result
        // page of thousands of links is when the program needs the most memory.
        text = std::string();
        html = toQString(page.html, encoding);
    }
    showPage(html);
    finishShortLayout();
    findFormButtonPlaces();
    moveFormButtons();
    processing(false);
}

void THTMLViewer::showPage(const QString& html)
{
    QTextDocument* shown = document();
    const bool ownShown = shown->parent() == this;
    // Its parent is the viewer, whose loadResource answers for the page's pictures.
    auto* page = new QTextDocument(this);
    page->setUndoRedoEnabled(false);
    page->setDefaultFont(shown->defaultFont());
    page->setDefaultStyleSheet(shown->defaultStyleSheet());
    // The page shown before goes first, so that the two are never held at once.
    shown->clear();
    page->setHtml(html);
    breakLongRuns(*page);
    page->documentLayout()->setPaintDevice(viewport());
    disconnect(m_layoutChanges);
    setDocument(page);
    watchLayout();
    // A page of the viewer's own goes with it; the base class deleted its first document itself.
    if (ownShown)
        delete shown;
}

void THTMLViewer::watchLayout()
{
    // A new layout (another width, other fonts) moves the places the buttons stand in.
    m_layoutChanges = connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
                              [this] { moveFormButtons(); });
}

void THTMLViewer::finishShortLayout()
{
    // Qt lays a document out in steps, each after a wait of its own, and the pane draws itself
    // again after every step: for a long page that keeps the window answering while it goes
    // on. A page laid out in a moment is laid out whole at once instead, drawn once with the
    // scroll bar it ends with, and its reader does not wait for the steps' waits and drawings.
    // A hidden pane is laid out when it is shown, at the width it then has.
    if (isVisible() && document()->characterCount() <= kWholeLayoutCharacters)
        document()->documentLayout()->documentSize();
}

void THTMLViewer::clearDocument()
{
    m_forms.clear();
    m_coveredSource.clear();
    removeFormButtons();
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
    const QTextCursor found = findAcrossRunLines(*document(), toQString(text), textCursor().selectionEnd(),
                                                 findCase == FindCase::Match ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (found.isNull())
        return false;
    setTextCursor(found);
    showSelection();
    return true;
}

void THTMLViewer::showSelection()
{
    const QTextCursor selection = textCursor();
    QTextCursor start = selection;
    start.setPosition(selection.selectionStart());
    QTextCursor end = selection;
    end.setPosition(selection.selectionEnd());
    const QRect shown = cursorRect(start).united(cursorRect(end));
    // In the middle of the pane, or from its top when it is taller.
    QScrollBar* bar = verticalScrollBar();
    const int above = std::max((viewport()->height() - shown.height()) / 2, 0);
    bar->setValue(bar->value() + shown.top() - above);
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
    document()->setDefaultStyleSheet(
        QStringLiteral("pre, tt, code, kbd, samp { font-family: \"%1\"; }").arg(preformatted));
}

void THTMLViewer::submitForm(std::size_t index)
{
    if (index >= m_forms.size() || !OnFormSubmit)
        return;
    const HtmlForm form = m_forms[index];
    guarded([&] { OnFormSubmit(form.method, form.action); });
}

void THTMLViewer::coverHotSpot(const QString& source)
{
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

QVariant THTMLViewer::loadResource(int type, const QUrl& name)
{
    // A valid answer for every name, so that neither the document nor Qt's own fall-backs go
    // looking for the resource on disk.
    switch (type) {
    case QTextDocument::ImageResource: {
        if (const auto index = formButtonIndex(name.toString())) {
            QImage place(m_formButtons[*index].button->sizeHint(), QImage::Format_ARGB32);
            place.fill(Qt::transparent);
            return place;
        }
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

namespace {

// A copied text and its markup, as Qt's own copy gives them: each made only when it is asked
// for, since the markup of a page of megabytes takes a while.
class CopiedText : public QMimeData {
public:
    explicit CopiedText(std::unique_ptr<QTextDocument> text)
        : m_text(std::move(text))
    {
    }

    QStringList formats() const override { return {QStringLiteral("text/plain"), QStringLiteral("text/html")}; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        if (mimeType == QLatin1String("text/plain"))
            return m_text->toPlainText();
        if (mimeType == QLatin1String("text/html"))
            return m_text->toHtml();
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::unique_ptr<QTextDocument> m_text;
};

} // namespace

QMimeData* THTMLViewer::createMimeDataFromSelection() const
{
    std::unique_ptr<QTextDocument> joined = selectionWithRunsJoined(textCursor());
    if (!joined)
        return QTextBrowser::createMimeDataFromSelection();
    return new CopiedText(std::move(joined));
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
    clickHotSpot(source);
}

void THTMLViewer::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    moveFormButtons();
}

void THTMLViewer::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    moveFormButtons();
}

bool THTMLViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const auto* button = qobject_cast<const QPushButton*>(watched))
            showFormButton(*button);
    }
    return QTextBrowser::eventFilter(watched, event);
}

void THTMLViewer::makeFormButtons(const std::vector<SubmitButton>& buttons, TextEncoding encoding)
{
    removeFormButtons();
    m_formButtons.reserve(buttons.size());
    for (const SubmitButton& each : buttons) {
        QString caption = toQString(each.caption, encoding);
        // The caption as written: an "&" in it is no mnemonic.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* button = new QPushButton(caption, viewport());
        button->setAutoDefault(false);
        button->installEventFilter(this);
        const std::size_t form = each.form;
        connect(button, &QPushButton::clicked, this, [this, form] { submitForm(form); });
        button->hide();
        m_formButtons.push_back({button, -1});
    }
}

void THTMLViewer::removeFormButtons()
{
    // Later, since a button's own press may load the next document.
    for (const FormButton& each : m_formButtons) {
        each.button->hide();
        each.button->deleteLater();
    }
    m_formButtons.clear();
}

void THTMLViewer::findFormButtonPlaces()
{
    if (m_formButtons.empty())
        return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            if (const auto index = formButtonIndex(format.toImageFormat().name()))
                m_formButtons[*index].position = fragment.fragment().position();
        }
    }
}

void THTMLViewer::moveFormButtons()
{
    if (m_formButtons.empty() || m_movingButtons)
        return;
    // Finding a place may lay the document out further, which reports its change here again.
    m_movingButtons = true;
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const FormButton& each : m_formButtons) {
        const QTextBlock block = each.position < 0 ? QTextBlock() : document()->findBlock(each.position);
        if (!block.isValid()) {
            each.button->hide();
            continue;
        }
        const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
        const int inBlock = each.position - block.position();
        const QTextLine line = block.layout()->lineForTextPosition(inBlock);
        if (!line.isValid()) {
            each.button->hide();
            continue;
        }
        const QSize size = each.button->sizeHint();
        // A picture stands on the line's base line.
        const QPointF topLeft(blockRect.left() + line.cursorToX(inBlock),
                              blockRect.top() + line.y() + line.ascent() - size.height());
        each.button->setGeometry(QRect(topLeft.toPoint() - scrolled, size));
        each.button->show();
    }
    m_movingButtons = false;
}

std::optional<std::size_t> THTMLViewer::formButtonIndex(const QString& name) const
{
    const QString prefix =
        QString::fromLatin1(kSubmitButtonPrefix.data(), static_cast<qsizetype>(kSubmitButtonPrefix.size()));
    if (!name.startsWith(prefix))
        return std::nullopt;
    bool valid = false;
    const qulonglong index = name.mid(prefix.size()).toULongLong(&valid);
    if (!valid || index >= m_formButtons.size())
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void THTMLViewer::showFormButton(const QPushButton& button)
{
    const QRect place = button.geometry();
    const QRect shown = viewport()->rect();
    QScrollBar* bar = verticalScrollBar();
    if (place.top() < shown.top())
        bar->setValue(bar->value() + place.top() - shown.top());
    else if (place.bottom() > shown.bottom())
        bar->setValue(bar->value() + std::min(place.bottom() - shown.bottom(), place.top() - shown.top()));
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
