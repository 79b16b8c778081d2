// The washing stage: the layout of the room and of both machines, built in its order, and the
// play of each machine from the tap to the off switch.
#include "laundry/WashScene.h"

#include "engine/actions/Action.h"
#include "engine/scene/Menu.h"
#include "laundry/Basket.h"
#include "laundry/Bubbles.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "laundry/MachineCountdown.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/Road.h"

// Plays two washing machines independently through one chain of steps: tap on and off, board
// button, bottle into the drawer, off switch, loading, countdown, unloading and on switch. Each
// step unlocks the next by enabling a button or clearing a lock, and the hint arrow moves along
// with it. Positions and other differences between the sides come from two tables, so the same
// methods serve both machines. Button presses arrive through menuNextBack and touches through the
// three touch handlers, which pass them to the bottle steps here and the door and garment steps of
// LaundryMachine.
const WasherPlaces WashScene::leftPlaces{
    .set = GarmentSet::Colour,
    .pileSlots = &ClothesPile::washLeftSlots,
    .tick = &WashScene::decreaseTime,
    .tickKey = "decreaseTime",
    .machineBody = {226.47888f, 239.99998f},
    .drumOpening = {223.09863f, 222},
    .doorWindow = {223.09863f, 222},
    .switches = {321.6903f, 376.00003f},
    .board = {463.6621f, 264.00006f},
    .tap = {223.66205f, 533.9999f},
    .bottlePicture = "washing scene/bottles/color.png",
    .bottleHome = {442.81677f, 416.00003f},
    .drawer = {143.66191f, 374.00003f},
    .openDoor = {343.0984f, 224.00006f},
    .basketBack = {351.54892f, 8.000031f},
    .basketFront = {351.54892f, -23.99997f},
    .dropTarget = {219.29594f, 222.00005f},
    .arrowBesideTap = -50,
    .arrowRotation = -90,
    .inflowWater = {223.09854f, 431.99988f},
    .timerPanel = {228.73262f, 378.00006f},
    .countdownLabel = {228.73262f, 378.00006f},
    .pourStream = {145.91573f, 388.00006f},
    .pourStreamFlipped = true,
    .light = {270.986f, 374},
    .pourPoint = {209.57753f, 406},
    .pourAngle = -90,
    .drumPoint = {223.0986f, 217.99995f},
};

// The right side differs in more than positions: its arrow sits on the other side of the tap, the
// bottle tips the other way, the stream is not flipped, and it has its own tick method and
// schedule key.
const WasherPlaces WashScene::rightPlaces{
    .set = GarmentSet::White,
    .pileSlots = &ClothesPile::washRightSlots,
    .tick = &WashScene::decreaseTime2,
    .tickKey = "decreaseTime2",
    .machineBody = {755.493f, 239.99998f},
    .drumOpening = {757.1831f, 222},
    .doorWindow = {757.1831f, 222},
    .switches = {850.70435f, 376},
    .board = {487.3241f, 263.99997f},
    .tap = {732.3945f, 533.9999f},
    .bottlePicture = "washing scene/bottles/white.png",
    .bottleHome = {549.2957f, 414.00003f},
    .drawer = {672.6758f, 374},
    .openDoor = {873.8026f, 232.00005f},
    .basketBack = {601.6897f, 8.000031f},
    .basketFront = {601.6898f, -23.99997f},
    .dropTarget = {760.1409f, 220.00008f},
    .arrowBesideTap = 50,
    .arrowRotation = 90,
    .inflowWater = {730.1408f, 431.99988f},
    .timerPanel = {756.0565f, 376.00006f},
    .countdownLabel = {756.0565f, 376.00006f},
    .pourStream = {673.23956f, 384.00003f},
    .pourStreamFlipped = false,
    .light = {800.00006f, 374},
    .pourPoint = {608.45056f, 410.00003f},
    .pourAngle = 90,
    .drumPoint = {757.25354f, 218},
};

namespace {

// Two pictures at 0.2 s each give the running water a 0.4 s cycle.
constexpr float waterFrameSeconds = 0.2f;

}  // namespace

