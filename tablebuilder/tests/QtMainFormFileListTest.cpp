/*
 * Tests the main window's file list, folder tree, drive box and file setup dialog by calling the
 * form's handlers and checking its widgets, its table and the harness's dialog records.
 * ListedWindow reports files to the form one at a time as search matches and then shows them,
 * while FolderWindow builds a small folder tree on disk and lists it through chooseFolder. Answers
 * to the dialogs are queued before the action that asks them. Records are cleared between steps,
 * so each check reads only the messages of its own step.
 */
#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/windows/FileListView.h"
#include "tablebuilder/windows/TFileSetup.h"

#include "MainWindowFixture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Volumes.h"
#include "platform/ui/QtText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// A folder of listed files, shown in the window's list.
struct ListedWindow : MainWindow {
    // Every file written by add lives here, and list items are named after these files.
    TempFolder files;
    // Looked up once when the fixture is built, after the MainWindow base has already created the
    // form.
    QTreeWidget* list = find<QTreeWidget>("ListView1");

    // Writes the file, then reports it to the form as a search match. The list shows nothing until
    // showFoundFiles is called. A failed write returns from add only, not from the test.
    void add(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(platform::writeFileAtomic(files.path / name, bytes));
        form.FileFind1OnMatch(files.file(name));
    }
    // Uses an exact, case-sensitive match. A missing or repeated name fails the test.
    QTreeWidgetItem* item(const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    void selectOnly(std::initializer_list<const char*> names)
    {
        // Clears the selection first, so items selected earlier do not ride along into the next
        // drag or double click.
        list->clearSelection();
        for (const char* name : names)
            item(name)->setSelected(true);
    }
    // A drag from the list onto the grid, as the grid sees it; true when the grid took it.
    bool drop(const QMimeData& data)
    {
        // Item views take drag events on their viewport, not on the view itself.
        QWidget* target = grid->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        // The grid should make the same decision on enter as on move, so a mismatch is reported on
        // its own.
        EXPECT_EQ(enter.isAccepted(), move.isAccepted());
        if (!move.isAccepted())
            return false;
        // As in a real drag, the drop is sent only after the move was accepted.
        QDropEvent dropped(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    bool dropFromList()
    {
        // The mime data returned by dragData is owned here and freed after the drop.
        std::unique_ptr<QMimeData> data(static_cast<FileListView*>(list)->dragData());
        return drop(*data);
    }
};

TEST(TMainFormFileList, ListsTheFilesOfAFolderWithTheirSizes)
{
    ListedWindow w;
    EXPECT_EQ(w.list->headerItem()->text(0), "FileName:");
    EXPECT_EQ(w.list->headerItem()->text(3), "Time:");
    // The first two columns open at fixed widths, 75 and 60.
    EXPECT_EQ(w.list->columnWidth(0), 75);
    EXPECT_EQ(w.list->columnWidth(1), 60);
    EXPECT_EQ(w.list->selectionMode(), QAbstractItemView::ExtendedSelection);
    // 1234567 bytes shows the thousands separators, "1,234,567".
    w.add("b.htm", std::string(1234567, 'x'));
    // "1,2\r\n" is five bytes, so the size column counts the CR as well as the LF.
    w.add("a.csv", "1,2\r\n");
    fs::create_directory(w.files.path / "sub");
    // A folder reported as a match is dropped, which is why only two rows appear below.
    w.form.FileFind1OnMatch(w.files.file("sub"));
    EXPECT_EQ(w.list->topLevelItemCount(), 0) << "found files are shown together";
    w.form.showFoundFiles();
    ASSERT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(w.item("b.htm")->text(1), "1,234,567");
    EXPECT_EQ(w.item("a.csv")->text(1), "5");
    EXPECT_FALSE(w.item("a.csv")->text(2).isEmpty());
    EXPECT_EQ(w.item("a.csv")->text(3).count(':'), 2) << "the time shows its seconds";

    // Clicking the name column sorts by name, so a.csv comes before b.htm.
    w.form.ListView1OnColumnClick(0);
    EXPECT_EQ(w.list->topLevelItem(0)->text(0), "a.csv");
    // The view actions behave as one group: checking one unchecks the other. The icon view hides
    // the detail columns, and the details view shows them again.
    w.trigger("LargeIcons");
    EXPECT_TRUE(w.find<QAction>("LargeIcons")->isChecked());
    EXPECT_FALSE(w.find<QAction>("Details1")->isChecked());
    EXPECT_TRUE(w.list->isColumnHidden(1));
    w.trigger("Details1");
    EXPECT_FALSE(w.list->isColumnHidden(1));
    EXPECT_FALSE(w.find<QAction>("LargeIcons")->isChecked());
}

TEST(TMainFormFileList, ADoubleClickOpensAListedPageAfterTheCloseQuestion)
{
    ListedWindow w;
    w.add("page.htm", "<P>listed</P>\r\n");
    w.add("notes.txt", "gone soon");
    w.add("data.csv", "1\r\n");
    w.form.showFoundFiles();
    auto* editor = w.find<QPlainTextEdit>("RichEdit1");
    editor->setPlainText("mine");

    w.selectOnly({"page.htm"});
    // Answering No to the close question keeps the edited text and its modified state.
    w.dialogs.answerMessage(platform::Answer::No);
    w.form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.lastMessage().text, "Do you wish to Close Current Document?");
    EXPECT_EQ(editor->toPlainText(), "mine");
    EXPECT_TRUE(w.form.document().DocumentModified());

    // With Yes, the page replaces the text; its CRLF line end is read back as a single LF.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.form.ListView1OnDblClick();
    EXPECT_EQ(editor->toPlainText(), "<P>listed</P>\n");
    EXPECT_EQ(w.form.document().DocumentName(), w.files.file("page.htm"));
    EXPECT_FALSE(w.form.document().DocumentModified());
    // After a page is opened from the list, Save is enabled and Open is disabled.
    EXPECT_TRUE(w.find<QToolButton>("SaveButton")->isEnabled());
    EXPECT_FALSE(w.find<QToolButton>("OpenButton")->isEnabled());

    // A listed file that went away leaves a new, empty document.
    fs::remove(w.files.path / "notes.txt");
    // Double clicking a file that no longer exists shows one message naming the file, and it still
    // leaves a new document behind.
    w.selectOnly({"notes.txt"});
    w.dialogs.clearRecords();
    w.form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{"Could not Open File: notes.txt"});
    EXPECT_EQ(editor->toPlainText(), "");
    EXPECT_EQ(w.form.document().DocumentName(), kNewDocumentName);

    // A listed table is not loaded into the editor as a page, so the editor stays as the previous
    // step left it.
    w.selectOnly({"data.csv"});
    w.dialogs.clearRecords();
    w.form.ListView1OnDblClick();
    EXPECT_EQ(editor->toPlainText(), "");
}

TEST(TMainFormFileList, DroppedFilesBecomeRowsFromTheSelectedCell)
{
    ListedWindow w;
    w.add("a.htm", std::string(12345, 'x'));
    w.add("b.htm", "");
    w.add("c.htm", "1");
    w.form.showFoundFiles();
    // The dropped rows start at this selected cell. In the checks below, the first index of text
    // is the column and the second is the row, so files run down rows 4 to 6 and properties across
    // columns 2 and 3.
    w.select(2, 4);
    w.selectOnly({"a.htm", "b.htm", "c.htm"});
    w.fileSetupChooser.answers.push_back(
        FileSetupChoice{{FileProperty::FileName, FileProperty::Size}, "http://x.org/", "unused"});
    EXPECT_TRUE(w.dropFromList());
    // With several files dropped, the chooser is opened with an empty link name.
    EXPECT_EQ(w.fileSetupChooser.linkNames, std::vector<std::string>{""});
    EXPECT_EQ(w.table().rowCount(), 7);
    EXPECT_EQ(w.table().colCount(), 5);
    EXPECT_EQ(w.table().text(2, 4), "<A HREF=\"http://x.org/a.htm\">a.htm</A>");
    EXPECT_EQ(w.table().text(3, 4), "12,345");
    EXPECT_EQ(w.table().text(2, 6), "<A HREF=\"http://x.org/c.htm\">c.htm</A>");
    // The table reports 7 rows while the grid's model reports 6.
    EXPECT_EQ(w.grid->model()->rowCount(), 6) << "the grid shows the new rows";
    EXPECT_TRUE(w.list->selectedItems().isEmpty());

    // One file presets the link name; Cancel writes nothing.
    w.selectOnly({"b.htm"});
    EXPECT_TRUE(w.dropFromList());
    EXPECT_EQ(w.fileSetupChooser.linkNames.back(), "b.htm");
    EXPECT_EQ(w.table().rowCount(), 7);
}

TEST(TMainFormFileList, TheGridTakesOnlyItsOwnListsDrags)
{
    ListedWindow w;
    w.add("a.htm", "x");
    w.form.showFoundFiles();
    w.selectOnly({"a.htm"});
    QMimeData text;
    text.setText("a.htm");
    // Plain text is refused even when it names a listed file.
    EXPECT_FALSE(w.drop(text));
    QMimeData forged;
    // Data that carries the list's MIME type but did not come from this list is refused as well,
    // and the chooser never opens.
    forged.setData(kFileListMimeType, "another list");
    EXPECT_FALSE(w.drop(forged));
    EXPECT_TRUE(w.fileSetupChooser.linkNames.empty());
}

TEST(TFileSetup, BuildsTheColumnsAndGreysTheLinkBoxWithoutAUrl)
{
    TFileSetup dialog;
    EXPECT_EQ(dialog.windowTitle(), "File Setup");
    auto* properties = dialog.findChild<QListWidget*>("ListBox1");
    auto* columns = dialog.findChild<QListWidget*>("ListBox2");
    auto* url = dialog.findChild<QLineEdit*>("URLBox");
    auto* link = dialog.findChild<QLineEdit*>("LinkBox");
    ASSERT_TRUE(properties && columns && url && link);
    EXPECT_EQ(properties->count(), 5);
    EXPECT_EQ(columns->count(), 0);
    EXPECT_FALSE(link->isEnabled());
    // The disabled link box is painted with a mid-grey base.
    EXPECT_EQ(link->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));

