/*
 * Tests Sitepatrol's result views: View Results, the list popup's select, invert and remove items,
 * reloading previous results, deleting the result cache, the link information window, and sideways
 * scrolling of long list entries. Each test builds a ProgramRig, which gives a temporary folder,
 * scripted dialogs, a cursor and the program's windows. Controls are looked up by object name
 * through control<>. State is read through rig.state() and changed through writable(...).
 * addRunEntries fills lstURLList with paths into the rig's Results folder, so files written there
 * with rig.folder.write match the listed entries.
 */
#include "support/ProgramRig.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/windows/TfrmLinkInformation.h"
#include "linkverifier/windows/TfrmOpenList.h"
#include "linkverifier/windows/TfrmPref.h"
#include "platform/htmlview/THTMLViewer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// Collects each row's text in row order, so a whole list can be compared with a StringList in one
// EXPECT_EQ.
StringList listTexts(const QListWidget& list)
{
    StringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

// One flag per row, true where the row is selected; {false, false, true, false} means only the
// third row is selected.
std::vector<bool> selection(const QListWidget& list)
{
    std::vector<bool> selected;
    for (int row = 0; row < list.count(); ++row)
        selected.push_back(list.item(row)->isSelected());
    return selected;
}

// The entries a page-list run leaves in the link list.
void addRunEntries(ProgramRig& rig)
{
    // rig.folder.file gives the full path inside the temporary folder, so these entries name the
    // same files that rig.folder.write("Results/...") creates.
    const std::string results = rig.folder.file("Results");
    control<QListWidget>(rig.main(), "lstURLList")
        .addItems({QString::fromStdString(results + "/PageInfo.htm"),
                   QString::fromStdString(results + "/result1.htm  (Page-http://a.example/)"),
                   QString::fromStdString(results + "/result2.htm has ERRORS (Page-http://b.example/)")});
}

TEST(ResultViewers, ViewResultsShowsTheFirstSelectedEntrysPage)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    rig.folder.write("Results/PageInfo.htm", "<H3>Page List Information</H3>\r\n");
    rig.folder.write("Results/result1.htm", "<P>first\r\n");
    rig.folder.write("Results/result2.htm", "<P>second\r\n");
    addRunEntries(rig);
    // Row 2 is selected before row 1, yet the expectations are for result1.htm: the page shown
    // follows list order, not the order in which rows were selected.
    lstURLList.item(2)->setSelected(true);
    lstURLList.item(1)->setSelected(true);
    main.sbViewResultsClick();
    // The file's single line comes back as one entry with its "\r\n" line end removed.
    EXPECT_EQ(rig.state().Page->PageLines, StringList{"<P>first"});
    EXPECT_EQ(rig.state().Results->LastResultPage, StringList{"<P>first"});
    EXPECT_EQ(rig.state().Page->CurrentDocument, rig.folder.file("Results/result1.htm"));
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("first"));

    lstURLList.clearSelection();
    lstURLList.item(0)->setSelected(true);
    main.sbViewResultsClick();
    EXPECT_EQ(rig.state().Page->CurrentDocument, rig.folder.file("Results/PageInfo.htm"));
    EXPECT_EQ(rig.state().Page->PageLines, StringList{"<H3>Page List Information</H3>"});
    // Both successful views raised no message box.
    EXPECT_TRUE(rig.dialogs.messageTexts().empty());

    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string box;
    };
    // Each case breaks result2.htm in its own way and expects exactly one message box with the
    // given text.
    const Case cases[] = {
        {"a gone file", [&] { std::filesystem::remove(rig.folder.file("Results/result2.htm")); },
         "Could Not Load File."},
        {"a page too large for the pane",
         [&] {
             rig.folder.write("Results/result2.htm", "<P>a page longer than the limit\r\n");
             // A limit of 8 is shorter than the page written just above, so the viewer has to
             // truncate it.
             control<platform::THTMLViewer>(main, "htmlView").setDocumentLimit(8);
         },
         "Display Truncated.  File Too Large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the records for each case leaves only this case's box in messageTexts().
        rig.dialogs.clearRecords();
        c.prepare();
        lstURLList.clearSelection();
        lstURLList.item(2)->setSelected(true);
        main.sbViewResultsClick();
        EXPECT_EQ(rig.dialogs.messageTexts(), std::vector<std::string>{c.box});
        // After a failed view, the cursor is back to normal as well.
        EXPECT_EQ(rig.cursor.cursor(), platform::CursorShape::Normal);
    }
}

