// The clothes line: its layout, hanging out, the sun and taking in.
#include "laundry/ClothesLineStage.h"

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "laundry/Basket.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"

// Lays out and runs a drag game in two phases. A touch picks a garment in onTouchBegan, drags it
// in onTouchMoved through hangOut or takeIn according to phase, and puts it back in onTouchEnded
// if it missed. placedCount drives progress: at half the garments the background scrolls, and at
// twelve dryWhenFull starts the sun, whose sequence ends in startPhase2. Garments in the pile are
// children of the layer and hung ones of the background, so reparent goes with each change of
// coordinate space.
const ClothesLineStage::Points ClothesLineStage::pegPositions{{
    {105.070496f, 511.99997f},
    {260.0705f, 511.99997f},
    {365.0705f, 511.99997f},
    {520.0705f, 511.99997f},
    {675.0705f, 511.99997f},
    {830.0705f, 511.99997f},
    {985.0705f, 511.99997f},
    {1140.0706f, 511.99997f},
    {1295.0706f, 511.99997f},
    {1450.0706f, 511.99997f},
    {1605.0706f, 511.99997f},
    {1760.0706f, 511.99997f},
}};

// The x values of pegPositions in reverse, 86 lower. Garments are taken from index 11 down, so the
// line fills from the left: garment 11 hangs at x 105, garment 0 at x 1760.
const ClothesLineStage::Points ClothesLineStage::lineSpots{{
    {1760.0706f, 425.99997f},
    {1605.0706f, 425.99997f},
    {1450.0706f, 425.99997f},
    {1295.0706f, 425.99997f},
    {1140.0706f, 425.99997f},
    {985.0705f, 425.99997f},
    {830.0705f, 425.99997f},
    {675.0705f, 425.99997f},
    {520.0705f, 425.99997f},
    {365.0705f, 425.99997f},
    {260.0705f, 425.99997f},
    {105.070496f, 425.99997f},
}};

const PileSlots ClothesLineStage::pileSlots{{
    {685.6337f, 172.00003f},
    {629.8591f, 162.00008f},
    {683.94366f, 158},
    {661.69f, 161.99998f},
    {643.3803f, 156.00003f},
    {622.8169f, 164.00003f},
    {660.2817f, 162},
    {685.6337f, 172.00003f},
    {629.8591f, 162.00008f},
    {683.94366f, 158},
    {661.69f, 161.99998f},
    {643.3803f, 156.00003f},
}};

