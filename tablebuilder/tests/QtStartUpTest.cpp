/*
 * Starts the main window through MainFormHarness, which supplies a fake clock, registry, dialogs,
 * launcher and cursor, then checks start-up, settings, exit, help and layout. Start-up tests write
 * the registry value and settings file before h.start(), since the form reads them there. Later
 * steps answer dialogs in advance, through answerForm or through queued message answers, and
 * advance the clock to fire timers. The context-help tests check that, while the mode is on,
 * commands show their help text instead of running. The remaining tests look widgets up by object
 * name to check menus, panels, splitters and the floating tool panel.
 */
#include "MainWindowFixture.h"

#include "tablebuilder/windows/TContextHelpBox.h"
#include "tablebuilder/windows/TPrefDlg.h"
#include "tablebuilder/windows/TSplashDlg.h"
#include "tablebuilder/windows/UpDown.h"

#include "platform/runtime/Files.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tablebuilder {
namespace {

namespace fs = std::filesystem;

// Registry key whose Location value holds the program folder; the tests read it back to see what
// start-up wrote.
const std::string kOptionsKey = "SOFTWARE\\Cellforge\\Options";

// Returns the stored Location string, or nullopt when the value cannot be read.
std::optional<std::string> storedLocation(platform::RegistryStore& registry)
{
    const auto value = registry.readValue(platform::RegistryRoot::LocalMachine, kOptionsKey, "Location");
    return value ? std::optional(value->data) : std::nullopt;
}

// Sends a single double-click event at (2, 2) with no press or release around it; the tool panel
// tests count on one event giving exactly one toggle.
void doubleClick(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Clicks at (2, 2) as a press followed by a release, with the release reporting no buttons held.
void click(QWidget* widget)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

TEST(StartUp, WithoutLocationTheProgramFolderIsUsedAndWrittenBack)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    // With no Location in the registry, start-up falls back to the program folder, adds a trailing
    // slash and writes that back, all without showing a dialog.
    ASSERT_TRUE(form.startedUp());
    EXPECT_EQ(form.location(), h.programFolder() + "/");
    EXPECT_EQ(storedLocation(h.registry), h.programFolder() + "/");
    EXPECT_TRUE(h.dialogs.records().empty());

    // The default interval: ten minutes, into the AutoSave folder it makes.
    h.clock.advance(600000 - 1);
    EXPECT_FALSE(fs::exists(h.programFolder() + "/AutoSave/Document1.ASV"));
    h.clock.advance(1);
    EXPECT_EQ(platform::readFile(h.programFolder() + "/AutoSave/Document1.ASV"), "");
}

TEST(StartUp, ALocationWithoutItsSlashAndTheSettingsFile)
{
    MainFormHarness h;
    // The stored location has no trailing slash; start-up is expected to add one both in the form
    // and in the registry.
    const std::string place = h.location.file("place");
    fs::create_directories(place);
    ASSERT_TRUE(h.registry.writeValue(platform::RegistryRoot::LocalMachine, kOptionsKey, "Location",
                                      {platform::RegistryType::String, place, 0}));
    // AutoSave is in milliseconds, so 120000 shows as 2 minutes. AutoSaveOption=0 leaves the check
    // box off, the group disabled and the minutes box grey, yet the test still expects an
    // auto-save after 120000 ms.
    const std::string settings =
        "[Options]\r\nAutoSave=120000\r\nAutoSaveOption=0\r\nSaveWarning=1\r\nFileFilter=*.htm\r\n";
    ASSERT_TRUE(platform::writeFileAtomic(place + "/CellforgeOpt.ini", settings));
    TMainForm& form = h.start();
    EXPECT_EQ(form.location(), place + "/");
    EXPECT_EQ(storedLocation(h.registry), place + "/");

    bool shown = false;
    h.answerForm = [&](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), "Preferences");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("MinutesBox")->text(), "2");
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("AutoSaveCheckBox")->isChecked());
        EXPECT_FALSE(dialog.findChild<QGroupBox*>("GroupBox1")->isEnabled());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("MinutesBox")->palette().color(QPalette::Base),
                  QColor(0x80, 0x80, 0x80));
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("SaveWarning")->isChecked());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("FilterBox")->text(), "*.htm");
        // Rejecting the dialog must leave the settings file byte for byte as it was written.
        return int(QDialog::Rejected);
    };
    h.trigger("Preferences1");
    EXPECT_TRUE(shown);
    EXPECT_EQ(platform::readFile(place + "/CellforgeOpt.ini"), settings) << "Cancel changes nothing";

    h.clock.advance(120000);
    EXPECT_TRUE(fs::exists(place + "/AutoSave/Document1.ASV"));
}

