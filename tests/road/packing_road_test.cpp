// The road from the ironing stage's next button through the white and the coloured folding rack
// to the box-packing stage, the racks played by touches.
#include <gtest/gtest.h>

#include "finishing/IronScene.h"
#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "tests/stages/packing_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class PackingRoadTest : public RoadSteps<PackingDriver<StageFixture>> {
  protected:
    ScopedValue<int> chapter{LoadingScene::sceneNum, 3};  // as the ironing chapter left it
};

TEST_F(PackingRoadTest, FromTheIroningStageThroughBothFoldingRacksToTheBoxPacking) {
    auto* iron = start<IronScene>();
    // The ironing itself is played by the ironing stage's own tests; here only its way out.
    iron->nextItem->setVisible(true);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(iron->nextItem, "IronScene", "Packing2Scene"));
    auto* white = stage<Packing2Scene>();
    EXPECT_EQ(white->garments[0]->getPicturePath(), "rack white cloth/1.png");
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(white);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(white->nextButton, "Packing2Scene", "PackingScene"));
    auto* coloured = stage<PackingScene>();
    EXPECT_EQ(coloured->garments[0]->getPicturePath(), "paking scene/rack cloth/1.png");
    EXPECT_TRUE(coloured->belt.isRunning()) << "a new belt, running while hanger 1 rides in";

    playThrough(coloured);
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "no chapter passed since the ironing";
    ASSERT_NO_FATAL_FAILURE(pressNextInto(coloured->nextButton, "PackingScene", "BoxPackingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 3) << "the box packing writes 4 on its own way out";
}

}  // namespace