namespace {

// On the background this is over the guides at 6 and the back pegs at 3 but under the front pegs
// at 10, so a hung garment sits between its pegs.
constexpr int garmentZ = 7;
constexpr float guideScale = 0.7f;
constexpr std::uint8_t guideOpacity = 150;
constexpr float hungScale = 0.7f;
constexpr float hungBounceScale = 0.8f;
constexpr float hangRise = 20;  // a garment glides up onto its spot from this far below
constexpr float basketScale = 0.5f;
constexpr engine::Vec2 sunHome{913.5209f, 514};
constexpr engine::Vec2 sunHigh{850.9856f, 598};
constexpr engine::Vec2 sunLow{901.6898f, 488};
constexpr engine::Vec2 companionAt{98.028625f, 217.99997f};

// Moves node under a new parent at z without losing it or its actions.
void reparent(engine::Node* node, engine::Node* parent, int z) {
    // The node has no parent between the next two calls; the extra reference covers that gap and
    // is given back at the end.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node, z);
    node->release();
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// The order matters: the background comes before the guides and the line, which are its children,
// and buildLine before the arrow, which points at pegsFront[0].
bool ClothesLineStage::buildStage() {
    sky = placePicture(this, "dry/sky.png", {visibleSize.width / 2, 648}, 0);
    clouds = DriftingClouds::build(this, 0);
    background = placePicture(this, "dry/bg.png", backgroundHome, 1);
    garments = ClothesPile::build(this, set, pileSlots, garmentZ);
    for (int i = 0; i < Garment::count; ++i) {
        guides[at(i)] =
            placePicture(background, Garment::dressPicture(set, i + 1), lineSpots[at(i)], 6);
        guides[at(i)]->setScale(guideScale);
        guides[at(i)]->setOpacity(guideOpacity);
    }
    buildLine();
    nextButton = NextButton::build(this, [this](engine::Ref* sender) { menuNextBack(sender); });
    basketBack = Basket::addBack(this, {651.54895f, 138.00003f}, 5);
    basketFront = Basket::addFront(this, {651.54895f, 108.00003f});
    // Over the sky and the clouds, under the background, which it rises above.
    sun = placePicture(this, "sun.png", sunHome, 0);
    sun->setScale(2);
    companion = Companion::build(this, Companion::chosen(companionAt));
    hintArrow = HintArrow::build(background, {});
    HintArrow::point(hintArrow, pegsFront[0], 50);
    hintArrow->setVisible(false);
    sunshine = placePicture(background, "sunRaise.png", {574.9297f, 412}, 20);
    // A fade of zero length makes the overlay transparent but leaves it visible, ready for the
    // FadeIn in dryWhenFull.
    sunshine->runAction(engine::FadeOut::create(0));
    return true;
}

void ClothesLineStage::buildLine() {
    rope = placePicture(background, "dry/rope.png", {971.8306f, 487.99985f}, 4);
    for (int i = 0; i < Garment::count; ++i) {
        pegsFront[at(i)] = placePicture(background, "dry/3.png", pegPositions[at(i)], 10);
    }
    for (int i = 0; i < Garment::count; ++i) {
        pegsBack[at(i)] = placePicture(background, "dry/4.png", pegPositions[at(i)], 3);
    }
}

void ClothesLineStage::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextButton) road::handOver(self);
}

// The bounding box is in the space of the garment's parent, which is the layer or the background,
// so the touch is converted through whichever it is now. That keeps hits right while the
// background is scrolled.
bool ClothesLineStage::hitsGarment(int i, engine::Vec2 location) const {
    const engine::Sprite* garment = garments[at(i)];
    const engine::Vec2 local = garment->getParent()->convertToNodeSpace(location);
    return garment->getBoundingBox().containsPoint(local);
}

bool ClothesLineStage::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    for (int i = Garment::count - 1; i >= 0; --i) {
        // While the sun sequence runs, all garments are placed, so none can be picked until
        // startPhase2 clears the flags.
        if (!hitsGarment(i, location) || garmentPlaced[at(i)]) continue;
        // With 11 and 10 placed, only 9 passes; the rest wait for the one above them.
        if (!ClothesPile::mayTake(garmentPlaced, i, true)) continue;
        engine::Audio::instance().playEffect(clickSound, false, 1.0f, 0.0f, 1.0f);
        garmentPicked[at(i)] = true;
    }
    return true;
}

void ClothesLineStage::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    for (int i = 0; i < Garment::count; ++i) {
        if (!garmentPicked[at(i)] || garmentPlaced[at(i)]) continue;
        if (phase == 1) {
            hangOut(i, location);
        } else {
            takeIn(i, location);
        }
    }
    // Both checks run on each move, dropped garment or not, and rely on their done flags to act
    // once.
    scrollHalfWay();
    dryWhenFull();
}

void ClothesLineStage::hangOut(int i, engine::Vec2 location) {
    engine::Sprite* garment = garments[at(i)];
    garment->setPosition(location);
    const engine::Vec2 spot = guides[at(i)]->getPosition();
    // The guide's position is in the background's space; converting it takes the current scroll
    // into account.
    if (!garment->getBoundingBox().containsPoint(background->convertToWorldSpace(spot))) return;
    showParitcles();
    ++placedCount;
    // Stops later moves from dragging this garment and unlocks the next one down in mayTake.
    garmentPlaced[at(i)] = true;
    // From here the garment scrolls with the line, and its position has to be set anew because it
    // now counts in the background's space.
    reparent(garment, background, garmentZ);
    garment->setScale(hungScale);
    garment->setRotation(0);
    garment->setPosition(spot.x, spot.y - hangRise);
    garment->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.2f, lineSpots[at(i)]),
        engine::ScaleTo::create(0.2f, hungBounceScale),
        engine::ScaleTo::create(0.1f, hungScale),
    }));
}

