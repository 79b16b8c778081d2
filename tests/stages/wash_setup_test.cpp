// The washing stage as its set-up leaves it: every machine in its first state, the water
// animation running hidden, and the chosen character beside the machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SelectionScene.h"
#include "tests/stages/wash_driver.h"
#include "tests/stages/wash_layout.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

// Starts the washing scene and compares it with the state expected before a child touches
// anything. Places and pictures are checked through tables of rows: one set for the scene's own
// parts, then a set filled in for each machine from the washers cases. Flags and visibility are
// read straight from the machines. The water test steps frames to follow the animation; the other
// tests look at the scene as start leaves it.
class WashSetupTest : public WashDriver<StageFixture> {
  protected:
    // The companion row of the layout test names character 1's picture, so the choice has to be
    // fixed before the scene starts.
    ScopedValue<int> character{SelectionScene::GirlSelected, 1};
};

// Before the first frame, so that the pulses have not yet changed any scale.
TEST_F(WashSetupTest, EveryPartStandsAtItsPlace) {
    auto* wash = start<WashScene>();
    ASSERT_NE(wash, nullptr);
    // The menu items of both machines share one parent, so the left tap's parent serves for the
    // right machine's rows too.
    const engine::Node* menu = wash->left.tap->getParent();
    // Fields that a row leaves out keep the default of the row type. The bubbles name no picture
    // here, so their source path is compared separately.
    layout::expectLayout({
        {.name = "background",
         .node = wash->background,
         .picture = "washing scene/bg.png",
         .position = {480, 320},
         .parent = wash},
        {.name = "pipe",
         .node = wash->pipe,
         .picture = "washing scene/pipe.png",
         .position = {479.99994f, 588},
         .z = 1,
         .parent = wash},
        {.name = "detergent board",
         .node = wash->detergentBoard,
         .picture = "washing scene/board ani/board.png",
         .position = {474.9295f, 264.00003f},
         .z = 3,
         .parent = wash},
        {.name = "full-screen bubbles",
         .node = wash->fullScreenBubbles,
         .position = {480, 90},
         .z = 10,
         .visible = false,
         .parent = wash},
        {.name = "companion",
         .node = wash->companion.body,
         .picture = "selection scene/character 1/character.png",
         .position = {67.60608f, 124},
         .z = 20,
         .scale = 0.8f,
         .parent = wash},
    });
    layout::expectLayout(nextButtonRows(wash->nextButton, wash));
    EXPECT_EQ(wash->fullScreenBubbles->getSourcePath(), "bubbleparticle.plist");

    // Each case holds a pointer to member, so one body checks wash->left and wash->right with
    // their own numbers, and the trace names the machine in a failure.
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        const Washer& m = wash->*c.machine;
        layout::expectLayout({
            {.name = "machine body",
             .node = m.machineBody,
             .picture = "washing scene/machine/3.png",
             .position = c.machineBody,
             .z = 2,
             .parent = wash},
            {.name = "board done",
             .node = m.boardDone,
             .picture = "washing scene/board ani/2.png",
             .position = c.board,
             .visible = false,
             .parent = menu,
             .selectedPicture = "washing scene/board ani/2.png"},
            {.name = "board button",
             .node = m.boardButton,
             .picture = "washing scene/board ani/1.png",
             .position = c.board,
             .parent = menu,
             .selectedPicture = "washing scene/board ani/1.png"},
            {.name = "tap",
             .node = m.tap,
             .picture = "washing scene/handle.png",
             .position = c.tap,
             .parent = menu,
             .selectedPicture = "washing scene/handle.png"},
            {.name = "bottle",
             .node = m.bottle,
             .picture = c.bottlePicture,
             .position = c.bottleHome,
             .z = 10,
             .parent = wash},
            {.name = "drawer",
             .node = m.drawer,
             .picture = "washing scene/machine/1.png",
             .position = c.drawer,
             .z = 8,
             .parent = wash},
            {.name = "hint arrow",
             .node = m.hintArrow,
             .picture = "arrow.png",
             .position = c.hintArrow,
             .z = 20,
             .rotation = c.arrowRotation,
             .parent = wash},
            {.name = "soap bubbles",
             .node = m.soapBubbles,
             .position = c.drumOpening,
             .z = 9,
             .visible = false,
             .parent = wash},
            {.name = "inflow water",
             .node = m.inflowWater,
             .picture = "water ani/1.png",
             .position = c.inflowWater,
             .z = 2,
             .visible = false,
             .parent = wash},
            {.name = "pour stream",
             .node = m.pourStream,
             .picture = "water ani/4.png",
             .position = c.pourStream,
             .z = 3,
             .flipX = c.pourStreamFlipped,
             .visible = false,
             .parent = wash},
            {.name = "light",
             .node = m.light,
             .picture = "light ani/1.png",
             .position = c.light,
             .z = 3,
             .scale = 0.5f,
             .rotation = 90,
             .parent = wash},
        });
        EXPECT_EQ(m.soapBubbles->getSourcePath(), "bubblesSoap.plist");
        // The drum opening's place fills the first two fields, and the soap bubbles above use it
        // too.
        expectMachineParts(m,
                           {c.drumOpening, c.drumOpening, c.openDoor, c.switches, c.basketBack,
                            c.basketFront, c.dropTarget},
                           wash);
        const PileRows pile(m.garments, c.dressFolder, *c.pileSlots, 8, wash);
        layout::expectLayout(pile.rows);
    }

    // The menu's own order, which is not the order the items were made in.
    const std::vector<engine::Node*> items = {wash->left.onSwitch,     wash->left.offSwitch,
                                              wash->right.offSwitch,   wash->right.onSwitch,
                                              wash->left.boardDone,    wash->left.boardButton,
                                              wash->right.boardButton, wash->right.boardDone,
                                              wash->right.tap,         wash->left.tap};
    // Vector equality compares the node pointers one by one, so a missing, extra or swapped item
    // fails. The two machines differ in order: left has on before off and done before button,
    // while right has both pairs the other way round.
    EXPECT_EQ(menu->getChildren(), items);
}

