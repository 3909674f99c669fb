/*
 * Drives the updater dialog through its Qt widgets, which it finds by object name, and checks what
 * the recording services saw: message texts, registry values, launcher starts and the files in a
 * temporary tree. DialogHarness builds the services and the site folder first, pins the time zone
 * and the wall clock, and only then does open() construct the dialog over them, so each test
 * writes its files before calling open(). Runners set on the dialog receive the options sheet and
 * the about box, so a test can press their buttons and hand back the result.
 */
#include "expiryupdater/windows/CUpdaterDlg.h"

#include "TempTree.h"
#include "expiryupdater/logic/UpdaterSettings.h"
#include "expiryupdater/logic/WorkFolder.h"
#include "expiryupdater/windows/CAboutDlg.h"
#include "expiryupdater/windows/CMyPropertySheet.h"
#include "platform/profile/RegistryStore.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TimeSource.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace expiryupdater {
namespace {

using platform::Answer;
using testing::TempTree;
using Texts = std::vector<std::string>;

// The settings key that every registry read and write in these tests goes through.
const char* const kKey = UpdaterSettings::kKey;

// Owns one test's temporary trees and the services handed to the dialog. config is declared before
// registry because registry's initializer uses config.root(); dialog is declared last, so it is
// destroyed before the services it was given.
class DialogHarness {
public:
    DialogHarness()
        : registry(config.root() + "registry.ini")
    {
        // With TZ pinned to UTC, local time equals the clock set below, so 22:30 appears in the
        // log header as 10:30 PM.
        setenv("TZ", "UTC", 1);
        // setenv alone does not change what the C time functions use; tzset rereads TZ.
        tzset();
        tree.makeFolder("site");
        site = tree.root() + "site/";
        // The dialog opens in the folder stored as LastDir, so every test starts in site/.
        registry.writeString(kKey, "LastDir", site);
        // A fixed wall clock makes the due and not-yet-due markers and the log header the same on
        // every run.
        time.setWallClock(std::chrono::system_clock::from_time_t(makeLocalTime(1996, 12, 24, 22, 30)));
    }

    // Replacing the pointer destroys any earlier dialog before the new one is used.
    CUpdaterDlg& open()
    {
        // The last two arguments are the config folder and the help file path; the help button
        // later passes that path to the launcher.
        dialog = std::make_unique<CUpdaterDlg>(
            CUpdaterDlg::Services{dialogs, cursor, launcher, registry, time, config.root(), "/opt/zemba/zemba.HLP"});
        return *dialog;
    }