TEST(StartUp, ARegistryThatCannotBeReadEndsTheProgram)
{
    MainFormHarness h;
    // A regular file named blocked makes blocked/registry.ini a path beneath a file, so the
    // registry cannot be read; start-up then stops with an error message instead of a started
    // form.
    ASSERT_TRUE(platform::writeFileAtomic(h.location.file("blocked"), "x"));
    h.registry = platform::RegistryStore(h.location.path / "blocked" / "registry.ini");
    TMainForm& form = h.start();
    EXPECT_FALSE(form.startedUp());
    EXPECT_EQ(h.dialogs.lastMessage().text, "Reg Error: 000003F8");
    EXPECT_EQ(h.dialogs.lastMessage().kind, platform::MessageKind::Error);
}

TEST(StartUp, TheSplashShowsAtTheFirstActivationForFiveSecondsFromStartUp)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    auto* splash = form.findChild<TSplashDlg*>("SplashDlg");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isHidden());
    EXPECT_EQ(splash->size(), QSize(640, 300));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(splash->isEnabled()) << "it takes no input";

    // The splash is timed from start-up: 1000 ms pass before the form is shown, 3999 more keep the
    // splash visible, and the final 1 ms reaches 5000 and hides it.
    h.clock.advance(1000);
    // Showing the form already shows the splash, before FormActivate is called.
    form.show();
    EXPECT_TRUE(splash->isVisible());
    form.FormActivate();
    h.clock.advance(3999);
    EXPECT_TRUE(splash->isVisible());
    h.clock.advance(1);
    EXPECT_FALSE(splash->isVisible());
    form.FormActivate();
    EXPECT_FALSE(splash->isVisible()) << "only the first activation shows it";
}

TEST(Preferences, StepsTheMinutesAndWritesTheSettingsInOrder)
{
    MainFormHarness h;
    // 6000000 ms is 100 minutes, which shows as 100, while the up-down's position is held at its
    // maximum of 90.
    ASSERT_TRUE(
        platform::writeFileAtomic(h.programFolder() + "/CellforgeOpt.ini", "[Options]\r\nAutoSave=6000000\r\n"));
    TMainForm& form = h.start();
    h.answerForm = [](QDialog& dialog) {
        auto* minutes = dialog.findChild<QLineEdit*>("MinutesBox");
        auto* upDown = dialog.findChild<UpDown*>("UpDown1");
        EXPECT_EQ(minutes->text(), "100");
        EXPECT_EQ(upDown->position(), 90);
        // Up sets the text to the up-down's 90; two downs then give 88, which is saved as 88 *
        // 60000 = 5280000 ms.
        dialog.findChild<QToolButton*>("Up")->click();
        EXPECT_EQ(minutes->text(), "90") << "the up-down stops at 90";
        dialog.findChild<QToolButton*>("Down")->click();
        dialog.findChild<QToolButton*>("Down")->click();
        EXPECT_EQ(minutes->text(), "88");
        dialog.findChild<QCheckBox*>("SaveWarning")->click();
        dialog.findChild<QLineEdit*>("FilterBox")->setText("*.html");
        return int(QDialog::Accepted);
    };
    h.trigger("Preferences1");
    // The file is rewritten with its keys in a fixed order (AutoSave, FileFilter, AutoSaveOption,
    // SaveWarning), not the order they were read in; the SaveWarning click is what wrote it as 1.
    EXPECT_EQ(platform::readFile(h.programFolder() + "/CellforgeOpt.ini"),
              "[Options]\r\n"
              "AutoSave=5280000\r\n"
              "FileFilter=*.html\r\n"
              "AutoSaveOption=1\r\n"
              "SaveWarning=1\r\n");

    h.answerForm = [](QDialog& dialog) {
        auto* autoSave = dialog.findChild<QCheckBox*>("AutoSaveCheckBox");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("MinutesBox")->text(), "88");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("FilterBox")->text(), "*.html");
        // The group's enabled state follows each click. Three clicks leave the box off, so the
        // accepted dialog writes AutoSave=0 and AutoSaveOption=0.
        autoSave->click();
        EXPECT_FALSE(dialog.findChild<QGroupBox*>("GroupBox1")->isEnabled());
        autoSave->click();
        EXPECT_TRUE(dialog.findChild<QGroupBox*>("GroupBox1")->isEnabled());
        autoSave->click();
        return int(QDialog::Accepted);
    };
    h.trigger("Preferences1");
    EXPECT_EQ(platform::readFile(h.programFolder() + "/CellforgeOpt.ini"),
              "[Options]\r\n"
              "AutoSave=0\r\n"
              "FileFilter=*.html\r\n"
              "AutoSaveOption=0\r\n"
              "SaveWarning=1\r\n");
    // Even 100000000 ms later, no AutoSave folder is made.
    h.clock.advance(100'000'000);
    EXPECT_FALSE(fs::exists(h.programFolder() + "/AutoSave")) << "auto-save is off";
    (void)form;
}

