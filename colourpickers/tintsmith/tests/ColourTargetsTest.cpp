/*
 * Drives ColourTargets through FakeTargetControls from the state LoadedTargets sets up. Each test
 * plays one window event: a box or bar losing focus, a bar moving, a combo choice, the colour
 * dialog or an applied scheme. It then checks what went back to the boxes, bars, hex captions,
 * example colours and combos, and whether SchemeChanged became set. Combo index 0 is the default
 * entry and 1 the custom one, which the targets show after a hand-made change.
 */
#include "colourpickers/tintsmith/logic/ColourTargets.h"

#include "FakeTargetControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintsmith {
namespace {

using testing::LoadedTargets;

// Copies the red, green and blue box texts of one target into a vector, so that a whole target can
// be compared with an expected list in a single check.
std::vector<std::string> boxesOf(const LoadedTargets& window, ColourTarget target)
{
    const auto& boxes = window.controls.boxes[targetIndex(target)];
    return {boxes[0], boxes[1], boxes[2]};
}

TEST(ColourTargets, StartsOnTheDefaults)
{
    LoadedTargets window;
    const std::array<std::string, 5> expected = {"FFFFFF", "000000", "0000FF", "FF0000", "400040"};
    EXPECT_EQ(window.controls.captions, expected);
    EXPECT_EQ(window.targets.hexCaptions(), expected);
    EXPECT_EQ(boxesOf(window, ColourTarget::Vlink), (std::vector<std::string>{"64", "0", "64"}));
    EXPECT_EQ(window.controls.bars[targetIndex(ColourTarget::Background)], (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(window.controls.bars[targetIndex(ColourTarget::Vlink)], (std::array<int, 3>{64, 0, 64}));
    EXPECT_EQ(window.controls.exampleColours[targetIndex(ColourTarget::Link)], 0xFF0000u);
    // The colour number puts red in the low byte and blue in the high byte. Visited link is red 64
    // and blue 64, giving 64 + 65536 × 64 = 0x400040.
    EXPECT_EQ(window.targets.colour(ColourTarget::Vlink), 64u + 65536u * 64u);
    EXPECT_FALSE(window.targets.SchemeChanged());
}

TEST(ColourTargets, SettingTheDefaultsMovesBarsThatRaiseTheirChangeEvents)
{
    LoadedTargets window;
    // From bars at 0: background 3 bars, link 1, active link 1, visited link 2.
    EXPECT_EQ(window.controls.changeEvents, 7);
    // Reset Defaults with nothing moved raises none and leaves the flag cleared.
    window.controls.changeEvents = 0;
    // The fake raises no event when a bar is set to the value it already holds, which is why
    // nothing moves here.
    window.targets.resetDefaults();
    EXPECT_EQ(window.controls.changeEvents, 0);
    EXPECT_FALSE(window.targets.SchemeChanged());
}

// Link starts at 0000FF, so raising red to 255 gives FF00FF. That colour reads the same in either
// byte order, which is why the example colour is also 0xFF00FF.
TEST(ColourTargets, ABoxOverTheTopIsCappedAndMovesItsBar)
{
    LoadedTargets window;
    window.targets.boxLostFocus(ColourTarget::Link, Channel::Red, "300");
    EXPECT_EQ(window.controls.boxes[targetIndex(ColourTarget::Link)][0], "255");
    EXPECT_EQ(window.targets.boxText(ColourTarget::Link, Channel::Red), "255");
    EXPECT_EQ(window.controls.captions[targetIndex(ColourTarget::Link)], "FF00FF");
    EXPECT_EQ(window.controls.bars[targetIndex(ColourTarget::Link)][0], 255);
    EXPECT_EQ(window.controls.combos[targetIndex(ColourTarget::Link)], 1);
    EXPECT_EQ(window.controls.exampleColours[targetIndex(ColourTarget::Link)], 0xFF00FFu);
    EXPECT_TRUE(window.targets.SchemeChanged());
}

struct BoxCase {
    const char* name;
    std::string typed;
    std::string kept;
    std::string caption; // of the background, whose red was 255
    bool changes;
};

// Each case starts from a background red of 255. A bar that moves writes its own value back into
// the box, so "007" becomes "7" and " 16 " becomes "16". When the value equals the bar's, no
// write-back happens and "0255" stays as typed, yet it still counts as a change. Refused text
// restores the previous "255". 12.6 rounds to 13, which is 0D.
const BoxCase kBoxCases[] = {
    {"own text again", "255", "255", "FFFFFF", false},
    {"whole number", "7", "7", "07FFFF", true},
    {"moved bar writes its value back", "007", "7", "07FFFF", true},
    {"leading zero kept when no bar moves", "0255", "0255", "FFFFFF", true},
    {"zero", "0", "0", "00FFFF", true},
    {"negative held at zero", "-20", "0", "00FFFF", true},
    {"fraction rounded", "12.6", "13", "0DFFFF", true},
    {"not a number refused", "abc", "255", "FFFFFF", false},
    {"number with letters refused", "12abc", "255", "FFFFFF", false},
    {"empty refused", "", "255", "FFFFFF", false},
    {"blanks around a number", " 16 ", "16", "10FFFF", true},
};

TEST(ColourTargets, TheBoxRuleKeepsEveryValueInRange)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.name);
        LoadedTargets window;
        window.targets.boxLostFocus(ColourTarget::Background, Channel::Red, c.typed);
        EXPECT_EQ(window.controls.boxes[0][0], c.kept);
        EXPECT_EQ(window.controls.captions[0], c.caption);
        EXPECT_EQ(window.targets.SchemeChanged(), c.changes);
        // The combo switches to 1 exactly when the scheme changed; otherwise it stays on the 0
        // that LoadedTargets left.
        EXPECT_EQ(window.controls.combos[0], c.changes ? 1 : 0);
        EXPECT_GE(window.controls.bars[0][0], 0);
        EXPECT_LE(window.controls.bars[0][0], 255);
    }
}

