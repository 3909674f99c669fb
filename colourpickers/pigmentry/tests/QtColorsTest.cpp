/*
 * Drives the colour window through synthetic Qt events and scripted platform services, so each
 * test runs without a user and without waiting on real time. WindowFixture owns a scheme folder
 * and a work folder, the fake dialogs, clipboard, launcher, forms and a manual time source, and
 * builds the window only in start(). Files written before start() are therefore present when the
 * window opens. Tests find widgets and actions by object name, answer dialogs before triggering
 * the action that asks, and advance the time source by hand to fire the window's 200 ms and 2000
 * ms ticks.
 */
#include "colourpickers/pigmentry/windows/Colors.h"

#include "colourpickers/pigmentry/tests/ScriptedForms.h"
#include "colourpickers/pigmentry/tests/TestFolder.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>

using namespace pigmentry;
using pigmentry::testing::schemeText;
using pigmentry::testing::ScriptedForms;
using pigmentry::testing::TestFolder;

namespace {

// The tag the window shows at start: VLINK red, LINK blue, ALINK green, TEXT black and BGCOLOR
// white. Tests compare against it to show that nothing changed.
const QString kStartTag =
    "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">";

// The window with its event filter in reach, so a test can hand it the drop events that only a
// running drag would deliver.
class TestableColors : public Colors {
public:
    using Colors::Colors;
    using Colors::eventFilter;
};

// Members are destroyed in reverse order of declaration, so the window, declared last, goes before
// the fakes and folders it was given.
struct WindowFixture {
    TestFolder schemes;
    TestFolder work;
    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    platform::RecordingLauncher launcher;
    ScriptedForms forms;
    platform::ManualTimeSource time;
    std::unique_ptr<TestableColors> window;

    void start()
    {
        // The window gets the fixture's fakes, so answers queued on them before an action is
        // triggered are the ones the window receives.
        window = std::make_unique<TestableColors>(ColorsServices{dialogs, clipboard, launcher, forms, time},
                                                  schemes.path(), work.path());
        // Showing the window is needed for the visibility, focus and close checks.
        window->show();
    }

    // Starts over a scheme folder holding "Alpha" (a.sch) and "Beta" (b.sch).
    void startWithTwoSchemes()
    {
        schemes.write("a.sch", schemeText("Alpha", "10,20,30"));
        schemes.write("b.sch", schemeText("Beta", "40,50,60"));
        start();
    }

    // Picks an entry of the scheme list, as choosing it from the drop-down does.
    void chooseScheme(int row) const
    {
        auto* list = find<QComboBox>("List1");
        list->setCurrentIndex(row);
        // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so
        // the signal is emitted by hand to reach the window's load handler.
        emit list->activated(row);
    }

