// The road from the dryer stage's next button through the white and the coloured clothes line
// to the loading scene's ironing chapter, played by touches.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class ClothesLineRoadTest : public RoadSteps<ClothesLineDriver<DrierDriver<StageFixture>>> {
  protected:
    using Drier = DrierDriver<StageFixture>;

    ScopedValue<int> chapter{LoadingScene::sceneNum, 2};  // as the washing chapter left it
};

TEST_F(ClothesLineRoadTest, FromTheDryerThroughBothClothesLinesToTheIroningChapter) {
    auto* drier = start<DrierScene>();
    Drier::playThrough(drier->left);
    Drier::playThrough(drier->right);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(drier->nextButton, "DrierScene", "ClotheswhiteDryScene"));
    auto* white = stage<ClotheswhiteDryScene>();
    EXPECT_EQ(white->garments[0]->getPicturePath(), "washing scene/white dress/1.png");
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(white);
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(white->nextButton, "ClotheswhiteDryScene", "ClothesDryScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 2) << "no chapter passed between the two lines";
    auto* coloured = stage<ClothesDryScene>();
    EXPECT_EQ(coloured->garments[0]->getPicturePath(), "washing scene/color dress/1.png");

    playThrough(coloured);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(coloured->nextButton, "ClothesDryScene", "LoadingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, 3);

    // The loading scene then opens the ironing stage.
    advance(13.6f);
    EXPECT_EQ(runningStageName(), "IronScene");
}

}  // namespace
