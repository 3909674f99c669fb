/*
 * Drives the program's Qt windows through real widgets found by object name: the main editor
 * window, the options window and its folder picker, the splash window, and the links notice shown
 * before compile and preview. Each rig owns a temporary folder and fakes for dialogs, launcher,
 * clipboard, clock, sounds, DDE and the event pump, bundled in one Services value that the windows
 * receive. Tests click, type, send keys or close events, then check widget states, the settings
 * and document files, and what the fakes recorded. Scripted dialog answers must be queued before
 * the action that asks.
 */
#include "TempFolder.h"
#include "statusbarbuilder/logic/ProgramContext.h"
#include "statusbarbuilder/logic/TickerlyIni.h"
#include "statusbarbuilder/windows/Options.h"
#include "statusbarbuilder/windows/Services.h"
#include "statusbarbuilder/windows/Splash.h"
#include "statusbarbuilder/windows/frmOpenDir.h"
#include "statusbarbuilder/windows/txtNetscape.h"

#include "platform/dde/DdeClient.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/EventPump.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace statusbarbuilder;
using platform::Answer;

namespace {

// Returns at once without playing and keeps every requested path in order, so tests can check
// which sounds were asked for and how many.
struct RecordingSounds : SoundPlayer {
    void playAndWait(const std::string& file) override { played.push_back(file); }
    std::vector<std::string> played;
};

// The main window over a settings file in a folder of its own, with every service faked.
struct WindowRig {
    // The body runs after every member exists, so the settings file is written before the window
    // is built over it.
    explicit WindowRig(const std::string& settings = "")
    {
        folder.write("tickerly.ini", settings);
        context.programFolder = folder.path().string();
        context.IniFile = folder.file("tickerly.ini");
        clock.setAutoAdvance(1);
        window = std::make_unique<txtNetscape>(context, ini, services, folder.file("tickerly.hlp"));
        // Replaces the modal options window with a counter, so a command that asks for the options
        // can be seen without a modal dialog waiting for input.
        window->setModalOptionsOpener([this] { ++modalOptions; });
    }
    template <typename T> T* child(const char* name)
    {
        // Searches every descendant of the window by object name. A missing name fails the current
        // test but still returns null to the caller.
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    statusbarbuilder::testing::TempFolder folder;
    ProgramContext context;
    TickerlyIni ini{context};
    platform::ScriptedDialogs dialogs;
    platform::RecordingLauncher launcher;
    platform::MemoryClipboard clipboard;
    platform::ManualTimeSource clock;
    RecordingSounds sounds;
    platform::RecordingDde dde;
    platform::CountingPump pump;
    Services services{dialogs, launcher, clipboard, clock, sounds, dde, pump};
    // Held by pointer so a test can replace the window with one built after rewriting the settings
    // file.
    std::unique_ptr<txtNetscape> window;
    // How many times the window asked for the options modally.
    int modalOptions = 0;
};

} // namespace

TEST(TickerlyWindows, MainWindowStartsAsTheEditorSays)
{
    WindowRig rig;
    EXPECT_EQ(rig.window->windowTitle(), "Tickerly");
    // Start state: size 431 by 444, the message box holding its placeholder, Remove and Compile
    // disabled until there is something to act on, and one option of each group chosen.
    EXPECT_EQ(rig.window->size(), QSize(431, 444));
    EXPECT_EQ(rig.child<QLineEdit>("txtMainText")->text(), "Enter Text Here");
    EXPECT_TRUE(rig.child<QPushButton>("ButAdd")->isEnabled());
    EXPECT_FALSE(rig.child<QPushButton>("butRemoveItem")->isEnabled());
    EXPECT_FALSE(rig.child<QToolButton>("ButCompile")->isEnabled());
    EXPECT_TRUE(rig.child<QToolButton>("butNew")->isEnabled());
    EXPECT_TRUE(rig.child<QRadioButton>("SSOption4")->isChecked());
    EXPECT_TRUE(rig.child<QRadioButton>("SSOption1")->isChecked());
    // The slider counts in fortieths of a second, so 40 shows as 1 in Text1, and later 60 shows as
    // 1.5.
    EXPECT_EQ(rig.child<QSlider>("Slider1")->value(), 40);
    EXPECT_EQ(rig.child<QLineEdit>("Text1")->text(), "1");
    // The remaining controls are only checked to exist under their names.
    for (const char* name :
         {"List1",   "List2",     "List3",       "List4",      "cmbList",   "txtDestination", "vaBtn1",
          "vaBtn2",  "Picture11", "Picture5",    "butPreview", "ButOpen",   "butSave",        "butOptions",
          "ButQuit", "ButHelp",   "Command1",    "SSOption6",  "SSOption7", "SSOption3",      "SSOption2",
          "Slider2", "txtBreak",  "ButClearAll", "butUpdate"})
        EXPECT_NE(rig.window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST(TickerlyWindows, ControlsDriveTheFourLists)
{
    WindowRig rig;
    auto* text = rig.child<QLineEdit>("txtMainText");
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_EQ(text->text(), ""); // the first click empties the placeholder
    QTest::keyClicks(text, "Hello");
    // ButAdd copies the controls into four parallel lists: text, option number, seconds (60 / 40 =
    // 1.5), and in List4 a value left at its default 1.
    rig.child<QRadioButton>("SSOption7")->click();
    rig.child<QSlider>("Slider1")->setValue(60);
    EXPECT_EQ(rig.child<QLineEdit>("Text1")->text(), "1.5");
    rig.child<QPushButton>("ButAdd")->click();

    EXPECT_EQ(rig.child<QListWidget>("List1")->item(0)->text(), "Hello");
    EXPECT_EQ(rig.child<QListWidget>("List2")->item(0)->text(), "7");
    EXPECT_EQ(rig.child<QListWidget>("List3")->item(0)->text(), "1.5");
    EXPECT_EQ(rig.child<QListWidget>("List4")->item(0)->text(), "1");
    EXPECT_TRUE(rig.child<QToolButton>("ButCompile")->isEnabled());
    // After adding, Compile becomes available and ButAdd turns itself off.
    EXPECT_FALSE(rig.child<QPushButton>("ButAdd")->isEnabled());

    auto* list = rig.child<QListWidget>("List1");
    // Option 4 is chosen before clicking the row, and the click brings back option 7 with the
    // row's text: selecting a row loads its stored values into the controls and enables Update.
    rig.child<QRadioButton>("SSOption4")->click();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_TRUE(rig.child<QRadioButton>("SSOption7")->isChecked());
    EXPECT_TRUE(rig.child<QPushButton>("butUpdate")->isEnabled());
}

TEST(TickerlyWindows, LinkButtonWithoutWorkingDirectoryOpensTheSettings)
{
    WindowRig rig;
    // With no working directory stored, a link button shows a message and asks for the options
    // once. Typing a destination and pressing Return still adds it to cmbList and empties the box.
    rig.child<QToolButton>("vaBtn1")->click();
    EXPECT_EQ(rig.modalOptions, 1);
    EXPECT_EQ(rig.dialogs.lastMessage().text, "Before you include any links, you must select a working directory.");
    auto* destination = rig.child<QLineEdit>("txtDestination");
    QTest::keyClicks(destination, "a.htm");
    QTest::keyClick(destination, Qt::Key_Return);
    EXPECT_EQ(rig.child<QComboBox>("cmbList")->count(), 1);
    EXPECT_EQ(rig.child<QComboBox>("cmbList")->currentText(), "a.htm");
    EXPECT_EQ(destination->text(), "");
}

TEST(TickerlyWindows, CloseBoxAsksLikeQuit)
{
    WindowRig rig;
    rig.window->show();
    // Adding a message gives the window something to save, so closing asks first.
    rig.child<QPushButton>("ButAdd")->click();
    rig.dialogs.answerMessage(Answer::Cancel);
    // Cancel refuses the close and the window stays shown. No lets it close without saving, so the
    // question was asked twice in all.
    EXPECT_FALSE(rig.window->close());
    EXPECT_EQ(rig.dialogs.lastMessage().text, "Save changes to the current file?");
    EXPECT_TRUE(rig.window->isVisible());
    rig.dialogs.answerMessage(Answer::No);
    EXPECT_TRUE(rig.window->close());
    EXPECT_EQ(rig.dialogs.records().size(), 2u);
}

TEST(TickerlyWindows, EveryCloseRequestOfTheWindowSystemAsksOrEnds)
{
    WindowRig rig;
    rig.window->show();
    rig.child<QPushButton>("ButAdd")->click();
    // As the window manager's close button reaches the window: through its window-system window.
    const auto requestClose = [&rig] {
        QCloseEvent request;
        // The event goes to the QWindow behind the widget, and whether it was accepted after
        // delivery is read back as the answer to the request.
        QCoreApplication::sendEvent(rig.window->windowHandle(), &request);
        return request.isAccepted();
    };
    rig.dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(requestClose());
    EXPECT_TRUE(rig.window->isVisible());
    rig.dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(requestClose());
    rig.dialogs.answerMessage(Answer::No);
    EXPECT_TRUE(requestClose());
    EXPECT_FALSE(rig.window->isVisible());
    // Each of the three requests asked the question again. None took its answer from an earlier
    // one.
    EXPECT_EQ(rig.dialogs.messageTexts(), (std::vector<std::string>(3, "Save changes to the current file?")));
}

TEST(TickerlyWindows, QuitAfterNoEndsTheProgramOnce)
{
    WindowRig rig;
    rig.window->show();
    rig.child<QPushButton>("ButAdd")->click();
    // No is queued before Quit so the one save question is answered. The window then reports that
    // it has exited, hides, and asks nothing further while ending.
    rig.dialogs.answerMessage(Answer::No);
    rig.child<QToolButton>("ButQuit")->click();
    EXPECT_TRUE(rig.window->hasExited());
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_EQ(rig.dialogs.records().size(), 1u);
}

TEST(TickerlyWindows, ShiftRightClickOnTheBannerOpensTheAuthor)
{
    WindowRig rig;
    auto* banner = rig.child<QWidget>("Picture5");
    // Shift with Control and a right click, or Shift with a left click, opens nothing. Only a
    // right click with Shift alone opens the author window.
    QTest::mouseClick(banner, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(rig.window->authorWindow(), nullptr);
    QTest::mouseClick(banner, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(rig.window->authorWindow(), nullptr);
    QTest::mouseClick(banner, Qt::RightButton, Qt::ShiftModifier);
    ASSERT_NE(rig.window->authorWindow(), nullptr);
    EXPECT_TRUE(rig.window->authorWindow()->isVisible());
    EXPECT_EQ(rig.window->authorWindow()->windowTitle(), "Author");

    auto* picture = rig.window->authorWindow()->findChild<QWidget*>("Picture1");
    // The same gesture on the author picture plays Sound2.wav from the rig's folder.
    QTest::mouseClick(picture, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(rig.sounds.played, std::vector<std::string>{rig.folder.file("Sound2.wav")});
}

TEST(TickerlyWindows, HelpOpensTheHelpFile)
{
    WindowRig rig;
    // Help goes through the launcher as kind help, with the help file path given to the window's
    // constructor as the first argument.
    rig.child<QToolButton>("ButHelp")->click();
    ASSERT_EQ(rig.launcher.starts().size(), 1u);
    EXPECT_EQ(rig.launcher.starts()[0].what, "help");
    EXPECT_EQ(rig.launcher.starts()[0].arguments[0], rig.folder.file("tickerly.hlp"));
}

TEST(TickerlyWindows, OptionsOkStoresTheBoxes)
{
    // Settings without a SplashScreen section: the combo shows On, and after Ok with Off that
    // section is appended after the two existing ones.
    WindowRig rig("[Browser]\r\nFile=/usr/bin/web\r\n[Working Directory]\r\nDirectory=/w\r\n");
    rig.window->butOptions_Click();
    Options* options = rig.window->optionsWindow();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), "Tickerly Options");
    EXPECT_EQ(options->findChild<QComboBox*>("CombSplash")->currentText(), "On");
    EXPECT_EQ(options->findChild<QLineEdit*>("txtBrowserFile")->text(), "/usr/bin/web");
    options->findChild<QComboBox*>("CombSplash")->setCurrentText("Off");
    options->findChild<QPushButton*>("butOk")->click();
    EXPECT_EQ(rig.context.SplashSetting, "Off");
    EXPECT_EQ(rig.folder.read("tickerly.ini"),
              "[Browser]\r\n"
              "File=/usr/bin/web\r\n"
              "[Working Directory]\r\n"
              "Directory=/w\r\n"
              "[SplashScreen]\r\n"
              "Animations=Off\r\n");
}

TEST(TickerlyWindows, OptionsBrowsePicturesSetTheBoxes)
{
    WindowRig rig;
    rig.window->butOptions_Click();
    Options* options = rig.window->optionsWindow();
    // The scripted file answer is what Picture6's file dialog returns. Picking it sets the box and
    // the context at once.
    rig.dialogs.answerFile("/opt/browser/run");
    options->Picture6_Click();
    EXPECT_EQ(options->findChild<QLineEdit*>("txtBrowserFile")->text(), "/opt/browser/run");
    EXPECT_EQ(rig.context.BrowserFile, "/opt/browser/run");
    // The picker opener is swapped for one that reports a folder straight away, so Image1 chooses
    // a folder without opening a picker window.
    options->setPickerOpener([](Options& o) { o.workingDirectoryChosen("/home/ann/site"); });
    options->Image1_Click();
    EXPECT_EQ(options->findChild<QLineEdit*>("txtWorking")->text(), "/home/ann/site");
    // Cancel leaves the folder in the file, because choosing it already stored it. The browser
    // stays in the context even though it was never written to the file.
    options->findChild<QPushButton*>("butCancel")->click();
    EXPECT_EQ(rig.folder.read("tickerly.ini"), "[Working Directory]\r\nDirectory=/home/ann/site\r\n");
    EXPECT_EQ(rig.context.BrowserFile, "/opt/browser/run");
}

namespace {

// The start-up window over a folder of its own, with every service faked and a clock that
// moves on by itself.
struct SplashRig {
    SplashRig() { clock.setAutoAdvance(1); }

    statusbarbuilder::testing::TempFolder folder;
    platform::ScriptedDialogs dialogs;
    platform::RecordingLauncher launcher;
    platform::MemoryClipboard clipboard;
    platform::ManualTimeSource clock;
    RecordingSounds sounds;
    platform::RecordingDde dde;
    platform::CountingPump pump;
    Services services{dialogs, launcher, clipboard, clock, sounds, dde, pump};
    // Built last, after the fakes it reaches through services, over the folder where its sound
    // files are found.
    Splash splash{services, folder.path().string()};
};

} // namespace

TEST(TickerlyWindows, SplashDrawsTheFramesAndPlaysItsSound)
{
    SplashRig rig;
    // A copy of the drawn view before playing, so the test can show that Form_Load changed it.
    const QImage before = rig.splash.view();
    // Form_Load returns only after the animation has finished. It reports Played, leaves the
    // splash hidden, and asked for three sounds, the first being Sound1.wav.
    EXPECT_EQ(rig.splash.Form_Load(), SplashEnd::Played);
    EXPECT_NE(rig.splash.view(), before);
    EXPECT_FALSE(rig.splash.isVisible());
    EXPECT_EQ(rig.sounds.played.size(), 3u);
    EXPECT_EQ(rig.sounds.played[0], rig.folder.file("Sound1.wav"));
    EXPECT_EQ(rig.splash.findChild<QLabel*>("Label2")->text(), "Tickerly v2.0");
    // Its pauses ran the event loop, which paints the frames.
    EXPECT_GT(rig.pump.waits(), 0);
}

TEST(TickerlyWindows, ClosingTheSplashWhileItPlaysIsHeardAndEndsIt)
{
    SplashRig rig;
    // The window manager's close request arrives during the pause after the third frame.
    rig.pump.setHook([&rig] {
        // The hook runs on each event-pump pass and closes the splash the first time three sounds
        // have been asked for while it is still visible.
        if (rig.sounds.played.size() == 3 && rig.splash.isVisible())
            rig.splash.close();
    });
    // Closing during play makes Form_Load end early and report Closed instead of Played.
    EXPECT_EQ(rig.splash.Form_Load(), SplashEnd::Closed);
    EXPECT_FALSE(rig.splash.isVisible());
    // Up to 1 s waiting for the window to be mapped, then 0.1 s of pauses: the 2.5 s at the
    // end are not played.
    EXPECT_LT(rig.clock.nowMs(), 1500) << "the rest of the animation is not played";
}

TEST(TickerlyWindows, CompileWithoutLinksGoesStraightToTheClipboard)
{
    WindowRig rig;
    rig.child<QPushButton>("ButAdd")->click();
    // With no links, Compile goes straight on: no notice window, the block with the placeholder as
    // line1 lands on the clipboard, and the Information message follows.
    rig.child<QToolButton>("ButCompile")->click();
    EXPECT_EQ(rig.window->compileNotice(), nullptr);
    EXPECT_NE(rig.clipboard.text().find("<param name=\"line1\" value=\"Enter Text Here\">"), std::string::npos);
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Information");
}

TEST(TickerlyWindows, CompileWithLinksShowsTheNoticeFirst)
{
    WindowRig rig;
    rig.child<QPushButton>("ButAdd")->click();
    auto* destination = rig.child<QLineEdit>("txtDestination");
    QTest::keyClicks(destination, "a.htm");
    // Return in the destination box adds a link, so Compile opens the notice first. The notice is
    // non-modal and starts with Remind chosen, and nothing reaches the clipboard until it is
    // answered.
    QTest::keyClick(destination, Qt::Key_Return);

    rig.child<QToolButton>("ButCompile")->click();
    frmMessage* notice = rig.window->compileNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    EXPECT_TRUE(notice->findChild<QRadioButton*>("OptRemind")->isChecked());
    EXPECT_FALSE(rig.clipboard.hasText());

    // Cancel still stores the option chosen.
    notice->findChild<QRadioButton*>("OptForget")->click();
    notice->findChild<QPushButton*>("Command2")->click();
    // Runs the pending deferred deletions, so the notice's teardown has happened before the checks
    // and the next Compile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rig.clipboard.hasText());
    EXPECT_EQ(rig.folder.read("tickerly.ini"), "[Links]\r\nRemind=False\r\nForget=True\r\n");

    // From now on Compile goes straight on.
    rig.child<QToolButton>("ButCompile")->click();
    EXPECT_NE(rig.clipboard.text().find("<A HREF=\"a.htm\""), std::string::npos);
}

TEST(TickerlyWindows, NoticeOkCarriesTheCommandOn)
{
    WindowRig rig("[Working Directory]\r\nDirectory=/home/ann/web\r\n[Browser]\r\nFile=/usr/bin/web\r\n");
    rig.child<QPushButton>("ButAdd")->click();
    // The link is added through the editor logic directly, and refresh brings the widgets up to
    // date with it.
    rig.window->editor().state().txtDestination = "a.htm";
    rig.window->editor().txtDestination_Enter();
    rig.window->refresh();

    rig.child<QToolButton>("ButCompile")->click();
    // Command1 on the notice carries the compile on, so the link reaches the clipboard.
    rig.window->compileNotice()->findChild<QPushButton*>("Command1")->click();
    EXPECT_NE(rig.clipboard.text().find("<A HREF=\"a.htm\""), std::string::npos);

    rig.child<QToolButton>("butPreview")->click();
    ASSERT_NE(rig.window->previewNotice(), nullptr);
    rig.window->previewNotice()->findChild<QPushButton*>("Command1")->click();
    const std::string page = rig.folder.read("HTMLFile.HTM");
    EXPECT_EQ(page.substr(0, 37), "<html>\r\n<title> Multiline </title> \r\n");
    EXPECT_NE(page.find("<A HREF=\"file:///home/ann/web/a.htm\""), std::string::npos);
    ASSERT_EQ(rig.launcher.starts().size(), 1u);
    EXPECT_EQ(rig.launcher.starts()[0].program, "/usr/bin/web");
    // Answering with Remind still chosen stores Remind as True, next to the other sections.
    EXPECT_NE(rig.folder.read("tickerly.ini").find("[Links]\r\nRemind=True\r\nForget=False\r\n"), std::string::npos);
}

TEST(TickerlyWindows, PreviewWithoutABrowserOpensTheSettings)
{
    WindowRig rig;
    rig.child<QPushButton>("ButAdd")->click();
    // With no browser stored, preview still writes the page under the direct title, then shows the
    // message and asks for the options once.
    rig.child<QToolButton>("butPreview")->click();
    EXPECT_EQ(rig.dialogs.lastMessage().text, "In order to preview the Text, a Browser needs to be chosen.");
    EXPECT_EQ(rig.modalOptions, 1);
    EXPECT_EQ(rig.folder.read("HTMLFile.HTM").substr(0, 40), "<html>\r\n<title> Tickerly 2.0 </title> \r\n");
}

TEST(TickerlyWindows, SaveAndOpenThroughTheToolbar)
{
    WindowRig rig;
    rig.child<QPushButton>("ButAdd")->click();
    rig.dialogs.answerFile(rig.folder.file("doc.tkr"));
    // Saving writes each message under a numbered key starting at line0, with CRLF line ends.
    rig.child<QToolButton>("butSave")->click();
    EXPECT_NE(rig.folder.read("doc.tkr").find("line0=Enter Text Here\r\n"), std::string::npos);

    rig.dialogs.answerMessage(Answer::No);
    // No to the save question lets New drop the message, which empties the lists and disables
    // Compile again.
    rig.child<QToolButton>("butNew")->click();
    EXPECT_EQ(rig.child<QListWidget>("List1")->count(), 0);
    EXPECT_FALSE(rig.child<QToolButton>("ButCompile")->isEnabled());

    rig.dialogs.answerMessage(Answer::No);
    rig.dialogs.answerFile(rig.folder.file("doc.tkr"));
    // Opening reads back the one message with its option 4.
    rig.child<QToolButton>("ButOpen")->click();
    EXPECT_EQ(rig.child<QListWidget>("List1")->count(), 1);
    EXPECT_EQ(rig.child<QListWidget>("List2")->item(0)->text(), "4");
    EXPECT_TRUE(rig.child<QToolButton>("ButCompile")->isEnabled());
}

TEST(TickerlyWindows, PastedLineBreaksCannotSplitAStoredValue)
{
    WindowRig rig;
    auto* text = rig.child<QLineEdit>("txtMainText");
    text->clear();
    // CRLF, a lone CR and a lone LF each become one blank, so a saved value can never spread over
    // two lines of the file.
    text->insert(QStringLiteral("Two\r\nlines\rand\nmore"));
    EXPECT_EQ(text->text(), "Two lines and more");
    rig.child<QPushButton>("ButAdd")->click();
    auto* link = rig.child<QLineEdit>("txtDestination");
    // The link box does the same, so the stored link is a b.htm, and both values survive a save
    // and reopen unchanged.
    link->insert(QStringLiteral("a\nb.htm"));
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(rig.window->editor().state().messages.at(0).text, "Two lines and more");
    EXPECT_EQ(rig.window->editor().state().links.at(0), "a b.htm");

    rig.dialogs.answerFile(rig.folder.file("doc.tkr"));
    rig.child<QToolButton>("butSave")->click();
    rig.dialogs.answerMessage(Answer::No);
    rig.dialogs.answerFile(rig.folder.file("doc.tkr"));
    rig.child<QToolButton>("ButOpen")->click();
    EXPECT_EQ(rig.child<QListWidget>("List1")->item(0)->text(), "Two lines and more");
    EXPECT_EQ(rig.child<QComboBox>("cmbList")->itemText(0), "a b.htm");

    rig.window->butOptions_Click();
    Options* options = rig.window->optionsWindow();
    for (const char* name : {"txtWorking", "txtBrowserFile"}) {
        auto* box = options->findChild<QLineEdit*>(name);
        // The option boxes flatten line breaks too, so pasted text cannot add a section or key to
        // the settings file.
        box->insert(QStringLiteral("/usr\n[Links]\nRemind=False"));
        EXPECT_EQ(box->text(), "/usr [Links] Remind=False") << name;
    }
    auto* splash = options->findChild<QComboBox*>("CombSplash");
    splash->lineEdit()->selectAll();
    // The editable combo's line edit follows the same rule.
    splash->lineEdit()->insert(QStringLiteral("Off\nOn"));
    EXPECT_EQ(splash->currentText(), "Off On");
}

TEST(TickerlyWindows, FolderPickerStoresTheChosenFolderAtOnce)
{
    WindowRig rig;
    std::filesystem::create_directories(rig.folder.path() / "site" / "pages");
    rig.folder.write("site/index.htm", "x");
    rig.window->butOptions_Click();
    Options* options = rig.window->optionsWindow();
    // The picker is tied to the options window it reports its choice to.
    frmOpenDir picker(*options);
    EXPECT_EQ(picker.windowTitle(), "Select Working Directory");
    // Listing a folder puts a parent entry first, so site with one subfolder gives two rows, ..
    // and pages. Files go to their own list.
    picker.dirPics_Change(QString::fromStdString(rig.folder.file("site")));
    auto* folders = picker.findChild<QListWidget*>("dirPics");
    auto* files = picker.findChild<QListWidget*>("fileDir");
    ASSERT_EQ(folders->count(), 2);
    EXPECT_EQ(folders->item(1)->text(), "pages");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "index.htm");

    // A folder that does not exist leaves the picker on the last folder it listed.
    picker.dirPics_Change(QString::fromStdString(rig.folder.file("no-such-folder")));
    EXPECT_EQ(picker.currentFolder().toStdString(), rig.folder.file("site"));

    folders->setCurrentRow(1);
    // Open on a chosen row enters that folder, puts it in the options box and stores it in the
    // file at once.
    picker.ssOpen_Click();
    EXPECT_EQ(options->findChild<QLineEdit*>("txtWorking")->text().toStdString(), rig.folder.file("site/pages"));
    EXPECT_EQ(rig.folder.read("tickerly.ini"),
              "[Working Directory]\r\nDirectory=" + rig.folder.file("site/pages") + "\r\n");
}

TEST(TickerlyWindows, FolderPickerOpensMidScreenAndItsParentEntryChoosesTheFolderAbove)
{
    WindowRig rig;
    std::filesystem::create_directories(rig.folder.path() / "site" / "pages");
    rig.window->butOptions_Click();
    Options* options = rig.window->optionsWindow();
    options->move(0, 0);
    frmOpenDir picker(*options);
    // The picker centres itself on its screen, not on the options window that was moved to the
    // corner.
    const QRect screen = picker.screen()->geometry();
    EXPECT_EQ(picker.pos(),
              QPoint(screen.left() + (screen.width() - picker.width()) / 2,
                     screen.top() + (screen.height() - picker.height()) / 2));

    picker.dirPics_Change(QString::fromStdString(rig.folder.file("site/pages")));
    auto* folders = picker.findChild<QListWidget*>("dirPics");
    ASSERT_EQ(folders->item(0)->text(), "..");
    // Choosing .. while in site/pages picks site, the folder above.
    folders->setCurrentRow(0);
    picker.ssOpen_Click();
    EXPECT_EQ(options->findChild<QLineEdit*>("txtWorking")->text().toStdString(), rig.folder.file("site"));
}

TEST(TickerlyWindows, OnlyTheMessageListTakesDrops)
{
    WindowRig rig;
    EXPECT_FALSE(rig.child<QLineEdit>("txtMainText")->acceptDrops());
    EXPECT_TRUE(rig.child<QListWidget>("List1")->viewport()->acceptDrops());
}

TEST(TickerlyWindows, BrowserIconAppearsOnlyForAFileThatExists)
{
    WindowRig rig;
    auto* preview = rig.child<QToolButton>("butPreview");
    // An icon's cache key changes only when a different icon is set, so an equal key means the
    // icon stayed as it was.
    const qint64 before = preview->icon().cacheKey();
    rig.window->ShowBrowserIcon(rig.folder.file("no-such-browser"));
    EXPECT_EQ(preview->icon().cacheKey(), before);
    // Any file that exists brings up an icon, even the settings file.
    rig.window->ShowBrowserIcon(rig.folder.file("tickerly.ini"));
    EXPECT_NE(preview->icon().cacheKey(), before);
}

TEST(TickerlyWindows, KeyboardSelectionIsTheOneRemoveActsOn)
{
    WindowRig rig;
    rig.window->editor().txtMainText_Change("A");
    rig.window->editor().ButAdd_Click();
    rig.window->editor().txtMainText_Change("B");
    rig.window->editor().ButAdd_Click();
    rig.window->refresh();
    auto* list = rig.child<QListWidget>("List1");
    list->setFocus();
    list->setCurrentRow(0);
    // Row 0 is made current, then Down moves the current row to 1. Remove acts on that keyboard
    // choice, B, and leaves A.
    QTest::keyClick(list, Qt::Key_Down);
    rig.window->editor().butRemoveItem_Click();
    rig.window->refresh();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "A");
}

TEST(TickerlyWindows, TabFromTheLinkBoxReachesEveryControlAndCycles)
{
    WindowRig rig("[Working Directory]\r\nDirectory=/home/ann/web\r\n");
    // A message and a link, so Clear, the toolbar's output buttons and the link list are in play.
    rig.child<QPushButton>("ButAdd")->click();
    auto* destination = rig.child<QLineEdit>("txtDestination");
    QTest::keyClicks(destination, "a.htm");
    QTest::keyClick(destination, Qt::Key_Return);
    rig.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window.get()));
    destination->setFocus(Qt::OtherFocusReason);