    template <typename T> T* find(const char* name) const
    {
        T* child = window->findChild<T*>(name);
        // gtest's ASSERT macros need a function returning void, so a missing name is reported with
        // EXPECT and null is returned.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QAction* action(const char* name) const { return find<QAction>(name); }
    QString tag() const { return find<QPlainTextEdit>("HTMLText")->toPlainText(); }
    QColor fore(const char* name) const { return find<QLabel>(name)->palette().color(QPalette::WindowText); }
    QColor back(const char* name) const { return find<QWidget>(name)->palette().color(QPalette::Window); }
    // The bars are Clr0, Clr1 and Clr2 for red, green and blue; setting the colour 1,2,3 puts 1, 2
    // and 3 on them in that order.
    int bar(int channel) const { return find<QScrollBar>(("Clr" + std::to_string(channel)).c_str())->value(); }
};

void click(QWidget* widget)
{
    // The press and release are sent with sendEvent, which delivers them at once without an event
    // loop.
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A swatch dropped on `target`, as the drag of a swatch delivers it.
bool drop(WindowFixture& f, QWidget* target, const char* format = "application/x-pigmentry-swatch",
          const QByteArray& swatch = "0")
{
    QMimeData data;
    data.setData(format, swatch);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Calling the filter directly with the target as the watched object shows whether the window
    // takes the drop (true) or leaves it (false).
    return f.window->eventFilter(target, &event);
}

// What a label shows: its text as it is, or the text of its markup when it takes it as rich text.
QString shownText(const QLabel* label)
{
    // Mirrors QLabel's own choice: a label is rich when set to RichText, or when it is AutoText
    // and its text looks like markup.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    // The plain text of the parsed markup is what a reader sees, so tags typed by the user must
    // come out unchanged if the label escaped them.
    document.setHtml(label->text());
    return document.toPlainText();
}

void hover(QWidget* widget, std::optional<QPointF> at = std::nullopt)
{
    // With no point given, the move lands on the widget's centre.
    const QPointF point = at.value_or(QPointF(widget->width() / 2.0, widget->height() / 2.0));
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST(Colors, OpensWithTheStartColoursAndTexts)
{
    WindowFixture f;
    f.start();
    EXPECT_EQ(f.window->windowTitle(), "Orlisk Pigmentry");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize());
    EXPECT_EQ(f.tag(), kStartTag);
    // Option14 is the background element, selected at start, so the bars show white: 255, 255,
    // 255.
    EXPECT_TRUE(f.find<QRadioButton>("Option14")->isChecked());
    EXPECT_EQ(f.find<QRadioButton>("Option10")->text(), "Visited Link");
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), "Welcome to the Orlisk Pigmentry");
    EXPECT_EQ(f.find<QLabel>("PrevText3")->text(), "Untitled Homepage");
    EXPECT_EQ(f.find<QLabel>("prevlab1")->text(), "unvisited link");
    // prevlab0 previews the visited link, whose start colour is VLINK red.
    EXPECT_EQ(f.fore("prevlab0"), QColor(255, 0, 0));
    EXPECT_EQ(f.back("BackGround"), QColor(255, 255, 255));
    EXPECT_EQ(f.find<QLabel>("Box10")->text(), "FF");
    EXPECT_EQ(f.bar(0), 255);
    // Both the 200 ms and the 2000 ms tick are running from the start.
    EXPECT_EQ(f.time.enabledTimerCount(), 2);
    // Undo stays off until a colour changes, and Paste (copymenu3) stays off until a slow tick
    // finds text on the clipboard.
    EXPECT_FALSE(f.action("copymenu0")->isEnabled());
    EXPECT_FALSE(f.action("copymenu3")->isEnabled());
    EXPECT_TRUE(f.action("editmenu1")->isChecked());
    EXPECT_FALSE(f.action("bgmenu0")->isEnabled());
    // One swatch label per entry of the 37-colour row.
    EXPECT_EQ(f.window->findChildren<QLabel*>(QRegularExpression("^SetColors\\d+$")).size(), 37);
}

TEST(Colors, BarsRepaintThePreviewAndTheTimersTrackUndo)
{
    WindowFixture f;
    f.start();
    // The green bar drives the background because the background is the selected element; Box3
    // shows the current colour and Box11 shows green's hex.
    f.find<QScrollBar>("Clr1")->setValue(0);
    EXPECT_EQ(f.back("BackGround"), QColor(255, 0, 255));
    EXPECT_EQ(f.back("Box3"), QColor(255, 0, 255));
    EXPECT_EQ(f.find<QLabel>("Box11")->text(), "00");
    EXPECT_EQ(f.tag(),
              "<BODY VLINK=\"#FF0000\" LINK=\"#0000FF\" ALINK=\"#008000\" TEXT=\"#000000\" BGCOLOR=\"#FF00FF\">");

    // Undo turns on only after a 200 ms tick follows the change.
    f.time.advance(200);
    QAction* undo = f.action("copymenu0");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo Color Change");
    // Undo and Redo share one action: triggering it restores the colour and switches its caption,
    // and the next tick switches it back after a redo point is set.
    undo->trigger();
    EXPECT_EQ(undo->text(), "Redo Color Change");
    EXPECT_EQ(f.back("BackGround"), QColor(255, 255, 255));
    EXPECT_EQ(f.bar(1), 255);
    f.time.advance(200);
    EXPECT_EQ(undo->text(), "Undo Color Change");
    undo->trigger();
    EXPECT_EQ(f.back("BackGround"), QColor(255, 0, 255));
}

TEST(Colors, TagBoxKeepsItsSelectionAcrossTicks)
{
    WindowFixture f;
    f.start();
    auto* box = f.find<QPlainTextEdit>("HTMLText");
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    // Selecting characters 1 to 5 of the tag gives "BODY"; the slow tick must not drop that
    // selection.
    f.time.advance(2000);
    EXPECT_EQ(box->textCursor().selectedText(), "BODY");
}

TEST(Colors, ClicksOnThePreviewSelectTheElement)
{
    WindowFixture f;
    f.start();
    // prevlab2 previews the active link, whose start colour is green 0,128,0, so the green bar
    // moves to 128.
    click(f.find<QLabel>("prevlab2"));
    EXPECT_TRUE(f.find<QRadioButton>("Option12")->isChecked());
    EXPECT_EQ(f.bar(1), 128);
    click(f.find<QLabel>("PrevText1"));
    EXPECT_TRUE(f.find<QRadioButton>("Option13")->isChecked());
    click(f.find<QLabel>("Label1"));
    EXPECT_TRUE(f.find<QRadioButton>("Option14")->isChecked());
    click(f.find<QRadioButton>("Option10"));
    // A mouse click and then click() on the visited-link option leave the bars at red 255,0,0.
    f.find<QRadioButton>("Option10")->click();
    EXPECT_EQ(f.bar(0), 255);
    EXPECT_EQ(f.bar(2), 0);
}

TEST(Colors, ElementOptionsPressedThroughAccessibilitySelectTheElement)
{
    WindowFixture f;
    f.start();
    struct Case {
        const char* option;
        int red, green, blue;
    };
    const Case cases[] = {
        {"Option10", 255, 0, 0}, {"Option11", 0, 0, 255},     {"Option12", 0, 128, 0},
        {"Option13", 0, 0, 0},   {"Option14", 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.find<QRadioButton>(c.option));
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        // The press arrives through the accessibility action rather than the mouse, and a 200 ms
        // tick runs before the checks.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        f.time.advance(200);
        EXPECT_TRUE(f.find<QRadioButton>(c.option)->isChecked());
        EXPECT_EQ(f.bar(0), c.red);
        EXPECT_EQ(f.bar(1), c.green);
        EXPECT_EQ(f.bar(2), c.blue);
    }
}

TEST(Colors, ArrowsAndPickMoveTheBars)
{
    WindowFixture f;
    f.start();
    // MoveButtons0 darkens by 10%: red 255 - 25 = 230.
    f.find<QPushButton>("MoveButtons0")->click();
    EXPECT_EQ(f.bar(0), 230);
    // The colour dialog's answer is queued first, because clicking Box3 opens it and reads the
    // answer at once.
    f.dialogs.answerColour(platform::rgb(1, 2, 3));
    click(f.find<QLabel>("Box3"));
    EXPECT_EQ(f.bar(0), 1);
    EXPECT_EQ(f.bar(1), 2);
    EXPECT_EQ(f.bar(2), 3);
    EXPECT_EQ(f.find<QLabel>("Box12")->text(), "03");
    f.find<QPushButton>("Command2")->click();
    EXPECT_EQ(f.bar(2), 3);

    // A block hands the focus to its bar, and a key held with Shift moves it by 15.
    click(f.find<QLabel>("Box1"));
    auto* green = f.find<QScrollBar>("Clr1");
    EXPECT_EQ(f.window->focusWidget(), green);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(green, &press);
    // The step is 15 only while Shift is held; releasing the key puts it back to 3.
    EXPECT_EQ(green->singleStep(), 15);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(green, &release);
    EXPECT_EQ(green->singleStep(), 3);
}

TEST(Colors, CursorKeysMoveABarRightForMore)
{
    WindowFixture f;
    f.start();
    auto* green = f.find<QScrollBar>("Clr1");
    green->setValue(100);
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int value;
    };
    // From 100: Right adds 3 (103), Left subtracts 3 (100), Shift+Right adds 15 (115), Shift+Left
    // subtracts 15 (100), End goes to 255 and Home to 0. The background follows each value.
    const Step steps[] = {
        {"right", Qt::Key_Right, Qt::NoModifier, 103},
        {"left", Qt::Key_Left, Qt::NoModifier, 100},
        {"right with Shift", Qt::Key_Right, Qt::ShiftModifier, 115},
        {"left with Shift", Qt::Key_Left, Qt::ShiftModifier, 100},
        {"end", Qt::Key_End, Qt::NoModifier, 255},
        {"home", Qt::Key_Home, Qt::NoModifier, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers);
        QApplication::sendEvent(green, &press);
        QKeyEvent release(QEvent::KeyRelease, step.key, step.modifiers);
        QApplication::sendEvent(green, &release);
        EXPECT_EQ(green->value(), step.value);
        EXPECT_EQ(f.back("BackGround"), QColor(255, step.value, 255));
    }
}