// The items made here share one callback, and menuNextBack tells them apart by comparing the
// sender with the stored pointers. An item therefore has to be kept in a member to have any
// effect.
engine::ImageMenuItem* WashScene::item(const char* picture, engine::Vec2 at) {
    auto* made = engine::ImageMenuItem::create(picture, picture,
                                               [this](engine::Ref* s) { menuNextBack(s); });
    made->setPosition(at);
    return made;
}

// The order matters: buildMarkers reads the positions of the taps and door windows, so
// buildMachines and buildMenuItems must have run before it.
bool WashScene::buildStage() {
    buildMachines();
    buildMenuItems();
    buildBottlesAndBaskets();
    left.garments = ClothesPile::build(this, left.places.set, left.pileSlots, 8);
    right.garments = ClothesPile::build(this, right.places.set, right.pileSlots, 8);
    buildMarkers();
    buildWater();
    buildPanels();
    nextButton = NextButton::build(this, [this](engine::Ref* s) { menuNextBack(s); });
    companion = Companion::build(this, Companion::chosen({67.60608f, 124}));
    return true;
}

void WashScene::buildMachines() {
    background = placePicture(this, "washing scene/bg.png",
                              {visibleSize.width / 2, visibleSize.height / 2}, 0);
    pipe = placePicture(this, "washing scene/pipe.png", {479.99994f, 588}, 1);
    for (Washer* m : {&left, &right}) {
        m->machineBody =
            placePicture(this, "washing scene/machine/3.png", m->places.machineBody, 2);
    }
    for (Washer* m : {&left, &right}) {
        m->drumOpening =
            placePicture(this, "washing scene/machine/4.png", m->places.drumOpening, 3);
    }
    // The window shares its point with the drum opening but lies at z 10 against 3, so it covers
    // the opening until touchDoorWindow hides it.
    for (Washer* m : {&left, &right}) {
        m->doorWindow = placePicture(this, "washing scene/machine/7.png", m->places.doorWindow, 10);
    }
    detergentBoard =
        placePicture(this, "washing scene/board ani/board.png", {474.9295f, 264.00003f}, 3);
}

// The items are made in one order and gathered in the menu in another; both are kept.
void WashScene::buildMenuItems() {
    for (Washer* m : {&left, &right}) {
        m->onSwitch = item("washing scene/machine/on.png", m->places.switches);
        m->offSwitch = item("washing scene/machine/off.png", m->places.switches);
    }
    for (Washer* m : {&left, &right}) {
        m->boardDone = item("washing scene/board ani/2.png", m->places.board);
        m->boardButton = item("washing scene/board ani/1.png", m->places.board);
    }
    for (Washer* m : {&left, &right}) m->tap = item("washing scene/handle.png", m->places.tap);

    // In the starting state the off switch and the board button show but cannot be pressed, while
    // the on switch and the finished board are hidden as well as disabled. That leaves the taps as
    // the first thing to press in this menu.
    for (Washer* m : {&left, &right}) m->onSwitch->setVisible(false);
    for (Washer* m : {&left, &right}) m->offSwitch->setEnabled(false);
    for (Washer* m : {&left, &right}) m->onSwitch->setEnabled(false);
    for (Washer* m : {&left, &right}) m->boardDone->setVisible(false);
    for (Washer* m : {&left, &right}) m->boardButton->setEnabled(false);
    for (Washer* m : {&left, &right}) m->boardDone->setEnabled(false);

    auto* menu = engine::Menu::create({left.onSwitch, left.offSwitch, right.offSwitch,
                                       right.onSwitch, left.boardDone, left.boardButton,
                                       right.boardButton, right.boardDone, right.tap, left.tap});
    // The menu stays at the origin so that item positions equal layer positions; the hint arrow is
    // placed from them directly, and an offset here would shift it away from its buttons.
    menu->setPosition(0, 0);
    addChild(menu, 6);
}

