// The road into the second chapter: the loading scene with stage number 2 cross-fades into the
// washing stage, which is played through to its next button and hands over to the dryer stage.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class WashRoadTest : public RoadSteps<WashDriver<StageFixture>> {
  protected:
    ScopedValue<int> chapter{LoadingScene::sceneNum};
};

TEST_F(WashRoadTest, LoadingSceneOpensTheWashingStageWhichPlaysThroughToItsNextButton) {
    // Written here rather than by playing the first chapter through the box collecting.
    ASSERT_NO_FATAL_FAILURE(loadInto(2, "WashScene"));
    auto* wash = stage<WashScene>();

    playThrough(wash->left);
    EXPECT_FALSE(wash->nextButton->isVisible());
    playThrough(wash->right);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(wash->nextButton, "WashScene", "DrierScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 2) << "the washing stage writes no stage number";
}

}  // namespace
