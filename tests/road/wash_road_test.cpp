// The road into the second chapter: the loading scene with stage number 2 cross-fades into the
// washing stage, which is played through to its next button.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class WashRoadTest : public WashDriver<StageFixture> {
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

TEST_F(WashRoadTest, LoadingSceneOpensTheWashingStageWhichPlaysThroughToItsNextButton) {
    // Written here until the box-collecting stage, which writes it on the road, exists.
    LoadingScene::sceneNum = 2;
    start<LoadingScene>();
    advance(12.1f);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_EQ(control.getIncomingScene()->getChildren().front()->className(),
              std::string("WashScene"));
    advance(0.6f);
    ASSERT_EQ(runningStageName(), "WashScene");
    auto* wash = stage<WashScene>();

    playThrough(wash->left);
    EXPECT_FALSE(wash->nextButton->isVisible());
    playThrough(wash->right);
    ASSERT_TRUE(wash->nextButton->isVisible());
    audio().clear();
    press(wash->nextButton);
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
}

}  // namespace
