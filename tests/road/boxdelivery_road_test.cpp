// The road's last chapter: the loading scene with stage number 4 cross-fades into the box
// delivery, whose button returns to the title scene with the title music still playing.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "tests/stages/boxdelivery_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxDeliveryRoadTest : public RoadSteps<BoxDeliveryDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        interstitialClosed = false;  // the advertisement never closes
    }

    ScopedValue<int> chapter{LoadingScene::sceneNum, 4};  // as the box-packing stage leaves it
};

TEST_F(BoxDeliveryRoadTest, TheFourthChapterDeliversTheBoxesAndClosesTheRoadAtTheTitleScene) {
    start<LoadingScene>();
    advance(12.01f - 0.05f);
    auto& control = engine::SceneControl::instance();
    EXPECT_FALSE(control.isInTransition());
    advance(0.1f);
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(),
                 "BoxDeliveryScene");
    advance(0.5f);
    ASSERT_EQ(runningStageName(), "BoxDeliveryScene");
    auto* delivery = stage<BoxDeliveryScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);

    watchThrough(delivery);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(delivery->nextButton, "BoxDeliveryScene", "MainScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 4) << "the title scene's play button writes 1";
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);
    EXPECT_EQ(audio().musicPath(), "Sounds/bg.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

}  // namespace