    // Duplicates are allowed. Adding property rows 1, 1 and 4 gives three columns. Removing column
    // row 2, the one taken from property row 4, leaves two Size entries.
    for (int row : {1, 1, 4}) {
        properties->setCurrentRow(row);
        dialog.findChild<QPushButton*>("Button1")->click();
    }
    columns->setCurrentRow(2);
    dialog.findChild<QPushButton*>("Button2")->click();
    // Any non-empty URL enables the link box, and clearing the URL greys it again.
    url->setText("http://x.org/");
    EXPECT_TRUE(link->isEnabled());
    dialog.setLinkName("Home");
    const FileSetupChoice choice = dialog.choice();
    EXPECT_EQ(choice.columns, (std::vector<FileProperty>{FileProperty::Size, FileProperty::Size}));
    EXPECT_EQ(choice.url, "http://x.org/");
    EXPECT_EQ(choice.linkName, "Home");
    url->clear();
    EXPECT_FALSE(link->isEnabled());
}

TEST(TFileSetup, ShowsEveryPropertyWithoutScrolling)
{
    TFileSetup dialog;
    // The dialog is shown and events are processed, so the layout has its real sizes before
    // measuring.
    dialog.show();
    QCoreApplication::processEvents();
    auto* properties = dialog.findChild<QListWidget*>("ListBox1");
    ASSERT_NE(properties, nullptr);
    EXPECT_FALSE(properties->verticalScrollBar()->isVisible());
    for (int row = 0; row < properties->count(); ++row) {
        SCOPED_TRACE(properties->item(row)->text().toStdString());
        // Each property's rect must lie wholly inside the viewport, not merely start inside it.
        EXPECT_TRUE(properties->viewport()->rect().contains(properties->visualItemRect(properties->item(row))));
    }
}

