#pragma once
// The platform services every Tintsmith window works through.

namespace platform {
class Clipboard;
class DialogService;
class Launcher;
class TimeSource;
} // namespace platform

namespace tintsmith {

class BasicRandom;

struct Services {
    platform::DialogService& dialogs;
    platform::Clipboard& clipboard;
    platform::Launcher& launcher;
    platform::TimeSource& time;
    // One generator for the whole run, so the about box's colours go on where they stopped.
    BasicRandom& random;
};

} // namespace tintsmith
