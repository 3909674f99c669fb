/*
 * Tests ColourState through its public calls, each on a state made by loadedState, which runs
 * finishLoading first. They cover the bars editing the current element, element selection, and
 * swatch drag and drop. They also cover the two timer ticks that record changes and end drags,
 * undo and redo, and restoring the default colours.
 */
#include "colourpickers/pigmentry/logic/ColourState.h"

#include <gtest/gtest.h>

using namespace pigmentry;

namespace {

ColourState loadedState()
{
    ColourState state;
    state.finishLoading();
    return state;
}

// Element indexes as the int that the state's calls take.
constexpr int kUnvisited = static_cast<int>(PreviewElement::UnvisitedLink);
constexpr int kBackground = static_cast<int>(PreviewElement::DocumentBackground);

} // namespace

TEST(ColourState, StartsOnTheBackgroundWithNothingChanged)
{
    const ColourState state = loadedState();
    EXPECT_EQ(state.currentElement(), kBackground);
    EXPECT_EQ(state.bars(), (Rgb{255, 255, 255}));
    EXPECT_FALSE(state.coloursChanged());
    EXPECT_FALSE(state.undoEnabled());
    EXPECT_EQ(state.tagColours(), startColours());
}

TEST(ColourState, BarsEditTheCurrentElement)
{
    ColourState state = loadedState();
    // Bar 1 is green. The value 16 shows as "10" in hex; box 1 shows only that channel, and box 3
    // shows the whole colour.
    state.barChanged(1, 16);
    EXPECT_TRUE(state.coloursChanged());
    EXPECT_EQ(state.elementColours()[kBackground], (Rgb{255, 16, 255}));
    EXPECT_EQ(state.boxColour(1), (Rgb{0, 16, 0}));
    EXPECT_EQ(state.boxColour(3), (Rgb{255, 16, 255}));
    EXPECT_EQ(state.readOuts(), (std::array<std::string, 3>{"FF", "10", "FF"}));

    state.selectElement(kUnvisited);
    // Selecting another element loads its own colour into the bars and leaves the background's
    // edit in place.
    EXPECT_EQ(state.bars(), (Rgb{0, 0, 255}));
    EXPECT_EQ(state.elementColours()[kBackground], (Rgb{255, 16, 255}));
}

TEST(ColourState, SelectingAnElementOfTheSameColourIsNoChange)
{
    ColourState state = loadedState();
    state.selectElement(kBackground);
    EXPECT_FALSE(state.coloursChanged());
}

TEST(ColourState, DroppedSwatchColoursTheTargetAndSelectsIt)
{
    ColourState state = loadedState();
    EXPECT_TRUE(state.beginSwatchDrag(9));
    // A second drag cannot start while swatch 9's drag is under way.
    EXPECT_FALSE(state.beginSwatchDrag(3));
    EXPECT_EQ(state.boxColour(3), (Rgb{255, 128, 0}));
    EXPECT_TRUE(state.dropSwatch(kUnvisited));
    EXPECT_EQ(state.currentElement(), kUnvisited);
    EXPECT_EQ(state.bars(), (Rgb{255, 128, 0}));
    EXPECT_EQ(state.elementColours()[kUnvisited], (Rgb{255, 128, 0}));
    EXPECT_EQ(state.elementColours()[kBackground], (Rgb{255, 255, 255}));
    // The first drop ended the drag, so a second drop does nothing.
    EXPECT_FALSE(state.dropSwatch(kBackground));
}

TEST(ColourState, DragDroppedElsewhereEndsOnTheSlowTick)
{
    ColourState state = loadedState();
    state.beginSwatchDrag(0);
    // The slow tick ends a drag that no element received, and box 3 goes back to the bars' colour.
    state.timer3Tick();
    EXPECT_FALSE(state.draggedSwatch());
    EXPECT_EQ(state.boxColour(3), (Rgb{255, 255, 255}));
    EXPECT_FALSE(state.dropSwatch(kBackground));
}

TEST(ColourState, UndoTwiceGivesTheChangeBack)
{
    ColourState state = loadedState();
    // A tick with nothing changed leaves undo off.
    state.timer1Tick();
    EXPECT_FALSE(state.undoEnabled());

    state.setBars({10, 20, 30});
    state.timer1Tick();
    EXPECT_TRUE(state.undoEnabled());
    EXPECT_EQ(state.undoCaption(), "Undo Color Change");

    state.undoColorChange();
    EXPECT_EQ(state.undoCaption(), "Redo Color Change");
    EXPECT_EQ(state.elementColours()[kBackground], (Rgb{255, 255, 255}));
    EXPECT_EQ(state.bars(), (Rgb{255, 255, 255}));
    // After the undo, the tick turns the caption back to Undo, and the next undo brings 10, 20, 30
    // back, so undoing twice redoes.
    state.timer1Tick();
    EXPECT_EQ(state.undoCaption(), "Undo Color Change");

    state.undoColorChange();
    EXPECT_EQ(state.elementColours()[kBackground], (Rgb{10, 20, 30}));
    EXPECT_EQ(state.bars(), (Rgb{10, 20, 30}));
}

TEST(ColourState, SlowTickEnablesUndoForAChangeTheFastTickHasNotSeen)
{
    ColourState state = loadedState();
    state.barChanged(0, 0);
    state.timer3Tick();
    EXPECT_TRUE(state.undoEnabled());
}

TEST(ColourState, RestoringDefaultsBringsTheStartColoursBack)
{
    ColourState state = loadedState();
    state.selectElement(kUnvisited);
    state.setBars({1, 1, 1});
    state.restoreDefaultColours();
    EXPECT_EQ(state.tagColours(), startColours());
    // The current element stays the unvisited link, so the bars show its start colour.
    EXPECT_EQ(state.bars(), (Rgb{0, 0, 255}));
}