// A folder tree under the window's start folder: site/ with two pages, a table and a sub-folder.
struct FolderWindow : MainFormHarness {
    // Lies under the harness's start folder, so starting the form lists that folder and not site.
    fs::path site = listed.path / "site";

    FolderWindow()
    {
        fs::create_directories(site / "sub");
        // A hidden folder is created so that the folder list can be checked to leave it out.
        fs::create_directories(site / ".hidden");
        // Every file is five bytes long, so the size column reads "5".
        for (const char* name : {"b.htm", "A.HTML", "table.csv", "sub/inner.htm"})
            EXPECT_TRUE(platform::writeFileAtomic(site / name, "12345"));
        // 31 December 2024, 10:32:15 UTC, as the fixed date and time texts write it.
        const auto instant = std::chrono::sys_days(std::chrono::year(2024) / 12 / 31) + std::chrono::hours(10)
            + std::chrono::minutes(32) + std::chrono::seconds(15);
        // Stamping a known time makes the date and time columns fixed: 12/31/2024 and 10:32:15 AM.
        fs::last_write_time(site / "b.htm", fs::file_time_type::clock::from_sys(instant));
    }
    QStringList listedNames()
    {
        auto* list = find<QTreeWidget>("ListView1");
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }
    // The folder list's lines, each as deep as it is indented.
    QStringList folderLines()
    {
        QStringList lines;
        // The walk goes through std::function because the lambda calls itself. Each level of depth
        // adds one leading space.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            lines << QString(depth, ' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        auto* folders = find<QTreeWidget>("DirectoryListBox1");
        for (int i = 0; i < folders->topLevelItemCount(); ++i)
            walk(folders->topLevelItem(i), 0);
        return lines;
    }
    std::string dialogFolder(platform::DialogRecord::Kind kind)
    {
        // Searches newest first, so the last dialog of that kind is the one returned.
        for (auto record = dialogs.records().rbegin(); record != dialogs.records().rend(); ++record) {
            if (record->kind == kind)
                return record->file.initialFolder;
        }
        ADD_FAILURE() << "no such dialog";
        return {};
    }
};

