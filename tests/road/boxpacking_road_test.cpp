// The road from the coloured folding rack's next button through the box-packing stage and the
// loading scene into the fourth chapter, played by touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "tests/stages/boxpacking_driver.h"
#include "tests/stages/packing_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxPackingRoadTest : public BoxPackingDriver<PackingDriver<StageFixture>> {
  protected:
    using Rack = PackingDriver<StageFixture>;

    void SetUp() override {
        StageFixture::SetUp();
        LoadingScene::sceneNum = 3;  // as the ironing chapter left it
        interstitialClosed = false;  // the advertisement never closes
    }
    void TearDown() override {
        LoadingScene::sceneNum = 1;
        StageFixture::TearDown();
    }

    // Presses the shown next button: the button sound alone, then 0.5 s of transition.
    void leaveBy(const engine::ImageMenuItem* nextButton, const std::string& from,
                 const std::string& next) {
        ASSERT_TRUE(nextButton->isVisible());
        audio().clear();
        press(nextButton);
        EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
        advance(0.45f);
        EXPECT_EQ(runningStageName(), from) << "the transition takes 0.5 s";
        advance(0.1f);
        ASSERT_EQ(runningStageName(), next);
    }
};

TEST_F(BoxPackingRoadTest, FromTheColouredRackThroughTheBoxesToTheDeliveryChapter) {
    auto* rack = start<PackingScene>();
    Rack::playThrough(rack);
    leaveBy(rack->nextButton, "PackingScene", "BoxPackingScene");
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "the racks write no stage number";
    auto* packing = stage<BoxPackingScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(packing);
    ASSERT_FALSE(HasFatalFailure());
    leaveBy(packing->nextButton, "BoxPackingScene", "LoadingScene");
    EXPECT_EQ(LoadingScene::sceneNum, 4);
    EXPECT_EQ(javaCalls("showAddBanner"), 2u) << "the loading scene asks for no banner";

    // The interstitial never closes, so the loading scene runs its whole time (counted from
    // the start of the transition into it), then opens the box-delivery stage, or stays with a
    // log line while that stage is not on the road.
    advance(11.4f);
    EXPECT_EQ(runningStageName(), "LoadingScene");
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 1000u);
    advance(0.2f);
    const std::string missing = "'BoxDeliveryScene' is not on the road yet; staying";
    if (logCount(missing)) {
        EXPECT_EQ(logCount(missing), 1u) << "the router tries once";
        advance(2);
        EXPECT_EQ(runningStageName(), "LoadingScene");
    } else {
        advance(0.6f);
        EXPECT_EQ(runningStageName(), "BoxDeliveryScene");
        EXPECT_EQ(javaCalls("showAddBanner"), 3u);
    }
}

}  // namespace