// Calling the fake's setBarValue plays a real bar move: the fake forwards it to barChanged. Green
// 128 is 0x80, the middle byte in both the caption and the colour number, so they read alike.
TEST(ColourTargets, AMovedBarWritesItsBoxAndRefreshes)
{
    LoadedTargets window;
    window.controls.setBarValue(ColourTarget::Text, Channel::Green, 128);
    EXPECT_EQ(window.controls.boxes[targetIndex(ColourTarget::Text)][1], "128");
    EXPECT_EQ(window.controls.captions[targetIndex(ColourTarget::Text)], "008000");
    EXPECT_EQ(window.controls.exampleColours[targetIndex(ColourTarget::Text)], 0x008000u);
    EXPECT_TRUE(window.targets.SchemeChanged());
    // The combo changes only when the bar loses focus.
    EXPECT_EQ(window.controls.combos[targetIndex(ColourTarget::Text)], 0);
    window.targets.barLostFocus(ColourTarget::Text);
    EXPECT_EQ(window.controls.combos[targetIndex(ColourTarget::Text)], 1);
}

struct NameCase {
    const char* name;
    ColourTarget target;
    int index;
    std::vector<std::string> boxes;
    std::string caption;
};

// Index 0 restores the target's default colour. Index 1 and index −1 (no entry selected) keep the
// current values. Every case still sets the flag and makes the target current.
const NameCase kNameCases[] = {
    {"Gold for the background", ColourTarget::Background, 50, {"255", "215", "0"}, "FFD700"},
    {"Darkgray for the text", ColourTarget::Text, 26, {"169", "169", "169"}, "A9A9A9"},
    {"Aqua writes its red as 00", ColourTarget::Link, 4, {"00", "255", "255"}, "00FFFF"},
    {"Default Colour", ColourTarget::Vlink, 0, {"64", "0", "64"}, "400040"},
    {"Custom Colour keeps the values", ColourTarget::Alink, 1, {"255", "0", "0"}, "FF0000"},
    {"no entry selected", ColourTarget::Alink, -1, {"255", "0", "0"}, "FF0000"},
};