void WashScene::buildBottlesAndBaskets() {
    for (Washer* m : {&left, &right}) {
        m->bottle = placePicture(this, m->places.bottlePicture, m->places.bottleHome, 10);
    }
    for (Washer* m : {&left, &right}) {
        m->drawer = placePicture(this, "washing scene/machine/1.png", m->places.drawer, 8);
    }
    for (Washer* m : {&left, &right}) {
        m->openDoor = placePicture(this, "washing scene/machine/5.png", m->places.openDoor, 5);
        // touchOpenDoor refuses a hidden door, so this also keeps the door from being closed
        // before it has been opened.
        m->openDoor->setVisible(false);
    }
    for (Washer* m : {&left, &right})
        m->basketBack = Basket::addBack(this, m->places.basketBack, 5);
    // The front lies at z 10 and the back at z 5, which leaves room for things between them to
    // look as if they were inside the basket.
    for (Washer* m : {&left, &right}) {
        m->basketFront = Basket::addFront(this, m->places.basketFront, 10);
    }
}

// Drop targets, hint arrows and the bubbles.
void WashScene::buildMarkers() {
    for (Washer* m : {&left, &right})
        m->dropTarget = DropTarget::build(this, m->places.dropTarget, 50);
    for (Washer* m : {&left, &right}) {
        // The arrow starts beside the tap and turned towards the side given in the table: on the
        // left at x 223.66 - 50 = 173.66, on the right at 732.39 + 50 = 782.39.
        engine::Vec2 tap = m->tap->getPosition();
        m->hintArrow = HintArrow::build(this, {tap.x + m->places.arrowBesideTap, tap.y},
                                        m->places.arrowRotation);
    }
    fullScreenBubbles = Bubbles::buildFullScreen(this, visibleSize);
    fullScreenBubbles->setVisible(false);
    for (Washer* m : {&left, &right}) {
        m->soapBubbles = engine::ParticleSystem::create("bubblesSoap.plist");
        // The bubbles sit at the door window and, at z 9, just beneath it. They stay hidden until
        // the wash starts.
        m->soapBubbles->setPosition(m->doorWindow->getPosition());
        m->soapBubbles->setScale(1);
        addChild(m->soapBubbles, 9);
        m->soapBubbles->setVisible(false);
    }
}

// One animation drives both streams from the taps; it runs hidden, so the water moves
// whenever a tap shows it.
void WashScene::buildWater() {
    for (Washer* m : {&left, &right})
        m->inflowWater = placePicture(this, "water ani/1.png", m->places.inflowWater, 2);
    auto frame = [this](const char* picture) {
        return engine::CallbackStep::create([this, picture] {
            changetexture(left.inflowWater, picture);
            changetexture(right.inflowWater, picture);
        });
    };
    // The loop runs on the left stream's sprite but changes the picture of both, so stopping the
    // actions of that sprite would freeze the right stream too.
    left.inflowWater->runAction(engine::RepeatForever::create(engine::Sequence::create({
        frame("water ani/1.png"),
        engine::Delay::create(waterFrameSeconds),
        frame("water ani/2.png"),
        engine::Delay::create(waterFrameSeconds),
    })));
    for (Washer* m : {&left, &right}) m->inflowWater->setVisible(false);
}

void WashScene::buildPanels() {
    for (Washer* m : {&left, &right}) {
        m->timerPanel = MachineCountdown::buildPanel(this, m->places.timerPanel);
    }
    for (Washer* m : {&left, &right}) {
        // The label keeps this number until the first tick rewrites it.
        m->countdownLabel =
            MachineCountdown::buildLabel(this, m->places.countdownLabel, countdownStart);
    }
    for (Washer* m : {&left, &right}) {
        m->pourStream = placePicture(this, "water ani/4.png", m->places.pourStream, 3);
        m->pourStream->setFlippedX(m->places.pourStreamFlipped);
        m->pourStream->setVisible(false);
    }
    for (Washer* m : {&left, &right}) {
        m->light = placePicture(this, "light ani/1.png", m->places.light, 3);
        m->light->setRotation(90);
        m->light->setScale(0.5f);
    }
}

// All buttons of the stage end up here. The sender is a single item, so a press matches at most
// one of the branches below.
void WashScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    // The hand-over to the dryer stage is the road's.
    if (sender == nextButton) road::handOver(Stage::WashScene);
    for (Washer* m : {&left, &right}) {
        if (sender == m->offSwitch) m->switchOn(*this, lightFrameSeconds);
    }
    for (Washer* m : {&left, &right}) {
        if (sender == m->onSwitch) switchOff(*m);
    }
    // Checked after the switch-off loop, so the press that finishes the second machine also
    // reveals the next button.
    if (finishedMachines == 2) nextButton->setVisible(true);
    for (Washer* m : {&left, &right}) {
        if (sender == m->tap) pressTap(*m);
    }
    for (Washer* m : {&left, &right}) {
        if (sender == m->boardButton) pressBoardButton(*m);
    }
}

