// The countdown a washing machine or dryer runs once it is loaded and closed: the number on its
// timer panel, the turning drum and garments, the drum sound, and what happens at zero.
//
//   countdownLabel = MachineCountdown::buildLabel(this, {228.73262f, 378.00006f}, 10);
//   MachineCountdown::start(left, this, [this](float dt) { decreaseTime(dt); }, "decreaseTime");
//   void WashScene::decreaseTime(float) { MachineCountdown::tick(left); }
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "laundry/LaundryMachine.h"

class MachineCountdown {
  public:
    static constexpr const char* font = "fonts/Marker Felt.ttf";
    static constexpr const char* drumSound = "wahmachine.mp3";
    static constexpr const char* endSound = "game start.mp3";
    static constexpr float tickSeconds = 1.0f;

    // The timer panel "dryer scene/3.png" at z 3.
    static engine::Sprite* buildPanel(engine::Node* layer, engine::Vec2 at);
    // The pale yellow number at z 5, showing the start value.
    static engine::TextLabel* buildLabel(engine::Node* layer, engine::Vec2 at, int startValue);
    // Schedules tick on the stage every second for good (under key), loops the drum sound and
    // turns the door window and the 12 garments.
    static void start(LaundryMachine& machine, engine::Node* stage, std::function<void(float)> tick,
                      const std::string& key);
    // One second: counts down to 0 and no further, runs the zero actions once, writes the number.
    static void tick(LaundryMachine& machine);

  private:
    static void stopAtZero(LaundryMachine& machine);
};
