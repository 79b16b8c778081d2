// The steps a washing machine and a dryer share: switches, door, drum loading and unloading.
#include "laundry/LaundryMachine.h"

#include <string>

#include "engine/actions/Action.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "shell/StageLayer.h"

namespace {

// Takes a machine through two passes over the same door and garments: phase 1 carries the pile
// into the drum, phase 2 carries it back out. A touch picks garments, its moves carry and place
// them, and its end sends back those still held. A full count unlocks closing the door. The phase
// is advanced by MachineCountdown between the first closing and the second opening.
constexpr float garmentGlideSeconds = 0.5f;
constexpr float placedScale = 0.45f;

void playClick() {
    engine::Audio::instance().playEffect(LaundryMachine::clickSound, false, 1.0f, 0.0f, 1.0f);
}

bool hits(const engine::Node* node, engine::Vec2 at) {
    return node->getBoundingBox().containsPoint(at);
}

}  // namespace

void LaundryMachine::switchOn(StageLayer& stage, float lightFrameSeconds) {
    offSwitch->setVisible(false);
    offSwitch->setEnabled(false);
    onSwitch->setVisible(true);
    pointArrow(doorWindow, 40);
    doorLocked = false;
    startLightLoop(stage, lightFrameSeconds);
}

// The steps capture this machine and the stage by reference, so both must outlive the loop. The
// delay after picture 3 keeps it on screen before the loop restarts; 0.4 s a picture makes a 1.2 s
// round.
void LaundryMachine::startLightLoop(StageLayer& stage, float frameSeconds) {
    auto frame = [this, &stage](int n) {
        return engine::CallbackStep::create([this, &stage, n] {
            stage.changetexture(light, "light ani/" + std::to_string(n) + ".png");
        });
    };
    light->runAction(engine::RepeatForever::create(engine::Sequence::create({
        frame(1),
        engine::Delay::create(frameSeconds),
        frame(2),
        engine::Delay::create(frameSeconds),
        frame(3),
        engine::Delay::create(frameSeconds),
    })));
}

void LaundryMachine::switchOff() {
    onSwitch->setVisible(false);
    offSwitch->setEnabled(false);
    offSwitch->setVisible(true);
    light->stopAllActions();
    hintArrow->setVisible(false);
}

bool LaundryMachine::touchDoorWindow(engine::Vec2 at) {
    // The hit test ignores visibility, so doorLocked is what stops a hidden or running door from
    // opening again.
    if (!hits(doorWindow, at) || doorLocked) return false;
    playClick();
    doorLocked = true;
    doorWindow->setVisible(false);
    openDoor->setVisible(true);
    if (phase == 1) {
        pointArrow(basketBack, 70);
    } else {
        pointArrow(drumOpening, 70);
        // Clearing allPlaced also keeps the touch that opens the door in phase 2 from closing it
        // again in touchOpenDoor.
        allPlaced = false;
        garmentPicked = {};
        garmentPlaced = {};
    }
    return true;
}

bool LaundryMachine::touchOpenDoor(engine::Vec2 at) {
    if (!hits(openDoor, at) || openDoorLocked || !allPlaced || !openDoor->isVisible()) {
        return false;
    }
    playClick();
    doorWindow->setVisible(true);
    openDoor->setVisible(false);
    hintArrow->setVisible(false);
    if (phase == 2) {
        hintArrow->setVisible(true);
        pointArrow(onSwitch, 50);
        // The on switch has been visible since switchOn but becomes pressable here, after the drum
        // is emptied and closed.
        onSwitch->setEnabled(true);
    }
    return true;
}

bool LaundryMachine::doorIsOpen() const {
    return doorLocked && openDoor->isVisible();
}

void LaundryMachine::touchGarments(engine::Vec2 at) {
    for (int i = Garment::count - 1; i >= 0; --i) {
        if (!hits(garments[i], at) || garmentPlaced[i]) continue;
        // The scan does not stop at a hit; mayTake decides from the placed flags and the door
        // which garments can be picked.
        if (!ClothesPile::mayTake(garmentPlaced, i, doorIsOpen())) continue;
        playClick();
        garmentPicked[i] = true;
    }
}

void LaundryMachine::moveGarments(engine::Vec2 at) {
    for (int i = 0; i < Garment::count; ++i) {
        if (!garmentPicked[i] || garmentPlaced[i]) continue;
        if (phase == 1) {
            carry(i, at, dropTarget, doorWindow, basketBack, drumPoint);
        } else {
            carry(i, at, basketBack, basketBack, drumOpening, pileSlots[i]);
        }
    }
}

void LaundryMachine::carry(int i, engine::Vec2 at, const engine::Node* target,
                           const engine::Node* arrowOnTheWay, const engine::Node* arrowAfter,
                           engine::Vec2 restAt) {
    engine::Sprite* garment = garments[i];
    garment->setPosition(at);
    pointArrow(arrowOnTheWay, 70);
    // Up to here a move just drags. Once placed, the garment is skipped by later moves and by
    // releaseGarments, so neither disturbs its glide.
    if (!DropTarget::reached(garment, target)) return;
    ++placedCount;
    pointArrow(arrowAfter, 70);
    garmentPlaced[i] = true;
    garment->setScale(placedScale);
    garment->runAction(engine::MoveTo::create(garmentGlideSeconds, restAt));
}

void LaundryMachine::celebrateWhenFull(StageLayer& stage) {
    // allPlaced makes the celebration run once per phase, although further moves still find the
    // count at 12.
    if (placedCount != Garment::count || allPlaced) return;
    stage.showParitcles();
    allPlaced = true;
    pointArrow(openDoor, 60);
    openDoorLocked = false;
}

void LaundryMachine::releaseGarments() {
    for (int i = 0; i < Garment::count; ++i) {
        if (!garmentPicked[i] || garmentPlaced[i]) continue;
        garmentPicked[i] = false;
        if (phase == 1) {
            pointArrow(basketBack, 70);
            garments[i]->setPosition(pileSlots[i]);
        } else {
            pointArrow(drumOpening, 70);
            garments[i]->setPosition(drumPoint);
        }
    }
}

void LaundryMachine::pointArrow(const engine::Node* target, float offset) const {
    HintArrow::point(hintArrow, target, offset);
}
