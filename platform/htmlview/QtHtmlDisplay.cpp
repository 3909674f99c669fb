#include "platform/htmlview/QtHtmlDisplay.h"

#include "platform/htmlview/HtmlPieces.h"
#include "platform/runtime/Files.h"
#include "platform/ui/QtText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <optional>
#include <vector>

namespace platform {

namespace {

// How far back from the end the blocks are looked through for the table a document ends with:
// after it come no more than the empty blocks of the elements it stands in.
constexpr int kBlocksToTable = 8;

// The table that stands in no other table around the cursor's place, if any.
QTextTable* outermostTable(const QTextCursor& cursor)
{
    QTextTable* table = cursor.currentTable();
    while (table) {
        auto* around = qobject_cast<QTextTable*>(table->parentFrame());
        if (!around)
            break;
        table = around;
    }
    return table;
}

// The table the document ends with, if any.
QTextTable* lastTable(QTextDocument& document)
{
    QTextBlock block = document.lastBlock();
    for (int i = 0; i < kBlocksToTable && block.isValid(); ++i, block = block.previous()) {
        if (QTextTable* table = outermostTable(QTextCursor(block)))
            return table;
    }
    return nullptr;
}

// Pieces of a table stand one over the other with the rows on both sides one spacing apart, as
// rows of one table do: the piece after goes up over the border and spacing below the piece
// before and its own above, by the margin below the piece before.
qreal joinedMargin(const QTextTableFormat& format)
{
    return -(format.cellSpacing() + 2 * format.border());
}

} // namespace

QtHtmlDisplay::QtHtmlDisplay(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    m_steps.setInterval(0);
    connect(&m_steps, &QTimer::timeout, this, &QtHtmlDisplay::showNextPiece);
}

bool QtHtmlDisplay::Navigate(const QUrl& address)
{
    m_steps.stop();
    m_pieces.clear();
    m_next = 0;
    m_widths.clear();
    m_address.clear();
    const auto bytes = address.isLocalFile() ? readFile(address.toLocalFile().toStdString()) : std::nullopt;
    if (!bytes) {
        clear();
        return false;
    }
    m_encoding = detectEncoding(*bytes);
    m_pieces = htmlPieces(*bytes, kPieceBytes);
    m_address = address;
    if (m_pieces.size() > 1) {
        // Even the first piece comes at the next turn, after the event that asked for the page.
        m_steps.start();
        return true;
    }
    showFirstPiece();
    m_pieces.clear();
    m_next = 0;
    emit loaded();
    return true;
}

void QtHtmlDisplay::showFirstPiece()
{
    clear();
    document()->setBaseUrl(m_address);
    setHtml(toQString(m_pieces.front(), m_encoding));
    m_next = 1;
}

void QtHtmlDisplay::showNextPiece()
{
    if (!loading()) {
        m_steps.stop();
        return;
    }
    if (m_next == 0) {
        showFirstPiece();
        if (QTextTable* table = lastTable(*document()))
            keepWidths(*table);
        return;
    }
    const bool more = m_next + 1 < m_pieces.size();
    bool newTable = false;
    QTextDocument& shown = *document();
    {
        // The piece is read on its own, its tables' widths and places are set, and it goes into
        // the document in one change, laid out once. Its parent is the display, whose
        // loadResource answers for its pictures.
        QTextDocument piece(this);
        piece.setUndoRedoEnabled(false);
        piece.setDefaultFont(shown.defaultFont());
        piece.setBaseUrl(m_address);
        piece.setHtml(toQString(m_pieces[m_next], m_encoding));
        std::vector<QTextTable*> tables;
        for (QTextFrame* frame : piece.rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                tables.push_back(table);
        }
        // Every piece but the first begins with the table the piece before ends with.
        if (!tables.empty())
            continueTable(*tables.front(), more && tables.size() == 1);
        newTable = more && tables.size() > 1;
        QTextCursor end(&shown);
        end.movePosition(QTextCursor::End);
        end.insertFragment(QTextDocumentFragment(&piece));
    }
    std::string().swap(m_pieces[m_next]);
    ++m_next;
    if (more) {
        // The piece ends with the first rows of another long table.
        if (QTextTable* last = newTable ? lastTable(shown) : nullptr)
            keepWidths(*last);
        return;
    }
    m_steps.stop();
    m_pieces.clear();
    m_next = 0;
    emit loaded();
}

void QtHtmlDisplay::continueTable(QTextTable& table, bool continues) const
{
    QTextTableFormat format = table.format();
    if (m_widths.size() == table.columns())
        format.setColumnWidthConstraints(m_widths);
    if (continues)
        format.setBottomMargin(joinedMargin(format));
    table.setFormat(format);
}

void QtHtmlDisplay::keepWidths(QTextTable& table)
{
    m_widths = columnWidths(table);
    QTextTableFormat format = table.format();
    if (!m_widths.isEmpty())
        format.setColumnWidthConstraints(m_widths);
    format.setBottomMargin(joinedMargin(format));
    table.setFormat(format);
}

QList<QTextLength> QtHtmlDisplay::columnWidths(QTextTable& table) const
{
    // A row of cells one column wide each gives the widths the columns were laid out with.
    const auto singleCells = [&table](int row) {
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(row, c);
            if (cell.columnSpan() != 1 || cell.column() != c || cell.row() != row)
                return false;
        }
        return true;
    };
    int row = 0;
    while (row < table.rows() && !singleCells(row))
        ++row;
    if (row == table.rows())
        return {};
    QAbstractTextDocumentLayout& layout = *document()->documentLayout();
    QList<qreal> widths;
    qreal total = 0;
    for (int c = 0; c < table.columns(); ++c) {
        widths.append(layout.blockBoundingRect(table.cellAt(row, c).firstCursorPosition().block()).width());
        total += widths.back();
    }
    if (total <= 0)
        return {};
    // A table of a set width keeps its columns' shares of it; one as wide as its text, their widths.
    const QTextTableFormat format = table.format();
    const bool setWidth = format.width().type() != QTextLength::VariableLength;
    QList<QTextLength> lengths;
    for (const qreal width : widths) {
        lengths.append(setWidth ? QTextLength(QTextLength::PercentageLength, width * 100 / total)
                                : QTextLength(QTextLength::FixedLength, width + 2 * format.cellPadding()));
    }
    return lengths;
}

QVariant QtHtmlDisplay::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace platform
