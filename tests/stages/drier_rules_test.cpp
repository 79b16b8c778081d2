// The dryer stage's touch rules: when a door opens and closes, which garment may be taken and
// where a garment let go too early goes back to.
#include <gtest/gtest.h>

#include "tests/stages/drier_layout.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/StageFixture.h"

namespace {

class DrierRulesTest : public DrierDriver<StageFixture>,
                       public ::testing::WithParamInterface<DryerSide> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        drier = start<DrierScene>();
        d = &dryerOf(drier, GetParam());
        other = &otherOf(drier, GetParam());
    }
    const DryerCase& c = dryerCase(GetParam());
    engine::Vec2 slot(int i) const { return (*c.pileSlots)[std::size_t(i)]; }

    bool doorOpen() const { return d->openDoor->isVisible() && !d->doorWindow->isVisible(); }
    // Puts a finger on garment n where it lies and lifts it again; whether it was taken.
    bool takes(int n) {
        const engine::Vec2 p = at(d->garments[n - 1]);
        down(p);
        const bool taken = d->garmentPicked[n - 1];
        EXPECT_LE(held(), 1);
        up(p);
        return taken;
    }
    int held() const {
        int n = 0;
        for (int i = 0; i < Garment::count; ++i) n += d->garmentPicked[i] && !d->garmentPlaced[i];
        return n;
    }
    // Takes the garment that may go now and lets it go far from every target.
    void dropShort(int n) {
        down(at(d->garments[n - 1]));
        ASSERT_TRUE(d->garmentPicked[n - 1]) << "garment " << n;
        move({480, 580});
        up({480, 580});
    }

    DrierScene* drier = nullptr;
    LaundryMachine* d = nullptr;
    LaundryMachine* other = nullptr;
};

TEST_P(DrierRulesTest, TheDoorIsDeadBeforeTheOffSwitchAndWhileDrying) {
    openDoor(*d);
    EXPECT_FALSE(doorOpen());
    EXPECT_EQ(audio().countEffect("Sounds/click.mp3"), 0u);

    switchOn(*d);
    openDoor(*d);
    EXPECT_TRUE(doorOpen());
    EXPECT_FALSE(other->openDoor->isVisible());

    for (int n = 12; n >= 2; --n) carry(*d, n - 1);
    closeDoor(*d);
    EXPECT_TRUE(doorOpen()) << "closed with 11 garments in the drum";
    carry(*d, 0);
    closeDoor(*d);
    EXPECT_FALSE(doorOpen());

    advance(2.5f);
    const auto clicks = audio().countEffect("Sounds/click.mp3");
    openDoor(*d);
    EXPECT_FALSE(doorOpen()) << "opened while drying";
    EXPECT_EQ(audio().countEffect("Sounds/click.mp3"), clicks);

    advance(dryingSeconds - 2.5f);
    openDoor(*d);
    EXPECT_TRUE(doorOpen());
    // The same touch may also take garment 12, which lies in the drum under the door.
    EXPECT_GT(audio().countEffect("Sounds/click.mp3"), clicks);

    // Emptying the drum: the door stays open until the 12th garment is back in the basket.
    for (int n = 12; n >= 2; --n) carry(*d, n - 1);
    closeDoor(*d);
    EXPECT_TRUE(doorOpen()) << "closed with 11 garments in the basket";
    carry(*d, 0);
    closeDoor(*d);
    EXPECT_FALSE(doorOpen());
}