    // Add, Remove and Update are disabled now; of each option group Tab reaches the chosen option.
    const std::vector<std::string> cycle = {
        "Picture11",  "vaBtn1",     "vaBtn2",  "cmbList", "butPreview",  "butNew",      "ButOpen",       "butSave",
        "ButCompile", "butOptions", "ButQuit", "ButHelp", "ButClearAll", "txtMainText", "Command1",      "List1",
        "SSOption4",  "Slider1",    "Text1",   "Slider2", "txtBreak",    "SSOption1",   "txtDestination"};
    const auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(focused(), name) << "round " << round;
        }
    }
    // Starts one before the end because focus is already on txtDestination after the forward
    // rounds. Backtab then walks SSOption1 back to Picture11.
    for (auto it = cycle.rbegin() + 1; it != cycle.rend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(focused(), *it);
    }

    // Leaving the message list in any other way still takes the focus to the message box.
    rig.child<QListWidget>("List1")->setFocus(Qt::OtherFocusReason);
    rig.child<QSlider>("Slider2")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(focused(), "txtMainText");
}

TEST(TickerlyWindows, SecondsBoxesShowTheLongestValueWholeAndTheScaleStandsAtItsValues)
{
    WindowRig rig;
    const std::pair<const char*, const char*> rows[] = {{"Slider1", "Text1"}, {"Slider2", "txtBreak"}};
    for (const auto& [sliderName, boxName] : rows) {
        SCOPED_TRACE(sliderName);
        auto* slider = rig.child<QSlider>(sliderName);
        auto* box = rig.child<QLineEdit>(boxName);
        slider->setFocus();
        // Home then one Right step gives the smallest step, one fortieth of a second, shown as
        // 0.025, the widest text the box must fit.
        QTest::keyClick(slider, Qt::Key_Home);
        QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(box->text(), "0.025");

        // The room the line edit paints its text in: inside its frame and text margins, with two
        // pixels on either side; the cursor after the text needs one more.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->contentsRect();
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect area = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins())
                               .adjusted(2, 0, -2, 0);
        // The room left must be wider than 0.025 drawn in the box's own font.
        EXPECT_GT(area.width(), QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("0.025")));
        EXPECT_TRUE(box->parentWidget()->rect().contains(box->geometry()));
        // The box lies fully inside its parent, and the slider ends to the left of the box.
        EXPECT_LT(slider->geometry().right(), box->x());

        // A middle click puts the handle's centre under the pointer: under each mark of the scale
        // the slider takes that mark's value.
        for (const int seconds : {0, 5}) {
            auto* mark = rig.child<QLabel>((std::string(sliderName) + "Mark" + std::to_string(seconds)).c_str());
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->text(), QString::number(seconds));
            QTest::mouseClick(slider, Qt::MiddleButton, {},
                              QPoint(mark->geometry().center().x() - slider->x(), slider->height() / 2));
            // At 40 per second the 0 mark gives 0 and the 5 mark gives 200, within one step.
            EXPECT_NEAR(slider->value(), seconds * 40, 1);
        }
    }
}

