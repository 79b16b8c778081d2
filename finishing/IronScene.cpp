// The ironing stage: its layout, the touch rules of the garment cycle and the basket swap.
#include "finishing/IronScene.h"

#include <vector>

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "laundry/Basket.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/Road.h"

namespace {

// How a garment looks once folded, and whether finishing the ironing sets off the particles.
struct GarmentFinish {
    const char* folded;
    bool celebrated;
};

// By garment index; 11 and 12 were drawn with each other's folded picture.
constexpr GarmentFinish colourFinish[Garment::count] = {
    {"cloth/1.png", true}, {"cloth/2.png", true},  {"cloth/3.png", true},  {"cloth/4.png", true},
    {"cloth/5.png", true}, {"cloth/6.png", true},  {"cloth/7.png", true},  {"cloth/8.png", true},
    {"cloth/9.png", true}, {"cloth/10.png", true}, {"cloth/12.png", true}, {"cloth/11.png", true},
};
constexpr GarmentFinish whiteFinish[Garment::count] = {
    {"white cloth/1.png", true},  {"white cloth/2.png", true},   {"white cloth/3.png", true},
    {"white cloth/4.png", true},  {"white cloth/5.png", false},  {"white cloth/6.png", true},
    {"white cloth/7.png", true},  {"white cloth/8.png", true},   {"white cloth/9.png", true},
    {"white cloth/10.png", true}, {"white cloth/12.png", false}, {"white cloth/11.png", true},
};

// Takes the 1-based garment number, so n = 12 reads row 11. Anything outside 1..12 gives null,
// which both callers check before reading the row.
const GarmentFinish* finishOf(GarmentSet set, int n) {
    if (n < 1 || n > Garment::count) return nullptr;
    return &(set == GarmentSet::Colour ? colourFinish : whiteFinish)[n - 1];
}

// Basket B waits this far left of basket A until the swap brings it over.
constexpr float basketBLeft = 500;
constexpr float boardSide = 100;
constexpr float arrowAbove = 70;
constexpr float arrowAboveIron = 300;
constexpr float layOnBoardSeconds = 0.1f;
constexpr float onBeltSeconds = 0.1f;
// Longer than the 0.1 s move onto the belt, so the last delivered garment has settled before its
// swap move begins.
constexpr float swapDelaySeconds = 0.5f;
constexpr float swapSeconds = 8;
constexpr float beltSpotRight = 20;   // delivered garments rest this far right of the target
constexpr float swapOffRight = 1000;  // basket A and the delivered set leave by this much
constexpr float beltSwapShift = 700;

void playOnce(const char* sound) {
    engine::Audio::instance().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
}

bool hits(const engine::Node* node, engine::Vec2 at) {
    return node->getBoundingBox().containsPoint(at);
}

// Works out a target from where the node stands at the time of the call; the node itself is not
// moved.
engine::Vec2 shiftedX(const engine::Node* node, float dx) {
    return node->getPosition() + engine::Vec2(dx, 0);
}

// The 8-s swap move after the short wait, with an optional last step.
engine::Sequence* swapMove(engine::Vec2 to, engine::CallbackStep* then = nullptr) {
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(swapDelaySeconds),
                                                 engine::MoveTo::create(swapSeconds, to)};
    // The step is optional, so it is added only when given and no null enters the sequence.
    if (then) steps.push_back(then);
    return engine::Sequence::create(steps);
}

}  // namespace

// Used by both sets: the white pile travels to these slots in the swap, and onTouchEnded puts
// unironed garments of either set back here.
const PileSlots IronScene::pileSlotsA{{
    {187.88727f, 150.00005f},
    {187.88727f, 150.00005f},
    {179.15494f, 175.99998f},
    {194.36609f, 141.99997f},
    {194.36609f, 141.99997f},
    {221.69016f, 186.00003f},
    {179.43661f, 131.99998f},
    {163.80276f, 148.00003f},
    {204.7887f, 184.00008f},
    {189.57748f, 183.99997f},
    {196.05615f, 179.99995f},
    {182.25351f, 170.00003f},
}};

