#pragma once
// Plays a sound file with the system's command-line player and waits until it has finished.

#include "statusbarbuilder/logic/SplashAnimation.h"

namespace statusbarbuilder {

// A missing file, or a system without a player, plays nothing. A sound is cut off after ten
// seconds so that a hanging player cannot hold the program.
class QtSoundPlayer : public SoundPlayer {
public:
    void playAndWait(const std::string& soundFile) override;
};

} // namespace statusbarbuilder
