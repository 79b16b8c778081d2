// The washing stage as its set-up leaves it: every machine in its first state, the water
// animation running hidden, and the chosen character beside the machines.
#include <gtest/gtest.h>

#include <string>

#include "shell/SelectionScene.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class WashSetupTest : public WashDriver<StageFixture> {
  protected:
    ScopedValue<int> character{SelectionScene::GirlSelected};
};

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
        EXPECT_EQ(m->pourStream->isFlippedX(), m == &wash->left);

        // The arrow lies beside the tap, turned towards it.
        EXPECT_TRUE(m->hintArrow->isVisible());
        EXPECT_FLOAT_EQ(m->hintArrow->getPositionX(),
                        m->tap->getPositionX() + m->places.arrowBesideTap);
        EXPECT_FLOAT_EQ(m->hintArrow->getPositionY(), m->tap->getPositionY());
        EXPECT_FLOAT_EQ(m->hintArrow->getRotation(), m->places.arrowRotation);
    }
    EXPECT_FALSE(wash->nextButton->isVisible());
    EXPECT_FALSE(wash->fullScreenBubbles->isVisible());
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

TEST_F(WashSetupTest, CompanionIsTheChosenCharacter) {
    for (int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        SelectionScene::GirlSelected = chosen;
        auto* wash = start<WashScene>();
        EXPECT_EQ(wash->companion.body->getPicturePath(),
                  "selection scene/character " + std::to_string(chosen) + "/character.png");
        EXPECT_EQ(wash->companion.lips->getPicturePath(), "selection scene/character 1/lips.png");
        engine::SceneControl::instance().end();
    }
}

TEST_F(WashSetupTest, WaterFramesChangeOnBothTapsWhileHidden) {
    auto* wash = start<WashScene>();
    const std::string first = "water ani/1.png", second = "water ani/2.png";
    advance(0.1f);
    EXPECT_EQ(wash->left.inflowWater->getPicturePath(), first);
    advance(0.2f);
    EXPECT_EQ(wash->left.inflowWater->getPicturePath(), second);
    EXPECT_EQ(wash->right.inflowWater->getPicturePath(), second);
    advance(0.2f);
    EXPECT_EQ(wash->right.inflowWater->getPicturePath(), first);
    EXPECT_FALSE(wash->left.inflowWater->isVisible());
}

}  // namespace
