// The box-delivery stage: the two action sequences that drive the van and the street, and the
// hand-over at each stop.
#include "errands/BoxDeliveryScene.h"

#include "engine/actions/Action.h"
#include "shell/Road.h"

bool BoxDeliveryScene::buildStage() {
    buildStreet({.customerPicture = 1,
                 .boxesShown = false,
                 .nextPicture = nextPicture,
                 .driveAfterArrow = false});
    return true;
}

void BoxDeliveryScene::startDrive() {
    auto stop = [this](int k) { return engine::CallbackStep::create([this, k] { stopAt(k); }); };
    // The same drive step starts every drive, the van's way out as well as the street's three.
    auto drive = [this] { return engine::CallbackStep::create([this] { driveOn(); }); };

    tyreSpin();
    const engine::Vec2 vanAt = van->getPosition();
    van->runAction(engine::Sequence::create({
        engine::MoveTo::create(driveSeconds[0], {vanAt.x + driveInDistance, vanAt.y}),
        stop(1),
        engine::Delay::create(lastWaitSeconds),
        drive(),
        engine::MoveTo::create(leaveSeconds, {leaveX, vanAt.y}),
    }));

    const float y = street->getPositionY();
    street->runAction(engine::Sequence::create({
        engine::Delay::create(driveInSeconds + firstWaitSeconds),
        drive(),
        engine::MoveTo::create(driveSeconds[1], {customers[1].streetX, y}),
        stop(2),
        engine::Delay::create(waitSeconds),
        drive(),
        engine::MoveTo::create(driveSeconds[2], {customers[2].streetX, y}),
        stop(3),
        engine::Delay::create(waitSeconds),
        drive(),
        engine::MoveTo::create(driveSeconds[3], {customers[3].streetX, y}),
        stop(4),
    }));
}

void BoxDeliveryScene::stopAt(int k) {
    tyreStop();
    // The box has stood at its home on the street, hidden, since set-up.
    box(k)->setVisible(true);
    door->setVisible(true);
    showCustomerPicture(k, 2);
    if (k == 1) customer1Normal->setVisible(false);
    showParitcles();
    if (k == customerCount) nextButton->setVisible(true);
}

void BoxDeliveryScene::driveOn() {
    door->setVisible(false);
    tyreSpin();
}

bool BoxDeliveryScene::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void BoxDeliveryScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextButton) road::handOver(Stage::BoxDeliveryScene);
}
