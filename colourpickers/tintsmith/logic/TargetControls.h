#pragma once
// What the colour rules need of the window: the controls of the five targets.

#include "colourpickers/tintsmith/logic/ColourTarget.h"

#include <cstdint>
#include <string>

namespace tintsmith {

// The window's side of ColourTargets. Every call changes what the user sees; only
// setBarValue can come back: a bar that really moves raises its change event, which the
// window passes on to ColourTargets::barChanged before setBarValue returns.
class TargetControls {
public:
    virtual ~TargetControls() = default;

    virtual void setBoxText(ColourTarget target, Channel channel, const std::string& text) = 0;
    virtual void setHexCaption(ColourTarget target, const std::string& caption) = 0;
    // The example area: the background paints every example label behind its text, the text
    // colour the plain labels, each link colour its own link label.
    virtual void setExampleColour(ColourTarget target, std::uint32_t colourNumber) = 0;
    virtual void setBarValue(ColourTarget target, Channel channel, int value) = 0;
    // Which entry the target's colour-name combo shows; showing one applies nothing.
    virtual void showComboEntry(ColourTarget target, int index) = 0;
};

} // namespace tintsmith
