#pragma once
// Target controls for the logic tests: they keep what the window would show and, like real
// scroll bars, raise the change event when a bar really moves.

#include "colourpickers/tintsmith/logic/ColourTargets.h"
#include "colourpickers/tintsmith/logic/TargetControls.h"

#include <array>
#include <string>

namespace tintsmith::testing {

class FakeTargetControls : public TargetControls {
public:
    void attach(ColourTargets& targets) { m_targets = &targets; }

    void setBoxText(ColourTarget target, Channel channel, const std::string& text) override
    {
        boxes[targetIndex(target)][channelIndex(channel)] = text;
    }
    void setHexCaption(ColourTarget target, const std::string& caption) override
    {
        captions[targetIndex(target)] = caption;
    }
    void setExampleColour(ColourTarget target, std::uint32_t colourNumber) override
    {
        exampleColours[targetIndex(target)] = colourNumber;
    }
    void setBarValue(ColourTarget target, Channel channel, int value) override
    {
        int& bar = bars[targetIndex(target)][channelIndex(channel)];
        if (bar == value)
            return;
        bar = value;
        ++changeEvents;
        if (m_targets)
            m_targets->barChanged(target, channel, value);
    }
    void showComboEntry(ColourTarget target, int index) override { combos[targetIndex(target)] = index; }

    std::array<std::array<std::string, 3>, kTargetCount> boxes{};
    std::array<std::string, kTargetCount> captions{};
    std::array<std::uint32_t, kTargetCount> exampleColours{};
    std::array<std::array<int, 3>, kTargetCount> bars{};
    std::array<int, kTargetCount> combos{};
    int changeEvents = 0;

private:
    ColourTargets* m_targets = nullptr;
};

// The window as its load leaves it: defaults set, every combo on "Default Colour", no change.
struct LoadedTargets {
    LoadedTargets()
        : targets(controls)
    {
        controls.attach(targets);
        targets.SetDefaults();
        controls.combos.fill(0);
        targets.setSchemeChanged(false);
    }

    FakeTargetControls controls;
    ColourTargets targets;
};

} // namespace tintsmith::testing