// Counts each save request and reports success only when works is set, so the tests can make
// saving fail.
class FakeSaver : public DocumentSaver {
public:
    bool saveDocument() override
    {
        ++saves;
        return works;
    }
    bool works = false;
    int saves = 0;
};

TEST(Exit, TheQuestionsDecideWhetherTheWindowCloses)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    FakeSaver saver;
    form.setDocumentSaver(saver);
    form.show();

    // A No to the first question keeps the window open.
    h.dialogs.answerMessage(platform::Answer::No);
    h.trigger("Exit1");
    EXPECT_TRUE(form.isVisible());

    // With the text changed, two Yes answers reach the saver. Its failure keeps the window open
    // and counts one save.
    h.find<QPlainTextEdit>("RichEdit1")->setPlainText("<P>changed</P>");
    h.dialogs.answerMessage(platform::Answer::Yes);
    h.dialogs.answerMessage(platform::Answer::Yes);
    h.trigger("Exit1");
    EXPECT_TRUE(form.isVisible()) << "the save did not happen";
    EXPECT_EQ(saver.saves, 1);

    saver.works = true;
    h.dialogs.answerMessage(platform::Answer::Yes);
    h.dialogs.answerMessage(platform::Answer::Yes);
    // close() goes through the same questions as Exit1 and returns true once the save succeeds.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(saver.saves, 2);
    // Checks that every queued answer was used, so no question was skipped.
    EXPECT_TRUE(h.dialogs.allAnswersUsed());
}

TEST(Exit, YesToSavingSavesTheDocumentAndOnlyAWrittenOneLetsTheWindowClose)
{
    MainFormHarness h;
    // With SaveWarning=1 a full save takes three Yes answers, the third one for the "Are you sure
    // you wish to Save?" question.
    ASSERT_TRUE(platform::writeFileAtomic(h.location.path / "CellforgeOpt.ini", "[Options]\r\nSaveWarning=1\r\n"));
    TMainForm& form = h.start();
    form.show();
    h.find<QPlainTextEdit>("RichEdit1")->setPlainText("<P>changed</P>");
    const fs::path page = h.location.path / "pages" / "page.htm";
    // Clears the dialog records, queues the given answers in order, and returns whether the window
    // agreed to close.
    auto exitSaying = [&](std::initializer_list<platform::Answer> answers) {
        h.dialogs.clearRecords();
        for (platform::Answer answer : answers)
            h.dialogs.answerMessage(answer);
        return form.close();
    };
    using platform::Answer;

    // With no file answer queued, the save dialog counts as cancelled and the window stays open.
    EXPECT_FALSE(exitSaying({Answer::Yes, Answer::Yes})) << "the save dialog was cancelled";
    EXPECT_EQ(h.dialogs.records().back().kind, platform::DialogRecord::Kind::SaveFile);

    h.dialogs.answerFile(page.string());
    // A page in a folder that does not exist yet fails to save, and the message names only the
    // file, not its folder.
    EXPECT_FALSE(exitSaying({Answer::Yes, Answer::Yes, Answer::Yes})) << "the folder is missing";
    EXPECT_EQ(h.dialogs.messageTexts().back(), "Could not Save to File: page.htm");

    fs::create_directory(page.parent_path());
    // The folder now exists, but a No to the confirmation leaves no page, the document still
    // modified and the window open.
    EXPECT_FALSE(exitSaying({Answer::Yes, Answer::Yes, Answer::No})) << "the save was refused";
    EXPECT_EQ(h.dialogs.messageTexts().back(), "Are you sure you wish to Save?");
    EXPECT_FALSE(fs::exists(page));
    EXPECT_TRUE(form.document().DocumentModified());
    EXPECT_TRUE(form.isVisible());

    EXPECT_TRUE(exitSaying({Answer::Yes, Answer::Yes, Answer::Yes}));
    EXPECT_FALSE(form.isVisible());
    // The page holds the editor text followed by CRLF.
    EXPECT_EQ(platform::readFile(page), "<P>changed</P>\r\n");
    EXPECT_TRUE(h.dialogs.allAnswersUsed());
}

