#include "tablebuilder/windows/TMainForm.h"

#include "tablebuilder/windows/FileListView.h"
#include "tablebuilder/windows/TFileSetup.h"

#include "MainWindowFixture.h"
#include "platform/runtime/Files.h"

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
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// A folder of listed files, shown in the window's list.
struct ListedWindow : MainWindow {
    TempFolder files;
    QTreeWidget* list = find<QTreeWidget>("ListView1");

    void add(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(platform::writeFileAtomic(files.path / name, bytes));
        form.FileFind1OnMatch(files.file(name));
    }
    QTreeWidgetItem* item(const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }
    void selectOnly(std::initializer_list<const char*> names)
    {
        list->clearSelection();
        for (const char* name : names)
            item(name)->setSelected(true);
    }
    // A drag from the list onto the grid, as the grid sees it; true when the grid took it.
    bool drop(const QMimeData& data)
    {
        QWidget* target = grid->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        EXPECT_EQ(enter.isAccepted(), move.isAccepted());
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    bool dropFromList()
    {
        std::unique_ptr<QMimeData> data(static_cast<FileListView*>(list)->dragData());
        return drop(*data);
    }
};

TEST(TMainFormFileList, ListsTheFilesOfAFolderWithTheirSizes)
{
    ListedWindow w;
    EXPECT_EQ(w.list->headerItem()->text(0), "FileName:");
    EXPECT_EQ(w.list->headerItem()->text(3), "Time:");
    EXPECT_EQ(w.list->columnWidth(0), 75);
    EXPECT_EQ(w.list->columnWidth(1), 60);
    EXPECT_EQ(w.list->selectionMode(), QAbstractItemView::ExtendedSelection);
    w.add("b.htm", std::string(1234567, 'x'));
    w.add("a.csv", "1,2\r\n");
    fs::create_directory(w.files.path / "sub");
    w.form.FileFind1OnMatch(w.files.file("sub"));
    EXPECT_EQ(w.list->topLevelItemCount(), 0) << "found files are shown together";
    w.form.showFoundFiles();
    ASSERT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(w.item("b.htm")->text(1), "1,234,567");
    EXPECT_EQ(w.item("a.csv")->text(1), "5");
    EXPECT_FALSE(w.item("a.csv")->text(2).isEmpty());
    EXPECT_EQ(w.item("a.csv")->text(3).count(':'), 2) << "the time shows its seconds";

    w.form.ListView1OnColumnClick(0);
    EXPECT_EQ(w.list->topLevelItem(0)->text(0), "a.csv");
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
    w.dialogs.answerMessage(platform::Answer::No);
    w.form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.lastMessage().text, "Do you wish to Close Current Document?");
    EXPECT_EQ(editor->toPlainText(), "mine");
    EXPECT_TRUE(w.form.document().DocumentModified());

    w.dialogs.answerMessage(platform::Answer::Yes);
    w.form.ListView1OnDblClick();
    EXPECT_EQ(editor->toPlainText(), "<P>listed</P>\n");
    EXPECT_EQ(w.form.document().DocumentName(), w.files.file("page.htm"));
    EXPECT_FALSE(w.form.document().DocumentModified());
    EXPECT_TRUE(w.find<QToolButton>("SaveButton")->isEnabled());
    EXPECT_FALSE(w.find<QToolButton>("OpenButton")->isEnabled());

    // A listed file that went away leaves a new, empty document.
    fs::remove(w.files.path / "notes.txt");
    w.selectOnly({"notes.txt"});
    w.dialogs.clearRecords();
    w.form.ListView1OnDblClick();
    EXPECT_EQ(w.dialogs.messageTexts(), std::vector<std::string>{"Could not Open File: notes.txt"});
    EXPECT_EQ(editor->toPlainText(), "");
    EXPECT_EQ(w.form.document().DocumentName(), kNewDocumentName);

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
    w.select(2, 4);
    w.selectOnly({"a.htm", "b.htm", "c.htm"});
    w.fileSetupChooser.answers.push_back(
        FileSetupChoice{{FileProperty::FileName, FileProperty::Size}, "http://x.org/", "unused"});
    EXPECT_TRUE(w.dropFromList());
    EXPECT_EQ(w.fileSetupChooser.linkNames, std::vector<std::string>{""});
    EXPECT_EQ(w.table().rowCount(), 7);
    EXPECT_EQ(w.table().colCount(), 5);
    EXPECT_EQ(w.table().text(2, 4), "<A HREF=\"http://x.org/a.htm\">a.htm</A>");
    EXPECT_EQ(w.table().text(3, 4), "12,345");
    EXPECT_EQ(w.table().text(2, 6), "<A HREF=\"http://x.org/c.htm\">c.htm</A>");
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
    EXPECT_FALSE(w.drop(text));
    QMimeData forged;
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
    EXPECT_EQ(link->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));

    for (int row : {1, 1, 4}) {
        properties->setCurrentRow(row);
        dialog.findChild<QPushButton*>("Button1")->click();
    }
    columns->setCurrentRow(2);
    dialog.findChild<QPushButton*>("Button2")->click();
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

} // namespace
} // namespace tablebuilder
