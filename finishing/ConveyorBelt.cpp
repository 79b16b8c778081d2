// The conveyor belt's nodes, its scroll step and the hangers' rides.
#include "finishing/ConveyorBelt.h"

#include "engine/actions/Action.h"
#include "shell/Picture.h"
#include "shell/StageLayer.h"

namespace {

// Rotates 100 degrees a second, so a full turn takes 3.6 s. Each roller gets an action of its own,
// since a running action drives one node.
engine::Action* endlessTurn() {
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::RotateBy::create(0.3f, 30)}));
}

}  // namespace

// Comes before the other build steps, which need the stage and width stored here. Strip B is a
// child of strip A, so moving A scrolls both.
void ConveyorBelt::RunParalaxing(StageLayer* owner) {
    stage = owner;
    width = owner->visibleSize.width;
    beltStripA = placePicture(stage, stripPicture, stripStart, 2);
    beltStripB = placePicture(beltStripA, stripPicture, stripBInA, 2);
    stage->scheduleUpdate();
    running = true;
}

void ConveyorBelt::buildBase() {
    for (int r = 0; r < 3; ++r)
        rollers[r] = placePicture(stage, rollerPicture, rollerPositions[r], 1);
    beltBase = placePicture(stage, basePicture, basePosition, 1);
    rollers[3] = placePicture(stage, rollerPicture, rollerPositions[3], 1);
}

void ConveyorBelt::buildHangers(int count, int hangerZ, int clipZ) {
    // The node arrays have a fixed size, so a request for 30 hangers builds 24.
    hangerCount = count < maxHangers ? count : maxHangers;
    for (int i = 0; i < hangerCount; ++i) {
        hangers[i] = placePicture(stage, hangerPicture, waitingPoint(), hangerZ);
        clips[i] = placePicture(hangers[i], clipPicture, clipOnHanger, clipZ);
    }
}

void ConveyorBelt::startRollers() {
    for (engine::Sprite* roller : rollers) roller->runAction(endlessTurn());
}

void ConveyorBelt::rideInFirst(std::function<void()> arrived) {
    hangers[0]->runAction(engine::Sequence::create({
        engine::MoveTo::create(rideSeconds, middle()),
        engine::CallbackStep::create(std::move(arrived)),
    }));
}

void ConveyorBelt::buildFireworkBurst() {
    fireworkBurst = engine::ParticleSystem::create(fireworkFile);
    // Index 11 is filled only when at least 12 hangers were built; with fewer, the constant
    // supplies the same line.
    const float lineY = hangerCount > 11 ? hangers[11]->getPositionY() : hangerLineY;
    fireworkBurst->setPosition(width / 2 + 30, lineY + 10);
    fireworkBurst->setScale(0.5f);
    fireworkBurst->stopSystem();
    stage->addChild(fireworkBurst, 10);
}

void ConveyorBelt::startBar() {
    stage->scheduleUpdate();
    running = true;
    startRollers();
}

void ConveyorBelt::stopBelt() {
    stopScrolling();
    stopRollers();
}

void ConveyorBelt::stopScrolling() {
    stage->unscheduleUpdate();
    running = false;
}

// The turns are relative, so the next startRollers continues from the angle left here. Stop before
// starting again, or a second endless turn is added to the first.
void ConveyorBelt::stopRollers() {
    for (engine::Sprite* roller : rollers) roller->stopAllActions();
}

void ConveyorBelt::scrollStep() {
    // The test comes before the step, so x may pass the limit for one frame. From 469.86, 262
    // steps of 4 reach 1517.86; the next frame resets and moves on to 473.86.
    if (static_cast<double>(beltStripA->getPositionX()) > stripResetAboveX) {
        beltStripA->setPosition(stripStart);
    }
    const engine::Vec2 at = beltStripA->getPosition();
    beltStripA->setPosition(at.x + scrollStepX, at.y);
}

// The order of the steps matters: whatever the arrived callback does to the belt, stopBelt has the
// last word.
void ConveyorBelt::rideIn(int i, std::function<void()> arrived) {
    hangers[i]->runAction(engine::Sequence::create({
        engine::MoveTo::create(rideSeconds, middle()),
        engine::CallbackStep::create(std::move(arrived)),
        engine::CallbackStep::create([this] { stopBelt(); }),
    }));
}

// Covers 600 units in the same time as rideIn, so a leaving hanger and the next one started with
// it stay 600 apart.
void ConveyorBelt::rideOut(int i) {
    hangers[i]->runAction(engine::MoveTo::create(rideSeconds, leavingPoint()));
}

void ConveyorBelt::restartFirework() {
    fireworkBurst->resetSystem();
}

engine::Vec2 ConveyorBelt::waitingPoint() const {
    return {width / 2 - 600, hangerLineY};
}

engine::Vec2 ConveyorBelt::middle() const {
    return {width / 2, hangerLineY};
}

engine::Vec2 ConveyorBelt::leavingPoint() const {
    return {width / 2 + 600, hangerLineY};
}