TEST(TMainFormFolders, TheChosenFolderListsItsFilesWithTheirDatesAndTimes)
{
    FolderWindow w;
    TMainForm& form = w.start();
    EXPECT_EQ(form.listedFolder(), w.listed.path.string());
    // site is a folder, so the start folder lists no files.
    EXPECT_TRUE(w.listedNames().isEmpty());

    form.chooseFolder(w.site.string());
    EXPECT_EQ(w.listedNames(), (QStringList{"A.HTML", "b.htm", "table.csv"})) << "no folders, in name order";
    auto* list = w.find<QTreeWidget>("ListView1");
    const auto page = list->findItems("b.htm", Qt::MatchExactly);
    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page.front()->text(1), "5");
    EXPECT_EQ(page.front()->text(2), "12/31/2024");
    EXPECT_EQ(page.front()->text(3), "10:32:15 AM");

    QStringList expected;
    int depth = 0;
    // The folder list shows one line per path step from the root, each indented one more than the
    // last. For a site at /t/site the lines would be "/", " t", "  site", followed by "   sub"
    // under site.
    for (const fs::path& step : fs::path("/") / w.site.relative_path())
        expected << QString(depth++, ' ') + platform::toQString(step.string());
    EXPECT_EQ(w.folderLines(), expected + QStringList{QString(depth, ' ') + "sub"});
    EXPECT_EQ(w.find<QTreeWidget>("DirectoryListBox1")->currentItem()->text(0), "site");

    // The file dialogs start in the listed folder.
    w.trigger("Open1");
    w.trigger("ExportCSV1");
    w.trigger("SaveAs1");
    w.click("ExportHTML");
    using Kind = platform::DialogRecord::Kind;
    EXPECT_EQ(w.dialogFolder(Kind::OpenFile), w.site.string());
    EXPECT_EQ(w.dialogFolder(Kind::SaveFile), w.site.string());
    // The check covers every file dialog opened by the four actions, not just the first open and
    // save dialogs found.
    for (const auto& record : w.dialogs.records()) {
        if (record.kind != Kind::Message)
            EXPECT_EQ(record.file.initialFolder, w.site.string());
    }

    // Opening a line of the folder list, as a double click does, lists that folder.
    auto* folders = w.find<QTreeWidget>("DirectoryListBox1");
    const auto sub = folders->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(sub.size(), 1);
    // Emitting itemActivated stands in for a double click. Events are then processed before the
    // list is read.
    emit folders->itemActivated(sub.front(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.listedFolder(), (w.site / "sub").string());
    EXPECT_EQ(w.listedNames(), QStringList{"inner.htm"});
    // The tree's last line is still sub at the same depth, so opening it does not duplicate the
    // branch.
    EXPECT_EQ(w.folderLines().back(), QString(depth, ' ') + "sub");
}