TEST(Colors, SwatchDroppedOnALinkWordColoursIt)
{
    WindowFixture f;
    f.start();
    // A drag over swatch 9 shows that swatch, 255,128,0, in Box3 and puts the drag hint on the
    // status line.
    f.window->SetColors_DragOver(9);
    EXPECT_EQ(f.back("Box3"), QColor(255, 128, 0));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(),
              "Drop the cursor over any element of the preview area to change it's color");
    // A drop with the wrong data format is refused and leaves the selection alone.
    EXPECT_FALSE(drop(f, f.find<QLabel>("prevlab1"), "text/plain"));
    EXPECT_TRUE(f.find<QRadioButton>("Option14")->isChecked());
    // The payload says "0", yet the colour used is that of swatch 9, the one last dragged over;
    // the drop also selects the unvisited link (Option11).
    EXPECT_TRUE(drop(f, f.find<QLabel>("prevlab1")));
    EXPECT_TRUE(f.find<QRadioButton>("Option11")->isChecked());
    EXPECT_EQ(f.fore("prevlab1"), QColor(255, 128, 0));
    EXPECT_EQ(f.bar(1), 128);
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), "");

    f.window->SetColors_DragOver(18);
    EXPECT_TRUE(drop(f, f.find<QLabel>("PrevText0")));
    // Dropping on PrevText0 sets the document text colour, which PrevText2 shows too.
    EXPECT_EQ(f.fore("PrevText2"), QColor(0, 0, 255));
    f.window->SetColors_DragOver(0);
    EXPECT_TRUE(drop(f, f.find<QLabel>("Label1")));
    EXPECT_EQ(f.back("BackGround"), QColor(0, 0, 0));
}

