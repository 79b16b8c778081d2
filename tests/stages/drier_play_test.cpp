// The dryer stage played through: both dryers interleaved, the next button, the hint arrow's
// way through the steps and the celebrations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "tests/stages/drier_layout.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Plays whole rounds on the dryer stage through simulated touches and checks the state after the
// steps: arrow, doors, garments, switches, sounds and fireworks. A round is switch on, open, fill,
// close, dry, open, empty, close and switch off; the doors and switches answer only at their own
// point in it, so the order of calls matters. The dryers keep separate garments and phases but
// share the audio log and the count of finished machines. The log is therefore cleared before a
// step whose sounds are compared exactly.
constexpr const char* click = "Sounds/click.mp3";
constexpr const char* button = "Sounds/button_press 2.mp3";

// Counts direct children only; the cast gives null for a child that is not a particle system,
// which then adds 0.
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
    // The arrow shown d above p, the place of the node a step points it at.
    void expectArrow(const LaundryMachine& m, engine::Vec2 p, float d, const char* step) {
        SCOPED_TRACE(step);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(m.hintArrow->isVisible());
        EXPECT_NEAR(m.hintArrow->getPositionX(), p.x, layout::tolerance);
        // For the left switches at y 396 and d of 50, the arrow stands at about y 446.
        EXPECT_NEAR(m.hintArrow->getPositionY(), p.y + d, layout::tolerance);
    }
    // After a press: all effects stopped, then the button sound.
    void expectButtonPress() {
        // Expects exactly one stop, so the log must be cleared before the press.
        EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
        sounds::expectPlayed(audio(), {{button}});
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
    // Indices 11 to 6 are garments 12 to 7, taken from the top. The left drum stays half full
    // while the right one is filled, so a garment count shared between the dryers would show up
    // here.
    for (int i = 11; i >= 6; --i) carry(l, i);
    openDoor(r);
    carryAll(r);
    for (int i = 5; i >= 0; --i) carry(l, i);
    closeDoor(r);
    advance(2);
    closeDoor(l);  // both dry at once
    // The right dryer has now run for 7.1 s and the left for 5.1 s, so both are past zero.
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

    // The helper is named for the state it brings about: it is called while onSwitch shows, and
    // offSwitch takes its place afterwards.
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
    // Back in the baskets: on their slots, at the drum's scale, at whatever angle the drying left.
    for (const DryerSide side : {DryerSide::Left, DryerSide::Right}) {
        const LaundryMachine& d = dryerOf(drier, side);
        SCOPED_TRACE(dryerCase(side).name);
        for (std::size_t i = 0; i < Garment::count; ++i) {
            SCOPED_TRACE(i + 1);
            layout::expectRow({.name = "garment",
                               .node = d.garments[i],
                               .position = (*dryerCase(side).pileSlots)[i],
                               .z = 8,
                               .scale = 0.45f,
                               .rotation = d.garments[i]->getRotation()});
        }
    }

    audio().clear();
    press(drier->nextButton);
    expectButtonPress();
}

