// The box-delivery stage drawn offscreen at the moments a child sees: the drive-in, each stop with
// its box handed over, the drives between them and the van driving off under the last button.
// Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/boxdelivery_driver.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxDeliveryScreensTest : public ScreenShots<BoxDeliveryDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        delivery = start<BoxDeliveryScene>();
    }
    void shootAt(float t, const std::string& name) {
        advance(t - float(engine::SceneControl::instance().elapsedTime()));
        shoot("boxdelivery-" + name);
    }

    BoxDeliveryScene* delivery = nullptr;
};

TEST_F(BoxDeliveryScreensTest, EveryMomentOfTheDeliveryShowsWhatHappens) {
    shootAt(1, "1-driving-in");
    shootAt(3.3f, "2-first-stop");
    shootAt(7, "3-driving-on");
    shootAt(11.8f, "4-second-stop");
    shootAt(21.8f, "5-third-stop");
    shootAt(29.8f, "6-fourth-stop");
    ASSERT_TRUE(delivery->nextButton->isVisible());
    shootAt(32, "7-driving-off");
    shootAt(34.5f, "8-gone");
}

}  // namespace
