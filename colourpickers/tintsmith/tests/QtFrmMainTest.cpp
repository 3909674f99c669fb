/*
 * Drives the main window and its about box through TestWindow, which runs them on scripted
 * dialogs, a memory clipboard, a recording launcher and a hand-advanced clock. Each of the five
 * colours is shown at once in a hex label, red, green and blue boxes and bars, a named-colour
 * combo and the example labels. The tests check that a change made through any one of these
 * reaches the others. Box and combo edits take effect only when focus leaves, so tests call
 * enterAndLeave before looking. The rest covers copying code, reset, the save prompt on quitting
 * or closing, and reading scheme files.
 */
#include "colourpickers/tintsmith/windows/frmMain.h"

#include "QtTestWindow.h"

#include "colourpickers/tintsmith/windows/frmAbout.h"

#include "platform/runtime/Files.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tintsmith {
namespace {

using namespace std::string_literals;
using platform::Answer;
using testing::TestWindow;

// The hex label holds the colour as six upper-case hex digits in RRGGBB order, e.g. "0000FF" for
// the default link.
QString hexOf(const TestWindow& w, const char* label)
{
    return w.control<QLabel>(label)->text();
}

// Label backgrounds come from the palette's Window role, which is where the examples show the
// background colour.
QColor backOf(const QLabel* label)
{
    return label->palette().color(QPalette::Window);
}

// Foreground comes from WindowText, where the examples show their text and link colours.
QColor foreOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

TEST(frmMain, OpensOnTheDefaults)
{
    TestWindow w;
    EXPECT_EQ(w.window->size(), QSize(565, 354));
    EXPECT_EQ(w.window->windowTitle(), "Tagvault Tintsmith v3.0");
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FFFFFF");
    EXPECT_EQ(hexOf(w, "lblTEXT1"), "000000");
    EXPECT_EQ(hexOf(w, "lblLINK1"), "0000FF");
    EXPECT_EQ(hexOf(w, "lblALINK1"), "FF0000");
    EXPECT_EQ(hexOf(w, "lblVLINK1"), "400040");
    EXPECT_EQ(w.control<QLineEdit>("txtVLINKRed")->text(), "64");
    // Control arrays are indexed by target: background 0, text 1, link 2, active link 3, visited
    // link 4. So index 4's blue bar holds 0x40 = 64 from the visited link's 400040, and index 0's
    // green bar holds 255 from the white background.
    EXPECT_EQ(w.element<QScrollBar>("HScrollB", 4)->value(), 64);
    EXPECT_EQ(w.element<QScrollBar>("HScrollG", 0)->value(), 255);
    for (const char* combo :
         {"NSCOLORSCombo", "NSTEXTCOLORSCombo", "NSLINKCOLORSCombo", "NSALINKCOLORSCombo", "NSVLINKCOLORSCombo"}) {
        SCOPED_TRACE(combo);
        // Each combo holds "Default Colour" at index 0 and ends with "Yellowgreen" at 141, 142
        // entries in all.
        EXPECT_EQ(w.control<QComboBox>(combo)->count(), 142);
        EXPECT_EQ(w.control<QComboBox>(combo)->currentText(), "Default Colour");
    }
    EXPECT_EQ(w.control<QComboBox>("NSCOLORSCombo")->itemText(141), "Yellowgreen");
    EXPECT_TRUE(w.element<QRadioButton>("btnOption", 0)->isChecked());
    EXPECT_EQ(w.control<QTabWidget>("tabChoice")->currentIndex(), 0);
    // Nothing has been edited yet, so the scheme counts as unchanged.
    EXPECT_FALSE(w.window->targets().SchemeChanged());
    EXPECT_EQ(backOf(w.control<QLabel>("lblExampleVlink")), QColor(255, 255, 255));
    EXPECT_EQ(foreOf(w.control<QLabel>("lblExampleVlink")), QColor(64, 0, 64));
}

TEST(frmMain, EveryControlAUserCanReachHasItsOwnName)
{
    TestWindow w;
    QSet<QString> names;
    for (QWidget* widget : w.window->findChildren<QWidget*>()) {
        // Only widgets a user can tab to are checked; tab bars, tab widgets, item views and
        // unnamed widgets are left out.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled() || widget->inherits("QTabBar")
            || widget->inherits("QTabWidget") || widget->inherits("QAbstractItemView")
            || !widget->window()->isAncestorOf(widget) || widget->objectName().isEmpty())
            continue;
        // A button's name is its caption; the others carry one of their own.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        // An explicit accessible name wins; otherwise the name Qt's accessibility interface
        // reports is used.
        const QString name =
            widget->accessibleName().isEmpty() ? accessible->text(QAccessible::Name) : widget->accessibleName();
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(name.isEmpty());
        // Names must be unique as well as non-empty; the set collects each one seen so far.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    EXPECT_GE(names.size(), 45); // 15 bars, 15 boxes, 5 combos, 5 colour buttons, 3 commands, 2 options
}

TEST(frmMain, HexFieldsReadOutTheColourTheyShow)
{
    TestWindow w;
    auto* link = w.control<QLabel>("lblLINK1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(accessible, nullptr);
    // The hex label gives its hex text as its name and the caption of its row as its description.
    EXPECT_EQ(accessible->text(QAccessible::Name), "0000FF");
    EXPECT_EQ(accessible->text(QAccessible::Description), "Link Text (LINK) :");
    w.control<QTabWidget>("tabChoice")->setCurrentIndex(1);
    auto* red = w.control<QLineEdit>("txtLINKRed");
    red->setText("255");
    // Red 255 added to the link's 0000FF gives FF00FF, and the accessible name follows once the
    // box is left.
    w.enterAndLeave(red);
    EXPECT_EQ(accessible->text(QAccessible::Name), "FF00FF");
}

TEST(frmMain, ABoxOverTheTopIsCappedWhenItLosesFocus)
{
    TestWindow w;
    w.control<QTabWidget>("tabChoice")->setCurrentIndex(1);
    auto* box = w.control<QLineEdit>("txtLINKRed");
    box->setText("300");
    // Typing alone does not apply the value; the label keeps the old link colour until focus
    // leaves.
    EXPECT_EQ(hexOf(w, "lblLINK1"), "0000FF");
    w.enterAndLeave(box);
    // 300 is above the 0 to 255 range, so leaving the box caps it to 255. That value then feeds
    // the hex label, the red bar, the example link and the combo, which now reads "Custom Colour".
    EXPECT_EQ(box->text(), "255");
    EXPECT_EQ(hexOf(w, "lblLINK1"), "FF00FF");
    EXPECT_EQ(w.control<QComboBox>("NSLINKCOLORSCombo")->currentText(), "Custom Colour");
    EXPECT_EQ(w.element<QScrollBar>("HScrollR", 2)->value(), 255);
    EXPECT_EQ(foreOf(w.control<QLabel>("lblExampleLink")), QColor(255, 0, 255));

    // The edit marked the scheme changed, so Quit asks to save, and answering Cancel keeps the
    // window open.
    w.dialogs.answerMessage(Answer::Cancel);
    w.control<QPushButton>("cmdQuit")->click();
    EXPECT_EQ(w.dialogs.lastMessage().text, "Do you want to save the colour scheme?");
    EXPECT_TRUE(w.window->isVisible());
}

TEST(frmMain, ANonNumberInABoxNeverReachesTheColour)
{
    TestWindow w;
    w.control<QTabWidget>("tabChoice")->setCurrentIndex(1);
    auto* box = w.control<QLineEdit>("txtBGGreen");
    box->setText("-40");
    w.enterAndLeave(box);
    // A negative value is raised to 0, so the white background loses its green and reads FF00FF.
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FF00FF");
    // Text that is not a number also becomes 0 rather than reaching the colour, which stays
    // FF00FF.
    box->setText("lots");
    w.enterAndLeave(box);
    EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FF00FF");
    EXPECT_EQ(w.element<QScrollBar>("HScrollG", 0)->value(), 0);
}

TEST(frmMain, AMovedBarUpdatesAtOnceAndItsComboWhenLeft)
{
    TestWindow w;
    auto* bar = w.element<QScrollBar>("HScrollG", 1);
    bar->setFocus(Qt::TabFocusReason);
    // One right-arrow step moves the text green bar from 0 to 1. The box, hex label and sample
    // text follow at once, and the scheme becomes changed.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(w.control<QLineEdit>("txtTEXTGreen")->text(), "1");
    EXPECT_EQ(hexOf(w, "lblTEXT1"), "000100");
    EXPECT_EQ(foreOf(w.element<QLabel>("lblExampleText", 6)), QColor(0, 1, 0));
    EXPECT_TRUE(w.window->targets().SchemeChanged());
    // The combo stays on Default Colour while the bar has focus, and moves to index 1 only when
    // the bar is left.
    EXPECT_EQ(w.control<QComboBox>("NSTEXTCOLORSCombo")->currentIndex(), 0);
    w.enterAndLeave(bar);
    EXPECT_EQ(w.control<QComboBox>("NSTEXTCOLORSCombo")->currentIndex(), 1);
}

TEST(frmMain, AComboAppliesItsChoiceOnlyWhenItLosesFocus)
{
    TestWindow w;
    w.control<QTabWidget>("tabChoice")->setCurrentIndex(1);
    auto* combo = w.control<QComboBox>("NSCOLORSCombo");
    combo->setFocus(Qt::TabFocusReason);
    combo->setCurrentIndex(combo->findText("Gold"));
    // Choosing Gold while the combo has focus changes nothing yet, not even the changed flag.
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FFFFFF");
    EXPECT_FALSE(w.window->targets().SchemeChanged());
    w.enterAndLeave(combo);
    // On leaving, Gold's FFD700 splits into 255, 215 and 0, which reach the boxes, the bars and
    // the background of every example label.
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FFD700");
    EXPECT_EQ(w.control<QLineEdit>("txtBGGreen")->text(), "215");
    // The bars moved by the refresh raised their change events, which rewrote the boxes.
    EXPECT_EQ(w.element<QScrollBar>("HScrollG", 0)->value(), 215);
    EXPECT_EQ(w.element<QScrollBar>("HScrollB", 0)->value(), 0);
    EXPECT_EQ(backOf(w.element<QLabel>("lblExampleText", 0)), QColor(255, 215, 0));
    EXPECT_EQ(backOf(w.control<QLabel>("lblExampleAlink")), QColor(255, 215, 0));
    EXPECT_TRUE(w.window->targets().SchemeChanged());
}

TEST(frmMain, TheColourDialogSetsItsTarget)
{
    TestWindow w;
    // The dialog's answer holds red in the lowest byte, so 0x030201 reads as red 1, green 2, blue
    // 3, and the hex label shows 010203.
    w.dialogs.answerColour(0x030201);
    w.control<QPushButton>("cmdTEXTCHOICE")->click();
    EXPECT_EQ(hexOf(w, "lblTEXT1"), "010203");
    EXPECT_EQ(w.control<QLineEdit>("txtTEXTBlue")->text(), "3");
    EXPECT_EQ(w.element<QScrollBar>("HScrollR", 1)->value(), 1);
    EXPECT_EQ(w.control<QComboBox>("NSTEXTCOLORSCombo")->currentText(), "Custom Colour");
}

TEST(frmMain, CopyCodeFollowsTheOptionAndResetPutsEverythingBack)
{
    TestWindow w;
    w.control<QPushButton>("cmdCopy")->click();
    // With the first option the code is a BODY tag whose attributes hold the five colours.
    EXPECT_EQ(w.clipboard.text(),
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#400040\">");
    // The second option switches to a STYLE block. 0x00FF00 is pure green in either byte order, so
    // the link reads #00FF00.
    w.element<QRadioButton>("btnOption", 1)->click();
    w.dialogs.answerColour(0x00FF00);
    w.control<QPushButton>("cmdLINKCHOICE")->click();
    w.control<QPushButton>("cmdCopy")->click();
    EXPECT_EQ(w.clipboard.text(),
              "<STYLE> BODY { background : #FFFFFF;  color : #000000} A:link { color : #00FF00}"
              " A:active { color: #FF0000} A:visited { color : #400040}</STYLE>");

    // Reset restores all five colours, the combos, the first option and the unchanged flag, so the
    // following Quit closes without asking.
    w.control<QPushButton>("cmdDefault")->click();
    EXPECT_EQ(hexOf(w, "lblLINK1"), "0000FF");
    EXPECT_EQ(w.control<QComboBox>("NSLINKCOLORSCombo")->currentIndex(), 0);
    EXPECT_TRUE(w.element<QRadioButton>("btnOption", 0)->isChecked());
    EXPECT_FALSE(w.window->targets().SchemeChanged());
    w.control<QPushButton>("cmdQuit")->click();
    EXPECT_TRUE(w.dialogs.messageTexts().empty());
    EXPECT_FALSE(w.window->isVisible());
}

TEST(frmMain, TheTitleBarsCloseAsksLikeQuit)
{
    TestWindow w;
    w.element<QScrollBar>("HScrollR", 0)->setValue(10);
    w.dialogs.answerMessage(Answer::Cancel);
    // Closing from the title bar runs the same save prompt as Quit, and Cancel keeps the window.
    w.window->close();
    EXPECT_TRUE(w.window->isVisible());
    // Yes, then a cancelled save: the window stays.
    w.dialogs.answerMessage(Answer::Yes);
    w.dialogs.answerFile(std::nullopt);
    w.window->close();
    EXPECT_TRUE(w.window->isVisible());
    // No closes without saving; each of the three closes asked once.
    w.dialogs.answerMessage(Answer::No);
    w.window->close();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.dialogs.messageTexts().size(), 3u);
}

TEST(frmMain, QuitWithYesSavesThenEnds)
{
    TestWindow w;
    QTemporaryDir folder;
    const std::string name = folder.filePath("kept.tin").toStdString();
    // Blue 16 = 0x10 on index 3 turns the active link from FF0000 into FF0010.
    w.element<QScrollBar>("HScrollB", 3)->setValue(16);
    w.dialogs.answerMessage(Answer::Yes);
    w.dialogs.answerFile(name);
    w.window->findChild<QAction*>("mnuExit")->trigger();
    EXPECT_FALSE(w.window->isVisible());
    // The file is found at kept.tintsmith, so the saved name ends in .tintsmith rather than the
    // .tin given. Its one line lists the five colours as #RRGGBB in target order, ending in CRLF.
    EXPECT_EQ(platform::readFile(name + "tsmith"), "#FFFFFF,#000000,#0000FF,#FF0010,#400040\r\n");
}

TEST(frmMain, ACommandLineSchemeIsLoadedAtStart)
{
    QTemporaryDir folder;
    const std::string name = folder.filePath("start scheme.tintsmith").toStdString();
    ASSERT_TRUE(platform::writeFileAtomic(name, "#102030,#405060,#708090,#A0B0C0,#D0E0F0\r\n"));
    // The scheme named on the command line is read by Form_Load before the window is shown.
    TestWindow w(name);
    EXPECT_EQ(hexOf(w, "lblVLINK1"), "D0E0F0");
    // Background red is 0x10 = 16. A loaded scheme puts the background combo on Custom Colour and
    // counts as changed.
    EXPECT_EQ(w.control<QLineEdit>("txtBGRed")->text(), "16");
    EXPECT_EQ(w.control<QComboBox>("NSCOLORSCombo")->currentText(), "Custom Colour");
    EXPECT_TRUE(w.window->targets().SchemeChanged());
}

TEST(frmMain, OpenReadsASchemeFromTheMenu)
{
    TestWindow w;
    QTemporaryDir folder;
    const std::string name = folder.filePath("night.tintsmith").toStdString();
    // Lower-case hex digits are accepted, and the labels show them in upper case.
    ASSERT_TRUE(platform::writeFileAtomic(name, "#000000,#ffffff,#ffff00,#00ffff,#c0c0c0\r\n"));
    w.dialogs.answerFile(name);
    w.window->findChild<QAction*>("mnuOpen")->trigger();
    EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "000000");
    EXPECT_EQ(hexOf(w, "lblTEXT1"), "FFFFFF");
    // The link's ffff00 has no blue, so its blue bar reads 0.
    EXPECT_EQ(w.element<QScrollBar>("HScrollB", 2)->value(), 0);
}

TEST(frmMain, ASchemeFileThatCannotBeReadIsSaidAndChangesNothing)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"too short", "#102030,#405060\r\n", "it holds fewer than five colours"},
        {"binary",
         "GIF89a\x01\0\x01\0\x80\0\0,\0\0\0\0,\x01\0,\x01\0,\0\x02\x02"
         "D\x01\0;"s,
         "it is not a text file"},
        {"a field not hex", "#102030,#4050GG,#708090,#A0B0C0,#D0E0F0\r\n",
         "field 2 (\"#4050GG\") is not a colour written as #RRGGBB"},
    };
    // Each case starts a fresh window, so a failed read can be checked against the defaults.
    // Fields count from 1, so #4050GG, the second colour, is reported as field 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow w;
        QTemporaryDir folder;
        const std::string name = folder.filePath("broken.tintsmith").toStdString();
        ASSERT_TRUE(platform::writeFileAtomic(name, c.bytes));
        w.dialogs.answerFile(name);
        w.window->findChild<QAction*>("mnuOpen")->trigger();

        // Each unusable file gives exactly one error message naming the file and the reason. No
        // colour, box, bar or combo moves from the defaults.
        ASSERT_EQ(w.dialogs.messageTexts().size(), 1u);
        EXPECT_EQ(w.dialogs.lastMessage().kind, platform::MessageKind::Error);
        EXPECT_EQ(w.dialogs.lastMessage().caption, "Tintsmith");
        EXPECT_EQ(w.dialogs.lastMessage().text,
                  "The colour scheme file " + name + " cannot be used: " + c.reason
                      + ".\nThe colours have not been changed.");
        EXPECT_EQ(hexOf(w, "lblBGCOLOR1"), "FFFFFF");
        EXPECT_EQ(hexOf(w, "lblTEXT1"), "000000");
        EXPECT_EQ(hexOf(w, "lblLINK1"), "0000FF");
        EXPECT_EQ(hexOf(w, "lblALINK1"), "FF0000");
        EXPECT_EQ(hexOf(w, "lblVLINK1"), "400040");
        EXPECT_EQ(w.control<QLineEdit>("txtBGRed")->text(), "255");
        EXPECT_EQ(w.element<QScrollBar>("HScrollB", 4)->value(), 64);
        EXPECT_EQ(w.control<QComboBox>("NSCOLORSCombo")->currentText(), "Default Colour");
    }
}

