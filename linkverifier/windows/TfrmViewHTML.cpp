/*
 * Builds the source window: a list view over a model that holds the listing, drawn by a delegate
 * that picks a font and colour from each entry's kind, above a panel with the line count, the
 * printing status and two buttons. setListing resets the model, measures the row width again and
 * shows the count. Printing runs inside btnPrintClick while a pacing object pumps messages, so a
 * close that arrives meanwhile only sets a flag, and the window closes once printing returns.
 */
#include "linkverifier/windows/TfrmViewHTML.h"

#include "linkverifier/logic/commands/Printing.h"
#include "linkverifier/windows/FormHelpers.h"
#include "linkverifier/windows/WidestText.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/QtPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/QtValueLabel.h"
#include "platform/ui/TextPrinter.h"
#include "platform/ui/TimeSource.h"

#include <QAbstractListModel>
#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace linkverifier {

namespace {

// The rows are at least this high, and as high as the tallest of the entries' fonts.
constexpr int kItemHeight = 15;
// The pixel size of the list's font; printing passes the same number as its font size.
constexpr int kFontPixels = 12;
// Drawing starts this far right of an entry's left edge.
constexpr int kTextIndent = 2;
const QColor kListBackground(0x80, 0x80, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

// Converts points to pixels at 96 per inch, rounded to the nearest pixel: 3 points gives (288 +
// 36) / 72 = 4, and 1 point gives (96 + 36) / 72 = 1.
int pointsAsPixels(int points)
{
    return (points * 96 + 36) / 72;
}

// Every kind is listed here so the delegate can measure the height of each kind's font.
constexpr SourceLineKind kLineKinds[] = {SourceLineKind::Anchor, SourceLineKind::Tag, SourceLineKind::Text};

// The font an entry of the kind is drawn in, from the list's own font.
QFont entryFont(QFont font, SourceLineKind kind)
{
    // Anchors are drawn bold and italic at 12 + 4 = 16 pixels and tags bold at 12 + 1 = 13 pixels;
    // text keeps the list's own font.
    switch (kind) {
    case SourceLineKind::Anchor:
        font.setBold(true);
        font.setItalic(true);
        font.setPixelSize(kFontPixels + pointsAsPixels(3));
        break;
    case SourceLineKind::Tag:
        font.setBold(true);
        font.setPixelSize(kFontPixels + pointsAsPixels(1));
        break;
    case SourceLineKind::Text:
        break;
    }
    return font;
}

QColor entryColour(SourceLineKind kind)
{
    switch (kind) {
    case SourceLineKind::Anchor:
        return kMaroon;
    case SourceLineKind::Tag:
        return Qt::white;
    case SourceLineKind::Text:
        break;
    }
    // Text entries, and any kind the switch does not name, are drawn in yellow.
    return Qt::yellow;
}

// The entries of lstResult, drawn from the listing without an item object each, in rows as
// high as the tallest font and as wide as the widest entry.
class EntryDelegate : public QStyledItemDelegate {
public:
    // The row height starts at 15 and grows to the tallest of the three fonts; because the list
    // uses uniform item sizes, every row gets this height.
    EntryDelegate(QObject* parent, const QFont& listFont)
        : QStyledItemDelegate(parent)
        , m_height(kItemHeight)
    {
        for (const SourceLineKind kind : kLineKinds)
            m_height = std::max(m_height, QFontMetrics(entryFont(listFont, kind)).height());
    }

    // The width of every row: `least`, or the widest of the entries when that is more.
    void setWidth(int least, const std::vector<std::string>& entries, const QFont& listFont)
    {
        // By kind, in the order of SourceLineKind.
        WidestText widest[] = {WidestText(entryFont(listFont, SourceLineKind::Anchor)),
                               WidestText(entryFont(listFont, SourceLineKind::Tag)),
                               WidestText(entryFont(listFont, SourceLineKind::Text))};
        // The kind's value indexes `widest`, so each entry is measured in the same font it is
        // drawn in.
        for (const std::string& entry : entries)
            widest[static_cast<std::size_t>(sourceLineKind(entry))].add(platform::toQString(entry));
        m_width = least;
        for (const WidestText& kind : widest)
            m_width = std::max(m_width, kTextIndent + kind.widest() + kTextIndent);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        // The delegate paints the whole row itself, background included, so the list's own item
        // drawing never shows.
        painter->fillRect(option.rect, kListBackground);
        const SourceLineKind kind = sourceLineKind(platform::fromQString(index.data().toString()));
        painter->setFont(entryFont(option.font, kind));
        painter->setPen(entryColour(kind));
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data().toString());
        // The selection is a translucent navy laid over the text after it is drawn, so the entry's
        // own colour still shows through.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, QColor(0, 0, 128, 90));
        painter->restore();
    }

    // Every row reports the same size; this shared width is what lets the list scroll sideways.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {m_width, m_height}; }

private:
    int m_width = 0;
    int m_height;
};

// Shows the pass's last status line and pumps the messages paced by time, so a long print
// neither freezes the window nor spends its time repainting the label.
class PrintingPass : public PacedPassProgress {
public:
    // The stop test reads `stopRequested` by reference each time it is asked, so the flag must
    // outlive the pass; the pass stops once the flag turns true.
    PrintingPass(Services& services, QLabel& label, const bool& stopRequested)
        : PacedPassProgress(services.pump, services.clock, [&stopRequested] { return stopRequested; })
        , m_clock(services.clock)
        , m_label(label)
    {
    }
    void showStatus(const std::string& text) override { m_status = text; }
    bool keepGoing() override
    {
        // The label is repainted at most once per kPumpIntervalMs, and statuses in between only
        // replace the kept text. Because m_shownMs starts one interval back, the first call shows
        // the status at once for any clock reading of zero or more.
        const std::int64_t now = m_clock.nowMs();
        if (now - m_shownMs >= kPumpIntervalMs) {
            m_label.setText(platform::toQString(m_status));
            m_shownMs = now;
        }
        return PacedPassProgress::keepGoing();
    }

private:
    const platform::TimeSource& m_clock;
    QLabel& m_label;
    std::string m_status;
    std::int64_t m_shownMs = -kPumpIntervalMs;
};

} // namespace

