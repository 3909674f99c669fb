/*
 * Tests for the secondary windows: the HTML source listing, the about box and the lookup window.
 * Source windows are children of the main window that delete themselves later, so sourceWindows
 * flushes deferred deletes before searching. Printing goes to a RecordingTextPrinter or to a real
 * PDF file named by the shared printer setup. The lookup window is modal, so a form handler on the
 * dialog recorder drives it in place while posted socket messages are pumped by hand.
 */
#include "support/ProgramRig.h"

#include "linkverifier/logic/network/LookupSession.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TAboutBox.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "linkverifier/windows/TfrmLookup.h"
#include "linkverifier/windows/TfrmViewHTML.h"
#include "platform/htmlview/THTMLViewer.h"
#include "platform/msgwindow/MessageWindow.h"
#include "platform/ui/TextPrinter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// Ends every line with CRLF, the last one too, so two lines give "a\r\nb\r\n" and no lines give an
// empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<TfrmViewHTML*> sourceWindows(TfrmSitepatrol& main)
{
    // Closed windows are only deleted once their DeferredDelete events run, so flushing first
    // keeps them out of the result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto found = main.findChildren<TfrmViewHTML*>();
    return {found.begin(), found.end()};
}

TEST(SitepatrolViewers, ViewHtmlListsTheNonEmptyLinesAndPrintsThem)
{
    ProgramRig rig;
    platform::RecordingTextPrinter printer;
    rig.main().setTextPrinter(printer);
    // Empty lines are dropped and the rest are numbered as they are shown, with "N." followed by
    // two spaces. The anchor line is the third page line but is listed as 2.
    writable(rig.state().Page).PageLines = {"<HTML>", "", "<A HREF=\"a.htm\">a</A>", "text", ""};
    rig.state().Printer.outputFile = rig.folder.file("source.pdf");
    rig.main().mnuViewHTMLClick();

    const auto windows = sourceWindows(rig.main());
    ASSERT_EQ(windows.size(), 1u);
    TfrmViewHTML& source = *windows[0];
    EXPECT_EQ(source.windowTitle(), "Sitepatrol - View HTML Code");
    EXPECT_EQ(source.size(), QSize(524, 324));
    EXPECT_TRUE(source.isVisible());
    EXPECT_EQ(source.listing().entries,
              (std::vector<std::string>{"1.  <HTML>", "2.  <A HREF=\"a.htm\">a</A>", "3.  text"}));
    EXPECT_EQ(source.lstResult->model()->rowCount(), 3);
    // Both counts read 3 even though PageLines holds five entries.
    EXPECT_EQ(source.lblFileName->text(), "3 of 3 lines of HTML code displayed.");
    TfrmInformation& information = rig.program->frmInformation();
    EXPECT_FALSE(information.isVisible());
    EXPECT_EQ(information.windowTitle(), "View HTML Source");
    EXPECT_EQ(information.lblInformation->text(), "Loading HTML Source Code");
    EXPECT_EQ(information.pbStatus->maximum(), 5);
    EXPECT_EQ(control<QLabel>(rig.main(), "lblHintURL").text(), "");
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    source.btnPrint->click();
    // The printout is a blank line, the numbered entries, a blank line, the summary, another blank
    // line and a closing "End Of Printing" line.
    EXPECT_EQ(joined(printer.lines()),
              "\r\n"
              "1.  <HTML>\r\n"
              "2.  <A HREF=\"a.htm\">a</A>\r\n"
              "3.  text\r\n"
              "\r\n"
              "3 of 3 lines of HTML code displayed.\r\n"
              "\r\n"
              "End Of Printing\r\n");
    EXPECT_EQ(printer.setup().outputFile, rig.folder.file("source.pdf"));
    EXPECT_EQ(printer.font(), (platform::TextFont{"Times New Roman", 12}));
    EXPECT_EQ(source.lblPrinting->text(), "");
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    // When the printer refuses to begin, one error box names the output file instead.
    printer.setBeginSucceeds(false);
    source.btnPrint->click();
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(rig.dialogs.lastMessage().text,
              "Could not print into \"" + rig.folder.file("source.pdf")
                  + "\". Check that its folder exists and can be written to.");
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);

    source.btnClose->click();
    EXPECT_TRUE(sourceWindows(rig.main()).empty());
}

