// The ironing stage drawn offscreen at the moments a child sees: start, ironing, folded, on the
// belt, the basket swap and done. Each frame must show a picture; where the play needs a part to
// be seen, it must be. Set SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/iron_driver.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

class IronScreensTest : public ScreenShots<IronDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
        stage = start<IronScene>();
        advance(0.1f);
    }

    void shoot(const std::string& name) { ScreenShots::shoot("iron-" + name); }

    IronScene* stage = nullptr;
};

TEST_F(IronScreensTest, EveryMomentOfTheIroningShowsWhatThePlayNeeds) {
    const auto colour = GarmentSet::Colour;
    shoot("1-start");
    EXPECT_GT(pixelsShownBy(garment(stage, colour, 12)), 500)
        << "the top garment must show above the basket front";

    layOnBoard(stage, colour, 12);
    shoot("2-on-the-board");
    EXPECT_GT(pixelsShownBy(stage->arrow), 200) << "the arrow must point at the iron";
    rub(20, false);
    shoot("3-ironing");
    EXPECT_GT(pixelsShownBy(stage->iron), 2000) << "the iron must be seen over the board";
    EXPECT_GT(pixelsShownBy(garment(stage, colour, 12)), 5000)
        << "the garment must be seen under the iron";
    rub(strokesToIron - 20);
    advance(3);  // the celebration burns out

    down(at(garment(stage, colour, 12)));
    move(at(garment(stage, colour, 12)) + engine::Vec2(40, -40));
    shoot("4-folded");
    EXPECT_GT(pixelsShownBy(garment(stage, colour, 12)), 3000) << "the folded picture";
    up(at(garment(stage, colour, 12)));

    deliver(stage, colour, 12);
    playGarment(stage, colour, 11);
    shoot("5-delivered");
    EXPECT_GT(pixelsShownBy(garment(stage, colour, 11)), 3000)
        << "the delivered garment must lie on top of the belt";

    for (int n = 10; n >= 1; --n) playGarment(stage, colour, n);
    advance(4);
    shoot("6-basket-swap");
    advance(4.6f);
    shoot("7-white-basket");
    EXPECT_GT(pixelsShownBy(garment(stage, GarmentSet::White, 12)), 500);

    playSet(stage, GarmentSet::White);
    advance(1);
    shoot("8-done");
    EXPECT_GT(pixelsShownBy(stage->nextItem), 1000);
}

}  // namespace
