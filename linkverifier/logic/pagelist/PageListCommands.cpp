#include "linkverifier/logic/pagelist/PageListCommands.h"

#include "linkverifier/logic/SitepatrolState.h"

namespace linkverifier {

bool isPageListOpenRefused(const SitepatrolState& state)
{
    const Connection connection = state.ConnectionState();
    return state.VerifyRunning() || state.PageListRun() || connection == Connection::Connected
        || connection == Connection::Connecting || connection == Connection::Reading
        || connection == Connection::Sending;
}

void startPageListLoad(SitepatrolState& state)
{
    state.beginPageListLoad();
    state.beginRequest();
    state.resetConnection();
    state.SiteRoot.clear();
    state.BaseFolder.clear();
}

std::optional<std::string> unshownPageListStatus(const SitepatrolState& state, bool listEmpty)
{
    if (listEmpty) {
        const bool cancelled = state.Aborted() || state.ConnectionState() == Connection::Stopped;
        return std::string(cancelled ? "Process Cancelled." : "No Links Were Found In The Page List.");
    }
    if (state.Stopped())
        return std::string("Process Cancelled.");
    return std::nullopt;
}

} // namespace linkverifier
