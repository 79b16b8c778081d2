// The dryer stage as its set-up leaves it: both dryers off, their piles full in their baskets,
// the arrows on the off switches, and the chosen character beside them.
#include <gtest/gtest.h>

#include <vector>

#include "shell/SelectionScene.h"
#include "tests/stages/drier_layout.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class DrierSetupTest : public DrierDriver<StageFixture> {
  protected:
    ScopedValue<int> character{SelectionScene::GirlSelected, 2};
};

// Before the first frame, so that the pulses have not yet changed any scale.
TEST_F(DrierSetupTest, EveryPartStandsAtItsPlace) {
    auto* drier = start<DrierScene>();
    ASSERT_NE(drier, nullptr);
    const engine::Node* menu = drier->left.onSwitch->getParent();
    layout::expectLayout({
        {.name = "background",
         .node = drier->background,
         .picture = "dryer scene/dry-scene-bg.png",
         .position = {480, 320},
         .parent = drier},
        {.name = "companion",
         .node = drier->companion.body,
         .picture = "selection scene/character 2/character.png",
         .position = {98.028625f, 217.99997f},
         .z = 20,
         .scale = 0.8f,
         .parent = drier},
    });

    layout::expectLayout(nextButtonRows(drier->nextButton, drier));

    for (const DryerSide side : {DryerSide::Left, DryerSide::Right}) {
        const DryerCase& c = dryerCase(side);
        SCOPED_TRACE(c.name);
        const LaundryMachine& d = dryerOf(drier, side);
        layout::expectLayout({
            {.name = "body",
             .node = d.machineBody,
             .picture = "dryer scene/1.png",
             .position = c.machineBody,
             .z = 2,
             .parent = drier},
            {.name = "hint arrow",
             .node = d.hintArrow,
             .picture = "arrow.png",
             .position = {c.switches.x, c.switches.y + 50},
             .z = 20,
             .parent = drier},
            {.name = "light",
             .node = d.light,
             .picture = "light ani/1.png",
             .position = c.light,
             .z = 3,
             .scale = 0.7f,
             .parent = drier},
        });
        expectMachineParts(d,
                           {c.drumOpening, c.doorWindow, c.openDoor, c.switches, c.basketBack,
                            c.basketFront, c.dropTarget},
                           drier);
        EXPECT_TRUE(d.offSwitch->isEnabled());
        const PileRows pile(d.garments, c.dressFolder, *c.pileSlots, 8, drier);
        layout::expectLayout(pile.rows);
    }

    // The menu's own order, which is not the order the switches were made in.
    const std::vector<engine::Node*> items = {drier->left.onSwitch, drier->left.offSwitch,
                                              drier->right.offSwitch, drier->right.onSwitch};
    EXPECT_EQ(menu->getChildren(), items);
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

}  // namespace
