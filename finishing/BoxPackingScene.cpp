// The box-packing stage: its layout, taking a hanger, packing it into its box and the belt's
// rides between the hangers.
#include "finishing/BoxPackingScene.h"

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "finishing/RackCloth.h"
#include "laundry/Garment.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/Road.h"

// Runs the packing round, one hanger at a time. buildStage lays out belt, garments and boxes and
// sends the first hanger in; its arrival unlocks it, a touch picks it up, and dragging it onto its
// box calls pack. pack locks it again and sends for the next hanger, whose arrival callback
// unlocks that one, until the last hanger shows the next button instead. A hanger is therefore
// locked both while it waits to arrive and after it is packed, and the touch methods act only on
// unlocked ones.
const std::array<BoxPackingScene::Box, BoxPackingScene::boxCount> BoxPackingScene::boxes{{
    {"boxes/1.png", "boxes/5.png", {105.35225f, 204}, {100.00018f, 298.00006f}, 101.69031f, 238},
    {"boxes/2.png",
     "boxes/6.png",
     {360.56357f, 204},
     {356.9016f, 282.00006f},
     356.9016f,
     226.00006f},
    {"boxes/3.png",
     "boxes/7.png",
     {622.39453f, 202.00002f},
     {618.8734f, 290.0001f},
     623.94385f,
     230.00014f},
    {"boxes/4.png",
     "boxes/8.png",
     {873.803f, 204},
     {874.08466f, 288.00012f},
     877.4649f,
     232.00015f},
}};

namespace {

constexpr int perBoxAndSet = 3;
constexpr float packSeconds = 0.2f;
// The first garment of box 2 jumps into its box at once and bobs up from there.
constexpr int jumpingHanger = 3;
constexpr engine::Vec2 jumpPoint{356.9016f, 226.00005f};

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

int BoxPackingScene::boxOf(int i) {
    // Hangers 0 to 2 go to box 0, 3 to 5 to box 1 and so on; the remainder makes the white set
    // start again at box 0.
    return (i % Garment::count) / perBoxAndSet;
}

engine::Vec2 BoxPackingScene::inBoxPoint(int i) {
    const Box& box = boxes[at(boxOf(i))];
    // The garment's place in its box: hanger 4 gives 1 + 0 = 1, so it lies one inBoxStepY below
    // the first, and the same garment of the white set gives 1 + 3 = 4, further down.
    const int k = i % perBoxAndSet + (i / Garment::count) * perBoxAndSet;
    return {box.inBoxX, box.firstInBoxY - inBoxStepY * float(k)};
}

bool BoxPackingScene::buildStage() {
    RunParalaxing();
    background =
        placePicture(this, backgroundPicture, {visibleSize.width / 2, visibleSize.height / 2}, 0);
    belt.buildBase();
    belt.buildHangers(hangerCount, hangerZ, clipZ);
    belt.startRollers();
    belt.rideInFirst([this] { onFirstHangerArrived(); });
    belt.buildFireworkBurst();
    buildGarments();
    hintArrow = HintArrow::build(this, arrowRest());
    hintArrow->setVisible(false);
    buildBoxes();
    nextButton = NextButton::build(this, [this](engine::Ref* sender) { menuNextBack(sender); });
    return true;
}

void BoxPackingScene::buildGarments() {
    for (int i = 0; i < hangerCount; ++i) {
        const GarmentSet set = i < Garment::count ? GarmentSet::Colour : GarmentSet::White;
        garments[at(i)] =
            placePicture(belt.hangers[i], RackCloth::picture(set, i % Garment::count + 1),
                         ConveyorBelt::garmentOnHanger, garmentOnHangerZ);
    }
}

void BoxPackingScene::buildBoxes() {
    for (int b = 0; b < boxCount; ++b) {
        boxBacks[at(b)] = placePicture(this, boxes[at(b)].back, boxes[at(b)].position, boxBackZ);
        boxFronts[at(b)] = placePicture(this, boxes[at(b)].front, boxes[at(b)].position, boxFrontZ);
    }
}

engine::Vec2 BoxPackingScene::arrowRest() const {
    return {visibleSize.width / 2, visibleSize.height / 2 - 100};
}

// The arrow is only shown, not moved, so it appears at the resting place it was built with. Unlike
// onHangerArrived, this callback stops the scroll and the rollers itself.
void BoxPackingScene::onFirstHangerArrived() {
    hangerLocked[0] = false;
    belt.stopScrolling();
    hintArrow->setVisible(true);
    belt.stopRollers();
}

void BoxPackingScene::onHangerArrived(int k) {
    hangerLocked[at(k)] = false;
    hintArrow->setVisible(true);
    HintArrow::point(hintArrow, belt.hangers[k], arrowOverHanger);
}

bool BoxPackingScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    for (int i = 0; i < hangerCount; ++i) {
        const bool inside = belt.hangers[i]->getBoundingBox().containsPoint(p);
        // A hanger can be taken only once the one before it is locked again, that is, packed.
        const bool turn = i == 0 || hangerLocked[at(i - 1)];
        if (!inside || hangerLocked[at(i)] || !turn) continue;
        engine::Audio::instance().playEffect(clickSound, false, 1.0f, 0.0f, 1.0f);
        hangerPicked[at(i)] = true;
    }
    return true;
}

void BoxPackingScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    for (int i = 0; i < hangerCount; ++i) {
        if (!hangerPicked[at(i)] || hangerLocked[at(i)]) continue;
        engine::Sprite* hanger = belt.hangers[i];
        engine::Sprite* boxBack = boxBacks[at(boxOf(i))];
        hanger->setPosition(p);
        HintArrow::point(hintArrow, boxBack, arrowOverBox);
        // pack locks the hanger, so the next move skips it and it is packed only once, although
        // hangerPicked stays true.
        if (hanger->getBoundingBox().intersectsRect(boxBack->getBoundingBox())) pack(i);
    }
}

void BoxPackingScene::pack(int i) {
    hintArrow->setVisible(false);
    hangerLocked[at(i)] = true;
    engine::Sprite* hanger = belt.hangers[i];
    // Each move reads its start when it begins to run, so the hanger glides from the finger.
    hanger->runAction(engine::Sequence::create({
        engine::MoveTo::create(packSeconds, boxes[at(boxOf(i))].dropAbove),
        engine::MoveTo::create(packSeconds, inBoxPoint(i)),
    }));
    // Set after runAction, yet before the first move reads its start: hanger 3 goes from y 226 up
    // to dropAbove's 282 and back down to 226.
    if (i == jumpingHanger) hanger->setPosition(jumpPoint);
    hanger->setLocalZOrder(packedHangerZ);
    hanger->setScale(packedScale);
    const bool last = i + 1 == hangerCount;
    if (!last) {
        startBar();
        belt.rideIn(i + 1, [this, i] { onHangerArrived(i + 1); });
    }
    belt.restartFirework();
    // The 24th arrival stopped the belt; it stays still until the stage is left.
    if (last) nextButton->setVisible(true);
}

void BoxPackingScene::onTouchEnded(engine::Touch*, engine::Event*) {
    for (int i = 0; i < hangerCount; ++i) {
        // A packed hanger is still marked picked, and the lock keeps it in its box here; only one
        // let go short of its box returns to the middle of the belt.
        if (!hangerPicked[at(i)] || hangerLocked[at(i)]) continue;
        hintArrow->setPosition(arrowRest());
        hangerPicked[at(i)] = false;
        belt.hangers[i]->setPosition(belt.middle());
    }
}

void BoxPackingScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextButton) road::handOver(Stage::BoxPackingScene);
}
