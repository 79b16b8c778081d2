// The road from the character choice's tap through the van wash to its next button, played by
// touches.
#include <gtest/gtest.h>

#include "shell/LoadingScene.h"
#include "shell/SelectionScene.h"
#include "tests/stages/carwash_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class CarWashRoadTest : public RoadSteps<CarWashDriver<StageFixture>> {
  protected:
    ScopedValue<int> character{SelectionScene::GirlSelected};
};

TEST_F(CarWashRoadTest, TheChosenCharacterFadesIntoTheVanWashWhichPlaysThroughToItsNextButton) {
    start<SelectionScene>();
    advance(1);
    tap(669, 276);
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    frames(1);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), "CarWashScene");
    // 0.4 s is still short of the 0.5 s fade; the further 0.15 s brings the total to about 0.55 s,
    // past its end.
    advance(0.4f);
    EXPECT_EQ(runningStageName(), "SelectionScene") << "the fade takes 0.5 s";
    advance(0.15f);
    ASSERT_EQ(runningStageName(), "CarWashScene");
    auto* wash = stage<CarWashScene>();
    EXPECT_EQ(javaCalls("showAddBanner"), 2u);

    // Taps on the buttons still locked change nothing.
    for (int k = 1; k < CarWashScene::toolCount; ++k) press(wash->toolButtons[k]);
    // Gives a tool that had answered its tap time to move away, so that the comparison with its
    // start position would show it.
    advance(1.1f);
    for (int k = 1; k < CarWashScene::toolCount; ++k) {
        EXPECT_EQ(wash->tool(k)->getPosition(), toolRows[k].start);
    }

    playThrough(*wash);
    // Read just before the press and compared after it, because this fixture does not set the
    // stage number itself and the check must hold for whatever value it finds.
    const int sceneNumBefore = LoadingScene::sceneNum;
    ASSERT_NO_FATAL_FAILURE(pressNextInto(wash->nextButton, "CarWashScene", "BoxCollectingScene"));
    EXPECT_EQ(LoadingScene::sceneNum, sceneNumBefore) << "no stage number on this hand-over";
}

}  // namespace
