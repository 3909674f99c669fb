// The text editor with its tree and the drops that run the link editor, headless.

#include "tablebuilder/windows/TEditTextDlg.h"

#include "tablebuilder/components/TSplitter.h"

#include "platform/ui/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tablebuilder {
namespace {

// A text editor on scripted dialogs. Its link editor is answered by fillLinkEditor, which notes
// which of the five boxes are enabled, types the test's texts into them, and returns OK or Cancel
// as `accept` says.
struct Editor {
    platform::ScriptedDialogs dialogs;
    // What the user types into the link editor, and whether OK closes it.
    std::map<std::string, QString> boxes;
    bool accept = true;
    // There is one entry for each time the link editor opens, holding the enabled state of the
    // five boxes in the order listed below.
    std::vector<std::vector<bool>> enabledBoxes;
    TEditTextDlg dialog{dialogs, [this](QDialog& editor) { return fillLinkEditor(editor); }};
    QPlainTextEdit* memo = dialog.findChild<QPlainTextEdit*>("EditTextMemo");
    QTreeWidget* tree = dialog.findChild<QTreeWidget*>("TreeView1");

    int fillLinkEditor(QDialog& editor)
    {
        std::vector<bool> enabled;
        for (const char* name : {"ImageNameEdit", "LinkToEdit", "WidthEdit", "HeightEdit", "NameLinkEdit"}) {
            auto* box = editor.findChild<QLineEdit*>(name);
            enabled.push_back(box->isEnabled());
            // Only the boxes named in `boxes` are typed into; the others keep whatever the editor
            // put in them.
            if (boxes.count(name))
                box->setText(boxes[name]);
        }
        enabledBoxes.push_back(enabled);
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
    QTreeWidgetItem* node(const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // Returns the first match anywhere in the tree, or null when no item has that text.
        return found.isEmpty() ? nullptr : found.front();
    }
    // Drags the data over the memo and drops it; true when the memo took it.
    bool drop(const QMimeData& data)
    {
        // Drag events go to the viewport, which is where a plain text edit takes them.
        QWidget* target = memo->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        // If the memo refuses the move, the drag ends without a drop, as it would for a real drag.
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(QPointF(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropped);
        // The link editor opens once the drop has been delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Read after the posted calls have run, so any link editor and its insertion have already
        // happened.
        return dropped.isAccepted();
    }
    bool dropNode(const QString& text)
    {
        // dragData makes new mime data, which this function owns and frees after the drop.
        std::unique_ptr<QMimeData> data(dialog.dragData(node(text)));
        return drop(*data);
    }
    void caretAt(int position)
    {
        QTextCursor cursor = memo->textCursor();
        // Positions count characters of the whole text, with a line break as one.
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
    }
};

TEST(TEditTextDlg, HoldsTheMemoAboveTheTreeOfItems)
{
    Editor w;
    EXPECT_EQ(w.dialog.windowTitle(), "Text Editor");
    EXPECT_EQ(w.dialog.findChild<QPushButton*>("OkButton")->text(), "Ok");
    EXPECT_EQ(w.dialog.findChild<QPushButton*>("CancelButton")->text(), "Cancel");
    EXPECT_EQ(w.memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A new editor's memo holds one empty line.
    EXPECT_EQ(w.dialog.memoLines(), std::vector<std::string>{""});
    auto* splitter = w.dialog.findChild<TSplitter*>("Splitter1");
    ASSERT_NE(splitter, nullptr);
    // With this orientation Panel2 sits above the bar and Panel3 below it, as the geometry checks
    // after show() confirm.
    EXPECT_EQ(splitter->Orientation(), TSplitOrientation::spHorizontal);
    EXPECT_EQ(splitter->ControlLeftTop(), w.dialog.findChild<QWidget*>("Panel2"));
    EXPECT_EQ(splitter->ControlRightBottom(), w.dialog.findChild<QWidget*>("Panel3"));
    ASSERT_EQ(w.tree->topLevelItemCount(), 2);
    EXPECT_EQ(w.tree->topLevelItem(0)->text(0), "Images");
    EXPECT_EQ(w.tree->topLevelItem(0)->child(0)->text(0), "Image");
    EXPECT_EQ(w.tree->topLevelItem(0)->child(1)->text(0), "Linked Image");
    EXPECT_EQ(w.tree->topLevelItem(1)->text(0), "Link");
    EXPECT_TRUE(w.tree->dragEnabled());

    // The memo above the bar, the tree below it, all three across the work area.
    w.dialog.show();
    auto* panel2 = w.dialog.findChild<QWidget*>("Panel2");
    auto* panel3 = w.dialog.findChild<QWidget*>("Panel3");
    EXPECT_GT(panel2->height(), 100);
    // geometry().bottom() is the last row inside a widget, so each widget starts on the very next
    // pixel row, with no gap.
    EXPECT_EQ(splitter->y(), panel2->geometry().bottom() + 1);
    EXPECT_EQ(panel3->y(), splitter->geometry().bottom() + 1);
    EXPECT_GT(panel3->height(), 50);
    EXPECT_EQ(panel3->geometry().bottom(), splitter->parentWidget()->height() - 1);
    EXPECT_TRUE(panel2->isAncestorOf(w.memo));
    EXPECT_TRUE(panel3->isAncestorOf(w.tree));

    // The cell text comes after an empty first line.
    w.dialog.setCellText("abc");
    EXPECT_EQ(w.dialog.memoLines(), (std::vector<std::string>{"", "abc"}));
    // TextEdited is cleared by hand so that only the append can set it again.
    w.dialog.TextEdited = false;
    w.memo->appendPlainText("more");
    EXPECT_TRUE(w.dialog.TextEdited);
}

TEST(TEditTextDlg, ADroppedImageGoesInAtTheCaret)
{
    Editor w;
    w.dialog.show();
    w.dialog.setCellText("text");
    w.caretAt(0);
    w.boxes = {{"ImageNameEdit", "pic.gif"}, {"WidthEdit", "10"}, {"HeightEdit", "20"}};
    w.dialog.TextEdited = false;

    ASSERT_TRUE(w.dropNode("Image"));
    // Focus goes back to the memo after the drop.
    EXPECT_EQ(w.dialog.focusWidget(), w.memo);
    EXPECT_EQ(w.dialog.memoLines(), std::vector<std::string>{"<IMG SRC=\"pic.gif\" WIDTH=10 HEIGHT=20>text"});
    EXPECT_TRUE(w.dialog.TextEdited);
    // For a plain Image only the image name, width and height boxes are enabled.
    EXPECT_EQ(w.enabledBoxes, (std::vector<std::vector<bool>>{{true, false, true, true, false}}));
}

TEST(TEditTextDlg, EachItemInsertsItsOwnMarkup)
{
    struct Case {
        const char* item;
        std::vector<bool> enabled;
        std::string line;
    };
    // Link enables only the link-to and name boxes. Linked Image enables all five and puts the IMG
    // inside the A.
    const Case cases[] = {
        {"Link", {false, true, false, false, true}, "ab<A HREF=\"to.htm\">name</A>cd"},
        {"Linked Image",
         {true, true, true, true, true},
         "ab<A HREF=\"to.htm\"><IMG SRC=\"a.gif\" WIDTH=1 HEIGHT=2>name</A>cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Editor w;
        // Two typed lines, the caret behind "ab" on the first: the line break does not count.
        w.memo->setPlainText("ab\ncd");
        w.caretAt(2);
        w.boxes = {{"ImageNameEdit", "a.gif"},
                   {"LinkToEdit", "to.htm"},
                   {"WidthEdit", "1"},
                   {"HeightEdit", "2"},
                   {"NameLinkEdit", "name"}};
        ASSERT_TRUE(w.dropNode(c.item));
        EXPECT_EQ(w.dialog.memoLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(w.enabledBoxes, std::vector<std::vector<bool>>{c.enabled});
    }

    Editor later;
    later.memo->setPlainText("ab\ncd");
    // Position 4 in "ab\ncd" lies after "c", because the break takes one position: the image goes
    // in between "abc" and "d".
    later.caretAt(4);
    ASSERT_TRUE(later.dropNode("Image"));
    // With nothing typed into the boxes, the attributes stay empty.
    EXPECT_EQ(later.dialog.memoLines(), std::vector<std::string>{"abc<IMG SRC=\"\" WIDTH= HEIGHT=>d"});
}

TEST(TEditTextDlg, CancelTheImagesNodeOrAStrangeDragChangeNothing)
{
    Editor w;
    w.dialog.setCellText("text");
    w.dialog.TextEdited = false;
    w.accept = false;
    // Cancelling still takes the drop, but the text is left as it was.
    ASSERT_TRUE(w.dropNode("Link"));
    EXPECT_EQ(w.enabledBoxes.size(), 1u);
    w.accept = true;
    // Dropping the Images group node is taken, but it opens no link editor.
    ASSERT_TRUE(w.dropNode("Images"));
    EXPECT_EQ(w.enabledBoxes.size(), 1u) << "the Images node opens no link editor";

    QMimeData text;
    text.setText("Link");
    EXPECT_FALSE(w.drop(text));
    QMimeData forged;
    // A hand-made payload of the item type, naming "Link", is refused just as plain text is.
    forged.setData("application/x-cellforge-text-editor-item", "1:2\nLink");
    EXPECT_FALSE(w.drop(forged));
    EXPECT_EQ(w.enabledBoxes.size(), 1u);
    EXPECT_EQ(w.dialog.memoLines(), (std::vector<std::string>{"", "text"}));
    // None of these drops sets TextEdited.
    EXPECT_FALSE(w.dialog.TextEdited);
}

TEST(TEditTextDlg, AWindows1252TextGoesBackByteForByte)
{
    Editor w;
    // The cell text is Windows-1252: byte 0xE9 shows as é in the memo and comes back as the same
    // single byte.
    w.dialog.setCellText("caf\xe9");
    EXPECT_EQ(w.dialog.memoLines(), (std::vector<std::string>{"", "caf\xe9"}));
    EXPECT_EQ(w.memo->toPlainText(), QString::fromUtf8("\ncaf\u00e9"));
}

} // namespace
} // namespace tablebuilder