// Every step of one dryer: where the arrow points, what shows, where garment 12 lies and what
// sounds.
TEST_P(DrierPlayTest, TheHintArrowLeadsThroughEveryStep) {
    auto* drier = start<DrierScene>();
    LaundryMachine& d = dryerOf(drier, GetParam());
    const DryerCase& c = dryerCase(GetParam());
    const engine::Vec2 aside(480, 580);
    const std::string top = std::string(c.dressFolder) + "12.png";
    // Exactly one of the two door nodes may show. The window's angle is read from the node itself
    // because drying leaves it turned, so this check says nothing about the angle.
    const auto doorShut = [&](bool shut) {
        layout::expectLayout({
            {.name = "door window",
             .node = d.doorWindow,
             .picture = "washing scene/machine/7.png",
             .position = c.doorWindow,
             .z = 10,
             .rotation = d.doorWindow->getRotation(),
             .visible = shut},
            {.name = "open door",
             .node = d.openDoor,
             .picture = "washing scene/machine/5.png",
             .position = c.openDoor,
             .z = 5,
             .visible = !shut},
        });
    };
    const auto garment12 = [&](engine::Vec2 at, float scale, float rotation) {
        layout::expectRow({.name = "garment 12",
                           .node = d.garments[11],
                           .picture = top.c_str(),
                           .position = at,
                           .z = 8,
                           .scale = scale,
                           .rotation = rotation,
                           .parent = drier});
    };

    expectArrow(d, c.switches, 50, "at set-up");
    audio().clear();
    switchOn(d);
    expectButtonPress();
    EXPECT_FALSE(d.offSwitch->isVisible());
    EXPECT_FALSE(d.offSwitch->isEnabled());
    EXPECT_TRUE(d.onSwitch->isVisible());
    EXPECT_FALSE(d.onSwitch->isEnabled());
    expectArrow(d, c.doorWindow, 40, "switched on");
    audio().clear();
    openDoor(d);
    sounds::expectPlayed(audio(), {{click}});
    doorShut(false);
    expectArrow(d, c.basketBack, 70, "door open");
    audio().clear();
    down((*c.pileSlots)[11]);
    sounds::expectPlayed(audio(), {{click}});
    move(aside);
    garment12(aside, 0.5f, 100);
    expectArrow(d, c.doorWindow, 70, "garment held");
    // No time passes before the next check, so the garment must jump back rather than glide, and
    // it keeps its pile scale of 0.5.
    up(aside);
    garment12((*c.pileSlots)[11], 0.5f, 100);
    expectArrow(d, c.basketBack, 70, "garment let go");
    down((*c.pileSlots)[11]);
    // Reaching the drop target places the garment while the finger is still down: it shrinks to
    // 0.45 and the arrow goes back to the basket before the touch ends.
    move(c.dropTarget);
    garment12(c.dropTarget, 0.45f, 100);
    expectArrow(d, c.basketBack, 70, "garment in the drum");
    up(c.dropTarget);
    advance(0.5f);
    garment12(c.drumPoint, 0.45f, 100);
    for (int i = 10; i >= 0; --i) carry(d, i);
    expectArrow(d, c.openDoor, 60, "drum full");
    audio().clear();
    closeDoor(d);
    sounds::expectPlayed(audio(), {{click}, {"wahmachine.mp3", true}});
    const engine::EffectId drum = sounds::lastIdOf(audio(), "wahmachine.mp3");
    EXPECT_EQ(d.drumSoundId, drum);
    doorShut(true);
    EXPECT_FALSE(d.hintArrow->isVisible());
    audio().clear();
    // Five seconds at 200 degrees a second is 1000 degrees; less one frame's 3.33 that leaves
    // 996.67. std::remainder brings the difference to the nearest whole turn, so it does not
    // matter whether the node's angle counts full turns.
    advance(5);
    sounds::expectPlayed(audio(), {{"game start.mp3"}});
    EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{drum});
    // Turned 200 degrees a second for 5 s, stopped on the frame that read 0.
    EXPECT_NEAR(std::remainder(d.doorWindow->getRotation() - 1000.0f + 200.0f / 60, 360.0f), 0,
                0.05f);
    expectArrow(d, c.doorWindow, 60, "dried");
    audio().clear();
    down(c.doorWindow);
    // The same touch takes garment 12, which lies in the drum under the door.
    sounds::expectPlayed(audio(), {{click}, {click}});
    // Garment 12 is held at this point, yet the arrow points at the drum; taking it with a
    // separate touch, as below, points the arrow at the basket.
    expectArrow(d, c.drumOpening, 70, "door open again");
    up(c.doorWindow);
    doorShut(false);
    expectArrow(d, c.drumOpening, 70, "garment 12 let go at once");
    // Drying turns the garments, so the angle is read here instead of typed, and the later moves
    // must leave it unchanged.
    const float dried = d.garments[11]->getRotation();
    down(c.drumPoint);
    move(aside);
    garment12(aside, 0.45f, dried);
    expectArrow(d, c.basketBack, 70, "garment held from the drum");
    up(aside);
    // After drying, a garment let go early returns to the drum and not to its pile slot.
    garment12(c.drumPoint, 0.45f, dried);
    expectArrow(d, c.drumOpening, 70, "garment let go over the drum");
    carryAll(d);
    garment12((*c.pileSlots)[11], 0.45f, dried);
    expectArrow(d, c.openDoor, 60, "basket full");
    audio().clear();
    // This closing gives a click only: the load has been dried, so no drum sound starts again.
    closeDoor(d);
    sounds::expectPlayed(audio(), {{click}});
    doorShut(true);
    expectArrow(d, c.switches, 50, "door closed on the basket");
    // The on switch showed disabled when the dryer was switched on; it can be pressed now that the
    // basket is full and the door closed.
    EXPECT_TRUE(d.onSwitch->isEnabled());
    audio().clear();
    switchOff(d);
    expectButtonPress();
    EXPECT_FALSE(d.hintArrow->isVisible());
    EXPECT_FALSE(d.onSwitch->isVisible());
    EXPECT_TRUE(d.offSwitch->isVisible());
    EXPECT_FALSE(d.offSwitch->isEnabled());
    // The other dryer has not moved on.
    const DryerSide other = GetParam() == DryerSide::Left ? DryerSide::Right : DryerSide::Left;
    expectArrow(otherOf(drier, GetParam()), dryerCase(other).switches, 50, "other");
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

    // Drying takes over 5 s, long enough for the first four fireworks to go, so the four counted
    // below are new.
    dryAndUnload(d);
    switchOff(d);
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 2u);
    EXPECT_EQ(fireworks(drier), 4) << "the first celebration's have faded and gone";

    playThrough(otherOf(drier, GetParam()));
    // Each dryer celebrates twice, for its drum and its basket: two and two make 4.
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 4u);
}

// With sideName the test names end in Left or Right instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Dryers, DrierPlayTest,
                         ::testing::Values(DryerSide::Left, DryerSide::Right), sideName);

}  // namespace
