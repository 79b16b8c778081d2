// The washing stage drawn offscreen at the moments a child sees: start, pouring, loaded drum,
// washing, unloading and done. Each frame must show a picture; where the play needs two parts
// to meet on screen, they must. Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class WashScreensTest : public WashDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
        wash = start<WashScene>();
        advance(0.1f);
    }

    // Software drawing is slow, so only the frames looked at are drawn.
    void drawFrame() {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        frames(1);
        control.setRenderer(nullptr);
    }

    // Draws one frame, checks it is a picture rather than a blank, and keeps it on request.
    void shoot(const std::string& name) {
        drawFrame();
        std::set<std::uint32_t> colours;
        const std::vector<std::uint8_t> pixels = renderer->readPixels();
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
        EXPECT_GT(colours.size(), 50u) << name << " looks blank";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            EXPECT_TRUE(renderer->saveScreenshot(std::string(dir) + "/wash-" + name + ".png"));
        }
    }

    // How many pixels of the box (design units) change when the garments are hidden.
    int pixelsShownBy(const GarmentSprites& garments, engine::Rect box) {
        drawFrame();
        const std::vector<std::uint8_t> with = renderer->readPixels();
        for (engine::Sprite* garment : garments) garment->setVisible(false);
        drawFrame();
        const std::vector<std::uint8_t> without = renderer->readPixels();
        for (engine::Sprite* garment : garments) garment->setVisible(true);
        int changed = 0;
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
            for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
                const int row = h - 1 - y;
                if (x < 0 || x >= w || row < 0 || row >= h) continue;
                const std::size_t i = (std::size_t(row) * w + x) * 4;
                changed += with[i] != without[i] || with[i + 1] != without[i + 1] ||
                           with[i + 2] != without[i + 2];
            }
        }
        return changed;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    WashScene* wash = nullptr;
};

TEST_F(WashScreensTest, EveryMomentOfTheWashShowsWhatThePlayNeeds) {
    Washer& m = wash->left;
    shoot("1-start");

    press(wash->right.tap);
    advance(0.5f);
    shoot("2-water");  // the right tap open
    advance(4);
    press(wash->right.tap);
    runWater(m);
    press(m.boardButton);
    drag(at(m.bottle), at(m.drawer));
    advance(2);
    ASSERT_TRUE(m.pourStream->isVisible());
    EXPECT_TRUE(m.pourStream->getBoundingBox().intersectsRect(m.drawer->getBoundingBox()))
        << "the pour stream must reach the drawer";
    EXPECT_TRUE(m.pourStream->getBoundingBox().intersectsRect(m.bottle->getBoundingBox()))
        << "the pour stream must leave the bottle";
    shoot("3-pouring");
    advance(5.6f);
    press(m.offSwitch);
    openDoor(m);
    shoot("4-door-open");
    carryAll(m);
    shoot("5-loaded");
    closeDoor(m);
    advance(3);
    shoot("6-washing");
    EXPECT_GT(pixelsShownBy(m.garments, m.drumOpening->getBoundingBox()), 100)
        << "the garments must show through the door";
    advance(7.1f);
    openDoor(m);
    carry(m, 11);
    carry(m, 10);
    shoot("7-unloading");
    for (int i = 9; i >= 0; --i) carry(m, i);
    closeDoor(m);
    press(m.onSwitch);
    playThrough(wash->right);
    shoot("8-done");
    EXPECT_TRUE(wash->nextButton->isVisible());
}

}  // namespace