// This method and decreaseTime2 are reached through the tick pointers in the tables, one for each
// machine's schedule.
void WashScene::decreaseTime(float) {
    MachineCountdown::tick(left);
}

void WashScene::decreaseTime2(float) {
    MachineCountdown::tick(right);
}

// A touch that opens a door goes on to the open-door check as well, but cannot close it again,
// because allPlaced is false at that moment in both phases. Returning true claims the touch, so
// that its moves and its end arrive too.
bool WashScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    for (Washer* m : {&left, &right}) touchBottle(*m, at);
    for (Washer* m : {&left, &right}) touchDoorWindow(*m, at);
    for (Washer* m : {&left, &right}) touchOpenDoor(*m, at);
    for (Washer* m : {&left, &right}) m->touchGarments(at);
    return true;
}

void WashScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    for (Washer* m : {&left, &right}) moveBottle(*m, at);
    for (Washer* m : {&left, &right}) m->moveGarments(at);
    // This follows the garment moves so that the move placing the twelfth garment also celebrates
    // and unlocks the open door.
    for (Washer* m : {&left, &right}) m->celebrateWhenFull(*this);
}

void WashScene::onTouchEnded(engine::Touch*, engine::Event*) {
    for (Washer* m : {&left, &right}) releaseBottle(*m);
    for (Washer* m : {&left, &right}) m->releaseGarments();
}

// The first press opens the water for a while, the second closes it for good.
void WashScene::pressTap(Washer& m) {
    ++m.tapPresses;
    // Blocks further presses while the handle turns. openWater enables the tap again after 4 s,
    // its 1 s turn plus 3 s of waiting; closeWater does not, so the count ends at 2.
    m.tap->setEnabled(false);
    m.hintArrow->setVisible(false);
    if (m.tapPresses == 1) openWater(m);
    if (m.tapPresses == 2) closeWater(m);
}

void WashScene::openWater(Washer& m) {
    // The sound loops, so its id is kept for closeWater to stop it.
    m.waterSoundId = engine::Audio::instance().playEffect(waterSound, true, 1.0f, 0.0f, 1.0f);
    m.inflowWater->setVisible(true);
    m.tap->runAction(engine::Sequence::create({
        engine::RotateTo::create(1, 180),
        engine::Delay::create(3),
        engine::CallbackStep::create([&m] {
            m.hintArrow->setVisible(true);
            m.tap->setEnabled(true);
        }),
    }));
}

void WashScene::closeWater(Washer& m) {
    engine::Audio::instance().stopEffect(m.waterSoundId);
    m.inflowWater->setVisible(false);
    m.tap->runAction(engine::Sequence::create({
        engine::RotateTo::create(1, 0),
        engine::CallbackStep::create([&m] {
            m.hintArrow->setVisible(true);
            // Until now the arrow lay sideways at -90 or 90 degrees to point at the tap; from here
            // on it is placed above its targets and needs no turn.
            m.hintArrow->setRotation(0);
            m.pointArrow(m.boardButton, 40);
            m.boardButton->setEnabled(true);
        }),
    }));
}

// Swaps the pressable board item for the finished one, which stays disabled, and frees the bottle.
// Before this, touches on the bottle are ignored.
void WashScene::pressBoardButton(Washer& m) {
    m.boardButton->setVisible(false);
    m.boardDone->setVisible(true);
    m.pointArrow(m.bottle, 60);
    m.bottleLocked = false;
}

void WashScene::touchBottle(Washer& m, engine::Vec2 at) {
    if (!m.bottle->getBoundingBox().containsPoint(at) || m.bottleLocked) return;
    engine::Audio::instance().playEffect(LaundryMachine::clickSound, false, 1.0f, 0.0f, 1.0f);
    m.bottlePicked = true;
}