TEST(SitepatrolViewers, ViewHtmlOfNoPageTurnsTheSourceButtonsOff)
{
    ProgramRig rig;
    // With no page lines, View HTML opens no window and turns off both source buttons, even though
    // they were enabled just before.
    rig.main().fetchView().setEnabled(Command::sbViewHTML, true);
    rig.main().fetchView().setEnabled(Command::sbViewResults, true);
    rig.main().mnuViewHTMLClick();
    EXPECT_TRUE(sourceWindows(rig.main()).empty());
    EXPECT_FALSE(control<QToolButton>(rig.main(), "sbViewHTML").isEnabled());
    EXPECT_FALSE(control<QToolButton>(rig.main(), "sbViewResults").isEnabled());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(SitepatrolViewers, TheSourceWindowScrollsToItsLongestLineFitsItsRowsAndClosesOnEscape)
{
    ProgramRig rig;
    std::string longText;
    // This builds a line of 120 times "options, " (9 characters each) plus "END", 1083 characters
    // in all, which is far wider than the window.
    for (int word = 0; word < 120; ++word)
        longText += "options, ";
    longText += "END";
    writable(rig.state().Page).PageLines = {"<P>", "<A HREF=\"t/missing1.htm\">missing1</A>", longText, "<P>"};
    rig.main().fetchView().setEnabled(Command::sbViewHTML, true);
    control<QAction>(rig.main(), "mnuViewHTML").trigger();
    TfrmViewHTML& source = *sourceWindows(rig.main()).at(0);
    QListView& list = *source.lstResult;
    ASSERT_EQ(list.model()->rowCount(), 4);

    // Scrolled to the right end, the longest line's last word is in view.
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    const QModelIndex longest = list.model()->index(2, 0);
    // The text ends at the row's left edge plus a 2-pixel margin plus its advance. Fitting inside
    // the viewport at maximum scroll means the scroll range covers the whole longest line.
    const int textEnd =
        list.visualRect(longest).left() + 2 + QFontMetrics(list.font()).horizontalAdvance(longest.data().toString());
    EXPECT_LE(textEnd, list.viewport()->width());

    // A link's row is drawn bold italic, 3 points larger; the row holds the whole of its letters.
    QFont anchorFont = list.font();
    anchorFont.setBold(true);
    anchorFont.setItalic(true);
    // The check uses a bold italic font at pixel size 12 + 4. The anchor row must be at least that
    // font's height, and the plain first row must match it, so all rows share the same height.
    anchorFont.setPixelSize(12 + 4);
    const int anchorRow = list.visualRect(list.model()->index(1, 0)).height();
    EXPECT_GE(anchorRow, QFontMetrics(anchorFont).height());
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), anchorRow);

    // The window is activated and the list focused so that the Escape key actually reaches it;
    // Escape then closes the window.
    QApplication::setActiveWindow(&source);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_TRUE(sourceWindows(rig.main()).empty());
}