TEST(Exit, TheWindowGoesWithoutAQuestionOrAPreviewCopy)
{
    MainFormHarness h;
    h.start().show();
    // Destroying the form through the harness asks nothing and leaves no Temp1.$$$ copy in the
    // location folder.
    h.mainForm.reset();
    EXPECT_TRUE(h.dialogs.records().empty());
    EXPECT_TRUE(fs::is_empty(h.location.path / "") || !fs::exists(h.location.path / "Temp1.$$$"));
}

TEST(Help, StartsTheViewerOnTheHelpFileAndAddsNoMessageOfItsOwn)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    // The launcher is set to fail, yet neither the button nor the menu item shows an error.
    h.launcher.setSucceeds(false);
    h.click("HelpButton");
    h.trigger("HelpTopics1");
    // Both starts pass the program name "help" and the help file under the form's location.
    const platform::RecordingLauncher::Start expected{"help", {}, {form.location() + "table.hlp", ""}};
    EXPECT_EQ(h.launcher.starts(), (std::vector<platform::RecordingLauncher::Start>{expected, expected}));
    EXPECT_TRUE(h.dialogs.records().empty());
}

TEST(ContextHelp, TheButtonTurnsTheModeOnAndTheBoxsLabelEndsIt)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    auto* button = h.find<QToolButton>("SpeedButton2");
    auto* box = form.findChild<TContextHelpBox*>("ContextHelpBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->helpText(), "No help available for this item.");
    EXPECT_EQ(box->findChild<QLabel*>("Label1")->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));

    // Turning the mode on checks the button and switches the harness cursor to Help.
    button->click();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(h.cursor.cursor(), platform::CursorShape::Help);

    const struct {
        const char* control;
        const char* firstLine;
    } commands[] = {
        {"ImportButton", "This Button will let you import"},  {"ExportButton", "This Button will let you export"},
        {"HTMLButton", "This Button will import an HTML"},    {"ExportHTML", "This Button will let you export"},
        {"InsertButton", "This Button will let you insert"},  {"NewTable", "This Button wipes out all data"},
        {"ColorButton", "This Button will let you set the"},  {"TextColorButton", "This Button will let you set the"},
        {"LeftTextButton", "This Button will let you Align"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.control);
        // Hiding the box before each click shows that this click, not an earlier one, opened it.
        box->hide();
        h.click(c.control);
        EXPECT_FALSE(box->isHidden());
        EXPECT_TRUE(box->helpText().startsWith(c.firstLine));
    }
    // Menu items follow the same mode: ExportCSV1 shows its full text, line breaks included.
    h.trigger("ExportCSV1");
    EXPECT_EQ(box->helpText(),
              "This Button will let you export\nthe currently open table into a\nCSV(Comma "
              "Delimited File) so you can\nload your tables into any spreadsheet.\napplication.  "
              "Warning: Only Text is\nSaved.  (Colors, and other options\nwill be lost!)");
    auto* fileList = h.find<QWidget>("ListView1");
    // The file list is clicked in its viewport, where a scroll area receives its mouse input.
    click(static_cast<QAbstractScrollArea*>(fileList)->viewport());
    EXPECT_TRUE(box->helpText().startsWith("You can Drag 'N' Drop Files from"));
    // The box is one pixel larger than its label on each side.
    EXPECT_EQ(box->size(), box->findChild<QLabel*>("Label1")->size() + QSize(2, 2));
    EXPECT_TRUE(h.dialogs.records().empty()) << "no command ran";

    // A click on the box itself only hides it; the mode and the Help cursor stay.
    click(box);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(h.cursor.cursor(), platform::CursorShape::Help) << "a click beside the label only hides";
    h.click("NewTable");
    // A click on the label hides the box, releases the button and restores the normal cursor.
    click(box->findChild<QLabel*>("Label1"));
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(h.cursor.cursor(), platform::CursorShape::Normal);

    // With the mode off, NewTable runs and asks its question, which is answered No here.
    h.dialogs.answerMessage(platform::Answer::No);
    h.click("NewTable");
    EXPECT_EQ(h.dialogs.records().size(), 1u) << "the command acts again";

    // Two button clicks turn the mode on and then off again.
    button->click();
    button->click();
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(h.cursor.cursor(), platform::CursorShape::Normal);
}