TEST(ResultViewers, SelectInvertAndRemoveWorkOnTheResultEntries)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    addRunEntries(rig);
    lstURLList.addItem(QStringLiteral("mailto:me@example.org"));
    // With Errors selects only the "has ERRORS" row. Http then adds row 1, and Invert flips all
    // four rows, including PageInfo and the mailto entry.
    main.popWithErrorsClick();
    EXPECT_EQ(selection(lstURLList), (std::vector<bool>{false, false, true, false}));
    main.popHttpClick();
    EXPECT_EQ(selection(lstURLList), (std::vector<bool>{false, true, true, false}));
    main.popInvertClick();
    EXPECT_EQ(selection(lstURLList), (std::vector<bool>{true, false, false, true}));
    // Passing 9 leaves the selection as it was.
    main.SelectListEntries(9);
    EXPECT_EQ(selection(lstURLList), (std::vector<bool>{true, false, false, true}));
    main.popListBoxPopup();
    // Once the popup has been prepared for the current selection, Remove Without is enabled.
    EXPECT_TRUE(control<QAction>(main, "popRemoveWithout").isEnabled());

    // Three rows go and only the "has ERRORS" entry stays; Remove With then takes that last one.
    main.popRemoveWithoutClick();
    EXPECT_EQ(lstURLList.count(), 1);
    EXPECT_TRUE(lstURLList.item(0)->text().contains("has ERRORS"));
    main.popRemoveWithClick();
    EXPECT_EQ(lstURLList.count(), 0);
}

TEST(ResultViewers, PreviousResultsComeBackAsPageAndList)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    QListWidget& lstURLList = control<QListWidget>(main, "lstURLList");
    // The shown page is first set to something else, so the check below proves that
    // mnuViewPreviousClick replaced it with LastResultPage.
    writable(rig.state().Results).LastResultPage = {"<P>previous"};
    writable(rig.state().Results).LastResultList = {"/r/PageInfo.htm", "/r/result1.htm  (Page-http://a.example/)"};
    writable(rig.state().Page).PageLines = {"<P>shown"};
    main.mnuViewPreviousClick();
    EXPECT_EQ(rig.state().Page->PageLines, StringList{"<P>previous"});
    EXPECT_TRUE(control<platform::THTMLViewer>(main, "htmlView").toPlainText().contains("previous"));
    main.mnuViewPrevListClick();
    EXPECT_EQ(listTexts(lstURLList), rig.state().Results->LastResultList);
    EXPECT_TRUE(control<QToolButton>(main, "sbViewResults").isEnabled());

    lstURLList.clear();
    // While a verify run is under way, the previous list is not brought back and the list stays
    // empty.
    rig.state().beginVerifying();
    main.mnuViewPrevListClick();
    EXPECT_EQ(lstURLList.count(), 0);
}

TEST(ResultViewers, DeleteResultCacheNamesEachFileAndKeepsTheListedSpillFiles)
{
    ProgramRig rig;
    for (const char* name :
         {"Results/result1.htm", "Results/result2.htm", "Results/result3.htm", "Results/result2049.htm",
          "Results/result.htm", "Results/PageInfo.htm", "List/PList0.lst", "List/LList3.lst"})
        rig.folder.write(name, "x\r\n");
    // PList0.lst is registered as a spill file of the visited pages, and it is kept. LList3.lst is
    // registered nowhere, and it is deleted.
    writable(rig.state().Visits).VisitedPages.addDiskFile(rig.folder.file("List/PList0.lst"));
    std::vector<std::string> hints;
    // The hook runs on each pump during the deletion and records the hint label only when it
    // changes, so several pumps on one file add a single entry.
    rig.sockets.pump.setHook([&] {
        const std::string hint = control<QLabel>(rig.main(), "lblHintURL").text().toStdString();
        if (hints.empty() || hints.back() != hint)
            hints.push_back(hint);
    });
    rig.main().mnuDeleteResultsClick();
    // The hook is cleared because it refers to this test's locals.
    rig.sockets.pump.setHook({});
    EXPECT_EQ(hints,
              (std::vector<std::string>{"Deleting " + rig.folder.file("Results/result1.htm"),
                                        "Deleting " + rig.folder.file("Results/result2.htm"),
                                        "Deleting " + rig.folder.file("Results/result3.htm"),
                                        "Deleting " + rig.folder.file("List/LList3.lst")}));
    EXPECT_TRUE(control<QLabel>(rig.main(), "lblHintURL").text().isEmpty());
    for (const char* kept : {"Results/result2049.htm", "Results/result.htm", "Results/PageInfo.htm", "List/PList0.lst"})
        EXPECT_TRUE(linkverifier::testing::exists(rig.folder, kept)) << kept;
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "Results/result1.htm"));
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "List/LList3.lst"));
}

