// The box-packing stage drawn offscreen at the moments a child sees: a hanger riding in, a hanger
// waiting, one carried to its box, the first boxes filling, and done. Each frame must show a
// picture, and the garments must show where the play has put them. Set SUDSBURY_SCREENSHOTS to
// a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "tests/stages/boxpacking_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxPackingScreensTest : public BoxPackingDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
        packing = start<BoxPackingScene>();
        ASSERT_NE(packing, nullptr);
    }

    // Software drawing is slow, so only the frames looked at are drawn.
    std::vector<std::uint8_t> drawFrame() {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        frames(1);
        control.setRenderer(nullptr);
        return renderer->readPixels();
    }

    void shoot(const std::string& name) {
        const std::vector<std::uint8_t> pixels = drawFrame();
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
        EXPECT_GT(colours.size(), 50u) << name << " looks blank";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            EXPECT_TRUE(
                renderer->saveScreenshot(std::string(dir) + "/boxpacking-" + name + ".png"));
        }
    }

    // How many pixels on screen change when the node is hidden; the belt and the rides hold
    // still in between.
    int pixelsShownBy(engine::Node* node) {
        auto& control = engine::SceneControl::instance();
        control.pause();
        const std::vector<std::uint8_t> with = drawFrame();
        node->setVisible(false);
        const std::vector<std::uint8_t> without = drawFrame();
        node->setVisible(true);
        control.resume();
        int changed = 0;
        for (std::size_t i = 0; i + 3 < with.size(); i += 4) {
            changed += with[i] != without[i] || with[i + 1] != without[i + 1] ||
                       with[i + 2] != without[i + 2];
        }
        return changed;
    }

    engine::Sprite* garment(int i) const { return packing->garments[std::size_t(i)]; }

    std::unique_ptr<engine::SdlRenderer> renderer;
    BoxPackingScene* packing = nullptr;
};

TEST_F(BoxPackingScreensTest, EveryMomentOfThePackingShowsWhatThePlayNeeds) {
    advance(2);
    shoot("1-riding-in");
    EXPECT_GT(pixelsShownBy(garment(0)), 3000) << "the first garment rides on the belt";
    EXPECT_EQ(pixelsShownBy(garment(1)), 0) << "the others wait off-screen";
    for (engine::Sprite* box : packing->boxFronts) EXPECT_GT(pixelsShownBy(box), 3000);

    waitForHanger(packing, 0);
    shoot("2-waiting");
    EXPECT_GT(pixelsShownBy(packing->hintArrow), 200) << "the arrow shows over the hanger";
    EXPECT_GT(pixelsShownBy(packing->belt.clips[0]), 50) << "the clip holds the garment";

    down(packing->belt.middle());
    move({300, 330});
    shoot("3-carrying");
    up({300, 330});

    for (int i = 0; i < 8; ++i) packHanger(packing, i);
    advance(1);
    shoot("4-boxes-filling");
    for (int i : {0, 3, 6}) {
        EXPECT_GT(pixelsShownBy(garment(i)), 100) << "garment " << i + 1 << " shows in its box";
    }

    playThrough(packing);
    advance(1);
    shoot("5-done");
    EXPECT_GT(pixelsShownBy(garment(23)), 100) << "the last garment shows in box 4";
    EXPECT_GT(pixelsShownBy(packing->nextButton), 500);
}

}  // namespace