TEST(ContextHelp, TheModeFollowsTheButtonHoweverItIsPressed)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    auto* button = h.find<QToolButton>("SpeedButton2");
    auto* box = form.findChild<TContextHelpBox*>("ContextHelpBox");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    const auto mode = [&] { return h.cursor.cursor(); };

    // Each way presses the button twice: the first press turns the mode on, and the second turns
    // it off and hides the box that the command opened.
    const struct {
        const char* way;
        std::function<void()> press;
    } ways[] = {
        {"screen reader's toggle", [&] { actions->doAction(QAccessibleActionInterface::toggleAction()); }},
        {"screen reader's press", [&] { actions->doAction(QAccessibleActionInterface::pressAction()); }},
        {"space bar", [&] { QTest::keyClick(button, Qt::Key_Space); }},
        {"mouse", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        w.press();
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(mode(), platform::CursorShape::Help);
        h.click("NewTable");
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(h.dialogs.records().empty()) << "the command only shows its help";
        w.press();
        EXPECT_FALSE(button->isChecked());
        EXPECT_EQ(mode(), platform::CursorShape::Normal);
        EXPECT_TRUE(box->isHidden());
    }

    // The box's label ends a mode that a screen reader began, and releases the button.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    h.click("NewTable");
    click(box->findChild<QLabel*>("Label1"));
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(mode(), platform::CursorShape::Normal);
}

TEST(ContextHelp, TheBoxStaysWholeOnTheScreenNearItsEdges)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    auto* box = form.findChild<TContextHelpBox*>("ContextHelpBox");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    h.click("SpeedButton2");
    // The box of New Table's text, to know how far it has to move.
    QCursor::setPos(area.topLeft());
    h.click("NewTable");
    // The box's size is taken once and must stay the same in every case; the assertions keep it
    // under half the area, so the middle case touches no edge.
    const QSize size = box->size();
    ASSERT_LT(size.width(), area.width() / 2);
    ASSERT_LT(size.height(), area.height() / 2);

    const QPoint middle = area.center();
    // left and top are the positions at which the box's right and bottom edges meet the edges of
    // the available area.
    const int left = area.right() + 1 - size.width();
    const int top = area.bottom() + 1 - size.height();
    const struct {
        const char* name;
        QPoint mouse;
        QPoint corner;
    } cases[] = {
        {"away from the edges: at the mouse", middle, middle},
        {"near the right edge: moved left", {area.right() - 5, middle.y()}, {left, middle.y()}},
        {"near the bottom edge: moved up", {middle.x(), area.bottom() - 2}, {middle.x(), top}},
        {"in the bottom right corner: both", area.bottomRight(), {left, top}},
        {"just whole at the edges: not moved", {left, top}, {left, top}},
    };
    // Each case moves the real cursor and reopens the box; it is placed at the mouse and moved
    // left or up just enough to stay inside the area.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QCursor::setPos(c.mouse);
        h.click("NewTable");
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->pos(), c.corner);
        EXPECT_EQ(box->size(), size);
        // frameGeometry includes any window frame, so this checks the box as it is drawn on
        // screen.
        EXPECT_TRUE(area.contains(box->frameGeometry()));
    }
}