TEST(Colors, SwatchDropOutlastsTheSlowTick)
{
    WindowFixture f;
    f.start();
    // The drag is still under way when the 2000 ms tick comes; the drop names its swatch.
    f.window->SetColors_DragOver(9);
    // After the slow tick the dragged-over swatch no longer decides, and the swatch named in the
    // drop's payload is used.
    f.time.advance(2000);
    EXPECT_TRUE(drop(f, f.find<QLabel>("prevlab1"), "application/x-pigmentry-swatch", "9"));
    EXPECT_TRUE(f.find<QRadioButton>("Option11")->isChecked());
    EXPECT_EQ(f.fore("prevlab1"), QColor(255, 128, 0));
    EXPECT_EQ(f.bar(1), 128);

    // A drop whose swatch is not one of the row changes nothing.
    EXPECT_FALSE(drop(f, f.find<QLabel>("Label1"), "application/x-pigmentry-swatch", "99"));
    EXPECT_FALSE(drop(f, f.find<QLabel>("Label1"), "application/x-pigmentry-swatch", "x"));
    EXPECT_TRUE(f.find<QRadioButton>("Option11")->isChecked());
    EXPECT_EQ(f.back("BackGround"), QColor(255, 255, 255));
}

TEST(Colors, PressOnASwatchShowsItsDragUntilTheSlowTick)
{
    WindowFixture f;
    f.start();
    const QString dragText = "Drop the cursor over any element of the preview area to change it's color";
    auto mouse = [](QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    auto* orange = f.find<QLabel>("SetColors9");
    const QPointF centre(orange->width() / 2.0, orange->height() / 2.0);
    // Pressing a swatch shows it in Box3 and puts the drag hint on the status line; moving and
    // releasing keep both.
    mouse(orange, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(f.back("Box3"), QColor(255, 128, 0));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), dragText);
    mouse(orange, QEvent::MouseMove, centre + QPointF(1, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), dragText) << "the held swatch keeps its drag's text";
    mouse(orange, QEvent::MouseButtonRelease, centre + QPointF(1, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.back("Box3"), QColor(255, 128, 0));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), dragText);

    // A press on another swatch starts its own drag, whatever the first one still shows.
    auto* blue = f.find<QLabel>("SetColors18");
    mouse(blue, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    mouse(blue, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.back("Box3"), QColor(0, 0, 255));
    f.time.advance(2000);
    // The slow tick returns Box3 to the bars' colour, here white.
    EXPECT_EQ(f.back("Box3"), QColor(255, 255, 255)) << "the slow tick shows the bars again";

    // Pressing changed no colour.
    EXPECT_EQ(f.tag(), kStartTag);
    EXPECT_EQ(f.back("BackGround"), QColor(255, 255, 255));
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(f.bar(channel), 255);
    // Only a change makes undo available, and pressing a swatch made none.
    EXPECT_FALSE(f.action("copymenu0")->isEnabled()) << "nothing to undo";
}