// Carries the bottle with the finger until its box meets the drawer's. pour then locks the bottle,
// so the remaining moves of the same touch leave the animation alone.
void WashScene::moveBottle(Washer& m, engine::Vec2 at) {
    if (!m.bottlePicked || m.bottleLocked) return;
    m.bottle->setPosition(at);
    m.pointArrow(m.drawer, 40);
    if (m.bottle->getBoundingBox().intersectsRect(m.drawer->getBoundingBox())) pour(m);
}

void WashScene::releaseBottle(Washer& m) {
    // A bottle that reached the drawer is still marked as picked; the lock is what keeps lifting
    // the finger from sending it home in the middle of pouring.
    if (!m.bottlePicked || m.bottleLocked) return;
    engine::Audio::instance().playEffect(putBackSound, false, 1.0f, 0.0f, 1.0f);
    m.bottlePicked = false;
    m.bottle->setPosition(m.places.bottleHome);
    m.pointArrow(m.bottle, 60);
}

// The drawer slides out, the bottle tips over it for 5 s and goes home: 7 s in all.
void WashScene::pour(Washer& m) {
    // Locked before any action starts, so that no later move can begin a second pour.
    m.bottleLocked = true;
    m.hintArrow->setVisible(false);
    const engine::Vec2 drawerAt = m.drawer->getPosition();
    m.drawer->runAction(engine::MoveTo::create(0.5f, {drawerAt.x, drawerAt.y - 20}));
    // The stream shows from 1 s, once the bottle has moved and tipped, until 6 s; the last second
    // turns the bottle upright and takes it home before endPour runs.
    m.bottle->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.5f, m.places.pourPoint),
        engine::RotateTo::create(0.5f, m.places.pourAngle),
        engine::CallbackStep::create([&m] { m.pourStream->setVisible(true); }),
        engine::Delay::create(5),
        engine::CallbackStep::create([&m] { m.pourStream->setVisible(false); }),
        engine::RotateTo::create(0.5f, 0),
        engine::MoveTo::create(0.5f, m.places.bottleHome),
        engine::CallbackStep::create([this, &m] { endPour(m); }),
    }));
}

// Hands over to the switch step: the off switch becomes pressable, and pressing it unlocks the
// door through switchOn.
void WashScene::endPour(Washer& m) {
    m.hintArrow->setVisible(true);
    m.pointArrow(m.offSwitch, 40);
    m.offSwitch->setEnabled(true);
    // The drawer finished its slide long ago, so adding 20 to its present height restores it: 374
    // went down to 354 and returns to 374.
    const engine::Vec2 drawerAt = m.drawer->getPosition();
    m.drawer->runAction(engine::MoveTo::create(0.5f, {drawerAt.x, drawerAt.y + 20}));
    showParitcles();
}

void WashScene::touchDoorWindow(Washer& m, engine::Vec2 at) {
    // Opening in phase 2 means the wash is over, so the machine's bubbles go. In phase 1 they have
    // not been shown yet.
    if (m.touchDoorWindow(at) && m.phase == 2) m.soapBubbles->setVisible(false);
}

// Closing the loaded machine in phase 1 starts the wash.
void WashScene::touchOpenDoor(Washer& m, engine::Vec2 at) {
    // touchOpenDoor has to be called first because it does the closing in both phases. In phase 2
    // that is all there is to do; starting again would wash the emptied machine.
    if (!m.touchOpenDoor(at) || m.phase != 1) return;
    // The table holds a pointer to a member function, so the scheduled lambda calls it on this
    // stage. The key differs per machine, which keeps the two countdowns apart when both run at
    // once.
    auto tick = m.places.tick;
    MachineCountdown::start(
        m, this, [this, tick](float dt) { (this->*tick)(dt); }, m.places.tickKey);
    m.soapBubbles->setVisible(true);
    // Both machines share this effect, so whichever wash starts first brings it up.
    fullScreenBubbles->setVisible(true);
}

// Counts the machine as finished; menuNextBack looks at the count right after this call. The off
// switch comes back disabled, so the machine cannot be started again.
void WashScene::switchOff(Washer& m) {
    m.switchOff();
    ++finishedMachines;
}
