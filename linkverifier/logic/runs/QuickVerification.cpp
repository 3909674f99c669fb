/*
 * Builds the five quick checks and runs one of them. The user's answer becomes the one location
 * the check looks at. verify asks for it through the dialog service and stops whatever runs. It
 * then clears the byte count, page figures and moved links, and sets the state to a quick
 * verification. The link run then checks the location as the only entry of the link list. A scope
 * guard empties the location box and ends verifying on every way out.
 */
#include "linkverifier/logic/runs/QuickVerification.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/fetch/PageIntake.h"
#include "linkverifier/logic/network/SocketHandlers.h"
#include "linkverifier/logic/runs/LinkRun.h"
#include "linkverifier/logic/runs/RunSupervisor.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventPump.h"
#include "socketclient/logic/TCustomClientSocket.h"

namespace linkverifier {

const std::array<QuickCheck, 5>& quickChecks()
{
    static const std::array<QuickCheck, 5> checks{{
        {QuickKind::WebPage, "Web Page Check", "Enter a Web Page to Verify.", {"HTTP://", "HTTPS://"}, "http://"},
        {QuickKind::EMail, "E-Mail Check", "Enter an E-Mail Address to Verify.", {"MAILTO:"}, "mailto:"},
        {QuickKind::NewsGroup, "News Check", "Enter the News Group to Verify.", {"NEWS:"}, "news:"},
        {QuickKind::FtpSite, "FTP Check", "Enter a FTP Site to Verify.", {"FTP://"}, "ftp://"},
        {QuickKind::GopherSite, "Gopher Check", "Enter the Gopher Site to Verify.", {"GOPHER://"}, "gopher://"},
    }};
    return checks;
}

const QuickCheck& quickCheck(QuickKind kind)
{
    // The enum's values index the table, so QuickKind's order must match the order of
    // quickChecks().
    return quickChecks()[static_cast<std::size_t>(kind)];
}

std::string quickLocation(const QuickCheck& check, std::string_view answer)
{
    const std::string upper = platform::upperCase(answer);
    for (std::string_view key : check.keys) {
        if (upper.find(key) != std::string::npos)
            return std::string(answer);
    }
    return check.prefix + platform::trim(answer);
}

QuickVerification::QuickVerification(Collaborators collaborators)
    : m_collaborators(collaborators)
{
}

void QuickVerification::verify(QuickKind kind)
{
    SitepatrolState& state = m_collaborators.state;
    FetchView& view = m_collaborators.view;
    const QuickCheck& check = quickCheck(kind);
    const auto answer = m_collaborators.dialogs.input({check.inputCaption, check.prompt, ""});
    // A cancelled input box returns before the guard is built or any state changes.
    if (!answer)
        return;
    const std::string location = quickLocation(check, *answer);

    // However the check ends (its last link, Stop, a failure, the program's end), the location
    // box is emptied and the next command may start.
    const platform::ScopeExit always([&state, &view] {
        view.setLocationText("");
        state.endVerifying();
    });

    // Stops any run still going before the quick check reuses the shared state.
    m_collaborators.supervisor.sbStopClick();
    SocketHandlers::startByteCount(state);
    PageIntake::forgetPageFigures(state);
    LinkRun::forgetMovedLinks(state);
    // Pending events are handled after the reset and before the state becomes a quick
    // verification.
    m_collaborators.pump.processEvents();
    state.beginQuickVerification();

    view.setLocationText(kQuickVerification);
    m_collaborators.pump.processEvents();
    view.setLinkList({location});
    view.setEnabled(Command::sbFind, true);
    view.setEnabled(Command::mnuEditUnselect, true);

    m_collaborators.run.checkLinksCommand();
    try {
        // Any failure to close is swallowed, so the guard's clean-up is all that follows.
        if (state.Client && state.Client->Connected())
            state.Client->Close();
    } catch (...) {
        // The next check makes a client of its own.
    }
}

} // namespace linkverifier
