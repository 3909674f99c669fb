/*
 * Drives THTMLViewer as a shown widget through its public calls, Qt's test input and the
 * accessibility interface. The tests cover loading and clearing, the size limit, laying out short
 * and long pages, long runs shown in lines, and loading no outside resources. They also cover
 * links, finding, printing to PDF, and the submit buttons. Helpers read back what the pane shows
 * from its QTextDocument, scroll bar, clipboard and child buttons, so each check is on what a user
 * or a screen reader gets.
 */
#include "platform/htmlview/THTMLViewer.h"

#include "platform/htmlview/EHTMLError.h"
#include "platform/htmlview/QtRunLines.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

using platform::THTMLViewer;

class TempFolder {
public:
    // A random number in the name keeps folders of separate runs apart under the system's
    // temporary path.
    TempFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("htmlview-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        // remove_all's error-code form reports a failure through error instead of throwing out of
        // the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// The file's whole content as bytes. A file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts the page objects of a PDF by their /Type /Page marker and skips the page tree's /Type
// /Pages. For example, one /Type /Pages and two /Type /Page give 2.
int pageCount(const std::string& pdf)
{
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        // 12 is the length of /Type /Pages, so only a marker followed by an s is skipped.
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

// A document of `count` paragraphs, long enough to scroll and to fill several printed pages.
std::vector<std::string> longDocument(int count, const std::string& anchorAt = "")
{
    std::vector<std::string> lines{"<HTML><BODY>"};
    for (int i = 0; i < count; ++i) {
        // The anchor goes just before paragraph anchorAt. An anchorAt that names no index from 0
        // to count minus 1 gives no anchor.
        if (std::to_string(i) == anchorAt)
            lines.push_back("<A NAME=\"target\">Target</A>");
        lines.push_back("<P>Paragraph " + std::to_string(i) + "</P>");
    }
    lines.push_back("</BODY></HTML>");
    return lines;
}

TEST(THTMLViewer, ShowsTheLinesAsOneDocumentThroughTheTextConversion)
{
    THTMLViewer view;
    int processing = 0;
    std::vector<bool> states;
    // processing returns to 0 only if each true is followed by its false. states keeps the order
    // of the calls.
    view.OnProcessing = [&](bool on) {
        states.push_back(on);
        processing += on ? 1 : -1;
    };
    // The first line opens the head twice, and the second ends in a byte that is no UTF-8. The
    // line end after each line shows as the blank between the words.
    view.loadStrings({"<HTML><HEAD><TITLE>T</TITLE><HEAD>", "<BODY>caf\xe9", "au lait</BODY></HTML>"});
    EXPECT_EQ(view.toPlainText().trimmed(), QString::fromUtf8("caf\u00e9 au lait"));
    // One load raises OnProcessing just twice: true before the layout, then false.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    view.clearDocument();
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

// What the pane shows of a page once nothing is left to do for it: its scroll range and the
// place of its last line.
struct LaidOut {
    // The vertical scroll bar's maximum, which grows as more of the page is laid out.
    int scrollRange = 0;
    // The top of the last block's bounding rectangle in document pixels. It stays 0 until the
    // layout reaches that block.
    qreal lastLine = 0;
    bool operator==(const LaidOut&) const = default;
};

LaidOut laidOut(THTMLViewer& view)
{
    const QTextBlock last = view.document()->lastBlock();
    return {view.verticalScrollBar()->maximum(), view.document()->documentLayout()->blockBoundingRect(last).top()};
}

TEST(THTMLViewer, LaysAShortPageOutWholeAsItIsLoadedAndALongOneWhileTheWindowGoesOnAnswering)
{
    struct Case {
        int paragraphs;
        bool wholeAtOnce;
    };
    // A result page of a thousand links has about 100,000 characters.
    for (const Case& each : {Case{5000, true}, Case{30000, false}}) {
        THTMLViewer view;
        view.resize(400, 300);
        view.show();
        view.loadStrings(longDocument(each.paragraphs));
        // The two paragraph counts fall on either side of kWholeLayoutCharacters. The assert keeps
        // both kinds of layout tested if the document's size ever changes.
        ASSERT_EQ(view.document()->characterCount() <= THTMLViewer::kWholeLayoutCharacters, each.wholeAtOnce);
        // The scroll bar takes the page's size at the event loop's next turns.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        const LaidOut soon = laidOut(view);
        // documentSize makes the document layout finish all that is left. A page laid out in steps
        // therefore changes after this call, while a page laid out whole already showed its final
        // state.
        view.document()->documentLayout()->documentSize();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        // For the long page, the scroll range or the last line's place has to differ from what
        // soon caught, which shows its layout was not finished at once.
        EXPECT_EQ(soon == laidOut(view), each.wholeAtOnce) << each.paragraphs << " paragraphs";
        EXPECT_GT(laidOut(view).lastLine, 0);
    }
}

TEST(THTMLViewer, ShowsTheBodyOfAPageThatOpensItsHeadTwice)
{
    THTMLViewer view;
    // The title is taken from the first head, and the text after the second HEAD tag shows as the
    // body.
    view.loadStrings({"<HTML><HEAD><TITLE>Cancelled</TITLE><HEAD>", "<P>Body text"});
    EXPECT_EQ(view.toPlainText().trimmed(), "Body text");
    EXPECT_EQ(view.documentTitle(), "Cancelled");
}

TEST(THTMLViewer, RefusesADocumentAboveItsLimitAndStaysEmpty)
{
    THTMLViewer view;
    view.loadStrings({"<P>old</P>"});
    // The limit counts the bytes of every line plus one line end after each, so the next load is
    // exactly 20 bytes and the one after it 22.
    view.setDocumentLimit(20);
    // 10 + 1 and 8 + 1 bytes: exactly at the limit is still shown.
    view.loadStrings({"<P>12</P>a", "<P>3</P>"});
    EXPECT_EQ(view.toPlainText().simplified(), "12 a 3");
    // The refused load throws, and the view is left empty, not showing the document loaded before
    // it.
    EXPECT_THROW(view.loadStrings({"<P>123</P>a", "<P>4</P>"}), platform::EHTMLError);
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

// What Ctrl+C puts on the clipboard, after Ctrl+A when `all` is set.
QString copied(THTMLViewer& view, bool all)
{
    // Ctrl+A selects the whole document first, so Ctrl+C copies all of it.
    if (all)
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// The most characters in a row without a blank that one paragraph of the document shows.
int longestShownRun(const QTextDocument& document)
{
    int longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        int run = 0;
        for (const QChar c : block.text()) {
            // Each block is counted alone and only a space resets the count. For example, a block
            // reading ab cde gives 3.
            run = c == u' ' ? 0 : run + 1;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(THTMLViewer, ShowsEveryCharacterOfALongRunWithoutABlankOnAPageOfTheReadBound)
{
    THTMLViewer view;
    view.resize(400, 300);
    view.show();
    // A hex dump of 16 MB, a page as large as the program reads. Its one byte that is no UTF-8
    // ends the run and has the page read as Windows-1252 all through.
    std::string run(16 * 1024 * 1024, 'a');
    // A digit, i % 10, goes at every seventh byte: bytes 0, 7 and 14 get 0, 7 and 4.
    for (std::size_t i = 0; i < run.size(); i += 7)
        run[i] = '0' + static_cast<char>(i % 10);
    run.back() = '\xe9';
    view.loadStrings({"<HTML><HEAD><TITLE>Blob</TITLE></HEAD><BODY>", "<P>Dump: " + run + " ends caf\xc3\xa9.</P>",
                      "</BODY></HTML>"});
    // The run as it should come back: every byte but the last as it is, and the last byte in the
    // UTF-8 form of the character it reads as.
    const std::string shownRun = run.substr(0, run.size() - 1) + "\xc3\xa9";
    EXPECT_EQ(view.documentTitle(), "Blob");
    // No block holds a longer stretch without a blank than kLongestRunLine, and the run fills at
    // least one line of that length.
    EXPECT_EQ(longestShownRun(*view.document()), platform::kLongestRunLine);
    // Copying all gives the run back in one piece, with no line ends where it was shown in lines.
    // The caf\xc3\xa9 after it is copied as it reads under the page's single-byte encoding.
    EXPECT_EQ(copied(view, true).trimmed().toStdString(), "Dump: " + shownRun + " ends caf\xc3\x83\xc2\xa9.");

    // Find In Browser finds the run's end, and the run's text across the lines it is shown in,
    // which copying gives as it was.
    view.setPosition(0);
    // The default FindCase ignores case, so ENDS is found in the text after the run.
    EXPECT_TRUE(view.findText("ENDS"));
    view.setPosition(0);
    const std::string end = shownRun.substr(shownRun.size() - 1000);
    // The find must succeed, or the copy below would check a stale selection.
    ASSERT_TRUE(view.findText(end));
    EXPECT_EQ(copied(view, false).toStdString(), end);
}

TEST(THTMLViewer, LoadsNoPicturesStyleSheetsOrFiles)
{
    TempFolder folder;
    // A real 50 by 40 picture on disk, so a view that loaded it would show its true size.
    QImage picture(50, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p.png"))));
    std::ofstream(folder.file("s.css")) << "body { color: red; }";
    // The same picture named once by its plain path and once as a file URL.
    const std::string url = "file://" + folder.file("p.png");

    THTMLViewer view;
    view.loadStrings({"<HTML><HEAD><LINK REL=\"stylesheet\" HREF=\"file://" + folder.file("s.css") + "\"></HEAD>",
                      "<BODY><IMG SRC=\"" + folder.file("p.png") + "\"><IMG SRC=\"" + url + "\">",
                      "<IMG SRC=\"data:image/png;base64,iVBORw0KGgo=\">text</BODY></HTML>"});
    for (const QString& name : {QString::fromStdString(folder.file("p.png")), QString::fromStdString(url)}) {
        const QVariant resource = view.document()->resource(QTextDocument::ImageResource, QUrl(name));
        // Each picture asked for comes back 1 by 1, not at its size on disk, so neither name was
        // read from the file.
        EXPECT_EQ(resource.value<QImage>().size(), QSize(1, 1)) << name.toStdString();
    }
    const QVariant css = view.document()->resource(QTextDocument::StyleSheetResource,
                                                   QUrl(QString::fromStdString("file://" + folder.file("s.css"))));
    // The style sheet's resource is empty, so its rule never reaches the page.
    EXPECT_TRUE(css.toString().isEmpty());
}

TEST(THTMLViewer, FollowsOnlyAnchorsInsideTheDocumentUnlessTheClickIsHandled)
{
    THTMLViewer view;
    view.resize(300, 200);
    view.show();
    // The anchor stands before paragraph 150, far below the first screen of a 300 by 200 pane.
    view.loadStrings(longDocument(200, "150"));
    std::vector<std::string> clicks;
    bool handle = false;
    view.OnHotSpotClick = [&](const std::string& source, bool& handled) {
        clicks.push_back(source);
        handled = handle;
    };

    handle = true;
    // A click the handler marks as handled does nothing more, even for a # link.
    view.clickHotSpot("#target");
    EXPECT_EQ(view.position(), 0);
    handle = false;
    // A link that is not a # link neither scrolls nor loads another page: the first document is
    // still shown, from its top.
    view.clickHotSpot("other.htm");
    EXPECT_EQ(view.position(), 0);
    EXPECT_EQ(view.toPlainText().left(11), "Paragraph 0");
    // Unhandled, the # link scrolls the pane down to its anchor.
    view.clickHotSpot("#target");
    EXPECT_GT(view.position(), 0);
    // Every click reaches the handler, whether it sets handled or not.
    EXPECT_EQ(clicks, (std::vector<std::string>{"#target", "other.htm", "#target"}));
}

TEST(THTMLViewer, ReportsTheLinkUnderTheMouseOncePerChange)
{
    THTMLViewer view;
    std::vector<std::string> covered;
    view.OnHotSpotCovered = [&](const std::string& source) { covered.push_back(source); };
    view.coverHotSpot("../a b.htm");
    // Covering the same source a second time raises nothing.
    view.coverHotSpot("../a b.htm");
    view.coverHotSpot("");
    EXPECT_EQ(covered, (std::vector<std::string>{"../a b.htm", ""}));
}

// Where the text first shows in the pane, in the viewport's pixels.
QPoint placeOf(THTMLViewer& view, const QString& text)
{
    const QTextCursor found = view.document()->find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(view.document());
    // One character past the start, so the cursor's rectangle falls between the text's first two
    // characters, inside the text and not on its edge with what comes before.
    inside.setPosition(found.selectionStart() + 1);
    return view.cursorRect(inside).center();
}

TEST(THTMLViewer, ALinkThatRunsOverTheTermsOfAListCoversAllItHolds)
{
    THTMLViewer view;
    view.resize(500, 400);
    view.show();
    // Records as a result page writes them: the link's title and address are terms of their own.
    view.loadStrings({"<HTML><BODY>", "<DL>", "<DT><A HREF=\"http://h/a.htm\">", "<BR><DT><I>Page A</I><BR>",
                      "<I>http://h/a.htm</I></A>", "<DD><H5>This link was found successfully.</H5>",
                      "<DT><A HREF=\"mailto:x@h\">", "<I>mailto:x@h</I></A>", "<DD><H5>Found.</H5>", "</DL>",
                      "</BODY></HTML>"});
    std::vector<std::string> covered;
    std::vector<std::string> clicked;
    view.OnHotSpotCovered = [&](const std::string& source) { covered.push_back(source); };
    view.OnHotSpotClick = [&](const std::string& source, bool& handled) {
        clicked.push_back(source);
        handled = true;
    };
    // A point in the definition text, which no link covers.
    const QPoint plain = placeOf(view, QStringLiteral("This link"));
    for (const char* text : {"Page A", "http://h/a.htm", "mailto:x@h"}) {
        SCOPED_TRACE(text);
        // Moving onto plain first makes each move onto a link a change, so each one is reported.
        QTest::mouseMove(view.viewport(), plain);
        EXPECT_NE(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(view.viewport(), placeOf(view, QString::fromLatin1(text)));
        EXPECT_EQ(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    }
    // Each move onto the title or the address reports its link, and each move back to plain
    // reports the empty source. The first move to plain reports nothing, because no link was
    // covered before it.
    EXPECT_EQ(covered, (std::vector<std::string>{"http://h/a.htm", "", "http://h/a.htm", "", "mailto:x@h"}));
    for (const char* text : {"Page A", "http://h/a.htm", "mailto:x@h", "This link"})
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placeOf(view, QString::fromLatin1(text)));
    // The click on This link raises no click, so four clicks give three sources. handled stays
    // true, so nothing scrolls.
    EXPECT_EQ(clicked, (std::vector<std::string>{"http://h/a.htm", "http://h/a.htm", "mailto:x@h"}));
    // The text shows as it did.
    EXPECT_EQ(view.toPlainText().simplified().toStdString(),
              "Page A http://h/a.htm This link was found successfully. mailto:x@h Found.");
}

TEST(THTMLViewer, AnExceptionFromAHandlerGoesToTheExceptionEvent)
{
    THTMLViewer view;
    std::string caught;
    view.OnException = [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    view.OnHotSpotClick = [](const std::string&, bool&) { throw std::runtime_error("bad link"); };
    // The throw does not leave clickHotSpot. OnException gets it, and the handler rethrows it only
    // to read its message.
    EXPECT_NO_THROW(view.clickHotSpot("x.htm"));
    EXPECT_EQ(caught, "bad link");
}

TEST(THTMLViewer, FindsWithoutRegardToCaseFromTheFindPosition)
{
    THTMLViewer view;
    view.loadStrings({"<P>Alpha beta ALPHA</P>"});
    EXPECT_TRUE(view.findText("alpha"));
    EXPECT_EQ(view.textCursor().selectionStart(), 0);
    // The next find starts after the current selection. Alpha covers 0 to 4 and beta 6 to 9, so
    // ALPHA is found at 11.
    EXPECT_TRUE(view.findText("alpha"));
    EXPECT_EQ(view.textCursor().selectionStart(), 11);
    // Nothing matches after 11, so the find fails.
    EXPECT_FALSE(view.findText("alpha"));
    view.setPosition(0);
    // setPosition(0) moves the find position back to the top, and with FindCase::Match only ALPHA
    // at 11 matches.
    EXPECT_TRUE(view.findText("ALPHA", platform::FindCase::Match));
    EXPECT_EQ(view.textCursor().selectionStart(), 11);
    EXPECT_FALSE(view.findText("gamma"));
    // An empty text is never found.
    EXPECT_FALSE(view.findText(""));
}

TEST(THTMLViewer, PrintsTheAskedPagesIntoAPdfFile)
{
    TempFolder folder;
    THTMLViewer view;
    view.loadStrings(longDocument(400));
    platform::PrintSetup setup;
    setup.outputFile = folder.file("pages.pdf");
    // Only pages 2 and 3 of the 400-paragraph document go into the PDF, so it holds exactly two
    // pages.
    ASSERT_TRUE(view.printPages(2, 3, setup));
    const std::string pdf = readBytes(setup.outputFile);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_EQ(pageCount(pdf), 2);

    setup.outputFile = folder.file("all.pdf");
    // A to-page past the end prints up to the last page, and the document runs to more than three
    // pages.
    ASSERT_TRUE(view.printPages(1, 9999, setup));
    EXPECT_GT(pageCount(readBytes(setup.outputFile)), 3);

    setup.outputFile = folder.file("missing/folder/x.pdf");
    // A folder that does not exist keeps printing from beginning, so false comes back.
    EXPECT_FALSE(view.printPages(1, 9999, setup));
}

TEST(THTMLViewer, SubmitsTheDocumentsFormsByIndex)
{
    THTMLViewer view;
    // Only the first form holds a submit input, but forms() lists both forms.
    view.loadStrings({"<FORM METHOD=\"GET\">", "<Input Type=\"submit\" Value=\"Print\">", "</FORM>",
                      "<FORM METHOD=\"POST\" ACTION=\"http://nowhere.invalid/\">", "</FORM>"});
    ASSERT_EQ(view.forms().size(), 2u);
    std::vector<std::string> submitted;
    view.OnFormSubmit = [&](const std::string& method, const std::string& action) {
        submitted.push_back(method + " " + action);
    };
    view.submitForm(1);
    view.submitForm(0);
    // Index 2 is out of range, so it adds nothing to submitted.
    view.submitForm(2);
    // The first form has no ACTION, so its entry is the method and a blank.
    EXPECT_EQ(submitted, (std::vector<std::string>{"POST http://nowhere.invalid/", "GET "}));
}

// The submit buttons the viewer shows, in document order.
std::vector<QPushButton*> formButtons(THTMLViewer& view)
{
    std::vector<QPushButton*> buttons;
    // Only direct children of the viewport that are not hidden are counted.
    for (QPushButton* button : view.viewport()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden())
            buttons.push_back(button);
    }
    return buttons;
}

std::vector<std::string> captions(const std::vector<QPushButton*>& buttons)
{
    std::vector<std::string> texts;
    // The accessible name is what a screen reader announces. const_cast is needed because
    // queryAccessibleInterface takes a non-const object.
    for (const QPushButton* button : buttons)
        texts.push_back(QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(button))
                            ->text(QAccessible::Name)
                            .toStdString());
    return texts;
}

TEST(THTMLViewer, ShowsSubmitButtonsThatSubmitTheirFormAndAreNoLinks)
{
    THTMLViewer view;
    view.resize(400, 300);
    view.show();
    view.loadStrings({"<FORM METHOD=\"GET\">", "<Input Type=\"submit\" Value=\"Print It\">", "</FORM>",
                      "<FORM METHOD=\"POST\">", "<Input Type=\"submit\" Value=\"Fish & Chips\">", "</FORM>"});
    const std::vector<QPushButton*> buttons = formButtons(view);
    ASSERT_EQ(buttons.size(), 2u);
    // The accessible name keeps the caption's & as written.
    EXPECT_EQ(captions(buttons), (std::vector<std::string>{"Print It", "Fish & Chips"}));
    std::vector<std::string> submitted;
    std::vector<std::string> covered;
    std::vector<std::string> clicked;
    view.OnFormSubmit = [&](const std::string& method, const std::string&) { submitted.push_back(method); };
    view.OnHotSpotCovered = [&](const std::string& source) { covered.push_back(source); };
    view.OnHotSpotClick = [&](const std::string& source, bool&) { clicked.push_back(source); };
    // The buttons are clicked in reverse order, so each click is seen to submit its own form.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(submitted, (std::vector<std::string>{"POST", "GET"}));
    // A button press is no link: it covers and clicks no hot spot.
    EXPECT_TRUE(covered.empty());
    EXPECT_TRUE(clicked.empty());

    // The next document brings its own buttons; a document without forms has none.
    view.loadStrings({"<FORM><INPUT TYPE=submit VALUE=Again></FORM>"});
    EXPECT_EQ(captions(formButtons(view)), (std::vector<std::string>{"Again"}));
    view.loadStrings({"<P>No forms</P>"});
    EXPECT_TRUE(formButtons(view).empty());
    view.loadStrings({"<FORM><INPUT TYPE=submit VALUE=Again></FORM>"});
    // clearDocument removes the buttons along with the text.
    view.clearDocument();
    EXPECT_TRUE(formButtons(view).empty());
}

TEST(THTMLViewer, AButtonSubmitsTheFormItStandsIn)
{
    THTMLViewer view;
    view.resize(400, 300);
    view.show();
    // The first ACTION holds <FORM, which must not be counted as the start of a form.
    view.loadStrings({"<HTML><BODY>", "<FORM ACTION=\"a<FORM\">", "<INPUT TYPE=submit VALUE=One>", "</FORM>",
                      "<FORM ACTION=\"b\">", "<INPUT TYPE=submit VALUE=Two>", "</FORM>", "</BODY></HTML>"});
    ASSERT_EQ(view.forms().size(), 2u);
    const std::vector<QPushButton*> buttons = formButtons(view);
    ASSERT_EQ(captions(buttons), (std::vector<std::string>{"One", "Two"}));
    std::vector<std::string> submitted;
    view.OnFormSubmit = [&](const std::string&, const std::string& action) { submitted.push_back(action); };
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    // Each button submits the form it stands in, not the form found at the same index of any other
    // count.
    EXPECT_EQ(submitted, (std::vector<std::string>{"b", "a<FORM"}));
}

TEST(THTMLViewer, SubmitButtonsAreAnnouncedAsButtonsAndPressedFromTheKeyboard)
{
    THTMLViewer view;
    view.resize(300, 200);
    view.show();
    view.activateWindow();
    // The window is activated and events run first, so focus and Tab reach the view.
    QCoreApplication::processEvents();
    std::vector<std::string> lines = longDocument(150);
    // Inserted before the closing line, after 150 paragraphs, so both buttons start below the
    // first screen of the pane.
    lines.insert(lines.end() - 1,
                 {"<FORM METHOD=GET>", "<INPUT TYPE=submit VALUE=\"Print\">", "</FORM>", "<FORM METHOD=POST>",
                  "<INPUT TYPE=submit VALUE=\"Close\">", "</FORM>"});
    view.loadStrings(lines);
    std::vector<std::string> submitted;
    view.OnFormSubmit = [&](const std::string& method, const std::string&) { submitted.push_back(method); };
    const std::vector<QPushButton*> buttons = formButtons(view);
    ASSERT_EQ(buttons.size(), 2u);

    // Qt's own button interface: a press through it is a click.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(buttons[1]);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Close");
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Tab goes from the page to its buttons, and the page scrolls down to show the one reached.
    EXPECT_EQ(view.position(), 0);
    // Before Tab, the first button lies outside the visible pane.
    EXPECT_FALSE(view.viewport()->rect().contains(buttons[0]->geometry()));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(view.window()->focusWidget(), buttons[0]);
    EXPECT_GT(view.position(), 0);
    EXPECT_TRUE(view.viewport()->rect().contains(buttons[0]->geometry()));
    // Space presses the focused button, which submits its form.
    QTest::keyClick(buttons[0], Qt::Key_Space);
    EXPECT_EQ(submitted, (std::vector<std::string>{"GET"}));
    QTest::keyClick(buttons[0], Qt::Key_Tab);
    ASSERT_EQ(view.window()->focusWidget(), buttons[1]);
    QTest::keyClick(buttons[1], Qt::Key_Space);
    EXPECT_EQ(submitted, (std::vector<std::string>{"GET", "POST"}));
}

TEST(THTMLViewer, ASubmitButtonStandsInItsPlaceWhereverThePageIsScrolledOrLaidOut)
{
    THTMLViewer view;
    view.resize(300, 200);
    view.show();
    std::vector<std::string> lines = longDocument(60);
    // Inserted at index 30, with lines[0] the opening line, so it falls between paragraphs 28 and
    // 29. The input sits inside a line of text.
    lines.insert(lines.begin() + 30, "<FORM><P>Press <INPUT TYPE=submit VALUE=\"Here\"> now</P></FORM>");
    view.loadStrings(lines);
    const std::vector<QPushButton*> buttons = formButtons(view);
    ASSERT_EQ(buttons.size(), 1u);
    // The picture that keeps the button's place is an object replacement character in the
    // document's text.
    const QTextCursor place = view.document()->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(place.isNull());
    QTextCursor before(view.document());
    // A cursor just before that character gives the rectangle of the line the button should sit
    // on.
    before.setPosition(place.selectionStart());
    // In place means the button starts at the place's left edge, fits within the line's height and
    // keeps its size hint.
    const auto expectInPlace = [&] {
        const QRect line = view.cursorRect(before);
        const QRect button = buttons[0]->geometry();
        EXPECT_EQ(button.left(), line.left());
        EXPECT_GE(button.top(), line.top());
        EXPECT_LE(button.bottom(), line.bottom());
        EXPECT_EQ(button.size(), buttons[0]->sizeHint());
    };
    expectInPlace();
    // Scrolled halfway down, the button has to have moved with the text.
    view.setPosition(view.verticalScrollBar()->maximum() / 2);
    expectInPlace();
    // A narrower window rewraps the lines; processEvents lets the new layout reach the button.
    view.resize(180, 240);
    QCoreApplication::processEvents();
    expectInPlace();
    // Larger fonts move the place again, so the button has to follow once events have run.
    view.setDefaultFonts(QStringLiteral("Times New Roman"), QStringLiteral("Arial"), 20);
    QCoreApplication::processEvents();
    expectInPlace();
}

} // namespace