TEST(frmMain, TheColourDialogOpensAtItsTargetsColour)
{
    TestWindow w;
    // Link green 0x80 turns the link's 0000FF into 0080FF.
    w.element<QScrollBar>("HScrollG", 2)->setValue(0x80);
    const struct {
        const char* button;
        std::uint32_t initial;
    } cases[] = {
        {"cmdBGCHOICE", 0xFFFFFF},    {"cmdTEXTCHOICE", 0x000000},  {"cmdLINKCHOICE", 0xFF8000},
        {"cmdALINKCHOICE", 0x0000FF}, {"cmdVLINKCHOICE", 0x400040},
    };
    // The dialog's initial value keeps red in the low byte, so the link's 0080FF opens as 0xFF8000
    // and the active link's FF0000 as 0x0000FF. Answering nullopt cancels, leaving each colour as
    // it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.dialogs.answerColour(std::nullopt);
        w.control<QPushButton>(c.button)->click();
        ASSERT_EQ(w.dialogs.records().back().kind, platform::DialogRecord::Kind::Colour);
        EXPECT_EQ(w.dialogs.records().back().colour.initial, c.initial);
    }

    // A colour just chosen is where the dialog opens next for that target, not for another.
    w.dialogs.answerColour(0x030201);
    w.control<QPushButton>("cmdTEXTCHOICE")->click();
    w.dialogs.answerColour(std::nullopt);
    w.control<QPushButton>("cmdTEXTCHOICE")->click();
    EXPECT_EQ(w.dialogs.records().back().colour.initial, 0x030201u);
    w.dialogs.answerColour(std::nullopt);
    w.control<QPushButton>("cmdBGCHOICE")->click();
    EXPECT_EQ(w.dialogs.records().back().colour.initial, 0xFFFFFFu);
}

