// The van wash drawn offscreen at the moments a child sees: the dirty van, each tool at work,
// and the clean van with its next button. Each frame must show a picture, and a step must show
// on screen. Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/carwash_driver.h"
#include "tests/stages/screen_shots.h"

namespace {

// Plays the whole wash once and draws it at ten moments, with each tool caught in the middle of
// its work. Frames from drawFrame() are also compared with each other, to prove that cleaning
// changes what is seen and not just the stage's state. The order of the calls matters: each step
// unlocks the next, and the frames to be compared are taken after the tool has had time to fly
// off.
class CarWashScreensTest : public ScreenShots<CarWashTest> {
  protected:
    void SetUp() override {
        CarWashTest::SetUp();
        openRenderer();
        advance(0.1f);
    }
    // Hides the base's shoot to add the prefix; without the qualified name it would call itself
    // without end.
    void shoot(const std::string& name) { ScreenShots::shoot("carwash-" + name); }

    // Pixels of the van's box that differ between two frames.
    int changedOnTheVan(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        // Only the van's box is compared, so a bird or cloud moving elsewhere does not count as a
        // change.
        const engine::Rect box = wash->van.body->getBoundingBox();
        return pixelsChanged(a, b, {box.minX(), box.minY()}, {box.maxX(), box.maxY()});
    }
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
    // The right tyre gets all of its moves here and the left only part, so the frame shows the two
    // at different stages; rubUntil then finishes on the left.
    rub(CarWashScene::TyreCleanerStep, wash->rightTyreMud->getPosition(), 70);
    rub(CarWashScene::TyreCleanerStep, wash->leftTyreMud->getPosition(), 30);
    shoot("4-tyre-cleaner");
    rubUntil(CarWashScene::TyreCleanerStep, wash->leftTyreMud->getPosition(),
             [&] { return wash->tyreCleanerDone; });
    lift();
    advance(2.1f);
    // Serves twice: as the end of the dust and, further down, as the start for the body mud.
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
    // 60 moves are more than the 49 that rinse a bubble, so the body mud is already hidden in this
    // frame.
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
    // 30 moves wipe drop 1 away, while 12 take only 120 of drop 4's 255.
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
