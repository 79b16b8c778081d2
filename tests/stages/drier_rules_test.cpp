// The dryer stage's touch rules: when a door opens and closes, which garment may be taken and
// where a garment let go too early goes back to.
#include <gtest/gtest.h>

#include "tests/stages/drier_driver.h"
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
}

TEST_P(DrierRulesTest, GarmentsAreTakenFromTheTopOnlyWithTheDoorOpen) {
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
    down(d->drumPoint);  // all twelve lie here
    EXPECT_TRUE(d->garmentPicked[11]);
    EXPECT_EQ(held(), 1);
    up(d->drumPoint);
    carry(*d, 11);
    EXPECT_TRUE(takes(11));
    EXPECT_FALSE(other->garmentPicked[11]);
}

TEST_P(DrierRulesTest, AGarmentLetGoEarlyGoesBackAtOnce) {
    switchOn(*d);
    openDoor(*d);
    dropShort(12);
    EXPECT_EQ(d->garments[11]->getPosition(), d->pileSlots[11]);
    EXPECT_FLOAT_EQ(d->garments[11]->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(d->garments[11]->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(d->garments[11]->getRotation(), Garment::pileTilt(11));
    carry(*d, 11);
    dropShort(11);
    EXPECT_EQ(d->garments[10]->getPosition(), d->pileSlots[10]);
    EXPECT_FLOAT_EQ(d->garments[10]->getRotation(), Garment::pileTilt(10));
    EXPECT_EQ(d->placedCount, 1);

    for (int i = 10; i >= 0; --i) carry(*d, i);
    EXPECT_TRUE(samePoint(d->garments[0]->getPosition(), d->drumPoint));
    EXPECT_FLOAT_EQ(d->garments[0]->getScale(), 0.45f);
    closeDoor(*d);
    advance(dryingSeconds);
    openDoor(*d);
    dropShort(12);
    EXPECT_EQ(d->garments[11]->getPosition(), d->drumPoint);
    EXPECT_FLOAT_EQ(d->garments[11]->getScaleX(), 0.45f);
    EXPECT_FLOAT_EQ(d->garments[11]->getScaleY(), 0.45f);
    EXPECT_EQ(d->placedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Dryers, DrierRulesTest,
                         ::testing::Values(DryerSide::Left, DryerSide::Right), sideName);

}  // namespace