TEST(ColourTargets, AComboAppliesItsEntryWhenItLosesFocus)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        LoadedTargets window;
        window.targets.comboLostFocus(c.target, c.index);
        EXPECT_EQ(boxesOf(window, c.target), c.boxes);
        EXPECT_EQ(window.controls.captions[targetIndex(c.target)], c.caption);
        // CurrentTarget is an int, so it is compared with the target's enum value.
        EXPECT_EQ(window.targets.CurrentTarget(), static_cast<int>(c.target));
        EXPECT_TRUE(window.targets.SchemeChanged());
    }
}

// Green 200 is C8. The custom entry keeps 40C840, and the default entry then moves all three bars
// back to 64, 0, 64.
TEST(ColourTargets, CustomColourAfterASliderAndDefaultColourAfterAnything)
{
    LoadedTargets window;
    window.controls.setBarValue(ColourTarget::Vlink, Channel::Green, 200);
    window.targets.comboLostFocus(ColourTarget::Vlink, 1);
    EXPECT_EQ(window.controls.captions[targetIndex(ColourTarget::Vlink)], "40C840");
    window.targets.comboLostFocus(ColourTarget::Vlink, 0);
    EXPECT_EQ(boxesOf(window, ColourTarget::Vlink), (std::vector<std::string>{"64", "0", "64"}));
    EXPECT_EQ(window.controls.captions[targetIndex(ColourTarget::Vlink)], "400040");
    EXPECT_EQ(window.controls.bars[targetIndex(ColourTarget::Vlink)], (std::array<int, 3>{64, 0, 64}));
}

// In 0x030201 the low byte is red and the high byte blue, which gives red 1, green 2, blue 3 and
// the caption 010203.
TEST(ColourTargets, TheColourDialogsNumberReadsBlueGreenRed)
{
    LoadedTargets window;
    window.targets.applyDialogColour(ColourTarget::Text, 0x030201);
    EXPECT_EQ(boxesOf(window, ColourTarget::Text), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(window.controls.captions[targetIndex(ColourTarget::Text)], "010203");
    EXPECT_EQ(window.controls.bars[targetIndex(ColourTarget::Text)], (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(window.controls.combos[targetIndex(ColourTarget::Text)], 1);
    EXPECT_EQ(window.targets.CurrentTarget(), 2);
    EXPECT_TRUE(window.targets.SchemeChanged());
}

// Applying values equal to the current ones moves no bar, so the flag stays clear even though
// every combo switches to 1. Changing one channel of the fifth target moves one bar, and that
// alone sets the flag.
TEST(ColourTargets, AppliedSchemeSetsTheFlagOnlyThroughMovedBars)
{
    LoadedTargets window;
    std::array<Rgb, kTargetCount> defaults;
    for (ColourTarget target : kAllTargets)
        defaults[targetIndex(target)] = defaultColour(target);
    window.targets.applyScheme(defaults);
    EXPECT_FALSE(window.targets.SchemeChanged());
    EXPECT_EQ(window.controls.combos, (std::array<int, 5>{1, 1, 1, 1, 1}));

    defaults[4].green = 1;
    window.targets.applyScheme(defaults);
    EXPECT_TRUE(window.targets.SchemeChanged());
    EXPECT_EQ(window.controls.captions[4], "400140");
}

TEST(ColourTargets, RefreshTargetIgnoresANumberOutsideTheTargets)
{
    LoadedTargets window;
    window.targets.RefreshTarget(); // CurrentTarget starts at 1
    EXPECT_FALSE(window.targets.SchemeChanged());
    EXPECT_EQ(window.controls.captions[0], "FFFFFF");
}

} // namespace
} // namespace tintsmith
