/*
 * Tests QtHtmlDisplay as a viewer of local HTML files. Navigate reads a file, takes its URL as
 * both the address and the document's base, and decodes its text whether or not it is UTF-8. A
 * non-file URL, a missing file or a resource request through loadResource gives false or an
 * invalid result and leaves the display empty. A long table page is shown in pieces over turns of
 * the event loop, the loaded signal marks the end, and the pieces must line up as one table;
 * another Navigate during such a load ends it.
 */
#include "platform/htmlview/QtHtmlDisplay.h"

#include "platform/runtime/Files.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder, named by process id and running test so parallel runs
// do not share files, created on construction and removed with all its content on destruction.
struct Folder {
    // current_test_info() gives a test only while one is running, so a Folder must be made inside
    // a TEST body.
    fs::path path = fs::temp_directory_path()
        / ("htmlview-" + std::to_string(QCoreApplication::applicationPid()) + "-"
           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

TEST(QtHtmlDisplay, ShowsALocalFileInEitherEncodingWithItsAddressAsBase)
{
    Folder folder;
    const fs::path utf8 = folder.path / "my page.html";
    const fs::path legacy = folder.path / "old.htm";
    // The image tag gives the page a relative link, which must never be fetched.
    ASSERT_TRUE(writeFileAtomic(utf8, "<HTML><BODY><P>caf\xC3\xA9</P><IMG SRC=\"x.png\"></BODY></HTML>"));
    // These bytes are not valid UTF-8, so this page shows that Navigate reads such a file in
    // another decoding instead of failing.
    ASSERT_TRUE(writeFileAtomic(legacy, "<P>caf\xE9 \x80</P>"));
    QtHtmlDisplay display;
    const QUrl address = QUrl::fromLocalFile(QString::fromStdString(utf8.string()));
    EXPECT_TRUE(display.Navigate(address));
    EXPECT_EQ(display.address(), address);
    // The base equals the file URL, so relative links such as the image resolve against the page's
    // own folder.
    EXPECT_EQ(display.document()->baseUrl(), address);
    EXPECT_TRUE(display.toPlainText().contains(QString::fromUtf8("caf\xC3\xA9")));
    EXPECT_TRUE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString(legacy.string()))));
    // Compared whole, so the decoding may add no stray characters.
    EXPECT_EQ(display.toPlainText(), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
}

TEST(QtHtmlDisplay, LoadsNothingElse)
{
    Folder folder;
    QtHtmlDisplay display;
    // A URL that is not a local file is refused.
    EXPECT_FALSE(display.Navigate(QUrl("http://127.0.0.1:1/page.html")));
    EXPECT_FALSE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString((folder.path / "gone.html").string()))));
    // Neither failed Navigate set an address or text.
    EXPECT_TRUE(display.address().isEmpty());
    EXPECT_TRUE(display.toPlainText().isEmpty());
    // The file exists, so the invalid result below shows loadResource refuses the request rather
    // than failing for want of a file.
    ASSERT_TRUE(writeFileAtomic(folder.path / "x.png", "not fetched"));
    EXPECT_FALSE(display
                     .loadResource(QTextDocument::ImageResource,
                                   QUrl::fromLocalFile(QString::fromStdString((folder.path / "x.png").string())))
                     .isValid());
}

// A page of tables as a table builder writes them: one line per cell, a few hundred rows each.
std::string pageWithTables(const std::vector<std::string>& tableTags, int rows)
{
    // The tables sit inside an open FONT element and lines end in CR LF.
    std::string page = "<HTML>\r\n<BODY>\r\n<H1>Parts</H1>\r\n<FONT FACE=\"Arial\">";
    for (const std::string& tableTag : tableTags) {
        page += tableTag + "\r\n";
        for (int r = 1; r <= rows; ++r) {
            page += "<TR>\r\n";
            for (int c = 1; c <= 3; ++c) {
                // Every seventh row's middle cell is longer, e.g. r = 7, c = 2 gives "Row 7 with a
                // longer text item 2", so column widths depend on rows far apart and split pieces
                // must still agree on them.
                const std::string longer = c == 2 && r % 7 == 0 ? " with a longer text" : "";
                page += "<TD BGCOLOR=\"#FFFFFF\">Row " + std::to_string(r) + longer + " item " + std::to_string(c)
                    + "</TD>\r\n";
            }
            page += "</TR>\r\n";
        }
        page += "</TABLE>\r\n<P>After the table.</P>\r\n";
    }
    return page + "</FONT>\r\n<P>The end.</P>\r\n</BODY>\r\n</HTML>\r\n";
}

std::string withoutEmptyLines(const QString& text)
{
    // Split pieces are separated by an empty line, so dropping empty lines on both sides lets the
    // display be compared with a one-pass parse.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char('\n')).toStdString();
}

