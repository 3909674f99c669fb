#include "colourpickers/pigmentry/windows/TitleForm.h"

#include "colourpickers/pigmentry/windows/AboutForm.h"
#include "colourpickers/pigmentry/windows/PathForm.h"
#include "colourpickers/pigmentry/tests/TestFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace pigmentry;

TEST(TitleForm, LoadsTheTitleSelectedAndTickedAndGivesItBack)
{
    TitleForm form("Untitled Homepage", TitleCheck::Enabled);
    auto* box = form.findChild<QLineEdit*>("TitleBox");
    auto* check = form.findChild<QCheckBox*>("TitleCheck");
    ASSERT_TRUE(box && check);
    EXPECT_EQ(form.windowTitle(), "HTML Title");
    EXPECT_EQ(box->selectedText(), "Untitled Homepage");
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(check->isEnabled());

    box->setText("My Page");
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.choice());
    EXPECT_TRUE(form.choice()->includeTitle);
    EXPECT_EQ(form.choice()->title, "My Page");
}

TEST(TitleForm, UntickingDisablesTheBoxAndCancelGivesNothing)
{
    TitleForm form(std::string(60, 'x'), TitleCheck::Enabled);
    auto* box = form.findChild<QLineEdit*>("TitleBox");
    EXPECT_EQ(box->selectedText().size(), 50);
    form.findChild<QCheckBox*>("TitleCheck")->click();
    EXPECT_FALSE(box->isEnabled());
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.choice());
    EXPECT_FALSE(form.choice()->includeTitle);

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
    form.selectFolder(folder.path());
    form.findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(form.chosenFolder());
    EXPECT_EQ(*form.chosenFolder(), folder.path());

    PathForm cancelled(folder.path());
    cancelled.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(cancelled.chosenFolder());
}

TEST(TitleForm, AboutFormShowsTheVersionAndHidesOnOk)
{
    AboutForm form;
    form.show();
    EXPECT_EQ(form.findChild<QLabel*>("VersionLabel")->text(), "Version 2.3");
    form.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(form.isVisible());
}
