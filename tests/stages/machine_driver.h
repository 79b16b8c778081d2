// The steps a child plays alike on a washing machine and a dryer: the switches, the door and
// the garments. The washing and the dryer drivers build on it.
//
//   template <class Fixture>
//   class WashDriver : public MachineDriver<Fixture> { ... };
#pragma once
#include "laundry/LaundryMachine.h"

template <class Fixture>
class MachineDriver : public Fixture {
  protected:
    static engine::Vec2 at(const engine::Node* node) { return node->getPosition(); }

    void switchOn(LaundryMachine& m) { this->press(m.offSwitch); }
    void switchOff(LaundryMachine& m) { this->press(m.onSwitch); }
    void openDoor(LaundryMachine& m) { this->tap(at(m.doorWindow)); }
    void closeDoor(LaundryMachine& m) { this->tap(at(m.openDoor)); }
    // Garment i from wherever it lies to the drum (phase 1) or the basket (phase 2).
    void carry(LaundryMachine& m, int i) {
        const engine::Vec2 to = m.phase == 1 ? at(m.dropTarget) : at(m.basketBack);
        this->drag(at(m.garments[i]), to);
        this->advance(0.6f);
    }
    void carryAll(LaundryMachine& m) {
        for (int i = Garment::count - 1; i >= 0; --i) carry(m, i);
    }
};