// Holds visible apart from enabled: the board button and the off switch can be seen but not
// pressed, while the on switch is neither. Of the items checked for both, the tap alone passes
// both, so the play has to begin with the water.
TEST_F(WashSetupTest, EachMachineStartsWithOnlyItsTapToPress) {
    auto* wash = start<WashScene>();
    ASSERT_NE(wash, nullptr);
    for (Washer* m : {&wash->left, &wash->right}) {
        SCOPED_TRACE(m == &wash->left ? "left" : "right");
        EXPECT_TRUE(m->tap->isEnabled());
        EXPECT_TRUE(m->tap->isVisible());
        EXPECT_TRUE(m->boardButton->isVisible());
        EXPECT_FALSE(m->boardButton->isEnabled());
        EXPECT_FALSE(m->boardDone->isVisible());
        EXPECT_TRUE(m->offSwitch->isVisible());
        EXPECT_FALSE(m->offSwitch->isEnabled());
        EXPECT_FALSE(m->onSwitch->isVisible());
        EXPECT_FALSE(m->onSwitch->isEnabled());
        EXPECT_TRUE(m->bottleLocked && m->doorLocked && m->openDoorLocked);
        EXPECT_FALSE(m->openDoor->isVisible());
        EXPECT_EQ(m->phase, 1);
        EXPECT_EQ(m->countdownLabel->getString(), "10");
        EXPECT_FALSE(m->inflowWater->isVisible());
        EXPECT_FALSE(m->pourStream->isVisible());
        EXPECT_TRUE(m->hintArrow->isVisible());
    }
    EXPECT_FALSE(wash->nextButton->isVisible());
    EXPECT_FALSE(wash->fullScreenBubbles->isVisible());
    // Exactly one call: asking for the banner twice fails just as not asking does.
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

// Starts the scene once for each character. The body's picture must follow the choice, while the
// lips are expected from character 1 both times; the round with 2 is the one that tells these two
// rules apart.
TEST_F(WashSetupTest, CompanionIsTheChosenCharacter) {
    for (int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        SelectionScene::GirlSelected = chosen;
        auto* wash = start<WashScene>();
        EXPECT_EQ(wash->companion.body->getPicturePath(),
                  "selection scene/character " + std::to_string(chosen) + "/character.png");
        EXPECT_EQ(wash->companion.lips->getPicturePath(), "selection scene/character 1/lips.png");
        // Ends this round's scene before the next round starts another.
        engine::SceneControl::instance().end();
    }
}

// 600 frames hold 50 changes of 12 frames, or 25 rounds of the two pictures. The count is made on
// the left tap, and the right one is compared with it after each step.
TEST_F(WashSetupTest, WaterFramesChangeEveryFifthOfASecondOnBothTapsWhileHidden) {
    auto* wash = start<WashScene>();
    // 0.2 s is 12 frames; over ten seconds a rate off by 1 % is a frame late.
    expectPictureLoop(wash->left.inflowWater, {"water ani/1.png", "water ani/2.png"}, 12, 600, [&] {
        frames(1);
        // A failed ASSERT here returns from the lambda alone, not from the test.
        ASSERT_EQ(wash->right.inflowWater->getPicturePath(),
                  wash->left.inflowWater->getPicturePath());
    });
    // Checked after the run, so the animation must not have made the water visible.
    EXPECT_FALSE(wash->left.inflowWater->isVisible());
    EXPECT_FALSE(wash->right.inflowWater->isVisible());
}

}  // namespace