TEST(ToolPanel, HidesFloatsAndDocks)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    form.show();
    auto* panel = h.find<QDockWidget>("DocPanel1");
    auto* hide = h.find<QAction>("Hide1");
    // The panel starts docked at the top and not floating.
    EXPECT_EQ(form.dockWidgetArea(panel), Qt::TopDockWidgetArea);
    EXPECT_FALSE(panel->isFloating());

    // Hide1 is checkable: its check mark is set while the panel is hidden.
    hide->trigger();
    EXPECT_TRUE(hide->isChecked());
    EXPECT_TRUE(panel->isHidden());
    hide->trigger();
    EXPECT_FALSE(hide->isChecked());
    EXPECT_FALSE(panel->isHidden());

    // Double-clicks on Panel1, on Panel2 or on the panel itself each toggle floating once.
    doubleClick(h.find<QWidget>("Panel1"));
    EXPECT_TRUE(panel->isFloating());
    doubleClick(h.find<QWidget>("Panel2"));
    EXPECT_FALSE(panel->isFloating());
    doubleClick(panel);
    EXPECT_TRUE(panel->isFloating()) << "one toggle for one double click";
    // Closing the panel from its own frame also checks Hide1, and the next trigger shows the panel
    // again.
    panel->close();
    EXPECT_TRUE(hide->isChecked()) << "the check mark follows the panel";
    hide->trigger();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(hide->isChecked());
}

TEST(ToolPanel, AFloatingPanelCoversNothingOfTheWindow)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    form.show();
    // processEvents lets pending layout run, so screen positions are final before they are read.
    QCoreApplication::processEvents();
    auto* panel = h.find<QDockWidget>("DocPanel1");
    const auto onScreen = [](QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QWidget* sheets = h.find<QWidget>("PageControl2");
    QWidget* drives = h.find<QWidget>("DriveComboBox1");
    // While docked, the sheets and the drive box start at the same screen height.
    const int dockedTop = onScreen(sheets).top();
    ASSERT_EQ(onScreen(drives).top(), dockedTop);

    doubleClick(h.find<QWidget>("Panel1"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isFloating());
    EXPECT_TRUE(panel->isWindow());
    EXPECT_TRUE(panel->isVisible());
    // Once floating, the panel must not overlap the sheets, the drive box or the file list, yet it
    // still overlaps the window where it was.
    EXPECT_GE(onScreen(sheets).top(), dockedTop) << "the work area does not move up under the panel";
    for (QWidget* covered : {sheets, drives, h.find<QWidget>("ListView1")})
        EXPECT_FALSE(panel->frameGeometry().intersects(onScreen(covered))) << covered->objectName().toStdString();
    EXPECT_TRUE(panel->frameGeometry().intersects(form.frameGeometry())) << "the panel floats where it was";

    doubleClick(panel);
    QCoreApplication::processEvents();
    ASSERT_FALSE(panel->isFloating());
    EXPECT_EQ(onScreen(sheets).top(), dockedTop);
    EXPECT_FALSE(onScreen(panel).intersects(onScreen(sheets)));

    // A floating panel that is closed covers nothing: the work area takes the whole window.
    doubleClick(panel);
    QCoreApplication::processEvents();
    panel->close();
    QCoreApplication::processEvents();
    EXPECT_LT(onScreen(sheets).top(), dockedTop);
}

TEST(ToolPanel, TheHelpButtonShowsAQuestionMark)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    const QIcon icon = h.find<QToolButton>("HelpButton")->icon();
    // Compares 16-pixel images of the icon with the style's standard icons.
    const QImage shown = icon.pixmap(16).toImage();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown, form.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16).toImage());
    EXPECT_NE(shown, form.style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(16).toImage())
        << "a life ring reads as red dots at this size";
}