TEST_P(DrierRulesTest, GarmentsAreTakenFromTheTopOnlyWithTheDoorOpen) {
    EXPECT_FALSE(takes(12)) << "dryer still off, its door locked";
    switchOn(*d);
    EXPECT_FALSE(takes(12)) << "door closed";
    openDoor(*d);
    for (int n = 11; n >= 1; --n) EXPECT_FALSE(takes(n)) << "garment " << n << " before 12";
    EXPECT_TRUE(takes(12));
    EXPECT_FALSE(d->garmentPicked[11]) << "let go short of the drum";

    for (int n = 12; n >= 2; --n) {
        carry(*d, n - 1);
        if (n >= 3) {
            EXPECT_FALSE(takes(n - 2)) << "garment " << n - 2 << " after " << n;
        }
        EXPECT_TRUE(takes(n - 1)) << "garment " << n - 1 << " after " << n;
    }
    carry(*d, 0);
    closeDoor(*d);
    advance(dryingSeconds);
    openDoor(*d);

    // After drying the flags start afresh and the order starts again with garment 12.
    for (int i = 0; i < Garment::count; ++i) {
        EXPECT_FALSE(d->garmentPicked[i]);
        EXPECT_FALSE(d->garmentPlaced[i]);
    }
    down(c.drumPoint);  // all twelve lie here
    EXPECT_TRUE(d->garmentPicked[11]);
    EXPECT_EQ(held(), 1);
    up(c.drumPoint);
    carry(*d, 11);
    EXPECT_TRUE(takes(11));
    EXPECT_FALSE(other->garmentPicked[11]);
}

TEST_P(DrierRulesTest, AGarmentLetGoEarlyGoesBackAtOnce) {
    switchOn(*d);
    openDoor(*d);
    const auto garment = [&](int n, engine::Vec2 at, float scale, float rotation) {
        return layout::Row{.name = "garment",
                           .node = d->garments[std::size_t(n - 1)],
                           .position = at,
                           .z = 8,
                           .scale = scale,
                           .rotation = rotation};
    };
    dropShort(12);
    layout::expectRow(garment(12, slot(11), 0.5f, 100));
    carry(*d, 11);
    dropShort(11);
    layout::expectRow(garment(11, slot(10), 0.5f, 40));
    EXPECT_EQ(d->placedCount, 1);

    for (int i = 10; i >= 0; --i) carry(*d, i);
    layout::expectRow(garment(1, c.drumPoint, 0.45f, 0));
    closeDoor(*d);
    advance(dryingSeconds);
    openDoor(*d);
    dropShort(12);
    layout::expectRow(garment(12, c.drumPoint, 0.45f, d->garments[11]->getRotation()));
    EXPECT_EQ(d->placedCount, 0);
}

// The drum's 50-unit drop square, not the drum, is what a garment put in must meet: 2 units
// short of its left edge the garment stays in the hand, 2 units over it lands.
TEST_P(DrierRulesTest, AGarmentGoesIntoTheDrumWhenItMeetsTheDropSquare) {
    switchOn(*d);
    openDoor(*d);
    down(slot(11));
    ASSERT_TRUE(d->garmentPicked[11]);
    const float halfWidth = d->garments[11]->getBoundingBox().size.width / 2;
    const float left = c.dropTarget.x - 25;
    move({left - halfWidth - 2, c.dropTarget.y});
    EXPECT_FALSE(d->garmentPlaced[11]);
    move({left - halfWidth + 2, c.dropTarget.y});
    EXPECT_TRUE(d->garmentPlaced[11]);
}

// The basket's back, not its front, is what a garment taken out must meet: just above the front
// it lands, just below the back it does not.
TEST_P(DrierRulesTest, AGarmentTakenOutGoesIntoTheBasketWhenItMeetsTheBasketsBack) {
    load(*d);
    closeDoor(*d);
    advance(dryingSeconds);
    openDoor(*d);
    up(c.doorWindow);
    const engine::Rect back = d->basketBack->getBoundingBox();
    const engine::Rect front = d->basketFront->getBoundingBox();
    down(c.drumPoint);
    ASSERT_TRUE(d->garmentPicked[11]);
    const float halfHeight = d->garments[11]->getBoundingBox().size.height / 2;
    ASSERT_GT(back.maxY(), front.maxY() + 4);
    ASSERT_GT(back.minY(), front.minY() + 4);
    move({back.midX(), back.minY() - halfHeight - 2});  // on the front only
    EXPECT_FALSE(d->garmentPlaced[11]);
    move({back.midX(), front.maxY() + halfHeight + 2});  // on the back only
    EXPECT_TRUE(d->garmentPlaced[11]);
}

INSTANTIATE_TEST_SUITE_P(Dryers, DrierRulesTest,
                         ::testing::Values(DryerSide::Left, DryerSide::Right), sideName);

}  // namespace
