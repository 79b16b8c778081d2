// The box-collecting stage: the drive-in, the stops, and carrying each box into the van.
#include "errands/BoxCollectingScene.h"

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "laundry/NextButton.h"
#include "shell/Road.h"

// Runs the collecting stage as a chain of timed drives and touches. startDrive brings the van to
// customer 1, and stopAt unlocks that customer's box; the touch handlers then pick it, carry it
// and either load it or put it back. Loading locks the box again and starts the next drive, which
// ends in stopAt for the next customer, until the last box sends the van off and shows the next
// button. boxLocked and boxPicked hold the state, with box k at index k - 1.
bool BoxCollectingScene::buildStage() {
    buildStreet({.customerPicture = 2,
                 .boxesShown = true,
                 .nextPicture = NextButton::picture,
                 .driveAfterArrow = true});
    return true;
}

void BoxCollectingScene::startDrive() {
    tyreSpin();
    const engine::Vec2 at = van->getPosition();
    van->runAction(engine::Sequence::create({
        engine::MoveTo::create(driveInSeconds, {at.x + driveInDistance, at.y}),
        engine::CallbackStep::create([this] { stopAt(1); }),
    }));
}

void BoxCollectingScene::stopAt(int k) {
    tyreStop();
    // Box 1's arrow has stood over it since set-up.
    if (k > 1) pointArrowAt(k);
    hintArrow->setVisible(true);
    boxLocked[k - 1] = false;
    door->setVisible(true);
}

// Converted through the van's transform, so the point follows the van wherever it has driven.
engine::Vec2 BoxCollectingScene::doorPoint() const {
    return van->convertToWorldSpace(door->getPosition());
}

void BoxCollectingScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextButton) road::handOver(Stage::BoxCollectingScene);
}

bool BoxCollectingScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    for (int k = 1; k <= customerCount; ++k) {
        engine::Sprite* b = box(k);
        // A box's bounding box is in its parent's space, so the touch is converted for the parent
        // the box has at this moment.
        const engine::Vec2 local = b->getParent()->convertToNodeSpace(at);
        if (b->getBoundingBox().containsPoint(local) && !boxLocked[k - 1]) {
            engine::Audio::instance().playEffect("Sounds/click.mp3", false, 1.0f, 0.0f, 1.0f);
            boxPicked[k - 1] = true;
        }
    }
    return true;
}

void BoxCollectingScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    for (int k = 1; k <= customerCount; ++k) {
        if (boxPicked[k - 1] && !boxLocked[k - 1]) carry(k, at);
    }
}

void BoxCollectingScene::carry(int k, engine::Vec2 at) {
    engine::Sprite* b = box(k);
    reparent(b, this, boxOnLayerZ);
    b->setScale(boxScale);
    b->setPosition(at);
    hintArrow->setVisible(false);
    showCustomerPicture(k, 1);
    // Only the door's position point counts, not the size of its picture.
    if (b->getBoundingBox().containsPoint(doorPoint())) load(k);
}

void BoxCollectingScene::load(int k) {
    showParitcles();
    if (k == 1) customer1Normal->setVisible(false);
    // Locked straight away, so further moves and the release of the same finger leave the box to
    // its slide.
    boxLocked[k - 1] = true;
    engine::Sprite* b = box(k);
    reparent(b, van, loadedBoxZ);
    b->setPosition(loadFrom);
    // The slide takes 1 second and the wait before the drive 1.5, so the door is hidden before the
    // tyres turn.
    b->runAction(engine::Sequence::create({
        engine::MoveTo::create(slideSeconds, loadTo),
        engine::CallbackStep::create([this] { door->setVisible(false); }),
    }));
    auto driveStep = engine::CallbackStep::create([this] { tyreSpin(); });
    if (k < customerCount) {
        // customers counts from 0, so customers[k] is the next one: after box 1, customers[1]
        // holds the street position for customer 2. The street moves here while the van stands
        // still.
        street->runAction(engine::Sequence::create({
            engine::Delay::create(waitSeconds),
            driveStep,
            engine::MoveTo::create(driveSeconds, {customers[k].streetX, street->getPositionY()}),
            engine::CallbackStep::create([this, k] { stopAt(k + 1); }),
        }));
        return;
    }
    const engine::Vec2 at = van->getPosition();
    van->runAction(engine::Sequence::create({
        engine::Delay::create(waitSeconds),
        driveStep,
        engine::MoveTo::create(leaveSeconds, {at.x + leaveDistance, at.y}),
    }));
    nextButton->setVisible(true);
}

void BoxCollectingScene::onTouchEnded(engine::Touch*, engine::Event*) {
    for (int k = 1; k <= customerCount; ++k) {
        if (boxPicked[k - 1] && !boxLocked[k - 1]) putBack(k);
    }
}

void BoxCollectingScene::putBack(int k) {
    engine::Sprite* b = box(k);
    reparent(b, street, onStreetZ);
    // boxHome is a place on the street, so it is set once the street is the parent again.
    b->setPosition(customers[k - 1].boxHome);
    b->setScale(boxScale);
    showCustomerPicture(k, 2);
}
