// The machine countdown: panel and label, start, the one-second tick and the zero actions.
#include "laundry/MachineCountdown.h"

#include "engine/actions/Action.h"

namespace {

// Runs a loaded machine from closed door to finished load. start sets the repeating tick, the drum
// sound and the turning going; tick lowers the number and, on reaching zero, lets stopAtZero end
// sound and turning and open the way to phase 2.
constexpr float fontSize = 25;
constexpr engine::Color4B paleYellow{255, 255, 153, 255};
constexpr float turnDegrees = 20;
constexpr float turnSeconds = 0.1f;

// 20 degrees per 0.1 s is a full turn every 1.8 s, until the node's actions are stopped.
void turnForever(engine::Node* node) {
    node->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(turnSeconds, turnDegrees)));
}

}  // namespace

engine::Sprite* MachineCountdown::buildPanel(engine::Node* layer, engine::Vec2 at) {
    auto* panel = engine::Sprite::create("dryer scene/3.png");
    panel->setPosition(at);
    layer->addChild(panel, 3);
    return panel;
}

engine::TextLabel* MachineCountdown::buildLabel(engine::Node* layer, engine::Vec2 at,
                                                int startValue) {
    auto* label = engine::TextLabel::create(std::to_string(startValue), font, fontSize,
                                            engine::TextAlignment::Left);
    label->setTextColor(paleYellow);
    label->setPosition(at);
    layer->addChild(label, 5);
    return label;
}

void MachineCountdown::start(LaundryMachine& machine, engine::Node* stage,
                             std::function<void(float)> tick, const std::string& key) {
    stage->schedule(std::move(tick), tickSeconds, key);
    machine.drumSoundId = engine::Audio::instance().playEffect(drumSound, true, 1.0f, 0.0f, 1.0f);
    for (engine::Sprite* garment : machine.garments) turnForever(garment);
    turnForever(machine.doorWindow);
}

void MachineCountdown::tick(LaundryMachine& machine) {
    if (machine.secondsLeft > 0) --machine.secondsLeft;
    // The schedule keeps ticking after zero, so countdownDone holds the zero actions to one run.
    // From 5, the fifth tick gets here.
    if (machine.secondsLeft == 0 && !machine.countdownDone) stopAtZero(machine);
    machine.countdownLabel->setString(std::to_string(machine.secondsLeft));
}

void MachineCountdown::stopAtZero(LaundryMachine& machine) {
    machine.doorLocked = false;
    machine.countdownDone = true;
    machine.phase = 2;
    machine.hintArrow->setVisible(true);
    machine.pointArrow(machine.doorWindow, 60);
    // The count starts again for unloading; left at 12, it would set off the celebration on the
    // first move after the door opens.
    machine.placedCount = 0;
    machine.doorWindow->stopAllActions();
    auto& audio = engine::Audio::instance();
    audio.playEffect(endSound, false, 1.0f, 0.0f, 1.0f);
    audio.stopEffect(machine.drumSoundId);
    for (engine::Sprite* garment : machine.garments) garment->stopAllActions();
}
