// The box-collecting stage drawn offscreen at the moments a child sees: the drive-in, the first
// stop, a box carried, a box sliding in, the next stops and the van driving off. Set
// SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/boxcollect_driver.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxCollectScreensTest : public ScreenShots<BoxCollectDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        street = start<BoxCollectingScene>();
    }
    void shoot(const std::string& name) { ScreenShots::shoot("boxcollect-" + name); }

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
    shoot("4-loaded");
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
