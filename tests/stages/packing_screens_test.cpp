// The folding racks drawn offscreen at the moments a child sees: the hanger riding in, a garment
// on its way, a garment riding out on its hanger, and done. Each frame must show a picture, and
// the garments and hangers must show where the play has put them. Set SUDSBURY_SCREENSHOTS to a
// folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "tests/stages/packing_driver.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

struct Shot {
    const char* name;
    engine::Scene* (*createScene)();
};

class PackingScreensTest : public ScreenShots<PackingDriver<StageFixture>>,
                           public ::testing::WithParamInterface<Shot> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        run(GetParam().createScene());
        rack = stage<FoldingRackStage>();
        ASSERT_NE(rack, nullptr);
    }

    void shoot(const std::string& moment) {
        ScreenShots::shoot(std::string("rack-") + GetParam().name + "-" + moment);
    }

    FoldingRackStage* rack = nullptr;
};

TEST_P(PackingScreensTest, EveryMomentOfTheRackShowsWhatThePlayNeeds) {
    advance(2);
    shoot("1-hanger-riding-in");
    EXPECT_GT(pixelsShownBy(rack->belt.hangers[0]), 300) << "the first hanger is on the belt";
    for (int i : {0, 6, 11}) EXPECT_GT(pixelsShownBy(rack->garments[i]), 1000) << "garment " << i;

    waitForGarment(rack, 0);
    shoot("2-ready");
    EXPECT_GT(pixelsShownBy(rack->hintArrow), 200) << "the arrow shows over garment 1";
    down(rackSpot[0]);
    move({620, 330});
    shoot("3-carrying");
    up({620, 330});

    hangGarment(rack, 0);
    advance(1);
    shoot("4-riding-out");
    EXPECT_GT(pixelsShownBy(rack->garments[0]), 1000) << "garment 1 rides on its hanger";
    EXPECT_GT(pixelsShownBy(rack->belt.clips[0]), 50) << "the clip holds it";

    playThrough(rack);
    advance(4);
    shoot("5-done");
    EXPECT_GT(pixelsShownBy(rack->nextButton), 500);
}

INSTANTIATE_TEST_SUITE_P(BothRacks, PackingScreensTest,
                         ::testing::Values(Shot{"white", &Packing2Scene::createScene},
                                           Shot{"coloured", &PackingScene::createScene}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
