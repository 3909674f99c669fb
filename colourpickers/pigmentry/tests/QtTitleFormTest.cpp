/*
 * Tests the TitleForm, PathForm and AboutForm dialogs. Each test finds child widgets by object
 * name, clicks Command1 to accept or Command2 to cancel, and then reads the form's result
 * accessor. The TitleForm tests check three things: the title is preselected and cut to length,
 * the checkbox switches the text box on and off, and cancelling leaves no choice. The PathForm
 * tests check that the chosen folder comes back, and that the tree opens expanded and scrolled to
 * its starting folder once its background file model has loaded. The AboutForm test checks the
 * version label and that OK hides the form.
 */
#include "colourpickers/pigmentry/windows/TitleForm.h"

#include "colourpickers/pigmentry/tests/TestFolder.h"
#include "colourpickers/pigmentry/windows/AboutForm.h"
#include "colourpickers/pigmentry/windows/PathForm.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

using namespace pigmentry;

TEST(TitleForm, LoadsTheTitleSelectedAndTickedAndGivesItBack)
{
    // With TitleCheck::Enabled the include-title checkbox comes up both ticked and usable, and the
    // whole title is selected so typing replaces it.
    TitleForm form("Untitled Homepage", TitleCheck::Enabled);
    auto* box = form.findChild<QLineEdit*>("TitleBox");
    auto* check = form.findChild<QCheckBox*>("TitleCheck");
    ASSERT_TRUE(box && check);
    EXPECT_EQ(form.windowTitle(), "HTML Title");
    EXPECT_EQ(box->selectedText(), "Untitled Homepage");
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(check->isEnabled());

    box->setText("My Page");
    // Command1 accepts, so choice() then carries the box's edited text together with the tick
    // state.
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.choice());
    EXPECT_TRUE(form.choice()->includeTitle);
    EXPECT_EQ(form.choice()->title, "My Page");
}

TEST(TitleForm, UntickingDisablesTheBoxAndCancelGivesNothing)
{
    // A 60-character title shows that only 50 characters reach the box, all of them selected.
    TitleForm form(std::string(60, 'x'), TitleCheck::Enabled);
    auto* box = form.findChild<QLineEdit*>("TitleBox");
    EXPECT_EQ(box->selectedText().size(), 50);
    // Clicking the ticked box unticks it, which greys out the text box; accepting still yields a
    // choice, now with includeTitle false.
    form.findChild<QCheckBox*>("TitleCheck")->click();
    EXPECT_FALSE(box->isEnabled());
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.choice());
    EXPECT_FALSE(form.choice()->includeTitle);

    // TitleCheck::Disabled greys the checkbox out, and Command2 cancels so choice() stays empty.
    TitleForm cancelled("Title", TitleCheck::Disabled);
    EXPECT_FALSE(cancelled.findChild<QCheckBox*>("TitleCheck")->isEnabled());
    cancelled.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(cancelled.choice());
}

TEST(TitleForm, PathFormGivesTheChosenFolder)
{
    pigmentry::testing::TestFolder folder;
    PathForm form(folder.path());
    EXPECT_EQ(form.windowTitle(), "Schemes Path");
    // selectFolder picks the folder in code; Command1 hands it back through chosenFolder, while
    // Command2 below leaves that empty.
    form.selectFolder(folder.path());
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.chosenFolder());
    EXPECT_EQ(*form.chosenFolder(), folder.path());

    PathForm cancelled(folder.path());
    cancelled.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(cancelled.chosenFolder());
}

TEST(TitleForm, PathFormOpensExpandedAtTheFolder)
{
    pigmentry::testing::TestFolder root;
    // Two levels below the temporary root give ancestors that all have to be expanded for the
    // folder to show.
    const std::filesystem::path folder = root.path() / "site" / "schemes";
    std::filesystem::create_directories(folder);
    PathForm form(folder);
    // Showing the form starts the file model reading folders in the background, which is why the
    // loop below waits.
    form.show();
    auto* tree = form.findChild<QTreeView*>("Dir1");
    ASSERT_TRUE(tree);
    const auto* model = static_cast<const QFileSystemModel*>(tree->model());
    // The list is filled in the background; by the time the folder's own parent has loaded,
    // every folder above it has.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    // directoryLoaded reports each path as a string, so the parent is compared in that same string
    // form.
    const QString parentPath = QString::fromStdString(folder.parent_path().string());
    auto parentLoaded = [&] {
        return std::any_of(loaded.begin(), loaded.end(),
                           [&](const QList<QVariant>& signal) { return signal.at(0).toString() == parentPath; });
    };
    // Waits at most 50 rounds of up to 5 seconds each, and stops as soon as any recorded signal
    // names the parent.
    for (int round = 0; round < 50 && !parentLoaded(); ++round)
        loaded.wait(5000);
    ASSERT_TRUE(parentLoaded());
    EXPECT_EQ(model->filePath(tree->currentIndex()).toStdString(), folder.string());
    // Climbs from the current item through every ancestor and requires each one to be expanded,
    // naming the path of any that is not.
    for (QModelIndex parent = tree->currentIndex().parent(); parent.isValid(); parent = parent.parent())
        EXPECT_TRUE(tree->isExpanded(parent)) << model->filePath(parent).toStdString();
    // The current item's rectangle must overlap the viewport, showing that the tree scrolled to
    // it.
    EXPECT_TRUE(tree->visualRect(tree->currentIndex()).intersects(tree->viewport()->rect())) << "scrolled into view";
    EXPECT_EQ(form.selectedFolder(), folder);
}

TEST(TitleForm, AboutFormShowsTheVersionAndHidesOnOk)
{
    // AboutForm takes no arguments, and its Command1 button hides it rather than leaving it on
    // screen.
    AboutForm form;
    form.show();
    EXPECT_EQ(form.findChild<QLabel*>("VersionLabel")->text(), "Version 2.3");
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(form.isVisible());
}