TEST(Colors, StatusLineHelpFollowsThePointer)
{
    WindowFixture f;
    f.start();
    hover(f.find<QPushButton>("Add"));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), "Click here to add the current scheme to the list");
    hover(f.find<QPushButton>("MoveButtons3"));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), "Click this arrow to lighten the current color by 5%");
    hover(f.find<QLabel>("SetColors4"));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(),
              "Click and drag this color to the above preview area to change an element's color");
    // Between the preview and the colour selector.
    hover(f.find<QWidget>("ColorsArea"), QPointF(382, 100));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), "");

    // Tool tips start checked; turning them off also hides Picture2.
    f.action("helpmenu3")->trigger();
    EXPECT_FALSE(f.find<QWidget>("Picture2")->isVisible());
    EXPECT_FALSE(f.action("helpmenu3")->isChecked());
}

TEST(Colors, SchemeListLoadsTheChosenScheme)
{
    WindowFixture f;
    f.startWithTwoSchemes();
    auto* list = f.find<QComboBox>("List1");
    ASSERT_EQ(list->count(), 2);
    // No scheme is chosen at start, so Remove stays off until one is.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(f.action("schememenu1")->isEnabled());
    f.chooseScheme(1);
    EXPECT_EQ(f.find<QLabel>("PrevText3")->text(), "Beta");
    // The chosen scheme's colours "40,50,60" become the background.
    EXPECT_EQ(f.back("BackGround"), QColor(40, 50, 60));
    EXPECT_TRUE(f.action("schememenu1")->isEnabled());

    // The confirmation is asked inside the trigger, so its answer must be queued before it.
    f.dialogs.answerMessage(platform::Answer::Ok);
    f.action("schememenu1")->trigger();
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(std::filesystem::exists(f.schemes.path() / "b.sch"));
}

TEST(Colors, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    WindowFixture f;
    f.start();
    f.find<QScrollBar>("Clr0")->setValue(3);
    f.dialogs.answerMessage(platform::Answer::Cancel);
    // Moving a bar leaves unsaved changes, so closing asks first, and Cancel makes close() return
    // false with the window still shown.
    EXPECT_FALSE(f.window->close());
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.dialogs.lastMessage().text, "Save changes to Untitled Scheme?");

    f.dialogs.answerMessage(platform::Answer::No);
    // Exit answered No closes without saving.
    f.action("filemenu8")->trigger();
    EXPECT_FALSE(f.window->isVisible());
}

TEST(Colors, CopyAsAndClipboardItems)
{
    WindowFixture f;
    f.start();
    f.action("tags0")->trigger();
    // With the title option checked, the body tag copy is preceded by a HEAD with the title;
    // unchecking it gives the bare tag.
    EXPECT_EQ(f.clipboard.text(), "<HEAD><TITLE>Untitled Homepage</TITLE></HEAD>" + kStartTag.toStdString());
    f.action("editmenu1")->trigger();
    EXPECT_FALSE(f.action("editmenu1")->isChecked());
    f.action("tags0")->trigger();
    EXPECT_EQ(f.clipboard.text(), kStartTag.toStdString());
    // The raw element is the selected element's hex, here the white background.
    f.action("tags3")->trigger();
    EXPECT_EQ(f.clipboard.text(), "#FFFFFF");

    f.time.advance(2000);
    // The slow tick turns Paste on because the clipboard now holds text.
    EXPECT_TRUE(f.action("copymenu3")->isEnabled());
    f.clipboard.setText("#FF8000");
    f.action("copymenu3")->trigger();
    EXPECT_EQ(f.back("BackGround"), QColor(255, 128, 0));
    f.action("copymenu4")->trigger();
    // Clearing the clipboard turns Paste off at once, without waiting for a tick.
    EXPECT_FALSE(f.action("copymenu3")->isEnabled());
}

