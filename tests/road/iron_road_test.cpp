// The road into the third chapter: the loading scene with stage number 3 cross-fades into the
// ironing stage, which is played through to its next button and hands over to the white rack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LoadingScene.h"
#include "tests/stages/iron_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/StageFixture.h"

namespace {

class IronRoadTest : public RoadSteps<IronDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        savedSceneNum = LoadingScene::sceneNum;
    }
    void TearDown() override {
        LoadingScene::sceneNum = savedSceneNum;
        StageFixture::TearDown();
    }
    int savedSceneNum = 1;
};

TEST_F(IronRoadTest, LoadingSceneOpensTheIroningStageWhichPlaysThroughToTheWhiteRack) {
    // Written here rather than by playing the second chapter through the clothes lines.
    LoadingScene::sceneNum = 3;
    start<LoadingScene>();
    advance(12.1f);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), "IronScene");
    advance(0.4f);
    EXPECT_EQ(runningStageName(), "LoadingScene") << "the cross-fade takes 0.5 s";
    advance(0.2f);
    ASSERT_EQ(runningStageName(), "IronScene");
    auto* iron = stage<IronScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);

    playSet(iron, GarmentSet::Colour);
    EXPECT_FALSE(iron->nextItem->isVisible());
    playSet(iron, GarmentSet::White);
    pressNextInto(iron->nextItem, "IronScene", "Packing2Scene");
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "the ironing stage writes no stage number";
}

}  // namespace