    // A missing object name fails the test, and the null pointer is still returned to the caller.
    template <typename T> T* child(const char* name)
    {
        T* found = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The rows in display order, for comparing whole lists such as the folder entries.
    Texts items(const char* listName)
    {
        Texts texts;
        auto* list = child<QListWidget>(listName);
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }

    // Emits the list's double-click signal directly, reaching the dialog's handler without mouse
    // events.
    void doubleClick(const char* listName, const QString& text)
    {
        auto* list = child<QListWidget>(listName);
        const auto found = list->findItems(text, Qt::MatchExactly);
        // Zero or several rows with the text stop this helper, since the signal needs exactly one
        // item.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        emit list->itemDoubleClicked(found.front());
    }

    // Makes the entry the list's current one and presses the key on the list.
    void pressOn(const char* listName, const QString& text, Qt::Key key)
    {
        auto* list = child<QListWidget>(listName);
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // The key handler acts on the current row, so that row is set before the key reaches the
        // list.
        list->setCurrentItem(found.front());
        QTest::keyClick(list, key);
    }

    // Holds site/ and the pages under test.
    TempTree tree;
    // Holds the registry file and is passed to the dialog as its config folder.
    TempTree config;
    std::string site;
    // Answers message boxes from a script and records every request, including unscripted ones.
    platform::ScriptedDialogs dialogs;
    platform::MemoryCursor cursor;
    // Collects each start request so tests can check what would be opened.
    platform::RecordingLauncher launcher;
    // The clock the dialog reads; set once in the constructor.
    platform::ManualTimeSource time;
    platform::RegistryStore registry;
    std::unique_ptr<CUpdaterDlg> dialog;
};

// One full pass over three pages: index.htm and latest.html carry markers that are due by the
// pinned clock, old.html's is not yet due, so old.html is processed but neither logged nor
// changed.
TEST(CUpdaterDlg, GoAndReplaceThroughTheButtons)
{
    DialogHarness h;
    h.tree.write("site/index.htm",
                 "<html>\r\n"
                 "<!--ZON 12/25/96\r\n"
                 "<p>Merry Christmas</p>\r\n"
                 "ZON-->\r\n"
                 "<!--ZEMBA 12/25/96 -->\r\n"
                 "<p>Order by the 24th!</p>\r\n"
                 "<!--ENDZ -->\r\n"
                 "</html>\r\n");
    h.tree.write("site/news/latest.html",
                 "<!--ZNEW 11/1/96 -->\r\n"
                 "<img src=\"new.gif\">\r\n"
                 "<p>Winter hours</p>\r\n");
    h.tree.write("site/news/old.html", "<!--ZEMBA 1/1/1997 -->\nsoon\n<!--ENDZ -->\n");
    CUpdaterDlg& dialog = h.open();

    EXPECT_EQ(dialog.windowTitle(), "Zemba Plus 3.0");
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text().toStdString(), h.site);
    EXPECT_EQ(h.items("FileList"), Texts{"index.htm"});
    EXPECT_EQ(h.items("SubDirList"), Texts{"[news]"});
    // The root entry, the parent and the current folder come first, followed by one bracketed
    // entry per subfolder.
    EXPECT_EQ(h.items("DirList"), (Texts{"[-/-]", "[..]", "[.]", "[news]"}));
    EXPECT_TRUE(h.child<QCheckBox>("IncludeSub")->isChecked());
    // View log and Replace stay disabled until a pass has produced something.
    EXPECT_FALSE(h.child<QPushButton>("ViewLogButton")->isEnabled());
    EXPECT_FALSE(h.child<QPushButton>("ReplaceButton")->isEnabled());

    // Yes answers the confirmation; the summary after the pass has no scripted answer, which
    // unscriptedCount counts.
    h.dialogs.answerMessage(Answer::Yes);
    h.child<QPushButton>("GoButton")->click();

    // Processed 3 counts index.htm in site/ plus latest.html and old.html in news/, since
    // IncludeSub is on.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Update all HTML files in " + h.site + ", including sub-directories?", "Processed 3 files."}));
    EXPECT_EQ(h.dialogs.unscriptedCount(), 1); // the summary's OK
    EXPECT_TRUE(h.child<QPushButton>("ViewLogButton")->isEnabled());
    EXPECT_TRUE(h.child<QPushButton>("ReplaceButton")->isEnabled());
    // The status line and progress bar are cleared after the pass, and the current folder is back
    // at site/ although the pass went into news/.
    EXPECT_EQ(h.child<QLabel>("StatusText")->text(), "");
    EXPECT_EQ(h.child<QProgressBar>("Progress")->value(), 0);
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text().toStdString(), h.site);
    // A ZON block is logged whole; a ZNEW entry logs its marker plus one line, the default
    // NewLines of 1. Each entry starts with the full path, and entries are separated by a blank
    // line.
    EXPECT_EQ(h.tree.read("site/Log.txt"),
              "Zemba Plus log file for December 24, 1996 10:30 PM\r\n" + h.site
                  + "\r\n"
                    "Including sub-directories.\r\n"
                    "\r\n"
                  + h.site
                  + "index.htm\r\n"
                    "<!--ZON 12/25/96\r\n"
                    "<p>Merry Christmas</p>\r\n"
                    "ZON-->\r\n"
                    "\r\n"
                  + h.site
                  + "index.htm\r\n"
                    "<!--ZEMBA 12/25/96 -->\r\n"
                    "<p>Order by the 24th!</p>\r\n"
                    "<!--ENDZ -->\r\n"
                    "\r\n"
                  + h.site
                  + "news/latest.html\r\n"
                    "<!--ZNEW 11/1/96 -->\r\n"
                    "<img src=\"new.gif\">\r\n");