TEST(frmMain, TheExampleLinksAnswerWhenClicked)
{
    TestWindow w;
    QTest::mouseClick(w.control<QLabel>("lblExampleLink"), Qt::LeftButton);
    QTest::mouseClick(w.control<QLabel>("lblExampleVlink"), Qt::LeftButton);
    // The two clicks together give these three messages in this order, all with the caption
    // Tintsmith.
    EXPECT_EQ(w.dialogs.messageTexts(),
              (std::vector<std::string>{"This link doesn't go anywhere", "Third time lucky?", "No"}));
    EXPECT_EQ(w.dialogs.lastMessage().caption, "Tintsmith");
}

TEST(frmMain, EscapeLeavesTheWindowOpen)
{
    TestWindow w;
    // Escape does not close the window.
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    EXPECT_TRUE(w.window->isVisible());
}

TEST(frmAbout, CyclesTheTitleColoursAndPlaysTheSound)
{
    TestWindow w;
    w.window->findChild<QAction*>("mnuAbout")->trigger();
    auto* about = w.window->findChild<frmAbout*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About the Tintsmith v3.0");
    EXPECT_TRUE(about->isModal());
    // Opening the about box starts one "sound" launch, with a path under MEDIA in the home that
    // TestWindow points at a temporary folder.
    ASSERT_EQ(w.launcher.starts().size(), 1u);
    EXPECT_EQ(w.launcher.starts()[0].what, "sound");
    EXPECT_TRUE(w.launcher.starts()[0].arguments[0].ends_with("/MEDIA/The Microsoft Sound.wav"));

    auto* title = about->findChild<QLabel*>("Label1");
    auto* version = about->findChild<QLabel*>("Label5");
    // The title colours change on a timer driven by the manual clock, so each 100 ms advance here
    // gives one new draw.
    w.time.advance(100);
    // The first draw of the unseeded generator: 11837122 = &HB49EC2, red in the low byte.
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0xC2, 0x9E, 0xB4));
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(0xC2, 0x9E, 0xB4));
    w.time.advance(100);
    EXPECT_NE(title->palette().color(QPalette::WindowText), QColor(0xC2, 0x9E, 0xB4));
    // The version label takes the title's colour on each tick shown.
    EXPECT_EQ(version->palette().color(QPalette::WindowText), title->palette().color(QPalette::WindowText));

    QPointer<frmAbout> closing(about);
    about->findChild<QPushButton*>("cmdOK")->click();
    // OK schedules the box for deletion; sending the posted deferred-delete events runs it now, so
    // the guarded pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

} // namespace
} // namespace tintsmith
