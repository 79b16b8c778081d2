// Plays the washing stage the way a child does: presses on the menu items, taps and drags at the
// machines' parts. Mixed into a stage fixture by the stage tests and the road test.
//
//   class WashTest : public WashDriver<StageFixture> {};
//   auto* wash = start<WashScene>();
//   playThrough(wash->left);
#pragma once
#include <gtest/gtest.h>

#include "laundry/WashScene.h"

template <class Fixture>
class WashDriver : public Fixture {
  protected:
    using Washer = WashScene::Washer;

    static engine::Vec2 at(const engine::Node* node) { return node->getPosition(); }

    // Both tap presses, with the waits the tap needs between them.
    void runWater(Washer& m) {
        this->press(m.tap);
        this->advance(4.1f);
        this->press(m.tap);
        this->advance(1.1f);
    }
    void pourDetergent(Washer& m) {
        this->drag(at(m.bottle), at(m.drawer));
        this->advance(7.6f);
    }
    // Water, board button, detergent, switch on: ready to load.
    void prepare(Washer& m) {
        runWater(m);
        this->press(m.boardButton);
        pourDetergent(m);
        this->press(m.offSwitch);
    }
    void openDoor(Washer& m) { this->tap(at(m.doorWindow)); }
    void closeDoor(Washer& m) { this->tap(at(m.openDoor)); }
    // The garment i from wherever it lies to the drum (phase 1) or the basket (phase 2).
    void carry(Washer& m, int i) {
        engine::Vec2 to = m.phase == 1 ? at(m.dropTarget) : at(m.basketBack);
        this->drag(at(m.garments[i]), to);
        this->advance(0.6f);
    }
    void carryAll(Washer& m) {
        for (int i = Garment::count - 1; i >= 0; --i) carry(m, i);
    }
    // From the loaded drum: wash, open, unload and close; the on switch is then enabled.
    void washAndUnload(Washer& m) {
        closeDoor(m);
        this->advance(10.1f);
        openDoor(m);
        carryAll(m);
        closeDoor(m);
    }
    void playThrough(Washer& m) {
        prepare(m);
        openDoor(m);
        carryAll(m);
        washAndUnload(m);
        this->press(m.onSwitch);
    }
};