// Exposes the listing's entries as a flat list of display strings. Any other role, an invalid
// index or a row past the end gives an empty value.
class SourceLinesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setListing(SourceListing listing)
    {
        // The whole listing is swapped at once, so the model is reset rather than given row
        // inserts; attached views lose their selection as a result.
        beginResetModel();
        m_listing = std::move(listing);
        endResetModel();
    }
    const SourceListing& listing() const { return m_listing; }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_listing.entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount({}))
            return {};
        return platform::toQString(m_listing.entries[static_cast<std::size_t>(index.row())]);
    }

private:
    SourceListing m_listing;
};

TfrmViewHTML::TfrmViewHTML(Services& services, platform::TextPrinter& printer,
                           std::function<platform::PrintSetup()> currentPrinter, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
    , m_printer(printer)
    , m_currentPrinter(std::move(currentPrinter))
{
    setObjectName(QStringLiteral("frmViewHTML"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(524, 324);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildList(), 1);
    layout->addWidget(buildPanel());
    // Escape is Close, as in a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btnCloseClick(); });
    // FormCreate runs only after both parts are built, because it reads the list's width and moves
    // the panel's buttons and labels.
    FormCreate();
}

QWidget* TfrmViewHTML::buildList()
{
    lstResult = new QListView(this);
    nameControl(lstResult, "lstResult", QStringLiteral("HTML Source"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(kFontPixels);
    lstResult->setFont(font);
    QPalette palette = lstResult->palette();
    palette.setColor(QPalette::Base, kListBackground);
    lstResult->setPalette(palette);
    // With uniform sizes the view takes one row's size hint for all rows, which matches the
    // delegate's single size.
    lstResult->setUniformItemSizes(true);
    lstResult->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list is the parent of both the model and the delegate, so they are freed with it.
    m_model = new SourceLinesModel(lstResult);
    lstResult->setModel(m_model);
    lstResult->setItemDelegate(new EntryDelegate(lstResult, font));
    return lstResult;
}

// The panel below the list: the two texts on the left, the two buttons on the right.
QWidget* TfrmViewHTML::buildPanel()
{
    struct Text {
        QLabel** label;
        const char* name;
        const char* meaning;
        int y;
    };
    // Each entry gives the member that receives its label, the label's name and meaning, and its
    // top edge within the panel.
    const Text texts[] = {
        {&lblFileName, "lblFileName", "Lines Displayed", 6},
        {&lblPrinting, "lblPrinting", "Printing", 30},
    };
    struct Button {
        QPushButton** button;
        const char* name;
        const char* caption;
        int y;
        void (TfrmViewHTML::*handler)();
    };
    // Each button row carries the member-function pointer of its click handler.
    const Button buttons[] = {
        {&btnPrint, "btnPrint", "&Print", 4, &TfrmViewHTML::btnPrintClick},
        {&btnClose, "btnClose", "&Close", 30, &TfrmViewHTML::btnCloseClick},
    };
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel's height is fixed, so the layout gives all the remaining height to the list.
    Panel1->setFixedHeight(57);
    for (const Text& text : texts) {
        QLabel* label = plainLabel(Panel1, text.name);
        platform::makeValueLabel(*label, QString::fromLatin1(text.meaning));
        label->setGeometry(8, text.y, 380, 18);
        *text.label = label;
    }
    for (const Button& row : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(row.caption), Panel1);
        nameControl(button, row.name, button->text());
        button->setAutoDefault(false);
        button->setGeometry(410, row.y, 90, 23);
        // The handler is copied into the lambda, so each button calls its own member.
        connect(button, &QPushButton::clicked, this, [this, handler = row.handler] { (this->*handler)(); });
        *row.button = button;
    }
    return Panel1;
}

TfrmViewHTML::~TfrmViewHTML() = default;

void TfrmViewHTML::setListing(SourceListing listing)
{
    m_model->setListing(std::move(listing));
    // The cast relies on buildList having installed an EntryDelegate. The width is measured only
    // after the model holds the new entries, so it fits them.
    static_cast<EntryDelegate*>(lstResult->itemDelegate())
        ->setWidth(m_leastWidth, m_model->listing().entries, lstResult->font());
    // The count text shown here is later passed to printSource.
    lblFileName->setText(platform::toQString(m_model->listing().countText()));
}

const SourceListing& TfrmViewHTML::listing() const
{
    return m_model->listing();
}

void TfrmViewHTML::FormCreate()
{
    // The list scrolls sideways over three times its width, or to the end of its longest line.
    m_leastWidth = 3 * lstResult->width();
    // FormCreate runs from the constructor before any setListing, while the model is still empty,
    // so here the row width becomes m_leastWidth.
    static_cast<EntryDelegate*>(lstResult->itemDelegate())
        ->setWidth(m_leastWidth, m_model->listing().entries, lstResult->font());
    FormResize();
}

void TfrmViewHTML::FormResize()
{
    // The buttons sit 114 pixels in from the panel's right edge, and the labels fill the space to
    // their left less 16 pixels, never below zero. For example, a panel 524 pixels wide puts the
    // buttons at 410 and makes the labels 394 pixels wide.
    const int left = Panel1->width() - 114;
    btnPrint->move(left, btnPrint->y());
    btnClose->move(left, btnClose->y());
    lblFileName->resize(std::max(0, left - 16), lblFileName->height());
    lblPrinting->resize(std::max(0, left - 16), lblPrinting->height());
}

void TfrmViewHTML::btnPrintClick()
{
    // Pumping messages during a print can deliver another click here; this flag turns that click
    // away.
    if (m_printing)
        return;
    m_printing = true;
    m_services.cursor.setCursor(platform::CursorShape::Busy);
    // The printer setup is read again at each print, so a change made between prints is used.
    const platform::PrintSetup setup = m_currentPrinter();
    // The pass watches m_closeAfterPrinting, so a close asked for during the print also stops it.
    PrintingPass pass(m_services, *lblPrinting, m_closeAfterPrinting);
    const SourcePrint outcome =
        printSource(m_printer, setup, {"Times New Roman", kFontPixels}, m_model->listing().entries,
                    platform::fromQString(lblFileName->text()), pass);
    lblPrinting->clear();
    m_services.cursor.setCursor(platform::CursorShape::Normal);
    m_printing = false;
    // Only these two outcomes show an error, and only after the cursor and state are restored.
    if (outcome == SourcePrint::CouldNotBegin || outcome == SourcePrint::CouldNotFinish)
        m_services.dialogs.error("Sitepatrol", printFailureText(platform::pdfFileFor(setup)));
    // By now m_printing is false, so this close is accepted.
    if (m_closeAfterPrinting)
        close();
}

void TfrmViewHTML::btnCloseClick()
{
    close();
}

void TfrmViewHTML::closeEvent(QCloseEvent* event)
{
    // A close while printing ends the printing first; the window goes once it has unwound.
    if (m_printing) {
        // The window stays open until btnPrintClick sees this flag and closes it after printing.
        m_closeAfterPrinting = true;
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmViewHTML::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

} // namespace linkverifier