void ClothesLineStage::takeIn(int i, engine::Vec2 location) {
    engine::Sprite* garment = garments[at(i)];
    hintArrow->setVisible(false);
    // On the layer the touch location applies directly and the scroll no longer carries the
    // garment along.
    reparent(garment, this, garmentZ);
    garment->setPosition(location);
    if (!DropTarget::reached(garment, basketBack)) return;
    showParitcles();
    ++placedCount;
    garmentPlaced[at(i)] = true;
    garment->setScale(hungScale);
    garment->setRotation(0);
    garment->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.2f, pileSlots[at(i)]),
        engine::ScaleTo::create(0.1f, 0.6f),
        engine::ScaleTo::create(0.1f, basketScale),
    }));
    if (placedCount == Garment::count) nextButton->setVisible(true);
}

void ClothesLineStage::scrollHalfWay() {
    // placedCount stays at 6 until the next drop, so without the flag each move would start the
    // scroll again. startPhase2 clears the flag, so the line scrolls during taking in as well.
    if (placedCount != Garment::count / 2 || halfScrollDone) return;
    halfScrollDone = true;
    background->runAction(engine::MoveTo::create(scrollSeconds, backgroundRightHalf));
}

void ClothesLineStage::dryWhenFull() {
    // startPhase2 leaves sunSequenceDone set, so reaching twelve again, with the garments in the
    // basket, does not bring the sun back.
    if (placedCount != Garment::count || sunSequenceDone) return;
    showParitcles();
    sunSequenceDone = true;
    background->runAction(engine::MoveTo::create(scrollSeconds, backgroundHome));
    // The wait of 6 seconds outlasts the scroll home of 5. With 3 up, 5 high and 3 down,
    // startPhase2 runs 17 seconds after the line is full; the sunshine below keeps the same times.
    sun->runAction(engine::Sequence::create({
        engine::Delay::create(sunWaitSeconds),
        engine::MoveTo::create(sunMoveSeconds, sunHigh),
        engine::Delay::create(sunStaySeconds),
        engine::MoveTo::create(sunMoveSeconds, sunLow),
        engine::CallbackStep::create([this] { startPhase2(); }),
    }));
    sunshine->runAction(engine::Sequence::create({
        engine::Delay::create(sunWaitSeconds),
        engine::FadeIn::create(sunMoveSeconds),
        engine::Delay::create(sunStaySeconds),
        engine::FadeOut::create(sunMoveSeconds),
    }));
}

void ClothesLineStage::startPhase2() {
    phase = 2;
    placedCount = 0;
    halfScrollDone = false;
    showParitcles();
    garmentPicked = {};
    // With no garment placed, mayTake allows just garment 11 again, so they come down in the order
    // they went up.
    garmentPlaced = {};
    for (engine::Sprite* guide : guides) guide->setVisible(false);
    hintArrow->setVisible(true);
}

void ClothesLineStage::onTouchEnded(engine::Touch*, engine::Event*) {
    for (int i = 0; i < Garment::count; ++i) {
        // A dropped garment is still marked as picked, but the placed flag leaves it where its
        // drop put it.
        if (!garmentPicked[at(i)] || garmentPlaced[at(i)]) continue;
        garmentPicked[at(i)] = false;
        engine::Sprite* garment = garments[at(i)];
        if (phase == 1) {
            garment->setPosition(pileSlots[at(i)]);
        } else {
            // takeIn may have moved it to the layer, so it goes back to the background before its
            // line spot applies.
            reparent(garment, background, garmentZ);
            garment->setPosition(lineSpots[at(i)]);
        }
    }
}
