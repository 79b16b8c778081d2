// The road from the coloured folding rack's next button through the box-packing stage and the
// loading scene into the fourth chapter, and from the box delivery back to the title scene.
#include <gtest/gtest.h>

#include <string>

#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "tests/stages/boxdelivery_driver.h"
#include "tests/stages/boxpacking_driver.h"
#include "tests/stages/packing_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxPackingRoadTest
    : public RoadSteps<BoxDeliveryDriver<BoxPackingDriver<PackingDriver<StageFixture>>>> {
  protected:
    using Rack = PackingDriver<StageFixture>;
    using Packing = BoxPackingDriver<Rack>;

    void SetUp() override {
        StageFixture::SetUp();
        interstitialClosed = false;  // the advertisement never closes
    }

    ScopedValue<int> chapter{LoadingScene::sceneNum, 3};  // as the ironing chapter left it
};

TEST_F(BoxPackingRoadTest, FromTheColouredRackThroughTheBoxesAndTheDeliveryToTheTitle) {
    auto* rack = start<PackingScene>();
    Rack::playThrough(rack);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(rack->nextButton, "PackingScene", "BoxPackingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "the racks write no stage number";
    auto* packing = stage<BoxPackingScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    Packing::playThrough(packing);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(pressNextInto(packing->nextButton, "BoxPackingScene", "LoadingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 4);
    EXPECT_EQ(javaCalls("showAddBanner"), 2u) << "the loading scene asks for no banner";

    // The interstitial never closes, so the loading scene runs its whole 12.01 s, counted from
    // the start of the transition into it, then cross-fades into the box delivery.
    advance(11.4f);
    EXPECT_EQ(runningStageName(), "LoadingScene");
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 1000u);
    advance(0.1f);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(),
                 "BoxDeliveryScene");
    advance(0.55f);
    ASSERT_EQ(runningStageName(), "BoxDeliveryScene");
    EXPECT_EQ(javaCalls("showAddBanner"), 3u);

    auto* delivery = stage<BoxDeliveryScene>();
    watchThrough(delivery);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(delivery->nextButton, "BoxDeliveryScene", "MainScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 4) << "the way back to the title writes nothing";
}

}  // namespace
