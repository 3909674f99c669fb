/*
 * Drives the main Sitepatrol window through its menu actions, toolbar buttons and keys inside a
 * ProgramRig, which records dialog requests, program launches and the cursor shape for the test to
 * inspect. Most tests put a page into both the shared state and the htmlView pane with showPage,
 * enable the needed command on the fetch view, queue dialog answers, then trigger the command.
 * Each then checks the recorded dialogs, widget states and files written into the rig's folder.
 * Several tests show that a command checks its own rule, such as a run in progress or a disabled
 * source button, even when the enabled state of its menu item says otherwise.
 */
#include "support/ProgramRig.h"

#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/SitepatrolFetchView.h"
#include "linkverifier/windows/TfrmInformation.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;
using platform::DialogRecord;

// Builds numbered paragraphs and then one line holding "Alpha beta ALPHA a.b", giving enough
// height to scroll (300 paragraphs for Back to Top) or to print.
std::vector<std::string> longPage(int paragraphs)
{
    std::vector<std::string> lines{"<HTML><BODY>"};
    for (int i = 0; i < paragraphs; ++i)
        lines.push_back("<P>Paragraph " + std::to_string(i) + "</P>");
    lines.push_back("<P>Alpha beta ALPHA a.b</P>");
    lines.push_back("</BODY></HTML>");
    return lines;
}

void showPage(ProgramRig& rig, const std::vector<std::string>& lines)
{
    // Both sides are set because Save As writes and Clear empties the state's PageLines while Find
    // searches the viewer; enabling sbViewHTML matters because the stale-menu test shows Save As,
    // Find and View HTML do nothing while that button is off.
    writable(rig.state().Page).PageLines = lines;
    control<platform::THTMLViewer>(rig.main(), "htmlView").loadStrings(lines);
    rig.main().fetchView().setEnabled(Command::sbViewHTML, true);
}

// Walks rows in list order, so expected vectors must be written in list order, not in the order
// the entries were selected.
std::vector<std::string> selectedEntries(QListWidget* list)
{
    std::vector<std::string> selected;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            selected.push_back(list->item(row)->text().toStdString());
    }
    return selected;
}

// Case-insensitive search on "<P>Alpha beta ALPHA</P>": the first match "Alpha" starts at 0, F3
// moves on to "ALPHA", and a third search reports that nothing more was found.
TEST(SitepatrolCommands, FindsInThePaneWithoutRegardToCaseFromThePositionAndAgainWithF3)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& mnuEditBrowserFind = control<QAction>(main, "mnuEditBrowserFind");
    showPage(rig, {"<P>Alpha beta ALPHA</P>"});
    // Answers are queued before the trigger, and each Find dialog uses up one answer.
    rig.dialogs.answerFind(std::string("alpha"));
    mnuEditBrowserFind.trigger();
    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.dialogs.records()[0].kind, DialogRecord::Kind::Find);
    // The browser Find dialog is placed at 100,100, while the list's Find dialog is placed at
    // 175,175.
    EXPECT_EQ(rig.dialogs.records()[0].find.left, 100);
    EXPECT_EQ(rig.dialogs.records()[0].find.top, 100);
    EXPECT_EQ(control<platform::THTMLViewer>(main, "htmlView").textCursor().selectionStart(), 0);
    control<QAction>(main, "mnuBrowserFindNext").trigger();
    // "Alpha beta " is 11 characters long, so the second match starts at 11.
    EXPECT_EQ(control<platform::THTMLViewer>(main, "htmlView").textCursor().selectionStart(), 11);
    control<QAction>(main, "mnuBrowserFindNext").trigger();
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Search string \"alpha\" not found."}));
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Information);

    // A new search starts at the top again; pattern characters and markup are plain text.
    rig.dialogs.clearRecords();
    // Three answers for three triggers, used in order; the empty answer produces no message, which
    // is why only two texts are expected.
    for (const char* text : {"A.B", "<P>", ""})
        rig.dialogs.answerFind(std::string(text));
    mnuEditBrowserFind.trigger();
    mnuEditBrowserFind.trigger();
    mnuEditBrowserFind.trigger();
    // "A.B" fails because the dot is not a wildcard and the pane holds no "a.b"; "<P>" fails
    // because the viewer's text holds no markup.
    EXPECT_EQ(rig.dialogs.messageTexts(),
              (std::vector<std::string>{"Search string \"A.B\" not found.", "Search string \"<P>\" not found."}));
    // The first dialog after the records were cleared is filled in with the last search string,
    // "alpha".
    EXPECT_EQ(rig.dialogs.records()[0].find.text, "alpha");
}