// Only direct children of the root frame are searched, so tables nested in cells are not counted.
std::vector<QTextTable*> tables(QTextDocument& document)
{
    std::vector<QTextTable*> found;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            found.push_back(table);
    }
    return found;
}

QRectF cellRect(QTextDocument& document, QTextTable& table, int row, int column)
{
    // The first block of the cell gives its left edge, width and top in document coordinates.
    return document.documentLayout()->blockBoundingRect(table.cellAt(row, column).firstCursorPosition().block());
}

TEST(QtHtmlDisplay, ShowsALongTableAPieceAtATimeWhileTheEventLoopGoesOnAndJoinsThePieces)
{
    const std::vector<std::vector<std::string>> pages{{"<TABLE WIDTH=100% BORDER=1 ALIGN=CENTER>"},
                                                      {"<TABLE BORDER=3 CELLSPACING=4>"},
                                                      {"<TABLE WIDTH=80% BORDER=1>", "<TABLE BORDER=1>"}};
    for (const std::vector<std::string>& tableTags : pages) {
        // The last table tag names the page in failure messages.
        SCOPED_TRACE(tableTags.back());
        Folder folder;
        const std::string html = pageWithTables(tableTags, 800);
        const fs::path file = folder.path / "parts.htm";
        ASSERT_TRUE(writeFileAtomic(file, html));
        QtHtmlDisplay display;
        // A real size and show() let layout run with a fixed width.
        display.resize(700, 400);
        display.show();
        // Made before Navigate so the spy catches loaded however soon it is emitted.
        QSignalSpy loaded(&display, &QtHtmlDisplay::loaded);
        ASSERT_TRUE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString(file.string()))));
        EXPECT_TRUE(display.loading());
        EXPECT_FALSE(display.toPlainText().contains("Row 800 item 3"));
        bool handledWhileLoading = false;
        // A zero-time timer fires only once the event loop runs; loading() still true then proves
        // the load yields to the loop between pieces.
        QTimer::singleShot(0, &display, [&] { handledWhileLoading = display.loading(); });
        // wait() runs the event loop for up to 60 seconds until loaded is emitted.
        ASSERT_TRUE(loaded.wait(60000));
        EXPECT_TRUE(handledWhileLoading);
        EXPECT_FALSE(display.loading());

        // Everything the whole page shows, and nothing more but the empty line between two pieces.
        QTextDocument whole;
        whole.setHtml(QString::fromStdString(html));
        EXPECT_EQ(withoutEmptyLines(display.toPlainText()), withoutEmptyLines(whole.toPlainText()));

        // The pieces of each table stand as rows of one table: the same columns, one row's
        // distance apart.
        QTextDocument& shown = *display.document();
        const std::vector<QTextTable*> pieces = tables(shown);
        // More tables than tags means at least one table was split.
        ASSERT_GT(pieces.size(), 2 * tableTags.size());
        std::size_t tablesShown = 1;
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            QTextTable& before = *pieces[i - 1];
            QTextTable& piece = *pieces[i];
            // A non-negative bottom margin marks the last piece of a table, so the piece after it
            // starts a new table; a negative margin marks a piece the next one continues.
            if (before.format().bottomMargin() >= 0) {
                ++tablesShown;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(cellRect(shown, piece, 0, c).left(), cellRect(shown, before, 0, c).left()) << i << " " << c;
                EXPECT_EQ(cellRect(shown, piece, 0, c).width(), cellRect(shown, before, 0, c).width()) << i << " " << c;
            }
            // The seam must look like an ordinary row step: the gap from the previous piece's last
            // row to this piece's first row equals the gap between that piece's last two rows, so
            // each piece needs at least two rows.
            const qreal lastTop = cellRect(shown, before, before.rows() - 1, 0).top();
            const qreal rowStep = lastTop - cellRect(shown, before, before.rows() - 2, 0).top();
            EXPECT_EQ(cellRect(shown, piece, 0, 0).top() - lastTop, rowStep) << i;
        }
        // Counting starts at 1 for the first piece, so this counts tables as the reader sees them.
        EXPECT_EQ(tablesShown, tableTags.size());

        // Another request while a long page comes ends it.
        const fs::path other = folder.path / "short.htm";
        ASSERT_TRUE(writeFileAtomic(other, "<P>short</P>"));
        ASSERT_TRUE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString(file.string()))));
        ASSERT_TRUE(display.loading());
        // Navigating again while the long page loads ends that load at once, and the spy then
        // holds two emissions in all.
        ASSERT_TRUE(display.Navigate(QUrl::fromLocalFile(QString::fromStdString(other.string()))));
        EXPECT_FALSE(display.loading());
        EXPECT_EQ(loaded.count(), 2);
        EXPECT_EQ(display.toPlainText(), "short");
    }
}

} // namespace
} // namespace platform