    // Only the replacement's message should remain in the record.
    h.dialogs.clearRecords();
    h.child<QPushButton>("ReplaceButton")->click();

    EXPECT_EQ(h.dialogs.messageTexts(), Texts{"Files replaced!"});
    EXPECT_FALSE(h.child<QPushButton>("ReplaceButton")->isEnabled());
    EXPECT_TRUE(h.child<QPushButton>("ViewLogButton")->isEnabled());
    // ZON drops its marker and end lines but keeps the text between them; ZEMBA drops everything
    // from its marker through ENDZ.
    EXPECT_EQ(h.tree.read("site/index.htm"),
              "<html>\r\n"
              "<p>Merry Christmas</p>\r\n"
              "</html>\r\n");
    EXPECT_EQ(h.tree.read("site/news/latest.html"), "<p>Winter hours</p>\r\n");
    EXPECT_EQ(h.tree.read("site/news/old.html"), "<!--ZEMBA 1/1/1997 -->\nsoon\n<!--ENDZ -->\n");
    // No work folder is left after replacing; Log.txt is the only file added to the user's tree.
    EXPECT_EQ(h.tree.listing(),
              (Texts{"site/", "site/Log.txt", "site/index.htm", "site/news/", "site/news/latest.html",
                     "site/news/old.html"}));

    h.child<QPushButton>("ViewLogButton")->click();
    ASSERT_EQ(h.launcher.starts().size(), 1u);
    // The log opens in an editor with its full path as the single argument.
    EXPECT_EQ(h.launcher.starts()[0], (platform::RecordingLauncher::Start{"editor", {}, {h.site + "Log.txt"}}));
}

TEST(CUpdaterDlg, BrowsesWithTheListsAndStoresTheFolder)
{
    DialogHarness h;
    h.tree.write("site/web/page.htm", "x");
    h.tree.makeFolder("site/web/img");
    CUpdaterDlg& dialog = h.open();
    (void)dialog;
    // Entering a subfolder refreshes both lists and stores the new folder as LastDir at once.
    h.doubleClick("SubDirList", "[web]");
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text().toStdString(), h.site + "web/");
    EXPECT_EQ(h.items("FileList"), Texts{"page.htm"});
    EXPECT_EQ(h.items("SubDirList"), Texts{"[img]"});
    EXPECT_EQ(h.registry.readString(kKey, "LastDir", ""), h.site + "web/");
    h.doubleClick("DirList", "[..]");
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text().toStdString(), h.site);
    // [-/-] jumps to the file system root.
    h.doubleClick("DirList", "[-/-]");
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text(), "/");

    // Unchecking IncludeSub is stored immediately, as 0.
    h.child<QCheckBox>("IncludeSub")->click();
    EXPECT_EQ(h.registry.readInt(kKey, "IncludeSub"), 0);
}

std::string accessibleText(QWidget* widget, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind).toStdString() : "<none>";
}

