#pragma once
// The outside services every Tickerly window reaches through, so tests can put fakes in.

namespace platform {
class Clipboard;
class DdeClient;
class DialogService;
class EventPump;
class Launcher;
class TimeSource;
} // namespace platform

namespace statusbarbuilder {

class SoundPlayer;

struct Services {
    platform::DialogService& dialogs;
    platform::Launcher& launcher;
    platform::Clipboard& clipboard;
    platform::TimeSource& clock;
    SoundPlayer& sounds;
    platform::DdeClient& dde;
    platform::EventPump& pump;
};

} // namespace statusbarbuilder