TEST(ResultViewers, LinkInformationShowsEntriesAndOpensSpillFiles)
{
    ProgramRig rig;
    TfrmLinkInformation* information = nullptr;
    // The information window already exists as a top-level widget; the last match found is used.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<TfrmLinkInformation*>(window))
            information = found;
    }
    ASSERT_NE(information, nullptr);
    rig.main().mnuInformationClick();
    EXPECT_FALSE(information->isHidden());
    EXPECT_EQ(information->lblPages->text(), "0 Pages Visited");

    writable(rig.state().Visits).CheckedLinks.add("http://a.example/");
    // Row 0 is the link added just above.
    information->lstLinks->setCurrentRow(0);
    information->lstLinksClick();
    EXPECT_EQ(information->memoInfo->toPlainText(), "http://a.example/");

    const std::string links = rig.folder.write("List/LList0.lst", "http://x.example/\r\nhttp://y.example/\r\n");
    const std::string pages = rig.folder.write("List/PList0.lst", "http://p.example/\r\n");
    writable(rig.state().Visits).CheckedLinks.addDiskFile(links);
    writable(rig.state().Visits).VisitedPages.addDiskFile(pages);
    information->lstLinkDisk->setCurrentRow(0);
    information->lstLinkDiskClick();
    // A disk entry shows where its spill file lies instead of its contents.
    EXPECT_EQ(information->memoInfo->toPlainText().toStdString(), "Located on disk at " + links);
    information->lstLinkDiskDblClick();
    // last() gives the list window opened most recently; the later check that it changes proves
    // that the page double click opened a new one.
    TfrmOpenList* linkWindow = TfrmOpenList::last();
    ASSERT_NE(linkWindow, nullptr);
    EXPECT_EQ(linkWindow->windowTitle(), "Sitepatrol V1.0 - Opened List From Disk");
    EXPECT_EQ(listTexts(*linkWindow->lstList), (StringList{"http://x.example/", "http://y.example/"}));
    information->lstPageDisk->setCurrentRow(0);
    information->lstPageDiskDblClick();
    ASSERT_NE(TfrmOpenList::last(), linkWindow);
    // The window opened for the page spill file has an empty title, unlike the one for links.
    EXPECT_EQ(TfrmOpenList::last()->windowTitle(), "");

    std::filesystem::remove(pages);
    information->lstPageDiskDblClick();
    // The failure to open is reported in memoInfo, with the path and the system's reason.
    EXPECT_EQ(information->memoInfo->toPlainText().toStdString(),
              "Cannot open file " + pages + ". No such file or directory");

    information->close();
    // close() schedules the deletion; sending the deferred deletes carries it out. Afterwards no
    // list window is left as last().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfrmOpenList::last(), nullptr);
}

// A list whose first entry is wider than the list and whose second is short shows the first
// whole and scrolls sideways to its end.
void expectLongEntryShownWhole(QListWidget& list)
{
    // The check needs exactly two entries: the long one first and a short one after it.
    ASSERT_EQ(list.count(), 2);
    const QString entry = list.item(0)->text();
    const int entryWidth = list.fontMetrics().horizontalAdvance(entry);
    // Precondition: the entry must be wider than the viewport, otherwise the checks below prove
    // nothing.
    ASSERT_GT(entryWidth, list.viewport()->width());
    // The row is wider than the text, so the entry is not cut off.
    EXPECT_GT(list.visualItemRect(list.item(0)).width(), entryWidth);
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    // For a 700-pixel entry in a 300-pixel viewport, the offset at the far end must exceed 400, so
    // that the entry's end comes into view.
    EXPECT_GT(list.horizontalScrollBar()->value(), entryWidth - list.viewport()->width());
}

TEST(ResultViewers, LinkInformationListsShowLongEntriesWholeAndScrollSidewaysToThem)
{
    ProgramRig rig;
    TfrmLinkInformation& information = rig.program->frmLinkInformation();
    rig.main().mnuInformationClick();
    // Processing events lets the newly shown window lay out, so the viewport widths that are
    // measured are real.
    QCoreApplication::processEvents();
    // Wider than the list, narrower than four times its width, and followed by a short one.
    const std::string visited = "http://a.example/" + std::string(60, 'p') + ".htm- File Size 1234- 2 Links Found";
    const std::string checked = "http://b.example/" + std::string(90, 'l') + ".htm";
    writable(rig.state().Visits).VisitedPages.add(visited);
    writable(rig.state().Visits).VisitedPages.add("http://a.example/- File Size 12- 0 Links Found");
    writable(rig.state().Visits).CheckedLinks.add(checked);
    writable(rig.state().Visits).CheckedLinks.add("http://b.example/");
    for (QListWidget* list : {information.lstPages, information.lstLinks}) {
        SCOPED_TRACE(list->objectName().toStdString());
        expectLongEntryShownWhole(*list);
    }
}

TEST(ResultViewers, TheListWindowAndTheSkipListShowLongEntriesWholeAndScrollSidewaysToThem)
{
    ProgramRig rig;
    {
        SCOPED_TRACE("list window");
        // The window is a child of the main window; closeAll at the end of this block closes it.
        auto* window = new TfrmOpenList(&rig.main());
        window->show();
        window->setEntries({"http://c.example/" + std::string(120, 'e') + ".htm", "http://c.example/"});
        QCoreApplication::processEvents();
        expectLongEntryShownWhole(*window->lstList);
        TfrmOpenList::closeAll();
    }
    {
        SCOPED_TRACE("skip list");
        TfrmPref& pref = rig.program->frmPref();
        pref.lstSkip->addItems(
            {QString(70, QLatin1Char('s')) + QStringLiteral(".example"), QStringLiteral("a.example")});
        pref.show();
        // Processing events lets the shown preferences window lay out the skip list before it is
        // measured.
        QCoreApplication::processEvents();
        expectLongEntryShownWhole(*pref.lstSkip);
        // Hidden again so the preferences window does not stay shown after the test.
        pref.hide();
    }
}

} // namespace
