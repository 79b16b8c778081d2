// One washing machine or dryer: its door, drum, pile and countdown members, and the steps that
// the washing and the dryer stage play alike on each of their two machines.
#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/media/Audio.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "laundry/ClothesPile.h"

class StageLayer;

struct LaundryMachine {
    using Flags = std::array<bool, Garment::count>;

    static constexpr const char* clickSound = "Sounds/click.mp3";

    LaundryMachine(const PileSlots& slots, engine::Vec2 drumPoint, int countdownStart)
        : pileSlots(slots), drumPoint(drumPoint), secondsLeft(countdownStart) {}

    engine::Sprite* machineBody = nullptr;
    engine::Sprite* drumOpening = nullptr;
    engine::Sprite* doorWindow = nullptr;  // the closed door; tapped to open it
    engine::Sprite* openDoor = nullptr;    // tapped to close it
    engine::ImageMenuItem* onSwitch = nullptr;
    engine::ImageMenuItem* offSwitch = nullptr;
    engine::Sprite* basketBack = nullptr;
    engine::Sprite* basketFront = nullptr;
    engine::Sprite* dropTarget = nullptr;
    engine::Sprite* hintArrow = nullptr;
    engine::Sprite* timerPanel = nullptr;
    engine::TextLabel* countdownLabel = nullptr;
    engine::Sprite* light = nullptr;
    GarmentSprites garments{};

    PileSlots pileSlots{};
    engine::Vec2 drumPoint;  // every garment put into the drum glides here

    Flags garmentPicked{};
    Flags garmentPlaced{};  // for the current phase
    int placedCount = 0;
    bool allPlaced = false;
    int phase = 1;  // 1 while the garments go in, 2 from the end of the countdown
    engine::EffectId drumSoundId = 0;
    int secondsLeft = 0;
    bool countdownDone = false;
    bool doorLocked = true;
    bool openDoorLocked = true;

    // The off switch pressed: the on switch shows (still disabled), the door unlocks and the
    // light starts changing picture every lightFrameSeconds.
    void switchOn(StageLayer& stage, float lightFrameSeconds);
    // The on switch pressed at the end: the light stops on the picture it shows. The stage
    // counts the finished machine.
    void switchOff();

    // Touch began on the closed door: opens it when unlocked; true when it did. In phase 2 the
    // drum is to be emptied again, so the flags of the phase start afresh.
    bool touchDoorWindow(engine::Vec2 at);
    // Touch began on the open door: closes it once the phase's 12 garments are placed; true
    // when it did. In phase 2 the arrow moves on to the on switch; in phase 1 the stage starts
    // the countdown.
    bool touchOpenDoor(engine::Vec2 at);
    // Touch began: takes the garment under the finger that may be taken now, if any.
    void touchGarments(engine::Vec2 at);
    // Touch moved: the held garments follow the finger and land when they meet their target.
    void moveGarments(engine::Vec2 at);
    // End of a touch move: the celebration once the 12th garment of the phase is placed.
    void celebrateWhenFull(StageLayer& stage);
    // Touch ended: a held garment short of its target goes back where it came from at once.
    void releaseGarments();

    bool doorIsOpen() const;
    void pointArrow(const engine::Node* target, float offset) const;

  private:
    // The held garment i at the finger; once it meets target it glides to restAt.
    void carry(int i, engine::Vec2 at, const engine::Node* target,
               const engine::Node* arrowOnTheWay, const engine::Node* arrowAfter,
               engine::Vec2 restAt);
    void startLightLoop(StageLayer& stage, float frameSeconds);
};