TEST(Colors, BackgroundImageShowsBehindTheTexts)
{
    WindowFixture f;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const std::string bitmap = (f.work.path() / "paper.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(bitmap), "BMP"));
    // A file that is not a picture, to check that a failed load changes nothing.
    f.work.write("broken.bmp", "not a picture");
    f.start();

    f.dialogs.answerFile((f.work.path() / "broken.bmp").string());
    f.action("bgmenu2")->trigger();
    // The broken image leaves the coloured background visible and the display option unavailable.
    EXPECT_TRUE(f.find<QWidget>("BackGround")->isVisible());
    EXPECT_FALSE(f.action("bgmenu0")->isEnabled());

    f.dialogs.answerFile(bitmap);
    f.action("bgmenu2")->trigger();
    EXPECT_FALSE(f.find<QLabel>("Picture1")->pixmap().isNull());
    // A loaded bitmap goes into Picture1, hides the coloured background and turns the display
    // option on; unchecking it shows the background again.
    EXPECT_FALSE(f.find<QWidget>("BackGround")->isVisible());
    EXPECT_TRUE(f.action("bgmenu0")->isEnabled());
    EXPECT_TRUE(f.action("bgmenu0")->isChecked());
    f.action("bgmenu0")->trigger();
    EXPECT_TRUE(f.find<QWidget>("BackGround")->isVisible());
}

TEST(Colors, PreviewTextsFontAndHelp)
{
    WindowFixture f;
    f.start();
    f.dialogs.answerInput("been there");
    f.action("prevmenu3")->trigger();
    // Visited Link text goes to prevlab0, and Line Three goes to PrevText2 until Reset Defaults
    // brings back the default text.
    EXPECT_EQ(f.find<QLabel>("prevlab0")->text(), "been there");
    f.dialogs.answerInput("Line three");
    f.action("linemenu2")->trigger();
    EXPECT_EQ(f.find<QLabel>("PrevText2")->text(), "Line three");
    f.action("prevmenu7")->trigger();
    EXPECT_EQ(f.find<QLabel>("PrevText2")->text(), "When you click a link, it appear the same as the following ");

    f.forms.answerFont("DejaVu Serif");
    f.action("editmenu4")->trigger();
    const QFont font = f.find<QLabel>("prevlab1")->font();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    // The link preview keeps no underline after the font is chosen.
    EXPECT_FALSE(font.underline());

    f.action("helpmenu0")->trigger();
    f.action("helpmenu5")->trigger();
    // How to Use starts one external launch, and About shows its form once without launching
    // anything.
    EXPECT_EQ(f.launcher.starts().size(), 1u);
    EXPECT_EQ(f.forms.aboutShowings(), 1);
}

TEST(Colors, OpenHtmlTakesOnlyTheBodyTagsColours)
{
    WindowFixture f;
    // The HEAD's LINK element, the TABLE and TD colours and the FONT colour must all be ignored.
    // ALINK is absent from the BODY tag, so it keeps its start value #008000.
    const auto page = f.work.write("club.htm",
                                   "<HTML>\r\n"
                                   "<HEAD><TITLE>Club news</TITLE>\r\n"
                                   "<LINK REL=\"stylesheet\" HREF=\"club.css\"></HEAD>\r\n"
                                   "<BODY BGCOLOR=\"#0000AA\" TEXT=\"#FFFFFF\"\r\n"
                                   "      LINK=\"#FFFF00\" VLINK=\"#C0C0C0\">\r\n"
                                   "<TABLE BORDER=1 BGCOLOR=\"#FF0000\"><TR><TD BGCOLOR=\"#00FF00\">\r\n"
                                   "<FONT COLOR=\"#123456\">Meeting</FONT> on <A HREF=\"may.htm\">Friday</A>\r\n"
                                   "</TD></TR></TABLE>\r\n"
                                   "</BODY></HTML>\r\n");
    f.start();
    f.dialogs.answerFile(page.string());
    f.action("filemenu5")->trigger();
    // Reading the page raises no message.
    EXPECT_TRUE(f.dialogs.messageTexts().empty());
    EXPECT_EQ(f.tag(),
              "<BODY VLINK=\"#C0C0C0\" LINK=\"#FFFF00\" ALINK=\"#008000\" TEXT=\"#FFFFFF\" BGCOLOR=\"#0000AA\">");
    EXPECT_EQ(f.back("BackGround"), QColor(0, 0, 0xAA));
    EXPECT_EQ(f.fore("PrevText0"), QColor(255, 255, 255));
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(),
              "Found document text, background, visited link, unvisited link elements.");
}