TEST(SitepatrolViewers, ASourceWindowPrintsARealPdfAndKeepsItsButtonsAtTheRight)
{
    ProgramRig rig;
    // These 300 lines go to a real PDF file, whose first bytes must be the "%PDF" header, and no
    // error box may appear.
    writable(rig.state().Page).PageLines.assign(300, "<P>a line of the page");
    rig.state().Printer.outputFile = rig.folder.file("listing.pdf");
    rig.main().mnuViewHTMLClick();
    TfrmViewHTML& source = *sourceWindows(rig.main()).at(0);
    source.resize(700, 400);
    // After a resize both buttons sit 114 pixels from the panel's right edge.
    EXPECT_EQ(source.btnPrint->x(), source.Panel1->width() - 114);
    EXPECT_EQ(source.btnClose->x(), source.Panel1->width() - 114);
    source.btnPrint->click();
    const std::string pdf = linkverifier::testing::readBytes(rig.folder.file("listing.pdf"));
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(SitepatrolViewers, TheAboutPageIsMadeWithItsDateAndItsButtonsPrintOrClose)
{
    ProgramRig rig;
    TAboutBox& about = rig.program->AboutBox();
    // Only the last four lines of the generated about page are compared.
    const std::vector<std::string> lines = about.aboutLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(joined({lines.end() - 4, lines.end()}),
              "<IMG ALIGN=MIDDLE SRC=\"FarrowgateImage.jpg\">\r\n"
              "<P><H5>This about page was created by Sitepatrol V1.0 on \r\n"
              "10/4/2024 12:00:00 AM</H5>\r\n"
              "</BODY></HTML>\r\n");

    rig.state().Printer.outputFile = rig.folder.file("about.pdf");
    rig.main().mnuAboutClick();
    EXPECT_TRUE(about.isVisible());
    // The about box is shown without being modal.
    EXPECT_FALSE(about.isModal());
    EXPECT_TRUE(about.htmlAbout->toPlainText().contains("Sitepatrol V1.0 About Box"));
    // The viewer turns the page's two forms into its own buttons, which are found by their
    // captions.
    ASSERT_EQ(about.htmlAbout->forms().size(), 2u);

    // The buttons as the viewer shows them.
    QPushButton* print = nullptr;
    QPushButton* close = nullptr;
    for (QPushButton* button : about.htmlAbout->findChildren<QPushButton*>()) {
        if (button->text() == "Print Sitepatrol Information")
            print = button;
        else if (button->text() == "Close Sitepatrol About Box")
            close = button;
    }
    ASSERT_NE(print, nullptr);
    ASSERT_NE(close, nullptr);
    print->click();
    EXPECT_EQ(linkverifier::testing::readBytes(rig.folder.file("about.pdf")).substr(0, 4), "%PDF");
    EXPECT_TRUE(about.isVisible());
    close->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    // An output path inside a missing folder makes the form submit fail with one error box.
    rig.state().Printer.outputFile = rig.folder.file("missing/about.pdf");
    about.htmlAboutFormSubmit("GET");
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
}

// Hands the socket layer's messages to their windows while a waited lookup runs.
void dispatchWhileWaiting(ProgramRig& rig)
{
    // While the rig's socket pump waits, this hook waits up to 25 for a posted message and
    // dispatches it, so lookup replies reach their windows.
    rig.sockets.pump.setHook([] {
        platform::waitForPostedMessage(25);
        platform::dispatchPostedMessages();
    });
}

bool answered(TfrmLookup& window)
{
    // edLookup is disabled while a lookup runs. The loop pumps messages for at most 200 rounds of
    // 25 and reports whether the field came back on.
    for (int round = 0; round < 200 && !window.edLookup->isEnabled(); ++round) {
        platform::waitForPostedMessage(25);
        platform::dispatchPostedMessages();
    }
    return window.edLookup->isEnabled();
}

TEST(SitepatrolViewers, TheLookupWindowAnswersEachMenuItsQuestion)
{
    ProgramRig rig;
    dispatchWhileWaiting(rig);
    struct MenuCase {
        QAction* item;
        const char* title;
        const char* question;
        const char* answer;
    };
    TfrmSitepatrol& main = rig.main();
    const MenuCase cases[] = {
        {&control<QAction>(main, "mnuLookupByAddress"), "Lookup Host By Address", "127.0.0.1", "localhost"},
        {&control<QAction>(main, "mnuLookupByName"), "Lookup Address By Host", "localhost", "127.0.0.1"},
        {&control<QAction>(main, "mnuLookupByService"), "Lookup Port By Service", "http", "80"},
        {&control<QAction>(main, "mnuLookupByPort"), "Lookup Service By Port", "80", "http"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int shown = 0;
        // The recorder hands each modal form to this handler instead of running it; shown proves
        // each menu item opened the window exactly once.
        rig.dialogs.setFormHandler([&](platform::ModalForm& form) {
            ++shown;
            auto& window = dynamic_cast<TfrmLookup&>(form);
            EXPECT_EQ(window.windowTitle(), "Dorvane V1.0 Lookup");
            EXPECT_EQ(window.size(), QSize(284, 138));
            EXPECT_EQ(window.lblLookup->text(), c.title);
            window.show();
            // Return on an empty question leaves the answer empty. The real answers come from the
            // system's resolver and service table.
            QTest::keyClick(window.edLookup, Qt::Key_Return);
            EXPECT_EQ(window.edResult->text(), "");
            window.edLookup->setText(c.question);
            QTest::keyClick(window.edLookup, Qt::Key_Return);
            EXPECT_TRUE(answered(window));
            EXPECT_EQ(window.edResult->text(), c.answer);
            EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
            window.btnClose->click();
            EXPECT_FALSE(window.isVisible());
        });
        c.item->trigger();
        EXPECT_EQ(shown, 1);
    }
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());
}

TEST(SitepatrolViewers, LookupsAreOffWhileAVerificationRuns)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    int shown = 0;
    rig.dialogs.setFormHandler([&](platform::ModalForm&) { ++shown; });
    // mnuLookupClick refreshes the items, so during a verification all four are off. The direct
    // click that follows must open nothing too.
    rig.state().beginVerifying();
    main.mnuLookupClick();
    for (const char* item : {"mnuLookupByAddress", "mnuLookupByName", "mnuLookupByService", "mnuLookupByPort"})
        EXPECT_FALSE(control<QAction>(main, item).isEnabled()) << item;
    // A command that comes while the menu's state is stale does nothing either.
    main.mnuLookupByNameClick();
    EXPECT_EQ(shown, 0);
    rig.state().endVerifying();
    main.mnuLookupClick();
    EXPECT_TRUE(control<QAction>(main, "mnuLookupByPort").isEnabled());
    main.mnuLookupByNameClick();
    EXPECT_EQ(shown, 1);
}

