/*
 * Holds the command states and the pane's visibility for the window and calls its show methods
 * only when a value differs, so setting the same value again causes no show call.
 */
#include "linkverifier/logic/views/FetchView.h"

namespace linkverifier {

void FetchView::setEnabled(Command command, bool enabled)
{
    if (m_commands.setEnabled(command, enabled))
        showCommands(m_commands);
}

void FetchView::setCommands(const CommandStates& commands)
{
    if (commands == m_commands)
        return;
    m_commands = commands;
    showCommands(m_commands);
}

void FetchView::setViewerVisible(bool visible)
{
    if (visible == m_viewerVisible)
        return;
    m_viewerVisible = visible;
    showViewer(visible);
}

} // namespace linkverifier
