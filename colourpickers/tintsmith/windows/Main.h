#pragma once
// The program's start: one copy per user, the splash while the main window loads.

#include "colourpickers/tintsmith/windows/Services.h"

#include <memory>
#include <string>

namespace platform {
class EventPump;
}

namespace tintsmith {

class SingleInstance;
class frmMain;

// Shows the main window and returns it, or, when a copy runs already, asks that copy to come
// forward and returns nothing without showing any window.
std::unique_ptr<frmMain> Main(Services services, platform::EventPump& pump, SingleInstance& instance,
                              const std::string& commandLine);

// The splash stays up for this many passes over the waiting events.
inline constexpr int kSplashPasses = 5000;

} // namespace tintsmith
