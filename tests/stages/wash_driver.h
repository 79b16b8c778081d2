// Plays the washing stage the way a child does: presses on the menu items, taps and drags at the
// machines' parts. Mixed into a stage fixture by the stage tests and the road test.
//
//   class WashTest : public WashDriver<StageFixture> {};
//   auto* wash = start<WashScene>();
//   playThrough(wash->left);
#pragma once
#include <gtest/gtest.h>

#include "laundry/WashScene.h"
#include "tests/stages/machine_driver.h"

template <class Fixture>
class WashDriver : public MachineDriver<Fixture> {
  protected:
    using Washer = WashScene::Washer;

    // Both tap presses, with the waits the tap needs between them.
    void runWater(Washer& m) {
        this->press(m.tap);
        this->advance(4.1f);
        this->press(m.tap);
        this->advance(1.1f);
    }
    void pourDetergent(Washer& m) {
        this->drag(this->at(m.bottle), this->at(m.drawer));
        this->advance(7.6f);
    }
    // Water, board button, detergent: the off switch is then enabled.
    void readyToSwitchOn(Washer& m) {
        runWater(m);
        this->press(m.boardButton);
        pourDetergent(m);
    }
    // Ready to switch on, and switched on: ready to load.
    void prepare(Washer& m) {
        readyToSwitchOn(m);
        this->switchOn(m);
    }
    // From the loaded drum: wash, open, unload and close; the on switch is then enabled.
    void washAndUnload(Washer& m) {
        this->closeDoor(m);
        this->advance(10.1f);
        this->openDoor(m);
        this->carryAll(m);
        this->closeDoor(m);
    }
    void playThrough(Washer& m) {
        prepare(m);
        this->openDoor(m);
        this->carryAll(m);
        washAndUnload(m);
        this->switchOff(m);
    }
};
