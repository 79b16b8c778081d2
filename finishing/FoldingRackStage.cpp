// The folding racks: their layout, taking a garment, hanging it and the belt's rides.
#include "finishing/FoldingRackStage.h"

#include "engine/media/Audio.h"
#include "finishing/RackCloth.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"

// Indexed by garment. These are also the points onTouchEnded returns a dropped garment to.
const std::array<engine::Vec2, Garment::count> FoldingRackStage::rackSpots{{
    {807.8874f, 226.00008f},
    {606.76056f, 236.00003f},
    {414.0845f, 226.00006f},
    {189.29575f, 230.00003f},
    {796.05646f, 354.00003f},
    {598.3099f, 354.00003f},
    {395.493f, 356},
    {189.29572f, 353.99997f},
    {792.67596f, 476},
    {588.16895f, 471.99997f},
    {381.97174f, 469.99988f},
    {184.22531f, 473.99994f},
}};

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Keeps the node alive while it changes parents.
void reparent(engine::Node* node, engine::Node* parent, int z) {
    // The old parent may hold the last reference, so without this extra one the removal could
    // destroy the node before it is added again.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node, z);
    node->release();
}

}  // namespace

// Pairs with the opposite test in buildStage, so the belt is started once whichever set is played.
void FoldingRackStage::afterTouchListener() {
    if (set == GarmentSet::White) RunParalaxing();
}

// The order follows the dependencies: the garments exist before the arrow points at one, and the
// hangers before the first ride and the firework, which takes its height from hanger 12.
bool FoldingRackStage::buildStage() {
    if (set == GarmentSet::Colour) RunParalaxing();
    background =
        placePicture(this, backgroundPicture, {visibleSize.width / 2, visibleSize.height / 2}, 0);
    belt.buildBase();
    buildGarments();
    belt.buildHangers(Garment::count, hangerZ, clipZ);
    hintArrow = HintArrow::build(this, {});
    HintArrow::point(hintArrow, garments[0], arrowOverGarment);
    hintArrow->setVisible(false);
    belt.startRollers();
    belt.rideInFirst([this] { onFirstHangerArrived(); });
    belt.buildFireworkBurst();
    nextButton = NextButton::build(this, [this](engine::Ref* sender) { menuNextBack(sender); });
    return true;
}

void FoldingRackStage::buildGarments() {
    for (int i = 0; i < Garment::count; ++i) {
        garments[at(i)] =
            placePicture(this, RackCloth::picture(set, i + 1), rackSpots[at(i)], garmentZ);
    }
}

// The first ride has no stop step of its own, so the belt is stopped here. The arrow already
// points at garment 0 from the set-up and just has to be shown.
void FoldingRackStage::onFirstHangerArrived() {
    belt.stopScrolling();
    hintArrow->setVisible(true);
    belt.stopRollers();
    garmentLocked[0] = false;
}

void FoldingRackStage::onHangerArrived(int k) {
    garmentLocked[at(k)] = false;
    hintArrow->setVisible(true);
    HintArrow::point(hintArrow, garments[at(k)], arrowOverGarment);
}

bool FoldingRackStage::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    for (int i = 0; i < Garment::count; ++i) {
        const bool inside = garments[at(i)]->getBoundingBox().containsPoint(p);
        // Garment i follows garment i - 1, which is locked again once hung. Since hanging a
        // garment is what sends for the next hanger, at most one garment is unlocked at a time.
        const bool turn = i == 0 || garmentLocked[at(i - 1)];
        if (!inside || garmentLocked[at(i)] || !turn) continue;
        engine::Audio::instance().playEffect(clickSound, false, 1.0f, 0.0f, 1.0f);
        garmentPicked[at(i)] = true;
    }
    return true;
}

void FoldingRackStage::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    for (int i = 0; i < Garment::count; ++i) {
        // A hung garment keeps its picked flag; its lock is what makes this handler and
        // onTouchEnded pass over it.
        if (!garmentPicked[at(i)] || garmentLocked[at(i)]) continue;
        engine::Sprite* garment = garments[at(i)];
        engine::Sprite* hanger = belt.hangers[i];
        garment->setPosition(p);
        hintArrow->setPosition(visibleSize.width / 2, hanger->getPositionY() + arrowOverHanger);
        // Both boxes are in stage coordinates here, because the garment is still a child of the
        // stage. Hanging it moves it into the hanger's space.
        if (garment->getBoundingBox().intersectsRect(hanger->getBoundingBox())) hang(i);
    }
}

void FoldingRackStage::hang(int i) {
    hintArrow->setVisible(false);
    garmentLocked[at(i)] = true;
    engine::Sprite* garment = garments[at(i)];
    reparent(garment, belt.hangers[i], garmentOnHangerZ);
    // Set after the change of parent, because the point is in the hanger's space.
    garment->setPosition(ConveyorBelt::garmentOnHanger);
    startBar();
    belt.rideOut(i);
    // Garment 11 is the last index: no further hanger is called, and the next button appears while
    // hanger 11 is still riding out.
    if (i + 1 < Garment::count) belt.rideIn(i + 1, [this, i] { onHangerArrived(i + 1); });
    belt.restartFirework();
    if (i + 1 == Garment::count) nextButton->setVisible(true);
}

// A garment let go short of the hanger returns to its own rack spot, still unlocked, so it can be
// picked up again.
void FoldingRackStage::onTouchEnded(engine::Touch*, engine::Event*) {
    for (int i = 0; i < Garment::count; ++i) {
        if (!garmentPicked[at(i)] || garmentLocked[at(i)]) continue;
        garmentPicked[at(i)] = false;
        garments[at(i)]->setPosition(rackSpots[at(i)]);
        HintArrow::point(hintArrow, garments[at(i)], arrowOverGarment);
    }
}

void FoldingRackStage::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextButton) road::handOver(self);
}