TEST(MainWindow, HasTheWholeMenuTreeAndEveryPanel)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    QStringList menus;
    // Flattens the menu bar into one line per menu, with nested menus in parentheses and
    // separators as "-"; only two levels are walked.
    for (QAction* action : form.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : action->menu()->actions()) {
            QString text = item->isSeparator() ? "-" : item->text();
            if (item->menu()) {
                QStringList inner;
                for (QAction* sub : item->menu()->actions())
                    inner << (sub->isSeparator() ? "-" : sub->text());
                text += "(" + inner.join(",") + ")";
            }
            items << text;
        }
        menus << action->text() + ": " + items.join(", ");
    }
    EXPECT_EQ(menus.join("\n").toStdString(),
              "&File: &Open, &Save, Save &As, &Close, -, &Import(&Comma Delimited File,&HTML,Microsoft &EXCEL Data), "
              "&Export(&Comma Delimited File,&Insert HTML), -, E&xit\n"
              "&Table: &New, &Background, &Rows(&Add,&Insert,&Delete,&Remove), &Columns(&Add,&Insert,&Delete,&Remove), "
              "-, C&ell(&Alignment,&Text Color,&Header)\n"
              "&Options: &Browser, &Preferences\n"
              "Tool&bar: &Hide\n"
              "&Help: &Help Topics, -, &About");

    auto* sheets = h.find<QTabWidget>("PageControl1");
    QStringList captions;
    for (int i = 0; i < sheets->count(); ++i)
        captions << sheets->tabText(i);
    EXPECT_EQ(captions.join("|"), "Table Conversions|Rows\\Columns|Table Options|Text Options");
    auto* pages = h.find<QTabWidget>("PageControl2");
    EXPECT_EQ(pages->tabText(0) + "|" + pages->tabText(1) + "|" + pages->tabText(2), "Document1|Table Builder|Preview");
    const struct {
        const char* name;
        const char* hint;
        bool enabled;
    } buttons[] = {
        {"OpenButton", "Open", true},
        {"SaveButton", "Save", false},
        {"CloseButton", "Close", false},
        {"HelpButton", "Help", true},
        {"SpeedButton1", "Preview Table in Browser", true},
        {"SpeedButton2", "Context Sensitive Help", true},
        {"ExportHTML", "Export HTML to File", true},
        {"InsertButton", "Insert HTML Code into Current Document", true},
        {"HTMLButton", "Import HTML from Current Document", true},
        {"ExportButton", "Export Table to CSV File", true},
        {"ImportButton", "Import CSV File to Table", true},
        {"NewTable", "New Table", true},
        {"ColorButton", "Background Color", true},
        {"TextColorButton", "Foreground Color", true},
    };
    // Each tool button's hint is both its tool tip and its accessible name; Save and Close start
    // disabled.
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = h.find<QToolButton>(b.name);
        EXPECT_EQ(button->toolTip(), b.hint);
        EXPECT_EQ(button->accessibleName(), b.hint);
        EXPECT_EQ(button->isEnabled(), b.enabled);
    }
    for (const char* name : {"DriveComboBox1", "DirectoryListBox1", "ListView1", "JPSplitter1", "JPSplitter2",
                             "JPSplitter3", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "HTML1", "RichEdit1"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
    // The first two status bar labels are the fixed-width fields.
    const QList<QLabel*> fields = form.statusBar()->findChildren<QLabel*>();
    ASSERT_GE(fields.size(), 2);
    EXPECT_EQ(fields[0]->text(), "Alignment:");
    EXPECT_EQ(fields[0]->width(), 75);
    EXPECT_EQ(fields[1]->width(), 50);
}

TEST(MainWindow, TheSplittersSizeTheDriveBoxAndFolderList)
{
    MainFormHarness h;
    TMainForm& form = h.start();
    form.resize(1000, 700);
    form.show();
    auto* drives = h.find<QWidget>("DriveComboBox1");
    auto* folders = h.find<QWidget>("DirectoryListBox1");
    auto* panel6 = h.find<QWidget>("Panel6");
    auto* between = h.find<QWidget>("JPSplitter3");
    // The folder list ends 3 pixels left of JPSplitter3, the drive box matches its width and sits
    // 1 pixel above it, and the list reaches the bottom of Panel6.
    EXPECT_EQ(folders->width(), between->x() - 3);
    EXPECT_EQ(drives->width(), folders->width());
    EXPECT_EQ(folders->y(), drives->y() + drives->height() + 1);
    EXPECT_EQ(folders->y() + folders->height(), panel6->height());

    // Presses at (1, 1), then moves and releases at to, so the bar is dragged by to minus (1, 1).
    auto drag = [](QWidget* bar, QPoint to) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
            const QPoint at = type == QEvent::MouseButtonPress ? QPoint(1, 1) : to;
            QMouseEvent event(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        }
    };
    const int oldLeft = between->x();
    // (61, 1) from the press at (1, 1) is a 60-pixel drag to the right.
    drag(between, {61, 1});
    EXPECT_EQ(between->x(), oldLeft + 60);
    EXPECT_EQ(folders->width(), between->x() - 3);
    EXPECT_EQ(drives->width(), folders->width());

    auto* across = h.find<QWidget>("JPSplitter2");
    const int oldHeight = panel6->height();
    // (1, -49) is a 50-pixel drag upward, which shrinks Panel6 by 50 while the folder list still
    // reaches its bottom.
    drag(across, {1, -49});
    EXPECT_EQ(panel6->height(), oldHeight - 50);
    EXPECT_EQ(folders->y() + folders->height(), panel6->height());
}

} // namespace
} // namespace tablebuilder
