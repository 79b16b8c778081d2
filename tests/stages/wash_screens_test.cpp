// The washing stage drawn offscreen at the moments a child sees: start, pouring, loaded drum,
// washing, unloading and done. Each frame must show a picture; where the play needs two parts
// to meet on screen, they must. Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/screen_shots.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class WashScreensTest : public ScreenShots<WashDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        wash = start<WashScene>();
        advance(0.1f);
    }
    void shoot(const std::string& name) { ScreenShots::shoot("wash-" + name); }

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
    const engine::Rect door = m.drumOpening->getBoundingBox();
    EXPECT_GT(pixelsShownBy(m.garments, {door.minX(), door.minY()}, {door.maxX(), door.maxY()}),
              100)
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
