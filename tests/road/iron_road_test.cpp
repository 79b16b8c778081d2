// The road into the third chapter: the loading scene with stage number 3 cross-fades into the
// ironing stage, which is played through to its next button and hands over to the white rack.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "tests/stages/iron_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class IronRoadTest : public RoadSteps<IronDriver<StageFixture>> {
  protected:
    ScopedValue<int> chapter{LoadingScene::sceneNum};
};

TEST_F(IronRoadTest, LoadingSceneOpensTheIroningStageWhichPlaysThroughToTheWhiteRack) {
    // Written here rather than by playing the second chapter through the clothes lines.
    ASSERT_NO_FATAL_FAILURE(loadInto(3, "IronScene"));
    auto* iron = stage<IronScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);

    playSet(iron, GarmentSet::Colour);
    EXPECT_FALSE(iron->nextItem->isVisible());
    playSet(iron, GarmentSet::White);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(iron->nextItem, "IronScene", "Packing2Scene"));
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "the ironing stage writes no stage number";
}

}  // namespace
