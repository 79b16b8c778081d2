// The road from the washing stage's next button through the dryer stage, played by touches.
#include <gtest/gtest.h>

#include "tests/stages/drier_driver.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/StageFixture.h"

namespace {

class DrierRoadTest : public RoadSteps<DrierDriver<WashDriver<StageFixture>>> {
  protected:
    using Wash = WashDriver<StageFixture>;
};

TEST_F(DrierRoadTest, TheWashingStagesNextButtonOpensTheDryerStageWhichPlaysThrough) {
    auto* wash = start<WashScene>();
    Wash::playThrough(wash->left);
    Wash::playThrough(wash->right);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(wash->nextButton, "WashScene", "DrierScene"));
    auto* drier = stage<DrierScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    playThrough(drier->right);
    EXPECT_FALSE(drier->nextButton->isVisible());
    playThrough(drier->left);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(drier->nextButton, "DrierScene", "ClotheswhiteDryScene"));
    // The road goes on through the clothes lines in clothesline_road_test.cpp.
}

}  // namespace