TEST(Colors, PreviewShowsTextsAndTitleAsTyped)
{
    WindowFixture f;
    f.start();
    // Markup and entities in the texts must be shown as typed, not interpreted.
    const std::string line = "Tags like <b>bold</b> & 3<5 are <i>shown</i>";
    const std::string link = "<u>here</u> &amp; there";
    const std::string title = "Sunset & \"Dusk\" <b>";
    f.dialogs.answerInput(line);
    f.action("linemenu0")->trigger();
    f.dialogs.answerInput(link);
    f.action("prevmenu4")->trigger();
    f.forms.answerTitle(TitleChoice{true, title});
    f.action("editmenu0")->trigger();
    EXPECT_EQ(shownText(f.find<QLabel>("PrevText0")), QString::fromStdString(line));
    EXPECT_EQ(shownText(f.find<QLabel>("prevlab1")), QString::fromStdString(link));
    EXPECT_EQ(shownText(f.find<QLabel>("PrevText3")), QString::fromStdString(title));

    // The head text hands the title over as it was typed.
    f.action("tags0")->trigger();
    // The copied HEAD carries the title exactly as typed, with its '&', quotes and '<b>'
    // unescaped.
    EXPECT_EQ(f.clipboard.text(), "<HEAD><TITLE>" + title + "</TITLE></HEAD>" + kStartTag.toStdString());
}

TEST(Colors, TabLeavesTheTagBox)
{
    WindowFixture f;
    f.start();
    f.window->activateWindow();
    // Focus changes and key clicks act only on an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    auto* box = f.find<QPlainTextEdit>("HTMLText");
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "Tab" : "Ctrl+Tab");
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box);
        // Tab and Ctrl+Tab both leave the tag box for the scheme list instead of typing a tab.
        QTest::keyClick(box, Qt::Key_Tab, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), f.find<QComboBox>("List1"));
        EXPECT_EQ(f.tag(), kStartTag) << "no tab was typed into the tag";
    }

    // From the tag box, Tab goes on through the colour selector and comes back round.
    box->setFocus(Qt::TabFocusReason);
    QSet<QString> reached;
    // The loop stops after 60 presses, so a focus chain that never returns to the tag box ends the
    // test instead of hanging it.
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == box)
            break;
        reached.insert(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
    for (const char* name : {"List1", "Add", "Command2", "Clr0", "Clr1", "Clr2", "MoveButtons0"})
        EXPECT_TRUE(reached.contains(name)) << name;
    // The element options are one group, which Tab enters once.
    EXPECT_TRUE(
        std::any_of(reached.begin(), reached.end(), [](const QString& name) { return name.startsWith("Option1"); }));
}

TEST(Colors, SaveShowsTheNewTitleInTheListAndSaysItSaved)
{
    WindowFixture f;
    f.startWithTwoSchemes();
    f.chooseScheme(1);
    f.forms.answerTitle(TitleChoice{true, "Dusk"});
    f.action("editmenu0")->trigger();
    // Save on a chosen scheme writes back to that scheme's own file.
    f.action("filemenu2")->trigger();

    // No dialog was used, so the file was written without a save-as prompt.
    EXPECT_TRUE(f.dialogs.records().empty()) << "Save wrote the chosen scheme without asking";
    EXPECT_EQ(f.schemes.read("b.sch"), schemeText("Dusk", "40,50,60"));
    auto* list = f.find<QComboBox>("List1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Alpha");
    EXPECT_EQ(list->itemText(1), "Dusk");
    EXPECT_EQ(list->currentIndex(), 1);
    const QString saved = "Scheme saved as " + QString::fromStdString((f.schemes.path() / "b.sch").string());
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), saved);
    hover(f.find<QWidget>("ColorsArea"), QPointF(382, 100));
    // A spot with no help text leaves the save report in place.
    EXPECT_EQ(f.find<QLabel>("StatusLabel")->text(), saved) << "the report stays until a help text replaces it";

    // The list's entry carries the new title from now on.
    f.chooseScheme(0);
    // Choosing the entry again reloads it, which shows the list keeps the new title.
    f.chooseScheme(1);
    EXPECT_EQ(f.find<QLabel>("PrevText3")->text(), "Dusk");
}