// Where the pane's selection stands in its viewport.
QRect selectionPlace(platform::THTMLViewer& htmlView)
{
    // The union of the cursor rectangles at the selection's start and end gives the match's box in
    // viewport coordinates, which is enough for a match on one line.
    const QTextCursor selection = htmlView.textCursor();
    QTextCursor start = selection;
    start.setPosition(selection.selectionStart());
    QTextCursor end = selection;
    end.setPosition(selection.selectionEnd());
    return htmlView.cursorRect(start).united(htmlView.cursorRect(end));
}

// "number 70" matches links 70, 700 and 701 in that order, and "section 2500" matches sections
// 2500, 25000 and 25001 without regard to case; so every hit shows the same text while its
// position keeps rising.
TEST(SitepatrolCommands, FindAndF3ShowTheMatchWhollyWithRoomAroundIt)
{
    struct Page {
        const char* name;
        std::vector<std::string> lines;
        std::string text;
        std::vector<std::string> found;
    };
    std::vector<std::string> links{"<HTML><HEAD><TITLE>Index</TITLE></HEAD><BODY>", "<H1>Index</H1>"};
    for (int i = 0; i < 1000; ++i) {
        links.push_back("<P><A HREF=\"page" + std::to_string(i) + ".htm\">");
        links.push_back("Link number " + std::to_string(i) + "</A></P>");
    }
    links.push_back("</BODY></HTML>");
    // A manual too long to be laid out whole as it is loaded.
    std::vector<std::string> manual{"<HTML><BODY>"};
    for (int i = 0; i < 30000; ++i)
        manual.push_back("<P>Section " + std::to_string(i) + " of the manual.</P>");
    manual.push_back("</BODY></HTML>");
    const Page pages[] = {
        {"a page of 1,000 links", links, "number 70", {"number 70", "number 70", "number 70"}},
        {"a long manual", manual, "section 2500", {"Section 2500", "Section 2500", "Section 2500"}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        ProgramRig rig;
        TfrmSitepatrol& main = rig.main();
        // The window has to be shown and active so that the pane is laid out and the F3 key click
        // reaches htmlView.
        main.resize(900, 600);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        platform::THTMLViewer& htmlView = control<platform::THTMLViewer>(main, "htmlView");
        showPage(rig, page.lines);
        rig.dialogs.answerFind(page.text);
        control<QAction>(main, "mnuEditBrowserFind").trigger();
        // Starting at -1 lets the first match at any position pass the "rises" check.
        int previous = -1;
        for (std::size_t next = 0; next < page.found.size(); ++next) {
            SCOPED_TRACE(next);
            // The first match comes from the Find dialog itself and later ones from F3 sent to the
            // pane.
            if (next > 0)
                QTest::keyClick(&htmlView, Qt::Key_F3);
            EXPECT_EQ(htmlView.textCursor().selectedText().toStdString(), page.found[next]);
            EXPECT_GT(htmlView.textCursor().selectionStart(), previous);
            previous = htmlView.textCursor().selectionStart();
            const QRect found = selectionPlace(htmlView);
            // The match must lie at least three of its own heights away from the top and bottom
            // edges of the viewport, not just anywhere inside it.
            const int room = 3 * found.height();
            EXPECT_TRUE(htmlView.viewport()->rect().adjusted(0, room, 0, -room).contains(found))
                << found.top() << " to " << found.bottom() << " in " << htmlView.viewport()->height();
        }
        // Each page has exactly three hits, so no "not found" message may appear.
        EXPECT_TRUE(rig.dialogs.messageTexts().empty());
    }
}

// Find in List selects every entry that holds the text without regard to case and drops any
// earlier selection, as the preselected second entry shows.
TEST(SitepatrolCommands, FindInListSelectsEveryEntryHoldingTheTextAndUnselectClears)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    lstURLList.addItems({"news:comp.lang", "http://a.example/", "http://b.example/News.htm", "mailto:x@y"});
    lstURLList.item(1)->setSelected(true);
    rig.dialogs.answerFind(std::string("NEWS"));
    main.fetchView().setEnabled(Command::sbFind, true);
    control<QToolButton>(main, "sbFind").click();
    EXPECT_EQ(rig.dialogs.records().at(0).find.left, 175);
    EXPECT_EQ(rig.dialogs.records().at(0).find.top, 175);
    EXPECT_EQ(selectedEntries(&lstURLList), (std::vector<std::string>{"news:comp.lang", "http://b.example/News.htm"}));
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());

    // A failed search clears the selection, reports the failure, and puts the busy cursor back to
    // normal.
    rig.dialogs.answerFind(std::string("gopher"));
    control<QAction>(main, "mnuListFind").trigger();
    EXPECT_TRUE(selectedEntries(&lstURLList).empty());
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>{"Search string \"gopher\" not found."}));
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    lstURLList.item(0)->setSelected(true);
    // Runs the Edit menu's opening handler so that Unselect's enabled state reflects the new
    // selection before the action is triggered.
    main.mnuEditClick();
    control<QAction>(main, "mnuEditUnselect").trigger();
    EXPECT_TRUE(selectedEntries(&lstURLList).empty());
}

