/*
 * Tests the preferences form together with the main window, using a ProgramRig that starts the
 * program on a folder holding the settings text. The tests check that menu ticks, preference boxes
 * and main window panels follow the settings file and mirror one another. Menu changes take effect
 * at once, while preference boxes take effect only on OK, which also writes Sitepatrol.INI and the
 * skip list file. Further tests cover the time-out field's correction on leaving, Cancel and
 * Default, the Options menu's enabling by run state, loading the page list at start-up, and files
 * that cannot be read.
 */
#include "support/ProgramRig.h"

#include "linkverifier/windows/TfrmPref.h"
#include "platform/ui/TimeSource.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace linkverifier;
using linkverifier::testing::control;
using linkverifier::testing::ProgramRig;

// Typing into a field replaces its text the way a user does, through the edit signals.
void type(QLineEdit* field, const QString& text)
{
    // Selecting everything first makes the typed keys replace the old text rather than add to it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

void leave(QLineEdit* field)
{
    // Sent directly, so the field handles losing focus without a real focus change; the time-out
    // field corrects its text on this event.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

// Finds the key only after a line break; +3 skips the two line-break characters and the equals
// sign. For "\r\nAll=1\r\n" with name All, at is 0 and start is 6, giving "1". An absent key gives
// "<missing>".
std::string key(const std::string& ini, const std::string& name)
{
    const auto at = ini.find("\r\n" + name + "=");
    if (at == std::string::npos)
        return "<missing>";
    const auto start = at + name.size() + 3;
    return ini.substr(start, ini.find("\r\n", start) - start);
}

TEST(Preferences, TheOptionsTicksAndPanelsFollowTheSettingsFile)
{
    // All three link keys are 1, yet the tests below expect Local, choice 2. Full Screen=1 hides
    // the URL list and leaves only the half-page button enabled.
    ProgramRig rig("[LINKS]\r\nAll=1\r\nLocal=1\r\nRemote=1\r\n[DESKTOP]\r\nToolBar=0\r\nLink=0\r\nStatus=1\r\n"
                   "Full Screen=1\r\n[INCLUDE]\r\nMoved=0\r\nE-Mail=0\r\nImages=0\r\n");
    TfrmSitepatrol& main = rig.main();
    TfrmPref& pref = rig.program->frmPref();
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsAll").isChecked());
    EXPECT_TRUE(control<QAction>(main, "mnuOptionsLocal").isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsRemote").isChecked());
    EXPECT_TRUE(pref.radLocal->isChecked());
    EXPECT_EQ(pref.SavedLinkChoice(), 2);
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsImages").isChecked()
                 || control<QAction>(main, "mnuOptionsEmail").isChecked()
                 || control<QAction>(main, "mnuOptionsMoved").isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsShowTool").isChecked());
    EXPECT_TRUE(control<QWidget>(main, "panTool").isHidden());
    EXPECT_TRUE(control<QWidget>(main, "panInformation").isHidden());
    EXPECT_FALSE(control<QWidget>(main, "panStatus").isHidden());
    EXPECT_TRUE(control<QListWidget>(main, "lstURLList").isHidden());
    EXPECT_FALSE(control<QToolButton>(main, "sbFullPage").isEnabled());
    EXPECT_TRUE(control<QToolButton>(main, "sbHalfPage").isEnabled());
    EXPECT_EQ(rig.state().Options.Links, LinkChoice::Local);
}

TEST(Preferences, MenuTicksAndPreferenceBoxesMirrorEachOther)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    TfrmPref& pref = rig.program->frmPref();
    // Triggering a menu item checks the matching preference control at once.
    control<QAction>(main, "mnuOptionsRemote").trigger();
    EXPECT_TRUE(pref.radRemote->isChecked());
    EXPECT_TRUE(control<QAction>(main, "mnuOptionsRemote").isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsAll").isChecked());
    control<QAction>(main, "mnuOptionsImages").trigger();
    EXPECT_FALSE(pref.chkImages->isChecked());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsImages").isChecked());
    control<QToolButton>(main, "sbToolBar").click();
    EXPECT_TRUE(control<QWidget>(main, "panTool").isHidden());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsShowTool").isChecked());
    EXPECT_FALSE(pref.chkTool->isChecked());
    // Menu and toolbar changes write no settings file.
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "Sitepatrol.INI"));

    pref.chkStatus->click();
    pref.radAll->click();
    // A ticked box has no effect on the window until OK.
    EXPECT_FALSE(control<QWidget>(main, "panStatus").isHidden());
    pref.btnOK->click();
    EXPECT_TRUE(control<QWidget>(main, "panStatus").isHidden());
    EXPECT_FALSE(control<QAction>(main, "mnuOptionsShowStatus").isChecked());
    EXPECT_TRUE(control<QAction>(main, "mnuOptionsAll").isChecked());
    // OK saves the choices made through the menu and the toolbar along with those made in the
    // form.
    const std::string ini = rig.folder.read("Sitepatrol.INI");
    EXPECT_EQ(key(ini, "Status"), "0");
    EXPECT_EQ(key(ini, "ToolBar"), "0");
    EXPECT_EQ(key(ini, "Images"), "0");
    EXPECT_EQ(key(ini, "All"), "1");
    EXPECT_EQ(key(ini, "Remote"), "0");
}

TEST(Preferences, TheOptionsMenuIsEnabledByTheRunState)
{
    ProgramRig rig;
    TfrmSitepatrol& main = rig.main();
    struct Case {
        bool running;
        Connection connection;
        bool preferences;
        bool deleteResults;
    };
    // Preferences is enabled whenever no run is going on; Delete Results is enabled only while
    // idle and Contacting, Stopped or ChoosingFile.
    const Case cases[] = {{false, Connection::Contacting, true, true},    {false, Connection::Stopped, true, true},
                          {false, Connection::ChoosingFile, true, true},  {false, Connection::Reading, true, false},
                          {false, Connection::Disconnected, true, false}, {true, Connection::Contacting, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.connection));
        if (c.running)
            rig.state().beginVerifying();
        else
            rig.state().endVerifying();
        rig.state().connectionReported(c.connection);
        // Emitted so the menu's enabling runs as it would just before the menu opens.
        emit control<QMenu>(main, "mnuOptions").aboutToShow();
        EXPECT_EQ(control<QAction>(main, "mnuPreferences").isEnabled(), c.preferences);
        EXPECT_EQ(control<QAction>(main, "mnuDeleteResults").isEnabled(), c.deleteResults);
    }
}