TEST(TickerlyWindows, PreviewSaysWhyTheBrowserCouldNotBeStarted)
{
    WindowRig rig;
    const std::string browser = rig.folder.file("tickerly.ini"); // there, but no program
    rig.folder.write("tickerly.ini", "[Browser]\r\nFile=" + browser + "\r\n");
    // The window is rebuilt so that it reads the rewritten settings naming that browser.
    rig.window = std::make_unique<txtNetscape>(rig.context, rig.ini, rig.services, rig.folder.file("tickerly.hlp"));
    // The launcher is set to fail with a reason. Since there are no links, the only message is a
    // warning quoting the path and that reason.
    rig.launcher.setSucceeds(false, "Permission denied");
    rig.child<QPushButton>("ButAdd")->click();
    rig.child<QToolButton>("butPreview")->click();
    ASSERT_EQ(rig.launcher.starts().size(), 1u);
    EXPECT_EQ(rig.launcher.starts()[0].program, browser);
    ASSERT_EQ(rig.dialogs.records().size(), 1u);
    EXPECT_EQ(rig.dialogs.lastMessage().caption, "Tickerly");
    EXPECT_EQ(rig.dialogs.lastMessage().kind, platform::MessageKind::Warning);
    EXPECT_EQ(rig.dialogs.lastMessage().text,
              "The browser \"" + browser
                  + "\" could not be started: Permission denied. Please choose another "
                    "browser in the Options.");
}
