// The box-collecting stage drawn offscreen at the moments a child sees: the drive-in, the first
// stop, a box carried, a box sliding in, the next stops and the van driving off. Set
// SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxCollectScreensTest : public BoxCollectDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
        street = start<BoxCollectingScene>();
    }

    // Software drawing is slow, so only the frames looked at are drawn.
    void shoot(const std::string& name) {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        frames(1);
        control.setRenderer(nullptr);
        std::set<std::uint32_t> colours;
        const std::vector<std::uint8_t> pixels = renderer->readPixels();
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
        EXPECT_GT(colours.size(), 50u) << name << " looks blank";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            EXPECT_TRUE(
                renderer->saveScreenshot(std::string(dir) + "/boxcollect-" + name + ".png"));
        }
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    BoxCollectingScene* street = nullptr;
};

TEST_F(BoxCollectScreensTest, EveryMomentOfTheCollectionShowsWhatThePlayNeeds) {
    advance(1);
    shoot("1-driving-in");
    advance(2.1f);
    shoot("2-first-stop");
    down(boxPoint(street, 1));
    move({140, 300});
    shoot("3-carrying");
    move(street->doorPoint());
    up(street->doorPoint());
    advance(0.5f);
    shoot("4-sliding-in");
    advance(3);
    shoot("5-driving-on");
    advance(4.1f);
    shoot("6-second-stop");
    carryIntoVan(street, 2);
    advance(nextStopSeconds);
    shoot("7-third-stop");
    carryIntoVan(street, 3);
    advance(nextStopSeconds);
    shoot("8-fourth-stop");
    carryIntoVan(street, 4);
    advance(3);
    shoot("9-driving-off");
    advance(4);
    shoot("10-gone");
}

}  // namespace