TEST(TMainFormFolders, TheFileListOpensWithEveryColumnWholeAndEachFileItsIcon)
{
    MainFormHarness h;
    // A type the desktop knows, one it may not, and one nobody knows.
    for (const char* name : {"report-december.html", "table.csv", "notes.zzqx"})
        ASSERT_TRUE(platform::writeFileAtomic(h.listed.path / name, std::string(123456, 'x')));
    TMainForm& form = h.start();
    form.show();
    QCoreApplication::processEvents();
    auto* list = h.find<QTreeWidget>("ListView1");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    QHeaderView* header = list->header();
    for (int column = 0; column < list->columnCount(); ++column) {
        SCOPED_TRACE(list->headerItem()->text(column).toStdString());
        // Each column must be at least as wide as both its header and its widest content.
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
        EXPECT_GE(header->sectionSize(column), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
            << "names, sizes, dates and times are not cut";
        // Each column's right edge must fall inside the viewport.
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), list->viewport()->width())
            << "the column is in sight";
    }

    // Every file, including one whose extension nobody knows, needs a non-null icon in each of the
    // four views.
    for (const char* view : {"LargeIcons", "SmallIcons", "List1", "Details1"}) {
        SCOPED_TRACE(view);
        h.trigger(view);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QIcon icon = list->topLevelItem(i)->icon(0);
            EXPECT_FALSE(icon.pixmap(list->iconSize()).isNull()) << list->topLevelItem(i)->text(0).toStdString();
        }
    }
}

TEST(TMainFormFolders, EachFileDialogOpensWhereTheLastFileWasChosen)
{
    FolderWindow w;
    TMainForm& form = w.start();
    form.chooseFolder(w.site.string());
    for (const char* folder : {"pages", "tables", "imports", "exports"})
        fs::create_directories(w.listed.path / folder);
    const fs::path page = w.listed.path / "pages" / "page.htm";
    const fs::path imported = w.listed.path / "imports" / "in.csv";
    ASSERT_TRUE(platform::writeFileAtomic(page, "<P>\r\n"));
    ASSERT_TRUE(platform::writeFileAtomic(imported, "a,b\r\n"));

    struct DialogStep {
        const char* name;
        std::function<void()> start;
        std::optional<fs::path> answer;
        fs::path expectedFolder;
    };
    // Each step opens one file dialog, gives it an answer or a cancel, and checks where the dialog
    // started. A dialog starts in the folder of the last file chosen in any dialog, a cancel keeps
    // that folder, and choosing a folder in the file list replaces it.
    const DialogStep steps[] = {
        {"Open starts in the listed folder", [&] { w.trigger("Open1"); }, page, w.site},
        {"CSV export", [&] { w.click("ExportButton"); }, w.listed.path / "tables" / "t", page.parent_path()},
        {"CSV import, after the new-table question",
         [&] {
             w.dialogs.answerMessage(platform::Answer::Yes);
             w.trigger("ImportCSV1");
         },
         imported, w.listed.path / "tables"},
        {"HTML export", [&] { w.click("ExportHTML"); }, w.listed.path / "exports" / "table", imported.parent_path()},
        {"Save As, cancelled", [&] { w.trigger("SaveAs1"); }, std::nullopt, w.listed.path / "exports"},
        {"a cancelled dialog keeps the folder", [&] { w.trigger("ExportCSV1"); }, std::nullopt,
         w.listed.path / "exports"},
        {"the file list's folder",
         [&] {
             form.chooseFolder((w.site / "sub").string());
             w.trigger("SaveAs1");
         },
         std::nullopt, w.site / "sub"},
    };
    using Kind = platform::DialogRecord::Kind;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        w.dialogs.clearRecords();
        // Queues the step's file answer. With nullopt the dialog is cancelled.
        w.dialogs.answerFile(step.answer ? std::optional(step.answer->string()) : std::nullopt);
        step.start();
        const auto& records = w.dialogs.records();
        const auto dialog = std::find_if(records.begin(), records.end(), [](const auto& record) {
            return record.kind == Kind::OpenFile || record.kind == Kind::SaveFile;
        });
        ASSERT_NE(dialog, records.end());
        EXPECT_EQ(dialog->file.initialFolder, step.expectedFolder.string());
        // No default extension is added, which is why "t" and "table" below exist on disk without
        // one.
        EXPECT_EQ(dialog->file.defaultExtension, "") << "a name is used as typed";
        // No dialog may be shown without a queued answer.
        EXPECT_EQ(w.dialogs.unscriptedCount(), 0);
    }
    EXPECT_EQ(form.document().DocumentName(), page.string());
    // The imported "a,b" put "b" at column 2, row 1.
    EXPECT_EQ(form.table().grid().text(2, 1), "b");
    EXPECT_TRUE(fs::exists(w.listed.path / "tables" / "t"));
    EXPECT_TRUE(fs::exists(w.listed.path / "exports" / "table"));
    EXPECT_FALSE(fs::exists(w.listed.path / "exports" / "table.htm"));
}