TEST(SitepatrolViewers, ClosingTheLookupWindowWhileAHostIsLookedUpCancelsIt)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    rig.dialogs.setFormHandler([&](platform::ModalForm& form) {
        auto& window = dynamic_cast<TfrmLookup&>(form);
        window.show();
        window.edLookup->setText("localhost");
        QTest::keyClick(window.edLookup, Qt::Key_Return);
        // A pending lookup disables the question field and shows the busy cursor until it ends.
        EXPECT_TRUE(window.session().LookupPending());
        EXPECT_FALSE(window.edLookup->isEnabled());
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Busy);
        // Clicking into the answer box hands the focus on to the Close button.
        QTest::mouseClick(window.edResult, Qt::LeftButton);
        EXPECT_TRUE(window.btnClose->hasFocus() || !QApplication::focusWidget());
        // Close cancels the pending lookup. The following rounds of dispatching show that no late
        // answer reaches edResult.
        window.btnClose->click();
        EXPECT_FALSE(window.session().LookupPending());
        for (int round = 0; round < 4; ++round) {
            platform::waitForPostedMessage(20);
            platform::dispatchPostedMessages();
        }
        EXPECT_EQ(window.edResult->text(), "");
    });
    main.mnuLookupByNameClick();
    // The cursor is normal again once the window is gone.
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(SitepatrolViewers, TheNullAddressIsRefusedInAnErrorBox)
{
    ProgramRig rig;
    rig.dialogs.setFormHandler([&](platform::ModalForm& form) {
        auto& window = dynamic_cast<TfrmLookup&>(form);
        // The null address is refused before any lookup starts, so the field stays enabled and one
        // error box is recorded.
        window.edLookup->setText("0.0.0.0");
        QTest::keyClick(window.edLookup, Qt::Key_Return);
        EXPECT_TRUE(window.edLookup->isEnabled());
    });
    rig.main().mnuLookupByAddressClick();
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Could Not Find Host."}));
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
}

} // namespace