// Lists a menu's items as the user sees them, with each item's object name; a submenu follows
// its caption, indented.
static void listMenu(const QMenu* menu, const QString& indent, QString& out)
{
    // The items come in menu order, so the listing also pins where each item and separator sits.
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator()) {
            out += indent + "-\n";
        } else if (item->menu()) {
            out += indent + item->menu()->objectName() + " " + item->text() + "\n";
            listMenu(item->menu(), indent + "  ", out);
        } else {
            out += indent + item->objectName() + " " + item->text() + (item->isCheckable() ? " [check]" : "") + "\n";
        }
    }
}

TEST(Colors, MenusHoldEveryItemUnderItsOwnName)
{
    WindowFixture f;
    f.start();
    QString menus;
    for (const QAction* top : f.window->menuBar()->actions()) {
        // Each top-level action carries a menu, whose object name precedes the caption.
        menus += top->menu()->objectName() + " " + top->text() + "\n";
        listMenu(top->menu(), "  ", menus);
    }
    // The listing pins each object name, each caption with its '&' mnemonic, the separators and
    // which items are checkable.
    EXPECT_EQ(menus.toStdString(),
              "filemenu &File\n"
              "  filemenu0 N&ew\n"
              "  filemenu1 &Open\n"
              "  filemenu2 &Save\n"
              "  filemenu3 Save Scheme &As\n"
              "  -\n"
              "  filemenu5 Open &HTML\n"
              "  filemenu6 Save H&TML (head only)\n"
              "  -\n"
              "  filemenu8 E&xit\n"
              "copymenu &Edit\n"
              "  copymenu0 &Undo Color Change\n"
              "  -\n"
              "  tags &Copy As...\n"
              "    tags0 &Body Tag\n"
              "    tags1 &Font Color Tag\n"
              "    tags2 &Table Cell Background\n"
              "    tags3 &Raw Element\n"
              "  copymenu3 &Paste\n"
              "  copymenu4 &Clear Clipboard\n"
              "  -\n"
              "  copymenu6 &Open in Notepad\n"
              "schememenu S&chemes\n"
              "  schememenu0 &Add Current Scheme\n"
              "  schememenu1 &Remove Current Scheme\n"
              "  -\n"
              "  schememenu3 Scheme &Path. . .\n"
              "editmenu &Options\n"
              "  editmenu0 &Title in HTML...\n"
              "  editmenu1 &Include Title in HTML [check]\n"
              "  -\n"
              "  bgmenu &Background Image\n"
              "    bgmenu0 &Display on Background [check]\n"
              "    -\n"
              "    bgmenu2 &Image. . .\n"
              "  editmenu4 &Preview Font Style...\n"
              "  prevmenu &Preview Text Area\n"
              "    prevmenu0 &Title\n"
              "    linemenu &Text Caption\n"
              "      linemenu0 &Line One\n"
              "      linemenu1 &Line Two\n"
              "      linemenu2 &Line Three\n"
              "    -\n"
              "    prevmenu3 &Visited Link\n"
              "    prevmenu4 &Unvisited Link\n"
              "    prevmenu5 &Active Link\n"
              "    -\n"
              "    prevmenu7 &Reset Defaults\n"
              "  -\n"
              "  editmenu7 &Revert to Defaults\n"
              "helpmenu &Help\n"
              "  helpmenu0 &How to Use\n"
              "  helpmenu1 &View Readme (includes help)\n"
              "  -\n"
              "  helpmenu3 Show &Tool Tips [check]\n"
              "  -\n"
              "  helpmenu5 &About. . .\n");
}
