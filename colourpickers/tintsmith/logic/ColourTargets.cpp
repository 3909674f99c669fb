/*
 * Keeps each target's three box texts as its authoritative value. refresh derives everything else
 * from them and pushes it to TargetControls: the hex caption, the colour number, the example
 * colour and the bar positions. Handlers change a box only through writeBox, which updates the
 * stored text and the control together, and then call refresh. comboLostFocus sets m_CurrentTarget
 * and m_currentBoxes, which decide what the colour-name commands act on. m_SchemeChanged records
 * edits for the save question.
 */
#include "colourpickers/tintsmith/logic/ColourTargets.h"

#include "colourpickers/tintsmith/logic/ChannelText.h"
#include "colourpickers/tintsmith/logic/ColourNames.h"
#include "colourpickers/tintsmith/logic/TargetControls.h"

#include "platform/runtime/Numbers.h"

#include <optional>

namespace tintsmith {
namespace {

// 1 to 5 are the numbers of the ColourTarget values. Because m_CurrentTarget is a plain int, it is
// checked with this before any cast.
bool isTargetNumber(int number)
{
    return number >= 1 && number <= kTargetCount;
}

// For example, {64, 0, 64} gives "400040".
std::string hexCaptionOf(const Rgb& colour)
{
    return hexPair(colour.red) + hexPair(colour.green) + hexPair(colour.blue);
}

} // namespace

ColourTargets::ColourTargets(TargetControls& controls)
    : m_controls(controls)
{
}

// The caption, boxes and bars are set first and refresh then recomputes the same caption from the
// boxes. The combos and m_SchemeChanged are not touched here; resetDefaults handles them.
void ColourTargets::SetDefaults()
{
    for (ColourTarget target : kAllTargets) {
        const Rgb colour = defaultColour(target);
        state(target).hexCaption = hexCaptionOf(colour);
        m_controls.setHexCaption(target, state(target).hexCaption);
        writeBoxes(target, colour);
        for (Channel channel : kAllChannels)
            m_controls.setBarValue(target, channel, channelOf(colour, channel));
        refresh(target);
    }
}

void ColourTargets::UpdateBackground()
{
    refresh(ColourTarget::Background);
}
void ColourTargets::UpdateText()
{
    refresh(ColourTarget::Text);
}
void ColourTargets::UpdateLink()
{
    refresh(ColourTarget::Link);
}
void ColourTargets::UpdateAlink()
{
    refresh(ColourTarget::Alink);
}
void ColourTargets::UpdateVlink()
{
    refresh(ColourTarget::Vlink);
}

void ColourTargets::RefreshTarget()
{
    if (isTargetNumber(m_CurrentTarget))
        refresh(static_cast<ColourTarget>(m_CurrentTarget));
}

void ColourTargets::ApplyTargetDefault()
{
    if (!isTargetNumber(m_CurrentTarget))
        return;
    writeBoxes(m_currentBoxes, defaultColour(static_cast<ColourTarget>(m_CurrentTarget)));
    RefreshTarget();
}

// Index 0 puts back the target's default. Index 1 only refreshes, so the boxes keep whatever they
// hold. Any other index outside 2 to 141 does nothing. A named colour writes its channels as
// decimal texts.
void ColourTargets::ApplyColourName(int index)
{
    if (index == kDefaultColourEntry) {
        ApplyTargetDefault();
        return;
    }
    if (index == kCustomColourEntry) {
        RefreshTarget();
        return;
    }
    if (!isNamedColour(index))
        return;
    const ColourNameEntry& entry = colourNameList()[index];
    // Aqua's red has always been written as "00", and a box shows exactly what was written.
    writeBox(m_currentBoxes, Channel::Red, entry.name == "Aqua *" ? "00" : platform::intToStr(entry.red));
    writeBox(m_currentBoxes, Channel::Green, platform::intToStr(entry.green));
    writeBox(m_currentBoxes, Channel::Blue, platform::intToStr(entry.blue));
    RefreshTarget();
}

// The bar's value becomes the box text, so the box stays the authoritative value. The refresh then
// moves the bar to that same value.
void ColourTargets::barChanged(ColourTarget target, Channel channel, int value)
{
    writeBox(target, channel, platform::intToStr(value));
    m_SchemeChanged = true;
    refresh(target);
}

// Leaving a bar only shows "Custom Colour" in the target's combo; the colour itself does not
// change.
void ColourTargets::barLostFocus(ColourTarget target)
{
    m_controls.showComboEntry(target, kCustomColourEntry);
}

void ColourTargets::boxLostFocus(ColourTarget target, Channel channel, const std::string& text)
{
    const std::string& lastSeen = state(target).lastSeen[channelIndex(channel)];
    // lastSeen is the text as of the last refresh. Tabbing through a box without editing it
    // therefore neither marks the scheme changed nor resets the combo.
    if (text == lastSeen)
        return;
    // A negative number is held at 0 and a text that is no number at all is refused, so the
    // box shows its last value again; neither may reach the caption, the colour or a bar.
    const std::optional<std::string> accepted = acceptedChannelText(text);
    // For example, "300" becomes "255" and "12.6" becomes "13". "abc" puts lastSeen back into the
    // box and stops here.
    writeBox(target, channel, accepted ? *accepted : lastSeen);
    if (!accepted)
        return;
    m_controls.showComboEntry(target, kCustomColourEntry);
    m_SchemeChanged = true;
    refresh(target);
}

void ColourTargets::comboLostFocus(ColourTarget target, int selectedIndex)
{
    // Both current-target fields are set before the name is applied, because ApplyColourName works
    // only through them. The scheme is marked changed even when the same entry is chosen again.
    m_currentBoxes = target;
    m_CurrentTarget = static_cast<int>(target);
    m_SchemeChanged = true;
    ApplyColourName(selectedIndex);
}

void ColourTargets::applyDialogColour(ColourTarget target, std::uint32_t colourNumber)
{
    // Red is the low byte, so the six hex digits read BBGGRR.
    const std::string digits = platform::intToHex(colourNumber & 0xFFFFFF, 6);
    // For example, the number 0x563412 gives digits "563412", read as red 0x12, green 0x34 and
    // blue 0x56. The mask drops everything above the low three bytes.
    const Rgb colour{HexDigitsToValues(digits[4], digits[5]).value_or(0),
                     HexDigitsToValues(digits[2], digits[3]).value_or(0),
                     HexDigitsToValues(digits[0], digits[1]).value_or(0)};
    writeBoxes(target, colour);
    m_CurrentTarget = static_cast<int>(target);
    m_controls.showComboEntry(target, kCustomColourEntry);
    m_SchemeChanged = true;
    refresh(target);
}

void ColourTargets::applyScheme(const std::array<Rgb, kTargetCount>& colours)
{
    for (ColourTarget target : kAllTargets) {
        // Every colour came from two hex digits, so each channel is 0 to 255 and the texts written
        // need no further check.
        writeBoxes(target, colours[targetIndex(target)]);
        m_controls.showComboEntry(target, kCustomColourEntry);
        refresh(target);
    }
}

// SetDefaults moves the bars, which can raise bar events that set the flag. Clearing the flag must
// therefore come last.
void ColourTargets::resetDefaults()
{
    SetDefaults();
    for (ColourTarget target : kAllTargets)
        m_controls.showComboEntry(target, kDefaultColourEntry);
    m_SchemeChanged = false;
}

const std::string& ColourTargets::boxText(ColourTarget target, Channel channel) const
{
    return state(target).boxText[channelIndex(channel)];
}

const std::string& ColourTargets::hexCaption(ColourTarget target) const
{
    return state(target).hexCaption;
}

// Captions are placed by targetIndex, which matches the HexCaptions order from background to
// visited link.
HexCaptions ColourTargets::hexCaptions() const
{
    HexCaptions captions;
    for (ColourTarget target : kAllTargets)
        captions[targetIndex(target)] = hexCaption(target);
    return captions;
}

std::uint32_t ColourTargets::colour(ColourTarget target) const
{
    return state(target).colour;
}

void ColourTargets::refresh(ColourTarget target)
{
    TargetState& current = state(target);
    // channelValue holds each text within 0 to 255, so an empty or odd text still gives a usable
    // colour.
    const Rgb colour{channelValue(current.boxText[0]), channelValue(current.boxText[1]),
                     channelValue(current.boxText[2])};
    current.hexCaption = hexCaptionOf(colour);
    m_controls.setHexCaption(target, current.hexCaption);
    current.colour = colourNumber(colour);
    m_controls.setExampleColour(target, current.colour);
    // The snapshot is taken here, so a later boxLostFocus with the same text does nothing.
    current.lastSeen = current.boxText;
    // Each bar is set from its box as it stands then: a bar that moves refreshes this target
    // again from inside this call, and that nested refresh may move the next bar itself.
    for (Channel channel : kAllChannels)
        m_controls.setBarValue(target, channel, channelValue(current.boxText[channelIndex(channel)]));
}

// Writes the stored copy and the control together so they never differ. It does not refresh; the
// caller must do that.
void ColourTargets::writeBox(ColourTarget target, Channel channel, const std::string& text)
{
    state(target).boxText[channelIndex(channel)] = text;
    m_controls.setBoxText(target, channel, text);
}

// Each channel is written as decimal text; {0, 0, 255} gives "0", "0" and "255".
void ColourTargets::writeBoxes(ColourTarget target, const Rgb& colour)
{
    for (Channel channel : kAllChannels)
        writeBox(target, channel, platform::intToStr(channelOf(colour, channel)));
}

} // namespace tintsmith
