/*
 * Runs the program's start-up and shutdown around the shared state and the network engine. startUp
 * marks start-up, creates the program folders, builds the result collector and then the client,
 * and wires the engine's page handlers and timeout only when a client exists. close ends windows,
 * fetches, the run and the client in a fixed order, pumping events between steps. detachClient
 * clears every event handler of the client so that no callback reaches the engine.
 */
#include "linkverifier/logic/runs/EngineLife.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/engine/NetworkEngine.h"
#include "linkverifier/logic/failures/FileProblems.h"
#include "linkverifier/logic/network/AppExceptionRules.h"
#include "linkverifier/logic/network/ClientRebuild.h"
#include "linkverifier/logic/network/EngineTimers.h"
#include "linkverifier/logic/views/FetchView.h"
#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"

namespace linkverifier {

EngineLife::EngineLife(Collaborators collaborators)
    : m_collaborators(collaborators)
{
}

void EngineLife::startUp(const std::function<void()>& scaleToScreen)
{
    SitepatrolState& state = m_collaborators.state;
    state.beginStartUp();
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    // A folder problem is reported, but start-up still goes on.
    if (auto problem = createProgramFolders(state.SetUp->ProgramFolder))
        m_collaborators.problems.cannotWrite(state.SetUp->ProgramFolder / "Results", *problem);
    scaleToScreen();
    state.SetUp.nameHelpFile((state.SetUp->ProgramFolder / "Sitepatrol.hlp").string());

    // The collector is made before the client, so it exists even when making the client throws.
    makeResultCollector(state);
    try {
        makeClient(state);
    } catch (...) {
        // Any failure while making the client goes to the application's exception rules, and
        // start-up continues, possibly without a client.
        handleAppException(state, m_collaborators.dialogs, m_collaborators.problems, std::current_exception());
    }
    if (state.Client) {
        m_collaborators.engine.assignPageHandlers();
        FetchCommands& fetch = m_collaborators.engine.fetch;
        // The handler holds the engine's fetch commands by reference, so the engine must outlive
        // it; detachClient clears the handler.
        state.Client->OnTimeOut = [&fetch](auto*, auto*) { fetch.ClientTimeOut(); };
    }

    state.resetForStart();
}

void EngineLife::close(const std::function<void()>& closeWindows, const std::function<void()>& quit)
{
    SitepatrolState& state = m_collaborators.state;
    m_collaborators.cursor.setCursor(platform::CursorShape::Busy);
    try {
        state.beginTermination();
        // The windows are closed and events pumped before the client is stopped.
        closeWindows();
        m_collaborators.pump.processEvents();
        m_collaborators.engine.fetch.StopClient();
        state.forgetLinkProtocol();
        state.abortRun();
        if (state.Client) {
            // Only when there is a client: the state is marked as timed out before the client's
            // TimedOut is called.
            state.forceTimeOut();
            state.Client->TimedOut();
        }
        m_collaborators.view.setText(Label::lblStatus, "");
        m_collaborators.pump.processEvents();
        state.abort();
        // The result collector, the lists and the client are freed with the program once its
        // message loop has ended, so a run that was going ends at its next poll and never
        // finds them gone under it.
    } catch (...) {
        // If any shutdown step throws, pending events are processed once more and the program is
        // told to quit.
        m_collaborators.pump.processEvents();
        quit();
    }
    // The timers stop and the cursor returns to normal whether or not the steps above threw.
    m_collaborators.timers.stopAll();
    m_collaborators.cursor.setCursor(platform::CursorShape::Normal);
}

void EngineLife::detachClient()
{
    socketclient::TCustomClientSocket* client = m_collaborators.state.Client.get();
    if (!client)
        return;
    client->OnRead = nullptr;
    client->OnConnect = nullptr;
    client->OnInfo = nullptr;
    client->OnTimeOut = nullptr;
    client->OnWrite = nullptr;
    client->OnDisconnect = nullptr;
}

} // namespace linkverifier
