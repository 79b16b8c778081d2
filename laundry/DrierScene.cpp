// The dryer stage: its layout, the touch rules and the switches of its two dryers.
#include "laundry/DrierScene.h"

#include <utility>

#include "engine/scene/Menu.h"
#include "laundry/Basket.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "laundry/MachineCountdown.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/Road.h"

namespace {

// Runs a stage with two dryers, the left for the colour set and the right for the white. The
// layout tables hold the places that differ, and buildStage applies each step to both. Touches are
// passed to both LaundryMachine objects, which keep the state of each dryer. This code adds the
// countdown start in touchOpenDoor, the switches in menuNextBack and the count finishedMachines,
// which reveals the next button.
struct DryerLayout {
    GarmentSet set;
    engine::Vec2 body, drum, doorWindow, openDoor, switches, basketBack, basketFront, dropTarget,
        timerPanel, label, light;
};

// Designated initialisers have to follow the order of the members in DryerLayout. One that is left
// out becomes zero without an error, so a new member needs a value in both tables.
constexpr DryerLayout leftLayout{
    .set = GarmentSet::Colour,
    .body = {376.90143f, 243.99991f},
    .drum = {420.8451f, 228},
    .doorWindow = {420.84506f, 227.99998f},
    .openDoor = {544.2253f, 234.00002f},
    .switches = {524.5072f, 396.00003f},
    .basketBack = {351.54892f, 8.000031f},
    .basketFront = {351.54892f, -23.99997f},
    .dropTarget = {420.4227f, 232.00005f},
    .timerPanel = {341.97205f, 396.00006f},
    .label = {342.25354f, 395.99997f},
    .light = {463.66205f, 382},
};

constexpr DryerLayout rightLayout{
    .set = GarmentSet::White,
    .body = {740.28174f, 243},
    .drum = {797.7465f, 230},
    .doorWindow = {797.74646f, 229.99998f},
    .openDoor = {924.5069f, 239.99998f},
    .switches = {889.5776f, 393.99997f},
    .basketBack = {601.6897f, 8.000031f},
    .basketFront = {601.6898f, -23.99997f},
    .dropTarget = {800.7044f, 234.00005f},
    .timerPanel = {705.3523f, 394.00006f},
    .label = {705.6338f, 391.99997f},
    .light = {830.42267f, 380},
};

constexpr const char* onPicture = "washing scene/machine/on.png";
constexpr const char* offPicture = "washing scene/machine/off.png";
constexpr float lightScale = 0.7f;
constexpr engine::Vec2 companionAt{98.028625f, 217.99997f};

}  // namespace

bool DrierScene::buildStage() {
    background = placePicture(this, "dryer scene/dry-scene-bg.png",
                              {visibleSize.width / 2, visibleSize.height / 2}, 0);
    // Each row is built left dryer first; equal z orders draw in the order they were added.
    auto both = [this](auto build) {
        // Pairing machine and table here keeps a build step from giving one dryer the other's
        // places.
        build(left, leftLayout);
        build(right, rightLayout);
    };
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.machineBody = placePicture(this, "dryer scene/1.png", at.body, 2);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.drumOpening = placePicture(this, "washing scene/machine/4.png", at.drum, 3);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        // At z 10 the window is drawn over the garments, which are built at 8.
        d.doorWindow = placePicture(this, "washing scene/machine/7.png", at.doorWindow, 10);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.openDoor = placePicture(this, "washing scene/machine/5.png", at.openDoor, 5);
        d.openDoor->setVisible(false);
    });
    // Has to come before the hint arrows, which are pointed at each dryer's offSwitch.
    buildSwitches();
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.basketBack = Basket::addBack(this, at.basketBack, 5);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.basketFront = Basket::addFront(this, at.basketFront);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.garments = ClothesPile::build(this, at.set, d.pileSlots, 8);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.dropTarget = DropTarget::build(this, at.dropTarget, 50);
    });
    both([this](LaundryMachine& d, const DryerLayout&) {
        d.hintArrow = HintArrow::build(this, {});
        d.pointArrow(d.offSwitch, 50);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.timerPanel = MachineCountdown::buildPanel(this, at.timerPanel);
    });
    both([this](LaundryMachine& d, const DryerLayout& at) {
        d.countdownLabel = MachineCountdown::buildLabel(this, at.label, countdownStart);
    });
    buildLights();
    nextButton = NextButton::build(this, [this](engine::Ref* sender) { menuNextBack(sender); });
    companion = Companion::build(this, Companion::chosen(companionAt));
    return true;
}