const char* IronScene::foldedPicture(GarmentSet set, int n) {
    const GarmentFinish* finish = finishOf(set, n);
    return finish ? finish->folded : "";
}

bool IronScene::celebratedWhenIroned(GarmentSet set, int n) {
    const GarmentFinish* finish = finishOf(set, n);
    return finish && finish->celebrated;
}

bool IronScene::buildStage() {
    // Must precede buildPiles, which lays the white pile on these slots. Slot 0 becomes 187.89 -
    // 500 = -312.11, off the left edge. The positions of basket B below are written out with the
    // same offset of 500, so a change to it has to be made in both places.
    for (int i = 0; i < Garment::count; ++i) {
        pileSlotsB[i] = pileSlotsA[i] + engine::Vec2(-basketBLeft, 0);
    }
    background = placePicture(this, "ironing scene/bg.png",
                              {visibleSize.width / 2, visibleSize.height / 2}, 0);
    iron = placePicture(this, "ironing scene/iron.png", ironHome, 5);
    ironingBelt = placePicture(this, "ironing scene/belt.png", {480, 110.000015f}, 6);
    // A child of the first belt picture, so the swap moves both by moving the parent.
    ironingBeltCopy =
        placePicture(ironingBelt, "ironing scene/belt.png", {-485.07043f, 110.000015f}, 6);
    basketBackA = Basket::addBack(this, {184.225f, 144.00002f}, 7);
    basketFrontA = Basket::addFront(this, {182.53485f, 110.00003f});
    basketBackB = Basket::addBack(this, {-315.775f, 144.00002f}, 7);
    basketFrontB = Basket::addFront(this, {-317.46515f, 110.00003f});
    buildPiles();
    boardTarget = DropTarget::build(this, {460.9861f, 386.00006f}, boardSide);
    beltTarget = DropTarget::build(this, {721.2678f, 120.00006f}, boardSide);
    arrow = HintArrow::build(this, basketBackA->getPosition() + engine::Vec2(0, arrowAbove));
    nextItem = NextButton::build(this, [this](engine::Ref* sender) { menuNextBack(sender); });
    return true;
}

void IronScene::buildPiles() {
    colourGarments = ClothesPile::build(this, GarmentSet::Colour, pileSlotsA, 8);
    whiteGarments = ClothesPile::build(this, GarmentSet::White, pileSlotsB, 8);
}

void IronScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    if (sender == nextItem) road::handOver(Stage::IronScene);
}

// The pile is worked from garment 12 down to 1: garment 11 waits until 12 is delivered, 10 until
// 11 is, and so on. White 12 waits for whitePhase, which through this chain holds back the whole
// white set. The lock test rules out a garment on the board and those already delivered. Handling
// n = 12 first also keeps i + 1 inside the array.
bool IronScene::isTurn(GarmentSet set, int n) const {
    const int i = n - 1;
    if (garmentLocked[set][i]) return false;
    if (n == Garment::count) return set == GarmentSet::Colour || whitePhase;
    return garmentDelivered[set][i + 1];
}

bool IronScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    for (GarmentSet set : sets) {
        for (int i = 0; i < Garment::count; ++i) {
            engine::Sprite* garment = garments(set)[i];
            if (!hits(garment, at) || !isTurn(set, i + 1)) continue;
            playOnce(clickSound);
            garmentPicked[set][i] = true;
            // The folded picture appears when the ironed garment is picked up, not when the
            // ironing ends.
            if (garmentIroned[set][i]) changetexture(garment, foldedPicture(set, i + 1));
        }
    }
    // The iron can be taken only while a laid garment waits for it; the lock starts on and returns
    // after the last stroke.
    if (hits(iron, at) && !ironLocked) {
        playOnce(clickSound);
        ironHeld = true;
    }
    return true;
}

