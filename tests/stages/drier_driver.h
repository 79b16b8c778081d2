// Plays the dryer stage the way a child does: presses the switches, taps the doors and drags the
// garments. Mixed into a stage fixture by the dryer tests and the road test.
//
//   class DrierTest : public DrierDriver<StageFixture> {};
//   auto* drier = start<DrierScene>();
//   playThrough(drier->left);
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "laundry/DrierScene.h"
#include "tests/stages/machine_driver.h"

// For tests that run once for each dryer.
enum class DryerSide { Left, Right };

inline std::string sideName(const ::testing::TestParamInfo<DryerSide>& info) {
    return info.param == DryerSide::Left ? "Left" : "Right";
}
inline void PrintTo(DryerSide side, std::ostream* os) {
    *os << (side == DryerSide::Left ? "left dryer" : "right dryer");
}
inline LaundryMachine& dryerOf(DrierScene* stage, DryerSide side) {
    return side == DryerSide::Left ? stage->left : stage->right;
}
inline LaundryMachine& otherOf(DrierScene* stage, DryerSide side) {
    return side == DryerSide::Left ? stage->right : stage->left;
}

// Where a glide ends, up to the rounding of its last step.
inline ::testing::AssertionResult samePoint(engine::Vec2 a, engine::Vec2 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

template <class Fixture>
class DrierDriver : public MachineDriver<Fixture> {
  protected:
    // The 5 s countdown and a frame or so to spare.
    static constexpr float dryingSeconds = 5.1f;

    // Switched on, door open, the drum filled: ready to close and dry.
    void load(LaundryMachine& d) {
        this->switchOn(d);
        this->openDoor(d);
        this->carryAll(d);
    }
    // From the filled drum: dry, open, empty into the basket and close; the on switch then works.
    void dryAndUnload(LaundryMachine& d) {
        this->closeDoor(d);
        this->advance(dryingSeconds);
        this->openDoor(d);
        this->carryAll(d);
        this->closeDoor(d);
    }
    void playThrough(LaundryMachine& d) {
        load(d);
        dryAndUnload(d);
        this->switchOff(d);
    }
};
