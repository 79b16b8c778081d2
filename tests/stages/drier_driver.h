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
class DrierDriver : public Fixture {
  protected:
    static constexpr float dryingSeconds = DrierScene::countdownStart + 0.1f;

    static engine::Vec2 at(const engine::Node* node) { return node->getPosition(); }

    void switchOn(LaundryMachine& d) { this->press(d.offSwitch); }
    void switchOff(LaundryMachine& d) { this->press(d.onSwitch); }
    void openDoor(LaundryMachine& d) { this->tap(at(d.doorWindow)); }
    void closeDoor(LaundryMachine& d) { this->tap(at(d.openDoor)); }
    // Garment i from wherever it lies to the drum (phase 1) or the basket (phase 2).
    void carry(LaundryMachine& d, int i) {
        const engine::Vec2 to = d.phase == 1 ? at(d.dropTarget) : at(d.basketBack);
        this->drag(at(d.garments[i]), to);
        this->advance(0.6f);
    }
    void carryAll(LaundryMachine& d) {
        for (int i = Garment::count - 1; i >= 0; --i) carry(d, i);
    }
    // Switched on, door open, the drum filled: ready to close and dry.
    void load(LaundryMachine& d) {
        switchOn(d);
        openDoor(d);
        carryAll(d);
    }
    // From the filled drum: dry, open, empty into the basket and close; the on switch then works.
    void dryAndUnload(LaundryMachine& d) {
        closeDoor(d);
        this->advance(dryingSeconds);
        openDoor(d);
        carryAll(d);
        closeDoor(d);
    }
    void playThrough(LaundryMachine& d) {
        load(d);
        dryAndUnload(d);
        switchOff(d);
    }
};