TEST(Preferences, AStoredTimeOutIsUsedUntilTheFieldIsLeft)
{
    struct Case {
        const char* stored;
        const char* shown;
        int seconds;
        const char* afterLeaving;
    };
    // A stored 5 is used as read but becomes 15 once the field is left; text and 0 fall back to
    // 60; 90 is kept.
    const Case cases[] = {{"5", "5", 5, "15"}, {"abc", "60", 60, "60"}, {"0", "60", 60, "60"}, {"90", "90", 90, "90"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ProgramRig rig(std::string("[TIME OUT]\r\nTimeOut=") + c.stored + "\r\n");
        TfrmPref& pref = rig.program->frmPref();
        EXPECT_EQ(pref.edTimeOut->text().toStdString(), c.shown);
        EXPECT_EQ(rig.state().Client->TimeOut(), c.seconds);
        // The cancel timer runs at half the time-out in milliseconds, for example 60 s gives
        // 30000.
        EXPECT_EQ(rig.main().timers().tmrCancel->interval(), c.seconds * 500);
        leave(pref.edTimeOut);
        EXPECT_EQ(pref.edTimeOut->text().toStdString(), c.afterLeaving);
    }
}

TEST(Preferences, ATypedTimeOutIsHeldToItsRangeAndOkCannotStoreText)
{
    ProgramRig rig;
    TfrmPref& pref = rig.program->frmPref();
    // 200 is over the range and becomes 150 on leaving.
    type(pref.edTimeOut, "200");
    leave(pref.edTimeOut);
    EXPECT_EQ(pref.edTimeOut->text(), "150");
    // Typed text is held in the preferences as is; OK then stores 60 and puts 60 back in the
    // field.
    type(pref.edTimeOut, "abc");
    EXPECT_EQ(rig.state().Prefs.TimeOut, "abc");
    pref.btnOK->click();
    EXPECT_EQ(key(rig.folder.read("Sitepatrol.INI"), "TimeOut"), "60");
    EXPECT_EQ(pref.edTimeOut->text(), "60");
}

TEST(Preferences, SkipEntriesAreAddedRemovedAndSavedOnOk)
{
    // No settings and no parameters.
    ProgramRig rig("", {});
    TfrmPref& pref = rig.program->frmPref();
    // Four scripted answers for four Add clicks: a blank and a cancelled answer add nothing, so
    // two entries remain.
    rig.dialogs.answerInput(std::string("ads.example"));
    rig.dialogs.answerInput(std::string("   "));
    rig.dialogs.answerInput(std::nullopt);
    rig.dialogs.answerInput(std::string("banner.example"));
    for (int i = 0; i < 4; ++i)
        pref.btnAdd->click();
    ASSERT_EQ(pref.lstSkip->count(), 2);
    EXPECT_EQ(rig.dialogs.records()[0].input.caption, "Skip Domain");
    EXPECT_EQ(rig.dialogs.records()[0].input.prompt, "Enter the domain name to skip while verifying.");
    pref.btnOK->click();
    // Entries are saved one per line, each ending in a line break.
    EXPECT_EQ(rig.folder.read("verif.skp"), "ads.example\r\nbanner.example\r\n");

    // No row has been made current here, and both entries remain.
    pref.btnRemove->click();
    EXPECT_EQ(pref.lstSkip->count(), 2);
    // The higher row is removed first so the lower index still points at an entry.
    for (int row : {1, 0}) {
        pref.lstSkip->setCurrentRow(row);
        pref.btnRemove->click();
    }
    EXPECT_EQ(pref.lstSkip->count(), 0);
    pref.btnOK->click();
    // An empty list removes the file instead of writing an empty one.
    EXPECT_FALSE(linkverifier::testing::exists(rig.folder, "verif.skp"));
}

TEST(Preferences, CancelKeepsTheTicksWithoutApplyingThemAndTheEndSavesThem)
{
    ProgramRig rig;
    TfrmPref& pref = rig.program->frmPref();
    rig.main().popPreferencesClick();
    EXPECT_TRUE(pref.isVisible());
    pref.chkFullScreen->click();
    type(pref.edNewsServer, "news.example.com");
    // Cancel hides the form and keeps its Full Screen tick without applying it, while the news
    // server text returns to "news".
    pref.btnCancel->click();
    EXPECT_FALSE(pref.isVisible());
    EXPECT_TRUE(pref.chkFullScreen->isChecked());
    EXPECT_FALSE(control<QListWidget>(rig.main(), "lstURLList").isHidden());
    EXPECT_EQ(pref.edNewsServer->text(), "news");
    // Quitting writes the kept tick to the file; starting again then applies it and hides the
    // list.
    rig.quit();
    const std::string ini = rig.folder.read("Sitepatrol.INI");
    EXPECT_EQ(key(ini, "Full Screen"), "1");
    EXPECT_EQ(key(ini, "News"), "news");

    rig.start();
    EXPECT_TRUE(control<QListWidget>(rig.main(), "lstURLList").isHidden());
}

TEST(Preferences, DefaultPutsTheControlsBackButKeepsTheSkipList)
{
    ProgramRig rig("[LINKS]\r\nRemote=1\r\n[NEWS SERVER]\r\nNews=nntp.example\r\n[TIME OUT]\r\nTimeOut=90\r\n");
    rig.quit();
    rig.folder.write("verif.skp", "ads.example\r\n");
    rig.start();
    TfrmPref& pref = rig.program->frmPref();
    ASSERT_EQ(pref.lstSkip->count(), 1);
    // Default resets the link choice, news server and time-out but keeps the skip list; the menu
    // still shows the saved Remote choice.
    pref.btnDefault->click();
    EXPECT_TRUE(pref.radAll->isChecked());
    EXPECT_EQ(pref.edNewsServer->text(), "news");
    EXPECT_EQ(pref.edTimeOut->text(), "60");
    EXPECT_EQ(pref.lstSkip->count(), 1);
    EXPECT_TRUE(control<QAction>(rig.main(), "mnuOptionsRemote").isChecked());
}

TEST(Preferences, ThePageListLoadsAtStartUpOnlyWithoutParameters)
{
    // With PageList=1 and no parameters, the page list is loaded at start-up and its emptiness is
    // reported. With a parameter, the status stays blank.
    ProgramRig withoutParameters("[STARTUP]\r\nPageList=1\r\n[LINKS]\r\nRemote=1\r\n");
    EXPECT_EQ(control<QLabel>(withoutParameters.main(), "lblStatus").text(), "No Links Were Found In The Page List.");
    EXPECT_TRUE(control<QAction>(withoutParameters.main(), "mnuOptionsRemote").isChecked());
    EXPECT_TRUE(control<QPushButton>(withoutParameters.main(), "btnPageList").isEnabled());
    EXPECT_FALSE(withoutParameters.state().PageListLoadMode());

    ProgramRig withParameters("[STARTUP]\r\nPageList=1\r\n", {"http://a.example/"});
    EXPECT_EQ(control<QLabel>(withParameters.main(), "lblStatus").text(), "");
}

TEST(Preferences, FilesThatCannotBeReadStayAndAreReportedOnce)
{
    ProgramRig rig;
    rig.quit();
    // A directory in place of the settings file makes it unreadable. It stays a directory through
    // start and quit, the skip file is left as written, and a single message is shown.
    std::filesystem::remove(rig.folder.file("Sitepatrol.INI"));
    std::filesystem::create_directories(rig.folder.file("Sitepatrol.INI"));
    rig.folder.write("verif.skp", "keep.example\r\n");
    rig.start();
    rig.quit();
    EXPECT_TRUE(std::filesystem::is_directory(rig.folder.file("Sitepatrol.INI")));
    EXPECT_EQ(rig.folder.read("verif.skp"), "keep.example\r\n");
    EXPECT_EQ(rig.dialogs.messageTexts().size(), 1u);
}

} // namespace