// A garment is carried to the board or to the belt depending on its ironed flag. The completion
// tests come last, so the same move that delivers the twelfth garment also triggers what follows,
// and the done flags keep that from repeating on later moves.
void IronScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    if (ironHeld && !ironLocked) moveIron(at);
    for (GarmentSet set : sets) {
        for (int i = 0; i < Garment::count; ++i) {
            if (garmentPicked[set][i] && !garmentLocked[set][i] && !garmentIroned[set][i]) {
                carryToBoard(set, i, at);
            }
        }
    }
    for (GarmentSet set : sets) {
        for (int i = 0; i < Garment::count; ++i) {
            if (garmentPicked[set][i] && !garmentLocked[set][i] && garmentIroned[set][i]) {
                carryToBelt(set, i, at);
            }
        }
    }
    if (whiteDelivered >= Garment::count && !whiteDone) {
        whiteDone = true;
        showParitcles();
        nextItem->setVisible(true);
    }
    if (colourDelivered >= Garment::count && !colourDone) basketSwap();
}

void IronScene::moveIron(engine::Vec2 at) {
    iron->setPosition(at.x, at.y - ironBelowFinger);
    arrow->setVisible(false);
    if (!DropTarget::reached(iron, boardTarget)) return;
    // A stroke is one move event with the iron on the target, whatever the distance. The count
    // survives lifting the finger, so 30 strokes and later 20 more finish a garment. Testing for
    // equality makes the fiftieth trigger once.
    if (++ironStrokes == strokesToIron) ironGarmentOnBoard();
}

void IronScene::ironGarmentOnBoard() {
    for (GarmentSet set : sets) {
        for (int i = 0; i < Garment::count; ++i) {
            // Locked but not ironed describes just the garment on the board: those in the pile are
            // unlocked, and delivered ones are both locked and ironed.
            if (!garmentLocked[set][i] || garmentIroned[set][i]) continue;
            if (celebratedWhenIroned(set, i + 1)) showParitcles();
            garmentIroned[set][i] = true;
            // Stops further strokes while the garment plays its 0.4 s pulse. The garment keeps its
            // own lock until afterIroning runs.
            ironLocked = true;
            // The finger may stay down; the iron waits at home until the next garment.
            iron->setPosition(ironHome);
            garments(set)[i]->runAction(engine::Sequence::create({
                engine::ScaleTo::create(0.3f, 1.2f),
                engine::ScaleTo::create(0.1f, 1.0f),
                engine::CallbackStep::create([this, set, i] { afterIroning(set, i); }),
            }));
            return;
        }
    }
}

// Runs on each move of an unironed garment. On reaching the target the garment is locked, which
// takes it away from the finger, and the stroke count starts afresh. The iron is released only
// after the short move to the board has ended.
void IronScene::carryToBoard(GarmentSet set, int i, engine::Vec2 at) {
    engine::Sprite* garment = garments(set)[i];
    pointArrow(boardTarget, arrowAbove);
    garment->setPosition(at);
    if (!DropTarget::reached(garment, boardTarget)) return;
    ironStrokes = 0;
    pointArrow(iron, arrowAboveIron);
    garmentLocked[set][i] = true;
    garment->setScale(1);
    garment->setRotation(90);
    // Below the iron, which is at 5, so that the iron passes over the garment.
    garment->setLocalZOrder(4);
    garment->runAction(engine::Sequence::create({
        engine::MoveTo::create(layOnBoardSeconds, boardPoint),
        engine::CallbackStep::create([this] { ironUnlock(); }),
    }));
}

// Runs on each move of an ironed garment. On reaching the target it is locked for good, and its
// delivered flag is what lets isTurn offer the next garment down the pile.
void IronScene::carryToBelt(GarmentSet set, int i, engine::Vec2 at) {
    engine::Sprite* garment = garments(set)[i];
    pointArrow(beltTarget, arrowAbove);
    garment->setPosition(at);
    // Lifts the garment above the belt at 6 and the basket backs at 7 while it is carried.
    garment->setLocalZOrder(10);
    if (!DropTarget::reached(garment, beltTarget)) return;
    showParitcles();
    ++delivered(set);
    garmentLocked[set][i] = true;
    garmentDelivered[set][i] = true;
    pointArrow(basketBack(set), arrowAbove);
    garment->runAction(engine::MoveTo::create(onBeltSeconds, shiftedX(beltTarget, beltSpotRight)));
}