TEST(TMainFormFolders, TheDriveBoxAndTheFileMask)
{
    FolderWindow w;
    // The options file in the harness location sets the mask *.HTM. A.HTML does not match it, so
    // only b.htm is listed.
    ASSERT_TRUE(platform::writeFileAtomic(w.location.path / "CellforgeOpt.ini", "[Options]\r\nFileFilter=*.HTM\r\n"));
    TMainForm& form = w.start();
    form.chooseFolder(w.site.string());
    EXPECT_EQ(w.listedNames(), QStringList{"b.htm"}) << "the mask ignores case";

    auto* drives = w.find<QComboBox>("DriveComboBox1");
    const auto volumes = platform::mountedVolumes();
    ASSERT_EQ(drives->count(), static_cast<int>(volumes.size()));
    EXPECT_EQ(drives->itemText(0), "/");
    // The drive box starts on the volume that holds the listed folder.
    EXPECT_EQ(drives->currentIndex(), static_cast<int>(*platform::volumeHolding(w.site, volumes)));
    drives->setCurrentIndex(0);
    // The change handler is called directly after the index is set.
    form.DriveComboBox1OnChange();
    EXPECT_EQ(form.listedFolder(), "/");
    EXPECT_EQ(w.folderLines().front(), "/");
}

TEST(TMainFormFolders, AFolderChosenWhileAnotherIsListedIsListedInstead)
{
    FolderWindow w;
    TMainForm& form = w.start();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(platform::writeFileAtomic(w.site / ("more" + std::to_string(i) + ".htm"), "x"));
    // Every look at the clock is a step of 50 ms, so the search lets the interface run after each
    // file, and the user chooses the sub-folder at its first chance.
    bool chosen = false;
    // The hook runs on every pump, but the exchange lets it choose the sub-folder only the first
    // time.
    w.pump.setHook([&] {
        if (!std::exchange(chosen, true))
            form.chooseFolder((w.site / "sub").string());
    });
    w.clock.setAutoAdvance(50);
    form.chooseFolder(w.site.string());
    // Auto advance is turned off again, so the steps that follow do not move the clock.
    w.clock.setAutoAdvance(0);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(form.listedFolder(), (w.site / "sub").string());
    EXPECT_EQ(w.listedNames(), QStringList{"inner.htm"});
    w.trigger("Open1");
    // The open dialog also follows the folder that was chosen later.
    EXPECT_EQ(w.dialogFolder(platform::DialogRecord::Kind::OpenFile), (w.site / "sub").string());
}

TEST(TMainFormFolders, ADoubleClickedTableIsImportedAfterTheQuestion)
{
    FolderWindow w;
    ASSERT_TRUE(platform::writeFileAtomic(w.site / "table.csv", "a,b\r\nc,d\r\n"));
    TMainForm& form = w.start();
    form.chooseFolder(w.site.string());
    auto* list = w.find<QTreeWidget>("ListView1");
    list->findItems("table.csv", Qt::MatchExactly).front()->setSelected(true);

    // Answering No to the import question leaves the table empty.
    w.dialogs.answerMessage(platform::Answer::No);
    form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{"Do you wish to Import this CSV File?"});
    EXPECT_EQ(form.table().grid().text(1, 1), "");

    w.dialogs.clearRecords();
    // Two answers are queued: the first for the import question and the second for the new-table
    // question that follows it.
    w.dialogs.answerMessage(platform::Answer::Yes);
    w.dialogs.answerMessage(platform::Answer::Yes);
    form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.messageTexts(),
              (std::vector<std::string>{"Do you wish to Import this CSV File?",
                                        "Are you sure you want to create a New Table?"}));
    EXPECT_EQ(form.table().grid().text(1, 1), "a");
    EXPECT_EQ(form.table().grid().text(2, 2), "d");
    // Two CSV lines give three rows, with the data starting at row 1.
    EXPECT_EQ(form.table().grid().rowCount(), 3);
    for (const auto& record : w.dialogs.records())
        EXPECT_NE(record.kind, platform::DialogRecord::Kind::OpenFile) << "the listed file is used";
    EXPECT_EQ(form.document().DocumentName(), kNewDocumentName) << "the document is left alone";
}

} // namespace
} // namespace tablebuilder
