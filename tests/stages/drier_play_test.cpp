// The dryer stage played through: both dryers interleaved, the next button, the hint arrow's
// way through the steps and the celebrations.
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/StageFixture.h"

namespace {

int fireworks(const engine::Node* layer) {
    int n = 0;
    for (const engine::Node* child : layer->getChildren()) {
        n += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
    }
    return n;
}

class DrierPlayTest : public DrierDriver<StageFixture>,
                      public ::testing::WithParamInterface<DryerSide> {
  protected:
    void expectArrow(const LaundryMachine& d, const engine::Node* target, float offset,
                     const char* step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(d.hintArrow->isVisible());
        EXPECT_FLOAT_EQ(d.hintArrow->getPositionX(), target->getPositionX());
        EXPECT_FLOAT_EQ(d.hintArrow->getPositionY(), target->getPositionY() + offset);
    }
};

// The parameter is the dryer whose on switch is pressed first.
TEST_P(DrierPlayTest, BothDryersInterleavedShowTheNextButtonAfterBothOnSwitches) {
    auto* drier = start<DrierScene>();
    LaundryMachine& first = dryerOf(drier, GetParam());
    LaundryMachine& second = otherOf(drier, GetParam());
    LaundryMachine& l = drier->left;
    LaundryMachine& r = drier->right;

    switchOn(r);
    switchOn(l);
    openDoor(l);
    for (int i = 11; i >= 6; --i) carry(l, i);
    openDoor(r);
    carryAll(r);
    for (int i = 5; i >= 0; --i) carry(l, i);
    closeDoor(r);
    advance(2);
    closeDoor(l);  // both dry at once
    advance(dryingSeconds);
    ASSERT_EQ(l.phase, 2);
    ASSERT_EQ(r.phase, 2);
    openDoor(r);
    openDoor(l);
    for (int i = Garment::count - 1; i >= 0; --i) {
        carry(l, i);
        carry(r, i);
    }
    closeDoor(l);
    closeDoor(r);
    EXPECT_FALSE(drier->nextButton->isVisible());

    switchOff(first);
    EXPECT_EQ(drier->finishedMachines, 1);
    EXPECT_FALSE(drier->nextButton->isVisible());
    // A finished dryer's off switch shows again but no longer works.
    EXPECT_TRUE(first.offSwitch->isVisible());
    switchOn(first);
    EXPECT_FALSE(first.onSwitch->isVisible());
    EXPECT_FALSE(first.hintArrow->isVisible());

    switchOff(second);
    EXPECT_EQ(drier->finishedMachines, 2);
    EXPECT_TRUE(drier->nextButton->isVisible());
    for (LaundryMachine* d : {&l, &r}) {
        for (int i = 0; i < Garment::count; ++i) {
            EXPECT_TRUE(samePoint(d->garments[i]->getPosition(), d->pileSlots[i]))
                << "garment " << i + 1;
            EXPECT_FLOAT_EQ(d->garments[i]->getScale(), 0.45f);
        }
    }

    audio().clear();
    press(drier->nextButton);
    ASSERT_GE(audio().log().size(), 2u);
    EXPECT_EQ(audio().log()[0].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(audio().log()[1].path, "Sounds/button_press 2.mp3");
}

TEST_P(DrierPlayTest, TheHintArrowLeadsThroughEveryStep) {
    auto* drier = start<DrierScene>();
    LaundryMachine& d = dryerOf(drier, GetParam());
    const engine::Vec2 aside(480, 580);

    expectArrow(d, d.offSwitch, 50, "at set-up");
    switchOn(d);
    expectArrow(d, d.doorWindow, 40, "switched on");
    openDoor(d);
    expectArrow(d, d.basketBack, 70, "door open");
    down(at(d.garments[11]));
    move(aside);
    expectArrow(d, d.doorWindow, 70, "garment held");
    up(aside);
    expectArrow(d, d.basketBack, 70, "garment let go");
    carryAll(d);
    expectArrow(d, d.openDoor, 60, "drum full");
    closeDoor(d);
    EXPECT_FALSE(d.hintArrow->isVisible());
    advance(dryingSeconds);
    expectArrow(d, d.doorWindow, 60, "dried");
    openDoor(d);
    expectArrow(d, d.drumOpening, 70, "door open again");
    down(at(d.garments[11]));
    move(aside);
    expectArrow(d, d.basketBack, 70, "garment held from the drum");
    up(aside);
    expectArrow(d, d.drumOpening, 70, "garment let go over the drum");
    carryAll(d);
    expectArrow(d, d.openDoor, 60, "basket full");
    closeDoor(d);
    expectArrow(d, d.onSwitch, 50, "door closed on the basket");
    EXPECT_TRUE(d.onSwitch->isEnabled());
    switchOff(d);
    EXPECT_FALSE(d.hintArrow->isVisible());
    // The other dryer has not moved on.
    expectArrow(otherOf(drier, GetParam()), otherOf(drier, GetParam()).offSwitch, 50, "other");
}

TEST_P(DrierPlayTest, EachDryerCelebratesWhenItsDrumAndItsBasketAreFull) {
    auto* drier = start<DrierScene>();
    LaundryMachine& d = dryerOf(drier, GetParam());

    load(d);
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 1u);
    EXPECT_EQ(fireworks(drier), 4);
    // More moves once the drum is full celebrate nothing more.
    drag(at(d.garments[0]), at(d.dropTarget));
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 1u);

    dryAndUnload(d);
    switchOff(d);
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 2u);
    EXPECT_EQ(fireworks(drier), 4) << "the first celebration's have faded and gone";

    playThrough(otherOf(drier, GetParam()));
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 4u);
}

INSTANTIATE_TEST_SUITE_P(Dryers, DrierPlayTest,
                         ::testing::Values(DryerSide::Left, DryerSide::Right), sideName);

}  // namespace