// The file dialog is told not to confirm overwriting, so the only question is the program's own;
// each line is written with CR LF, the last line included.
TEST(SitepatrolCommands, SaveAsAsksOnlyItsOwnQuestionAndWritesCrLf)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& mnuSaveAs = control<QAction>(main, "mnuSaveAs");
    showPage(rig, {"<HTML>", "<BODY>text</BODY></HTML>"});
    const std::string file = rig.folder.file("saved.htm");

    rig.dialogs.answerFile(file);
    main.fetchView().setEnabled(Command::sbSaveFileAs, true);
    control<QToolButton>(main, "sbSaveFileAs").click();
    const auto& request = rig.dialogs.records().at(0).file;
    EXPECT_EQ(request.title, "Save HTML File As");
    EXPECT_EQ(request.filter, "HTML File (*.htm)(*.html)|*.htm,*.html|All Files (*.*)|*.*");
    EXPECT_EQ(request.defaultExtension, "htm");
    EXPECT_EQ(request.initialFolder, rig.folder.path().string());
    EXPECT_FALSE(request.confirmOverwrite);
    EXPECT_EQ(rig.folder.read("saved.htm"), "<HTML>\r\n<BODY>text</BODY></HTML>\r\n");
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());

    writable(rig.state().Page).PageLines = {"new"};
    rig.dialogs.answerFile(file);
    // Answering No leaves the old content in place, and answering Yes replaces it with the new
    // PageLines.
    rig.dialogs.answerMessage(platform::Answer::No);
    mnuSaveAs.trigger();
    EXPECT_EQ(rig.dialogs.messageTexts(),
              (std::vector<std::string>{file + "\r\nalready exists.\r\nOverwrite old file?"}));
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(rig.dialogs.lastMessage().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(rig.folder.read("saved.htm"), "<HTML>\r\n<BODY>text</BODY></HTML>\r\n");
    rig.dialogs.answerFile(file);
    rig.dialogs.answerMessage(platform::Answer::Yes);
    mnuSaveAs.trigger();
    EXPECT_EQ(rig.folder.read("saved.htm"), "new\r\n");

    rig.dialogs.clearRecords();
    // A path into a folder that does not exist fails while writing; the error shows the system's
    // text, and the cursor is restored.
    rig.dialogs.answerFile(rig.folder.file("no/such/folder/page.htm"));
    mnuSaveAs.trigger();
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);
    EXPECT_NE(rig.dialogs.lastMessage().text.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);

    // Nothing while a run goes, even when the shortcut comes through.
    rig.dialogs.clearRecords();
    rig.state().beginVerifying();
    mnuSaveAs.trigger();
    // Both the action and the direct click handler are tried, so the check does not depend on the
    // menu or button being disabled.
    main.sbSaveFileAsClick();
    EXPECT_TRUE(rig.dialogs.records().empty());
}

