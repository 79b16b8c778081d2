// The road from the dryer stage's next button through the white and the coloured clothes line
// to the loading scene's ironing chapter, played by touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LoadingScene.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class ClothesLineRoadTest : public ClothesLineDriver<DrierDriver<StageFixture>> {
  protected:
    using Drier = DrierDriver<StageFixture>;

    void SetUp() override {
        StageFixture::SetUp();
        LoadingScene::sceneNum = 2;  // as the washing chapter left it
    }
    void TearDown() override {
        LoadingScene::sceneNum = 1;
        StageFixture::TearDown();
    }

    // Presses the shown next button and sees the 0.5-s transition through to `next`.
    void pressNextInto(const engine::ImageMenuItem* nextButton, const std::string& from,
                       const std::string& next) {
        ASSERT_TRUE(nextButton->isVisible());
        audio().clear();
        press(nextButton);
        EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
        frames(1);
        auto& control = engine::SceneControl::instance();
        ASSERT_TRUE(control.isInTransition());
        EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), next.c_str());
        advance(0.4f);
        EXPECT_EQ(runningStageName(), from) << "the transition takes 0.5 s";
        advance(0.15f);
        ASSERT_EQ(runningStageName(), next);
    }
};

TEST_F(ClothesLineRoadTest, FromTheDryerThroughBothClothesLinesToTheIroningChapter) {
    auto* drier = start<DrierScene>();
    Drier::playThrough(drier->left);
    Drier::playThrough(drier->right);
    pressNextInto(drier->nextButton, "DrierScene", "ClotheswhiteDryScene");
    auto* white = stage<ClotheswhiteDryScene>();
    EXPECT_EQ(white->garments[0]->getPicturePath(), "washing scene/white dress/1.png");
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(white);
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    pressNextInto(white->nextButton, "ClotheswhiteDryScene", "ClothesDryScene");
    EXPECT_EQ(LoadingScene::sceneNum, 2) << "no chapter passed between the two lines";
    auto* coloured = stage<ClothesDryScene>();
    EXPECT_EQ(coloured->garments[0]->getPicturePath(), "washing scene/color dress/1.png");

    playThrough(coloured);
    pressNextInto(coloured->nextButton, "ClothesDryScene", "LoadingScene");
    EXPECT_EQ(LoadingScene::sceneNum, 3);

    // The loading scene then opens the ironing stage, or stays with a log line while that stage
    // is not on the road.
    advance(13);
    if (logCount("'IronScene' is not on the road yet; staying")) {
        EXPECT_EQ(runningStageName(), "LoadingScene");
    } else {
        advance(0.6f);
        EXPECT_EQ(runningStageName(), "IronScene");
    }
}

}  // namespace