void IronScene::basketSwap() {
    showParitcles();
    arrow->setVisible(false);
    // Set at once, because onTouchMoved would otherwise start the swap again with each move.
    colourDone = true;
    ironingBelt->runAction(swapMove(shiftedX(ironingBelt, beltSwapShift)));
    basketBackA->runAction(swapMove(shiftedX(basketBackA, swapOffRight)));
    basketFrontA->runAction(swapMove(shiftedX(basketFrontA, swapOffRight)));
    for (engine::Sprite* garment : colourGarments) {
        // Measured from the belt target rather than from the garment, since the last one may still
        // be on its way there. Each ends at x = 721.27 + 1000 = 1721.27.
        garment->runAction(swapMove(shiftedX(beltTarget, swapOffRight)));
    }
    basketBackB->runAction(swapMove(shiftedX(basketBackB, basketBLeft)));
    basketFrontB->runAction(swapMove(shiftedX(basketFrontB, basketBLeft)));
    for (int i = 0; i < Garment::count; ++i) {
        // The white garments share the same delay and duration, so one callback, on the last of
        // them, is enough to report the whole batch.
        engine::CallbackStep* arrived =
            i == Garment::count - 1 ? engine::CallbackStep::create([this] { whiteBatchArrived(); })
                                    : nullptr;
        whiteGarments[i]->runAction(swapMove(pileSlotsA[i], arrived));
    }
}

void IronScene::onTouchEnded(engine::Touch*, engine::Event*) {
    // If the iron was locked during the hold, it is already home and this is skipped; ironHeld
    // then stays set until ironUnlock clears it.
    if (ironHeld && !ironLocked) {
        playOnce(putBackSound);
        ironHeld = false;
        iron->setPosition(ironHome);
    }
    for (GarmentSet set : sets) {
        for (int i = 0; i < Garment::count; ++i) {
            if (!garmentPicked[set][i] || garmentLocked[set][i]) continue;
            engine::Sprite* garment = garments(set)[i];
            if (!garmentIroned[set][i]) {
                pointArrow(basketBack(set), arrowAbove);
                garmentPicked[set][i] = false;
                // Right for the white set too: it cannot be picked up before the swap has brought
                // it to these slots.
                garment->setPosition(pileSlotsA[i]);
            } else {
                pointArrow(garment, arrowAbove);
                garmentPicked[set][i] = false;
                // An ironed garment dropped short of the belt goes back to the board, not to the
                // basket.
                garment->setPosition(boardPoint);
            }
        }
    }
}

void IronScene::afterIroning(GarmentSet set, int i) {
    garmentLocked[set][i] = false;
    // The finger that laid the garment may still be down. Clearing the flag demands a new touch,
    // and that touch is what changes the picture to the folded one; otherwise the garment would
    // follow the finger unfolded.
    garmentPicked[set][i] = false;
    pointArrow(garments(set)[i], arrowAbove);
    arrow->setVisible(true);
}

void IronScene::ironUnlock() {
    ironLocked = false;
    // The flag can be left over from the previous garment. Without this the freshly unlocked iron
    // would jump to the finger that has just laid the next one.
    ironHeld = false;
}

// Opens the white set: isTurn now accepts white garment 12. Until then, about 8.5 s after the swap
// began, touches on the moving pile have no effect.
void IronScene::whiteBatchArrived() {
    whitePhase = true;
    pointArrow(basketBackB, arrowAbove);
    arrow->setVisible(true);
    ironStrokes = 0;
}

void IronScene::pointArrow(const engine::Node* target, float offset) {
    HintArrow::point(arrow, target, offset);
}