// Printing writes a PDF into Printer.outputFile and names that file on the status label; an
// unwritable folder gives an error, and a page-list run blocks printing altogether.
TEST(SitepatrolCommands, PrintsThePaneLikeThePrintButtonAndSaysWhereItWent)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    showPage(rig, longPage(10));
    rig.state().Printer.outputFile = rig.folder.file("pane.pdf");
    control<QAction>(main, "mnuPrint").trigger();
    EXPECT_EQ(rig.folder.read("pane.pdf").substr(0, 4), "%PDF");
    EXPECT_EQ(control<QLabel>(main, "lblStatus").text().toStdString(), "Printed into " + rig.folder.file("pane.pdf"));

    rig.state().Printer.outputFile = rig.folder.file("gone/pane.pdf");
    main.fetchView().setEnabled(Command::sbPrint, true);
    control<QToolButton>(main, "sbPrint").click();
    ASSERT_EQ(rig.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Error);

    rig.state().Printer.outputFile = rig.folder.file("run.pdf");
    rig.state().beginPageListRun();
    main.sbPrintClick();
    EXPECT_FALSE(std::filesystem::exists(rig.folder.file("run.pdf")));

    // The answered print setup's file becomes the new Printer.outputFile, and the dialog is
    // offered print.pdf in the rig's folder as its fallback.
    rig.dialogs.answerPrintSetup(platform::PrintSetup{"", rig.folder.file("chosen.pdf"), ""});
    control<QAction>(main, "mnuPrintSetup").trigger();
    EXPECT_EQ(rig.state().Printer.outputFile, rig.folder.file("chosen.pdf"));
    EXPECT_EQ(rig.dialogs.records().back().printSetup.fallbackFile, rig.folder.file("print.pdf"));
}

TEST(SitepatrolCommands, HideHidesThePanelTheMouseWasLastOver)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    struct PanelCase {
        const char* panel;
        const char* item;
    };
    const PanelCase cases[] = {{"panTool", "mnuOptionsShowTool"},
                               {"panStatus", "mnuOptionsShowStatus"},
                               {"panInformation", "mnuOptionsLinkInfo"}};
    // A mouse move over a panel makes it the last panel hovered; Hide then hides that panel and
    // unchecks the Options item that shows it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        QWidget& panel = control<QWidget>(main, c.panel);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &move);
        control<QAction>(main, "popWindowHide").trigger();
        EXPECT_TRUE(panel.isHidden());
        EXPECT_FALSE(control<QAction>(main, c.item).isChecked());
    }
    // With no panel hovered, Hide does nothing: the tool panel, shown again just before, stays
    // visible.
    rig.state().mouseOverPanel(Panel::None);
    main.mnuOptionsShowToolClick();
    main.popWindowHideClick();
    EXPECT_FALSE(control<QWidget>(main, "panTool").isHidden());
}

TEST(SitepatrolCommands, BackToTopFullPageAndTheLocationBoxWidth)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    main.resize(900, 600);
    main.show();
    const QLineEdit& edURL = control<QLineEdit>(main, "edURL");
    // The location box fills its parent's width except for 115 pixels.
    EXPECT_EQ(edURL.width(), edURL.parentWidget()->width() - 115);
    showPage(rig, longPage(300));
    // Scrolling to 500 needs the tall 300-paragraph page; Back to Top must bring the pane to
    // position 0.
    control<platform::THTMLViewer>(main, "htmlView").verticalScrollBar()->setValue(500);
    main.fetchView().setEnabled(Command::btnBackToTop, true);
    control<QPushButton>(main, "btnBackToTop").click();
    EXPECT_EQ(control<platform::THTMLViewer>(main, "htmlView").position(), 0);

    // Full Page hides the link list and swaps which of the Full and Half buttons is enabled, while
    // Back to Top stays enabled.
    control<QAction>(main, "popFullPage").trigger();
    EXPECT_TRUE(control<QListWidget>(main, "lstURLList").isHidden());
    EXPECT_FALSE(control<QToolButton>(main, "sbFullPage").isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbHalfPage").isEnabled());
    EXPECT_TRUE(control<QPushButton>(main, "btnBackToTop").isEnabled());
    // Runs the pane popup's opening handler so that the Full and Half items show the current mode.
    main.popBrowserPopup();
    EXPECT_FALSE(control<QAction>(main, "popFullPage").isEnabled());
    EXPECT_TRUE(control<QAction>(main, "popHalfPage").isEnabled());
    control<QAction>(main, "popHalfPage").trigger();
    EXPECT_FALSE(control<QListWidget>(main, "lstURLList").isHidden());
    EXPECT_TRUE(control<QToolButton>(main, "sbFullPage").isEnabled());
}