// Invokes the press action as assistive technology would, failing the test when the widget exposes
// no action interface.
void pressThroughAccessibility(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The label's accessible name follows the current folder as it changes, and the status line can be
// read while a pass is still running.
TEST(CUpdaterDlg, ScreenReadersHearTheFolderAndTheStatus)
{
    DialogHarness h;
    // Month 13 makes the date invalid, so a message comes up in the middle of the pass.
    h.tree.write("site/a.htm", "<!--ZEMBA 13/1/96\r\nx\r\n");
    h.tree.makeFolder("site/web");
    h.open();
    EXPECT_EQ(accessibleText(h.child<QLabel>("CurrentDir")), h.site);
    EXPECT_EQ(accessibleText(h.child<QLabel>("CurrentDir"), QAccessible::Description), "Current directory");
    h.doubleClick("SubDirList", "[web]");
    EXPECT_EQ(accessibleText(h.child<QLabel>("CurrentDir")), h.site + "web/");
    h.doubleClick("DirList", "[..]");

    // The bad date is reported in the middle of the pass, while the status line shows progress.
    std::string heardDuringPass;
    // Every message is answered Yes; only the invalid-date message samples the status line, which
    // by then shows the file being worked on.
    h.dialogs.setMessageHandler([&](const platform::MessageRequest& request) {
        if (request.text.starts_with("Invalid date"))
            heardDuringPass = accessibleText(h.child<QLabel>("StatusText"));
        return Answer::Yes;
    });
    h.child<QPushButton>("GoButton")->click();
    // site/ holds one page, so the status counts 1 of 1.
    EXPECT_EQ(heardDuringPass, "Processing file 1 of 1...");
}

TEST(CUpdaterDlg, ReturnInAFolderListEntersTheChosenFolder)
{
    DialogHarness h;
    h.tree.makeFolder("site/web/deep");
    h.open();
    h.pressOn("DirList", "[web]", Qt::Key_Return);
    // session() exposes the state the dialog drives, so the folder is checked apart from the
    // label.
    EXPECT_EQ(h.dialog->session().members().CurrentDir, h.site + "web/");
    h.pressOn("SubDirList", "[deep]", Qt::Key_Enter);
    EXPECT_EQ(h.dialog->session().members().CurrentDir, h.site + "web/deep/");
    EXPECT_EQ(h.child<QLabel>("CurrentDir")->text().toStdString(), h.site + "web/deep/");
}

TEST(CUpdaterDlg, CheckBoxesPressedThroughAccessibilityActAsClicked)
{
    DialogHarness h;
    CUpdaterDlg& dialog = h.open();
    // IncludeSub starts on, so one press turns it off and stores 0 in both the registry and the
    // session.
    pressThroughAccessibility(h.child<QCheckBox>("IncludeSub"));
    EXPECT_FALSE(h.child<QCheckBox>("IncludeSub")->isChecked());
    EXPECT_EQ(h.registry.readInt(kKey, "IncludeSub"), 0);
    EXPECT_EQ(dialog.session().members().IncludeSub, 0);

    // DoLog starts on and AutoRep off, so one press on each ends with the registry at 0 and 1.
    for (const char* box : {"DoLog", "AutoRep"}) {
        SCOPED_TRACE(box);
        // The dialog calls the runner with the sheet; its return value tells the dialog whether
        // the sheet was accepted.
        dialog.setSheetRunner([&](CMyPropertySheet& sheet) {
            auto* apply = sheet.findChild<QPushButton*>("ApplyButton");
            // Apply is enabled only once something in the sheet changes.
            EXPECT_FALSE(apply->isEnabled());
            pressThroughAccessibility(sheet.findChild<QCheckBox*>(box));
            EXPECT_TRUE(apply->isEnabled());
            sheet.findChild<QPushButton*>("OkButton")->click();
            return sheet.result() == QDialog::Accepted;
        });
        h.child<QPushButton>("OptionsButton")->click();
    }
    EXPECT_EQ(h.registry.readInt(kKey, "DoLog"), 0);
    EXPECT_EQ(h.registry.readInt(kKey, "AutoRep"), 1);
}

TEST(CUpdaterDlg, OptionsSheetStoresAllFourValuesOnOk)
{
    DialogHarness h;
    CUpdaterDlg& dialog = h.open();
    std::vector<std::string> prompts;
    dialog.setSheetRunner([&](CMyPropertySheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Zemba Plus Options");
        auto* days = sheet.findChild<QLineEdit*>("NewDays");
        auto* lines = sheet.findChild<QLineEdit*>("NewLines");
        auto* doLog = sheet.findChild<QCheckBox*>("DoLog");
        auto* apply = sheet.findChild<QPushButton*>("ApplyButton");
        auto* ok = sheet.findChild<QPushButton*>("OkButton");
        // The sheet opens with the defaults: 30 days, 1 line, logging on.
        EXPECT_EQ(days->text(), "30");
        EXPECT_EQ(lines->text(), "1");
        EXPECT_TRUE(doLog->isChecked());
        EXPECT_FALSE(apply->isEnabled());

        doLog->click();
        EXPECT_TRUE(apply->isEnabled());
        // 1001 is above the 0 to 1000 range, so OK shows the range message and the sheet stays
        // open.
        days->setText("1001");
        ok->click();
        // A non-number gets the plain integer message and the sheet stays open again.
        lines->setText("ten");
        ok->click();
        // Surrounding spaces are accepted, so " 0 " is taken as 0.
        lines->setText(" 0 ");
        days->setText("45");
        // Apply takes the values and disables itself until the next change.
        apply->click();
        EXPECT_FALSE(apply->isEnabled());
        ok->click();
        return sheet.result() == QDialog::Accepted;
    });
    h.child<QPushButton>("OptionsButton")->click();
    // Exactly one complaint for each rejected OK; the last OK brings none.
    EXPECT_EQ(h.dialogs.messageTexts(),
              (Texts{"Please enter an integer between 0 and 1000.", "Please enter an integer."}));
    EXPECT_EQ(h.registry.readInt(kKey, "DoLog"), 0);
    // AutoRep was never touched, yet it is written as well, since OK stores all four values.
    EXPECT_EQ(h.registry.readInt(kKey, "AutoRep"), 0);
    EXPECT_EQ(h.registry.readInt(kKey, "NewDays"), 45);
    EXPECT_EQ(h.registry.readInt(kKey, "NewLines"), 0);
    EXPECT_EQ(dialog.session().members().NewLines, 0);
}

TEST(CUpdaterDlg, CancelledOptionsSheetChangesNothing)
{
    DialogHarness h;
    CUpdaterDlg& dialog = h.open();
    dialog.setSheetRunner([](CMyPropertySheet& sheet) {
        sheet.findChild<QLineEdit*>("NewDays")->setText("5");
        // Apply is forced on so its click is not ignored; the test then shows that an applied
        // value is still not stored when the sheet is cancelled.
        sheet.findChild<QPushButton*>("ApplyButton")->setEnabled(true);
        sheet.findChild<QPushButton*>("ApplyButton")->click();
        sheet.findChild<QPushButton*>("CancelButton")->click();
        return sheet.result() == QDialog::Accepted;
    });
    h.child<QPushButton>("OptionsButton")->click();
    // NewDays is not written at all, and the session keeps its default of 30.
    EXPECT_FALSE(h.registry.readInt(kKey, "NewDays").has_value());
    EXPECT_EQ(dialog.session().members().NewDays, 30);
}

TEST(CUpdaterDlg, AboutHelpAndSystemMenu)
{
    DialogHarness h;
    CUpdaterDlg& dialog = h.open();
    std::vector<std::string> shown;
    dialog.setAboutRunner([&](CAboutDlg& about) {
        shown.push_back(about.windowTitle().toStdString() + " / "
                        + about.findChild<QLabel*>("Version")->text().toStdString());
    });
    h.child<QPushButton>("AboutButton")->click();
    // The about command with its low bits set still opens the box, giving the second entry; the
    // other command value adds none.
    dialog.OnSysCommand(CUpdaterDlg::kAboutCommand | 0x3);
    dialog.OnSysCommand(0xF060);
    EXPECT_EQ(shown, (Texts{"About Zemba Plus / Zemba Plus Version 3.0", "About Zemba Plus / Zemba Plus Version 3.0"}));

    h.child<QPushButton>("HelpButton")->click();
    // Help starts the help viewer with the help file and the dialog's name as context, and shows
    // no message.
    EXPECT_EQ(h.launcher.starts(),
              (std::vector<platform::RecordingLauncher::Start>{{"help", {}, {"/opt/zemba/zemba.HLP", "CUpdaterDlg"}}}));
    EXPECT_TRUE(h.dialogs.messageTexts().empty());
}

} // namespace
} // namespace expiryupdater