void DrierScene::buildSwitches() {
    // All four switches share one handler, which tells them apart by the sender.
    auto item = [this](const char* picture, engine::Vec2 at) {
        auto* button = engine::ImageMenuItem::create(
            picture, picture, [this](engine::Ref* sender) { menuNextBack(sender); });
        button->setPosition(at);
        return button;
    };
    left.onSwitch = item(onPicture, leftLayout.switches);
    left.offSwitch = item(offPicture, leftLayout.switches);
    right.onSwitch = item(onPicture, rightLayout.switches);
    right.offSwitch = item(offPicture, rightLayout.switches);
    // The two switches of a dryer lie at the same point, so the on switch starts hidden and
    // disabled, leaving the off switch to be pressed.
    for (LaundryMachine* dryer : {&left, &right}) {
        dryer->onSwitch->setVisible(false);
        dryer->onSwitch->setEnabled(false);
    }
    auto* menu =
        engine::Menu::create({left.onSwitch, left.offSwitch, right.offSwitch, right.onSwitch});
    // Item positions count from the menu, so at 0, 0 they match the layer coordinates in the
    // tables.
    menu->setPosition(0, 0);
    addChild(menu, 6);
}

void DrierScene::buildLights() {
    for (auto [dryer, at] : {std::pair{&left, leftLayout.light}, {&right, rightLayout.light}}) {
        // The light shares z 3 with the drum opening but is added later, so it is drawn over it.
        dryer->light = placePicture(this, "light ani/1.png", at, 3);
        dryer->light->setScale(lightScale);
    }
}

// Each dryer has its own callback, so a tick for one leaves the other's countdown alone.
void DrierScene::decreaseTime(float) {
    MachineCountdown::tick(left);
}

void DrierScene::decreaseTime2(float) {
    MachineCountdown::tick(right);
}

void DrierScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    // On to the white clothes line.
    if (sender == nextButton) road::handOver(Stage::DrierScene);
    // The switch shows the present state, not the action: pressing the off switch turns the dryer
    // on, and pressing the on switch turns it off.
    if (sender == left.offSwitch) left.switchOn(*this, lightFrameSeconds);
    if (sender == left.onSwitch) switchOff(left);
    if (sender == right.onSwitch) switchOff(right);
    // Tested after both switchOff lines, so the press that stops the second dryer also shows the
    // next button.
    if (finishedMachines == 2) nextButton->setVisible(true);
    if (sender == right.offSwitch) right.switchOn(*this, lightFrameSeconds);
}

// The count goes up per call, not per distinct dryer, so this has to run once for each: two calls
// for one dryer would bring the count to 2 with the other unfinished.
void DrierScene::switchOff(LaundryMachine& dryer) {
    ++finishedMachines;
    dryer.switchOff();
}

bool DrierScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    // Both dryers get each touch and decide for themselves whether it concerns them. The later
    // calls see any state the earlier ones changed, so the order of door window, open door and
    // garments is part of the behaviour.
    left.touchDoorWindow(at);
    right.touchDoorWindow(at);
    touchOpenDoor(left, at);
    touchOpenDoor(right, at);
    left.touchGarments(at);
    right.touchGarments(at);
    return true;
}

void DrierScene::touchOpenDoor(LaundryMachine& dryer, engine::Vec2 at) {
    // touchOpenDoor stands first so that it runs in every phase. The phase is read after it, and
    // the countdown starts only if the door took the touch and the phase is then 1.
    if (!dryer.touchOpenDoor(at) || dryer.phase != 1) return;
    if (&dryer == &left) {
        // Both countdowns are started on this one layer, so each passes its own callback and its
        // own key.
        MachineCountdown::start(
            left, this, [this](float dt) { decreaseTime(dt); }, "decreaseTime");
    } else {
        MachineCountdown::start(
            right, this, [this](float dt) { decreaseTime2(dt); }, "decreaseTime2");
    }
}

void DrierScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    left.moveGarments(at);
    right.moveGarments(at);
    // Comes after both moves, so a garment placed by this touch already counts when the dryers are
    // checked for being full.
    left.celebrateWhenFull(*this);
    right.celebrateWhenFull(*this);
}

void DrierScene::onTouchEnded(engine::Touch*, engine::Event*) {
    // A touch is not tied to one dryer, so its end is reported to both.
    left.releaseGarments();
    right.releaseGarments();
}
