#pragma once
// The engine's part of the main window's start-up and of its close: the program's folders, the
// result collector, the client with the page fetch's handlers and the start-up flags; at the
// close, the connection stopped, the run given up and the timers off. The window's own steps
// (its scaling, the splash, the list windows, the message loop) are handed in and run in their
// place in the sequence.

#include "platform/ui/CursorService.h"
#include "platform/ui/EventPump.h"

#include <functional>

namespace platform {
class DialogService;
}

namespace linkverifier {

class FetchView;
class FileProblems;
class NetworkEngine;
struct EngineTimers;
struct SitepatrolState;

class EngineLife {
public:
    struct Collaborators {
        SitepatrolState& state;
        FetchView& view;
        NetworkEngine& engine;
        EngineTimers& timers;
        FileProblems& problems;
        platform::DialogService& dialogs;
        platform::CursorService& cursor;
        platform::EventPump& pump;
    };

    explicit EngineLife(Collaborators collaborators);

    // The start-up, once: the folders are made, the window scales itself (`scaleToScreen`), the
    // help file is named, the collector and the client are made and the flags take their start
    // values. The busy cursor stays until the settings are read. A client that cannot be made
    // goes to the application's exception handler.
    void startUp(const std::function<void()>& scaleToScreen);
    // The close, once it is confirmed: the program is marked as ending, `closeWindows` closes the
    // window's others and tells the message loop to end, the connection and the run end and the
    // timers stop. What fails on the way is swallowed after `quit` tells the loop once more.
    void close(const std::function<void()>& closeWindows, const std::function<void()>& quit);
    // The window goes: the client's six handlers, which reach into the engine it wired, are cleared.
    void detachClient();

private:
    Collaborators m_collaborators;
};

} // namespace linkverifier
