// The box-packing stage drawn offscreen at the moments a child sees: a hanger riding in, a hanger
// waiting, one carried to its box, the first boxes filling, and done. Each frame must show a
// picture, and the garments must show where the play has put them. Set SUDSBURY_SCREENSHOTS to
// a folder to keep the frames.
#include <gtest/gtest.h>

#include "tests/stages/boxpacking_driver.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxPackingScreensTest : public ScreenShots<BoxPackingDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        packing = start<BoxPackingScene>();
        ASSERT_NE(packing, nullptr);
    }

    // What the node shows with the belt and the rides held still, so that only the node
    // changes between the two frames.
    int shownStill(engine::Node* node) {
        auto& control = engine::SceneControl::instance();
        control.pause();
        const int shown = pixelsShownBy(node);
        control.resume();
        return shown;
    }

    engine::Sprite* garment(int i) const { return packing->garments[std::size_t(i)]; }

    BoxPackingScene* packing = nullptr;
};

TEST_F(BoxPackingScreensTest, EveryMomentOfThePackingShowsWhatThePlayNeeds) {
    advance(2);
    shoot("boxpacking-1-riding-in");
    EXPECT_GT(shownStill(garment(0)), 3000) << "the first garment rides on the belt";
    EXPECT_EQ(shownStill(garment(1)), 0) << "the others wait off-screen";
    for (engine::Sprite* box : packing->boxFronts) EXPECT_GT(shownStill(box), 3000);

    waitForHanger(packing, 0);
    shoot("boxpacking-2-waiting");
    EXPECT_GT(shownStill(packing->hintArrow), 200) << "the arrow shows over the hanger";
    EXPECT_GT(shownStill(packing->belt.clips[0]), 50) << "the clip holds the garment";

    down(beltMiddle);
    move({300, 330});
    shoot("boxpacking-3-carrying");
    up({300, 330});

    for (int i = 0; i < 8; ++i) packHanger(packing, i);
    advance(1);
    shoot("boxpacking-4-boxes-filling");
    for (int i : {0, 3, 6}) {
        EXPECT_GT(shownStill(garment(i)), 200) << "garment " << i + 1 << " shows in its box";
    }

    playThrough(packing);
    advance(1);
    shoot("boxpacking-5-done");
    EXPECT_GT(shownStill(garment(23)), 100) << "the last garment shows in box 4";
    EXPECT_GT(shownStill(packing->nextButton), 500);
}

}  // namespace
