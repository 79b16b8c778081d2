// The van wash drawn offscreen at the moments a child sees: the dirty van, each tool at work,
// and the clean van with its next button. Each frame must show a picture, and a step must show
// on screen. Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "tests/stages/carwash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class CarWashScreensTest : public CarWashTest {
  protected:
    void SetUp() override {
        CarWashTest::SetUp();
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
        advance(0.1f);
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
            EXPECT_TRUE(renderer->saveScreenshot(std::string(dir) + "/carwash-" + name + ".png"));
        }
    }

    // Pixels of the van's box that differ between two frames.
    int changedOnTheVan(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        const engine::Rect box = wash->van.body->getBoundingBox();
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        int changed = 0;
        for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
            for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
                const std::size_t i = (std::size_t(h - 1 - y) * w + x) * 4;
                changed += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            }
        }
        return changed;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(CarWashScreensTest, EveryMomentOfTheWashShowsWhatThePlayNeeds) {
    shoot("1-dirty");
    const auto dirty = drawFrame();

    bringIn(*wash, CarWashScene::BlowDryerStep);
    grab(*wash, CarWashScene::BlowDryerStep);
    rub(CarWashScene::BlowDryerStep, wash->dust->getPosition() + engine::Vec2(-60, 40), 40);
    shoot("2-blow-dryer");
    rubUntil(CarWashScene::BlowDryerStep, wash->dust->getPosition(),
             [&] { return wash->blowDryerDone; });
    lift();
    advance(0.3f);
    shoot("3-celebration");
    advance(2);

    bringIn(*wash, CarWashScene::TyreCleanerStep);
    grab(*wash, CarWashScene::TyreCleanerStep);
    rub(CarWashScene::TyreCleanerStep, wash->rightTyreMud->getPosition(), 70);
    rub(CarWashScene::TyreCleanerStep, wash->leftTyreMud->getPosition(), 30);
    shoot("4-tyre-cleaner");
    rubUntil(CarWashScene::TyreCleanerStep, wash->leftTyreMud->getPosition(),
             [&] { return wash->tyreCleanerDone; });
    lift();
    advance(2.1f);
    const auto dusted = drawFrame();
    EXPECT_GT(changedOnTheVan(dirty, dusted), 20000) << "the dust and the tyre mud are gone";

    bringIn(*wash, CarWashScene::SpongeStep);
    grab(*wash, CarWashScene::SpongeStep);
    const auto all = bubbles(*wash);
    for (std::size_t i = 0; i < all.size() / 2; ++i) {
        rubUntil(CarWashScene::SpongeStep, all[i]->getPosition(),
                 [&] { return all[i]->getOpacity() > 249; });
    }
    shoot("5-sponge");
    for (engine::Sprite* bubble : all) {
        rubUntil(CarWashScene::SpongeStep, bubble->getPosition(),
                 [&] { return bubble->getOpacity() > 249; });
    }
    lift();
    advance(1.1f);
    shoot("6-foamed");

    bringIn(*wash, CarWashScene::ShowerStep);
    grab(*wash, CarWashScene::ShowerStep);
    rub(CarWashScene::ShowerStep, all[0]->getPosition(), 60);
    advance(0.5f);
    rub(CarWashScene::ShowerStep, all[19]->getPosition(), 30);
    advance(0.5f);
    shoot("7-shower");
    lift();
    rinse(*wash);
    advance(1.1f);
    shoot("8-drops");

    bringIn(*wash, CarWashScene::ClothStep);
    grab(*wash, CarWashScene::ClothStep);
    const auto drops = dropSprites(*wash);
    rub(CarWashScene::ClothStep, drops[0]->getPosition(), 30);
    rub(CarWashScene::ClothStep, drops[3]->getPosition(), 12);
    shoot("9-cloth");
    lift();
    wipe(*wash);
    advance(1.1f);
    shoot("10-clean");
    EXPECT_GT(changedOnTheVan(dusted, drawFrame()), 20000) << "the body mud is gone";
}

}  // namespace
