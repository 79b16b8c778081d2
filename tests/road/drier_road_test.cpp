// The road from the washing stage's next button through the dryer stage, played by touches.
#include <gtest/gtest.h>

#include "tests/stages/drier_driver.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class DrierRoadTest : public DrierDriver<WashDriver<StageFixture>> {
  protected:
    using Wash = WashDriver<StageFixture>;
};

TEST_F(DrierRoadTest, TheWashingStagesNextButtonOpensTheDryerStageWhichPlaysThrough) {
    auto* wash = start<WashScene>();
    Wash::playThrough(wash->left);
    Wash::playThrough(wash->right);
    ASSERT_TRUE(wash->nextButton->isVisible());
    press(wash->nextButton);
    frames(1);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), "DrierScene");
    advance(0.4f);
    EXPECT_EQ(runningStageName(), "WashScene") << "the transition takes 0.5 s";
    advance(0.15f);
    ASSERT_EQ(runningStageName(), "DrierScene");
    auto* drier = stage<DrierScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(drier->right);
    EXPECT_FALSE(drier->nextButton->isVisible());
    playThrough(drier->left);
    ASSERT_TRUE(drier->nextButton->isVisible());
    audio().clear();
    press(drier->nextButton);
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
    // The road goes on through the clothes lines in clothesline_road_test.cpp.
}

}  // namespace
