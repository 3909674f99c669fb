#pragma once
// Stands in for the HTML display control: shows a local HTML file given by its "file:" address.

#include "platform/runtime/TextCodec.h"

#include <QList>
#include <QTextBrowser>
#include <QTextLength>
#include <QTimer>
#include <QUrl>

#include <cstddef>
#include <string>
#include <vector>

class QTextTable;

namespace platform {

// A read-only HTML view that shows one local file at a time. The file's bytes are decoded with
// the platform's text pair and shown with the file's address as the document's base. It loads
// nothing by itself: no pictures or style sheets, nothing from the network, and a click on a
// link goes nowhere. An address that is not a readable local file shows an empty page.
//
// A long table is read and laid out a piece of rows at a time (htmlPieces), one piece at each
// turn of the event loop, so the beginning shows at once and the window goes on answering while
// the rest comes; the pieces of a table take the first piece's column widths and join without a
// seam.
class QtHtmlDisplay : public QTextBrowser {
    Q_OBJECT
public:
    // About the bytes of the document read and laid out at one turn of the event loop.
    static constexpr std::size_t kPieceBytes = 16 * 1024;

    explicit QtHtmlDisplay(QWidget* parent = nullptr);

    // The control's document request; true when the file was read. A document of one piece is
    // shown before this returns, a longer one over the next turns of the event loop.
    bool Navigate(const QUrl& address);
    // The address shown last, empty before the first request or after a failed one.
    QUrl address() const { return m_address; }
    // True while pieces of the document are still to come.
    bool loading() const { return m_next < m_pieces.size(); }

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // The whole document is shown.
    void loaded();

private:
    void showFirstPiece();
    void showNextPiece();
    // The continued table's widths and, when it `continues` in the next piece, the place that
    // joins it to that.
    void continueTable(QTextTable& table, bool continues) const;
    // Takes the widths of the first piece of a table that goes on in the next piece.
    void keepWidths(QTextTable& table);
    QList<QTextLength> columnWidths(QTextTable& table) const;

    QUrl m_address;
    std::vector<std::string> m_pieces;
    std::size_t m_next = 0;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QList<QTextLength> m_widths;
    QTimer m_steps;
};

} // namespace platform
