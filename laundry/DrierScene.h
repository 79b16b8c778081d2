// The dryer stage: two dryers side by side, colour set on the left and white set on the right,
// each switched on, loaded, run for five seconds, unloaded and switched off in any interleaving.
#pragma once
#include "laundry/LaundryMachine.h"
#include "shell/Companion.h"
#include "shell/StageLayer.h"

class DrierScene : public StageLayer {
  public:
    SUDSBURY_STAGE(DrierScene)

    static constexpr int countdownStart = 5;
    static constexpr float lightFrameSeconds = 0.4f;

    // The countdown ticks of the left and the right dryer; dt is not used.
    void decreaseTime(float dt);
    void decreaseTime2(float dt);
    // The five image buttons: the next button and both dryers' off and on switches.
    void menuNextBack(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    LaundryMachine left{ClothesPile::washLeftSlots, {424.22534f, 227.99998f}, countdownStart};
    LaundryMachine right{ClothesPile::washRightSlots, {796.05634f, 227.99991f}, countdownStart};
    Companion companion;
    int finishedMachines = 0;
    engine::ImageMenuItem* nextButton = nullptr;

  private:
    bool buildStage() override;
    void buildSwitches();
    void buildLights();
    // Closing a loaded drum in phase 1 sets it drying.
    void touchOpenDoor(LaundryMachine& dryer, engine::Vec2 at);
    void switchOff(LaundryMachine& dryer);
};
