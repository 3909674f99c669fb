/*
 * Keeps one bit per Command and reports whether a change happened, so callers show the commands
 * again only then.
 */
#include "linkverifier/logic/views/CommandStates.h"

namespace linkverifier {

CommandStates CommandStates::atStart()
{
    CommandStates commands;
    for (const Command command : {Command::btnPageList, Command::sbOpenFile, Command::sbFullPage})
        commands.setEnabled(command, true);
    return commands;
}

bool CommandStates::setEnabled(Command command, bool enabled)
{
    if (isEnabled(command) == enabled)
        return false;
    m_enabled.set(index(command), enabled);
    return true;
}

CommandStates pageWidthCommands(CommandStates commands, PageWidth width)
{
    // Full width offers Half Page and withdraws Full Page, and Default does the reverse. Back To
    // Top and Clear copy the source button's state.
    commands.setEnabled(Command::sbFullPage, width == PageWidth::Default);
    commands.setEnabled(Command::sbHalfPage, width == PageWidth::Full);
    const bool pageShown = commands.isEnabled(Command::sbViewHTML);
    commands.setEnabled(Command::btnBackToTop, pageShown);
    commands.setEnabled(Command::sbClear, pageShown);
    return commands;
}

} // namespace linkverifier
