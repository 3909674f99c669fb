/*
 * Tests which commands start enabled and how switching the pane's width rearranges them.
 * setEnabled reports whether the call changed anything, and pageWidthCommands returns a new set
 * built from the one passed in.
 */
#include "linkverifier/logic/views/CommandStates.h"

#include <gtest/gtest.h>

namespace {

using linkverifier::Command;
using linkverifier::CommandStates;
using linkverifier::PageWidth;

TEST(CommandStates, StartsWithOnlyOpeningCommandsAndTellsWhetherASettingChangedIt)
{
    const CommandStates start = CommandStates::atStart();
    // The opening commands and the full-page width start on; location, stop, half page, source
    // view, link check and unselect start off.
    for (const Command command : {Command::btnPageList, Command::sbOpenFile, Command::sbFullPage})
        EXPECT_TRUE(start.isEnabled(command)) << static_cast<int>(command);
    for (const Command command : {Command::btnLocation, Command::sbStop, Command::sbHalfPage, Command::sbViewHTML,
                                  Command::btnCheckLinks, Command::mnuEditUnselect})
        EXPECT_FALSE(start.isEnabled(command)) << static_cast<int>(command);

    CommandStates commands;
    // Returns true only when the state flips. A second identical call returns false, and switching
    // back gives a set equal to the default-built one.
    EXPECT_TRUE(commands.setEnabled(Command::sbStop, true));
    EXPECT_FALSE(commands.setEnabled(Command::sbStop, true));
    EXPECT_TRUE(commands.setEnabled(Command::sbStop, false));
    EXPECT_EQ(commands, CommandStates());
}

// The pane's two widths offer each other; Back To Top and Clear follow the source button, on or off.
TEST(CommandStates, APageWidthOffersTheOtherAndBackToTopAndClearFollowTheSourceButton)
{
    for (const bool pageShown : {true, false}) {
        SCOPED_TRACE(pageShown ? "page shown" : "no page");
        CommandStates commands = CommandStates::atStart();
        commands.setEnabled(Command::sbViewHTML, pageShown);
        // Back To Top and Clear start opposite to the source button, so the checks below show that
        // pageWidthCommands resets them to follow it.
        commands.setEnabled(Command::btnBackToTop, !pageShown);
        commands.setEnabled(Command::sbClear, !pageShown);

        const CommandStates full = pageWidthCommands(commands, PageWidth::Full);
        EXPECT_FALSE(full.isEnabled(Command::sbFullPage));
        EXPECT_TRUE(full.isEnabled(Command::sbHalfPage));
        EXPECT_EQ(full.isEnabled(Command::btnBackToTop), pageShown);
        EXPECT_EQ(full.isEnabled(Command::sbClear), pageShown);
        // Commands that have nothing to do with the width pass through unchanged.
        EXPECT_TRUE(full.isEnabled(Command::btnPageList));

        const CommandStates back = pageWidthCommands(full, PageWidth::Default);
        EXPECT_TRUE(back.isEnabled(Command::sbFullPage));
        EXPECT_FALSE(back.isEnabled(Command::sbHalfPage));
        EXPECT_EQ(back.isEnabled(Command::sbClear), pageShown);
    }
}

} // namespace