TEST(SitepatrolCommands, ClearHelpAndTheProgressWindowsCancel)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    showPage(rig, {"<P>page</P>"});
    lstURLList.addItem("http://a.example/");
    main.fetchView().setEnabled(Command::sbClear, true);
    // Clear is refused during a run and its button turns off; once the run ends, the direct
    // handler empties the list and the page and turns off the view buttons.
    rig.state().beginVerifying();
    control<QToolButton>(main, "sbClear").click();
    EXPECT_FALSE(control<QToolButton>(main, "sbClear").isEnabled());
    EXPECT_EQ(lstURLList.count(), 1);
    rig.state().endVerifying();
    main.sbClearClick();
    EXPECT_EQ(lstURLList.count(), 0);
    EXPECT_TRUE(rig.state().Page->PageLines.empty());
    EXPECT_FALSE(control<QToolButton>(main, "sbViewHTML").isEnabled());
    EXPECT_FALSE(control<QToolButton>(main, "sbViewResults").isEnabled());

    control<QAction>(main, "mnuHelpContents").trigger();
    control<QToolButton>(main, "sbSearchHelp").click();
    // Help Contents and Search Help each start the same help launch with the help file, so two
    // identical starts are expected.
    const platform::RecordingLauncher::Start help{"help", {}, {rig.state().SetUp->HelpFile, ""}};
    EXPECT_EQ(rig.launcher.starts(), (std::vector<platform::RecordingLauncher::Start>{help, help}));

    // Cancel on the information window stops the run through the shared state.
    rig.program->frmInformation().btnCancel->click();
    EXPECT_TRUE(rig.state().Stopped());
}

TEST(SitepatrolCommands, ClosingDuringARunAsksAndNoKeepsTheRunGoing)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    main.show();
    // Quitting during a run asks a warning question first; No keeps the window open and the run
    // going.
    rig.state().beginVerifying();
    rig.dialogs.answerMessage(platform::Answer::No);
    control<QAction>(main, "mnuExit").trigger();
    EXPECT_EQ(rig.dialogs.messageTexts(),
              (std::vector<std::string>{"Sitepatrol is currently verifying links.  Exit anyway?"}));
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(rig.state().VerifyRunning());
    EXPECT_FALSE(rig.state().ApplicationTerminating());

    // Yes hides the window, marks the program as terminating and aborts the run, leaving the
    // connection stopped and the protocol unresolvable.
    rig.dialogs.answerMessage(platform::Answer::Yes);
    control<QAction>(main, "mnuExit").trigger();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(rig.state().ApplicationTerminating());
    EXPECT_FALSE(rig.state().VerifyRunning());
    EXPECT_TRUE(rig.state().Aborted());
    EXPECT_EQ(rig.state().ConnectionState(), Connection::Stopped);
    EXPECT_EQ(rig.state().LinkProtocol(), Protocol::Unresolvable);
    // The engine's objects stay until the program ends.
    EXPECT_TRUE(rig.state().HTMLResult);
    EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(SitepatrolCommands, ACommandTestsItsOwnRuleWhenItsMenuStateIsStale)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QAction& mnuSaveAs = control<QAction>(main, "mnuSaveAs");
    showPage(rig, {"<P>page</P>"});
    // Opening handlers with a page shown and an empty list: Save As and browser Find come on, and
    // list Find stays off.
    main.mnuFileClick();
    main.mnuEditClick();
    EXPECT_TRUE(mnuSaveAs.isEnabled());
    EXPECT_TRUE(control<QAction>(main, "mnuEditBrowserFind").isEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuListFind").isEnabled());

    // The source button went off after the menu last opened: the shortcuts do nothing.
    main.fetchView().setEnabled(Command::sbViewHTML, false);
    mnuSaveAs.trigger();
    control<QAction>(main, "mnuEditBrowserFind").trigger();
    control<QAction>(main, "mnuViewHTML").trigger();
    EXPECT_TRUE(rig.dialogs.records().empty());
    EXPECT_TRUE(main.findChildren<QWidget*>("frmViewHTML").isEmpty());
    main.mnuFileClick();
    // Opening the File menu again brings its items in line with the disabled source button.
    EXPECT_FALSE(mnuSaveAs.isEnabled());
    EXPECT_FALSE(control<QAction>(main, "mnuPrint").isEnabled());
}

} // namespace
