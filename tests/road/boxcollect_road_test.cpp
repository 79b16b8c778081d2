// The road played by touches from the van wash through the box-collecting stage and the loading
// scene's second chapter into the washing stage.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/stages/carwash_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxCollectRoadTest : public RoadSteps<CarWashDriver<BoxCollectDriver<StageFixture>>> {
  protected:
    using CarWash = CarWashDriver<BoxCollectDriver<StageFixture>>;
    using BoxCollect = BoxCollectDriver<StageFixture>;

    void SetUp() override {
        StageFixture::SetUp();
        interstitialClosed = false;  // the advertisement never closes
    }

    ScopedValue<int> chapter{LoadingScene::sceneNum, 1};  // as the title scene leaves it
};

TEST_F(BoxCollectRoadTest, TheVanWashLeadsThroughTheBoxCollectingStageAndLoadingToTheWashingStage) {
    auto* carWash = start<CarWashScene>();
    CarWash::playThrough(*carWash);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(carWash->nextButton, "CarWashScene", "BoxCollectingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 1) << "the van wash writes no stage number";
    auto* street = stage<BoxCollectingScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    BoxCollect::playThrough(street);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(street->nextButton, "BoxCollectingScene", "LoadingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 2);

    // The loading clock runs from the start of the wipe, a frame and 0.55 s ago: 12.01 s with
    // the interstitial shown and never closed, then the cross-fade of 0.5 s into the chapter.
    advance(12.01f - frame - 0.55f - 0.05f);
    auto& control = engine::SceneControl::instance();
    EXPECT_FALSE(control.isInTransition());
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 1000u);
    advance(0.1f);
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), "WashScene");
    advance(0.5f);
    ASSERT_EQ(runningStageName(), "WashScene");
    EXPECT_EQ(javaCalls("showAddBanner"), 3u);
}

}  // namespace
