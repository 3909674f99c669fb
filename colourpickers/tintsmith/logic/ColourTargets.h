#pragma once
// The five colour targets of the main window and the rules that keep their controls in step.

#include "colourpickers/tintsmith/logic/ColourTarget.h"
#include "colourpickers/tintsmith/logic/CopyCode.h"

#include <array>
#include <cstdint>
#include <string>

namespace tintsmith {

class TargetControls;

// Holds each target's three channel texts (the one authoritative value), the texts last seen
// by a refresh, the hex caption and the colour number, plus CurrentTarget and SchemeChanged.
// A change from any control ends in the refresh of its target, which writes the caption, the
// example colours and the scroll bars; moving a bar raises its change event again, so the
// refresh can run nested once per bar that moved. It does not deal with dialogs, files or the
// clipboard (MainCommands does).
class ColourTargets {
public:
    explicit ColourTargets(TargetControls& controls);

    // Every target to its default, in the order background to visited link.
    void SetDefaults();
    void UpdateBackground();
    void UpdateText();
    void UpdateLink();
    void UpdateAlink();
    void UpdateVlink();
    // The refresh of CurrentTarget; nothing for a number outside 1 to 5.
    void RefreshTarget();
    // The default of CurrentTarget into the current channel boxes, then its refresh.
    void ApplyTargetDefault();
    // The colour-name entry at `index` applied to CurrentTarget through the current boxes.
    void ApplyColourName(int index);

    // The events of the target controls.
    void barChanged(ColourTarget target, Channel channel, int value);
    void barLostFocus(ColourTarget target);
    void boxLostFocus(ColourTarget target, Channel channel, const std::string& text);
    void comboLostFocus(ColourTarget target, int selectedIndex);

    // The colour dialog's choice for a target, as the window system numbers colours.
    void applyDialogColour(ColourTarget target, std::uint32_t colourNumber);
    // The five colours of a scheme file, already checked, written into the boxes.
    void applyScheme(const std::array<Rgb, kTargetCount>& colours);
    // Reset Defaults: the defaults, every combo on "Default Colour", the flag cleared.
    void resetDefaults();

    int CurrentTarget() const { return m_CurrentTarget; }
    bool SchemeChanged() const { return m_SchemeChanged; }
    void setSchemeChanged(bool changed) { m_SchemeChanged = changed; }

    const std::string& boxText(ColourTarget target, Channel channel) const;
    const std::string& hexCaption(ColourTarget target) const;
    HexCaptions hexCaptions() const;
    std::uint32_t colour(ColourTarget target) const;

private:
    struct TargetState {
        std::array<std::string, 3> boxText{"0", "0", "0"};
        std::array<std::string, 3> lastSeen{"0", "0", "0"};
        std::string hexCaption = "000000";
        std::uint32_t colour = 0;
    };

    void refresh(ColourTarget target);
    void writeBox(ColourTarget target, Channel channel, const std::string& text);
    void writeBoxes(ColourTarget target, const Rgb& colour);
    TargetState& state(ColourTarget target) { return m_targets[targetIndex(target)]; }
    const TargetState& state(ColourTarget target) const { return m_targets[targetIndex(target)]; }

    TargetControls& m_controls;
    std::array<TargetState, kTargetCount> m_targets;
    int m_CurrentTarget = 1;
    // The target whose boxes a colour-name choice writes into.
    ColourTarget m_currentBoxes = ColourTarget::Background;
    bool m_SchemeChanged = false;
};

} // namespace tintsmith
