// The washing stage played by touches and presses: each machine's steps, what unlocks them, the
// sounds and celebrations, and the hand-over once both machines are switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/Audio.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* bigStars = "Sounds/bigstars.mp3";
constexpr const char* click = "Sounds/click.mp3";

class WashPlayTest : public WashDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        wash = start<WashScene>();
        ASSERT_NE(wash, nullptr);
        advance(0.1f);
    }

    // Both machines, for the tests that hold for either.
    struct Side {
        const char* name;
        Washer WashScene::*machine;
    };
    static constexpr Side sides[] = {{"left", &WashScene::left}, {"right", &WashScene::right}};
    Washer& machine(const Side& side) { return wash->*side.machine; }

    bool playing(engine::EffectId id) const { return audio().isEffectPlaying(id); }
    std::size_t played(const char* path) const { return audio().countEffect(path); }

    WashScene* wash = nullptr;
};

void expectAt(const engine::Node* node, engine::Vec2 p) {
    EXPECT_NEAR(node->getPositionX(), p.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), p.y, 0.01f);
}

// Angles a turn may leave a full circle away.
void expectAngle(const engine::Node* node, float degrees) {
    EXPECT_NEAR(std::remainder(node->getRotation() - degrees, 360.0f), 0, 0.01f);
}

void expectArrowAbove(const WashScene::Washer& m, const engine::Node* target, float offset) {
    EXPECT_TRUE(m.hintArrow->isVisible());
    expectAt(m.hintArrow, {target->getPositionX(), target->getPositionY() + offset});
}

TEST_F(WashPlayTest, BothMachinesInterleavedOpenTheNextButtonOnlyAfterTheSecondSwitchOff) {
    runWater(wash->left);
    runWater(wash->right);
    press(wash->right.boardButton);
    press(wash->left.boardButton);
    pourDetergent(wash->right);
    pourDetergent(wash->left);
    press(wash->left.offSwitch);
    openDoor(wash->left);
    press(wash->right.offSwitch);
    openDoor(wash->right);
    carryAll(wash->left);
    closeDoor(wash->left);  // the left machine washes while the right one is loaded
    carryAll(wash->right);
    closeDoor(wash->right);
    advance(10.1f);
    openDoor(wash->right);
    openDoor(wash->left);
    carryAll(wash->right);
    carryAll(wash->left);
    closeDoor(wash->left);
    closeDoor(wash->right);

    press(wash->right.onSwitch);
    EXPECT_EQ(wash->finishedMachines, 1);
    EXPECT_FALSE(wash->nextButton->isVisible());
    press(wash->left.onSwitch);
    EXPECT_EQ(wash->finishedMachines, 2);
    EXPECT_TRUE(wash->nextButton->isVisible());
    EXPECT_EQ(played(bigStars), 6u);

    audio().clear();
    press(wash->nextButton);
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
}

TEST_F(WashPlayTest, TapLocksForFourSecondsAndTheSecondPressClosesTheWaterForGood) {
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        Washer& m = machine(side);
        press(m.tap);
        const engine::EffectId water = m.waterSoundId;
        EXPECT_TRUE(playing(water));
        EXPECT_TRUE(m.inflowWater->isVisible());
        EXPECT_FALSE(m.hintArrow->isVisible());
        advance(3.9f);
        press(m.tap);
        EXPECT_EQ(m.tapPresses, 1);
        EXPECT_TRUE(playing(water));
        advance(0.2f);
        EXPECT_TRUE(m.hintArrow->isVisible());
        EXPECT_FLOAT_EQ(m.hintArrow->getRotation(), m.places.arrowRotation);

        press(m.tap);
        EXPECT_EQ(m.tapPresses, 2);
        EXPECT_FALSE(playing(water));
        EXPECT_FALSE(m.inflowWater->isVisible());
        EXPECT_FALSE(m.boardButton->isEnabled());
        advance(1.1f);
        EXPECT_FLOAT_EQ(m.hintArrow->getRotation(), 0);
        expectArrowAbove(m, m.boardButton, 40);
        EXPECT_TRUE(m.boardButton->isEnabled());
        expectAngle(m.tap, 0);

        advance(10);
        press(m.tap);
        EXPECT_EQ(m.tapPresses, 2);
        EXPECT_FALSE(m.tap->isEnabled());
    }
}

TEST_F(WashPlayTest, BottleStaysLockedUntilTheBoardButtonIsPressed) {
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        Washer& m = machine(side);
        press(m.boardButton);  // disabled until the water has run
        EXPECT_TRUE(m.boardButton->isVisible());
        runWater(m);
        audio().clear();
        drag(at(m.bottle), at(m.drawer));
        expectAt(m.bottle, m.places.bottleHome);
        EXPECT_EQ(played(click), 0u);

        press(m.boardButton);
        EXPECT_FALSE(m.boardButton->isVisible());
        EXPECT_TRUE(m.boardDone->isVisible());
        EXPECT_FALSE(m.boardDone->isEnabled());
        expectArrowAbove(m, m.bottle, 60);
        EXPECT_FALSE(m.bottleLocked);
    }
}

TEST_F(WashPlayTest, BottleDroppedShortGoesHomeAndCanBeTakenAgain) {
    Washer& m = wash->left;
    runWater(m);
    press(m.boardButton);
    const engine::Vec2 home = m.places.bottleHome;
    drag(home, {home.x, home.y - 150});
    EXPECT_EQ(audio().effectPaths().back(), "Sounds/tool_back_to_place.mp3");
    expectAt(m.bottle, home);
    expectArrowAbove(m, m.bottle, 60);
    EXPECT_FALSE(m.bottlePicked);

    drag({home.x, home.y - 150}, {home.x - 100, home.y - 150});  // not started on the bottle
    expectAt(m.bottle, home);

    drag(home, at(m.drawer));
    EXPECT_TRUE(m.bottleLocked);
}

TEST_F(WashPlayTest, PourTakesSevenSecondsAndEndsInACelebration) {
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        Washer& m = machine(side);
        runWater(m);
        press(m.boardButton);
        const engine::Vec2 drawerHome = at(m.drawer);
        const std::size_t starsBefore = played(bigStars);
        drag(at(m.bottle), drawerHome);
        EXPECT_TRUE(m.bottleLocked);
        EXPECT_FALSE(m.hintArrow->isVisible());

        advance(1.1f);
        expectAt(m.bottle, m.places.pourPoint);
        expectAngle(m.bottle, m.places.pourAngle);
        expectAt(m.drawer, {drawerHome.x, drawerHome.y - 20});
        EXPECT_TRUE(m.pourStream->isVisible());
        advance(4.8f);
        EXPECT_TRUE(m.pourStream->isVisible());
        advance(0.2f);
        EXPECT_FALSE(m.pourStream->isVisible());
        advance(0.8f);  // 6.9 s after the bottle met the drawer
        EXPECT_FALSE(m.offSwitch->isEnabled());
        EXPECT_EQ(played(bigStars), starsBefore);

        advance(0.2f);
        EXPECT_TRUE(m.offSwitch->isEnabled());
        EXPECT_EQ(played(bigStars), starsBefore + 1);
        expectArrowAbove(m, m.offSwitch, 40);
        expectAt(m.bottle, m.places.bottleHome);
        expectAngle(m.bottle, 0);
        advance(0.6f);
        expectAt(m.drawer, drawerHome);

        drag(at(m.bottle), drawerHome);  // never again
        expectAt(m.bottle, m.places.bottleHome);
    }
}

TEST_F(WashPlayTest, DoorOpensOnlyAfterTheOffSwitchAndNotDuringTheWash) {
    Washer& m = wash->right;
    runWater(m);
    press(m.boardButton);
    pourDetergent(m);
    openDoor(m);
    EXPECT_TRUE(m.doorWindow->isVisible());
    EXPECT_FALSE(m.openDoor->isVisible());

    press(m.offSwitch);
    EXPECT_FALSE(m.offSwitch->isVisible());
    EXPECT_TRUE(m.onSwitch->isVisible());
    EXPECT_FALSE(m.onSwitch->isEnabled());
    expectArrowAbove(m, m.doorWindow, 40);
    openDoor(m);
    EXPECT_TRUE(m.openDoor->isVisible());
    expectArrowAbove(m, m.basketBack, 70);

    closeDoor(m);  // not before the drum is full
    EXPECT_TRUE(m.openDoor->isVisible());
    carryAll(m);
    closeDoor(m);
    EXPECT_TRUE(m.doorWindow->isVisible());
    advance(5);
    audio().clear();
    openDoor(m);
    EXPECT_TRUE(m.doorWindow->isVisible());
    EXPECT_FALSE(m.openDoor->isVisible());
    EXPECT_EQ(played(click), 0u);
}

TEST_F(WashPlayTest, OnlyTheTopGarmentIsTakenAndOnlyWithTheDoorOpen) {
    Washer& m = wash->left;
    prepare(m);
    const engine::Vec2 top = m.pileSlots[11];
    down(top);
    up(top);
    EXPECT_FALSE(m.garmentPicked[11]);  // door closed

    openDoor(m);
    drag(m.pileSlots[10], at(m.dropTarget));  // garment 11 waits for garment 12
    expectAt(m.garments[10], m.pileSlots[10]);
    EXPECT_FALSE(m.garmentPlaced[10]);

    down(top);  // garments 5 and 12 lie on the same slot: only 12 is taken
    EXPECT_TRUE(m.garmentPicked[11]);
    EXPECT_FALSE(m.garmentPicked[4]);
    up(top);
    carry(m, 11);
    carry(m, 10);
    EXPECT_TRUE(m.garmentPlaced[10]);
    EXPECT_EQ(m.placedCount, 2);
}

TEST_F(WashPlayTest, GarmentReleasedOutsideTheDrumGoesBackToItsSlotAsItLay) {
    Washer& m = wash->left;
    prepare(m);
    openDoor(m);
    engine::Sprite* top = m.garments[11];
    drag(m.pileSlots[11], {600, 500});
    expectAt(top, m.pileSlots[11]);
    EXPECT_FLOAT_EQ(top->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(top->getRotation(), Garment::pileTilt(11));
    EXPECT_FALSE(m.garmentPicked[11]);
    expectArrowAbove(m, m.basketBack, 70);

    carry(m, 11);
    expectAt(top, m.drumPoint);
    EXPECT_FLOAT_EQ(top->getScale(), 0.45f);
}

TEST_F(WashPlayTest, UnloadedGarmentsRestAtTheirSlotsAtTheAngleTheWashLeft) {
    Washer& m = wash->right;
    prepare(m);
    openDoor(m);
    carryAll(m);
    closeDoor(m);
    advance(10.1f);
    openDoor(m);
    expectArrowAbove(m, m.drumOpening, 70);
    EXPECT_FALSE(m.soapBubbles->isVisible());
    EXPECT_TRUE(wash->fullScreenBubbles->isVisible());

    const float angle = m.garments[11]->getRotation();
    drag(m.drumPoint, {480, 500});  // short of the basket: back into the drum
    expectAt(m.garments[11], m.drumPoint);
    expectArrowAbove(m, m.drumOpening, 70);
    carry(m, 11);
    expectAt(m.garments[11], m.pileSlots[11]);
    EXPECT_FLOAT_EQ(m.garments[11]->getScale(), 0.45f);
    EXPECT_FLOAT_EQ(m.garments[11]->getRotation(), angle);
}

// Every test of a touch runs: the touch that opens the washed machine's door also takes the
// top garment lying behind it.
TEST_F(WashPlayTest, OneTouchOpensTheWashedDoorAndTakesTheTopGarment) {
    Washer& m = wash->left;
    prepare(m);
    openDoor(m);
    carryAll(m);
    closeDoor(m);
    advance(10.1f);
    audio().clear();
    drag(at(m.doorWindow), at(m.basketBack));
    EXPECT_TRUE(m.openDoor->isVisible());
    EXPECT_TRUE(m.garmentPlaced[11]);
    EXPECT_EQ(m.placedCount, 1);
    EXPECT_EQ(played(click), 2u);
}

TEST_F(WashPlayTest, EachMachineCelebratesItsPourItsFullDrumAndItsFullBasket) {
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        Washer& m = machine(side);
        const std::size_t before = played(bigStars);
        prepare(m);
        EXPECT_EQ(played(bigStars), before + 1);
        openDoor(m);
        carryAll(m);
        EXPECT_EQ(played(bigStars), before + 2);
        expectArrowAbove(m, m.openDoor, 60);
        washAndUnload(m);
        EXPECT_EQ(played(bigStars), before + 3);
        expectArrowAbove(m, m.onSwitch, 50);
        EXPECT_TRUE(m.onSwitch->isEnabled());
    }
}

TEST_F(WashPlayTest, APressSilencesTheOtherMachinesWaterForGood) {
    press(wash->right.tap);
    const engine::EffectId water = wash->right.waterSoundId;
    press(wash->left.tap);
    EXPECT_FALSE(playing(water));
    EXPECT_TRUE(playing(wash->left.waterSoundId));
    advance(3);
    EXPECT_FALSE(playing(water));
    EXPECT_TRUE(wash->right.inflowWater->isVisible());  // the tap still runs, silently
}

TEST_F(WashPlayTest, APressSilencesAWashingDrumButItsCountdownStillEnds) {
    Washer& m = wash->left;
    prepare(m);
    openDoor(m);
    carryAll(m);
    closeDoor(m);
    const engine::EffectId drum = m.drumSoundId;
    EXPECT_TRUE(playing(drum));
    advance(2);
    press(wash->right.tap);
    EXPECT_FALSE(playing(drum));
    audio().clear();
    advance(8.1f);
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"game start.mp3"});
    EXPECT_EQ(m.phase, 2);
    EXPECT_FALSE(playing(drum));
}

TEST_F(WashPlayTest, LightStopsOnThePictureItShows) {
    Washer& m = wash->left;
    prepare(m);
    openDoor(m);
    carryAll(m);
    washAndUnload(m);
    for (int i = 0; i < 60 && m.light->getPicturePath() != "light ani/2.png"; ++i) frames(1);
    ASSERT_EQ(m.light->getPicturePath(), "light ani/2.png");
    press(m.onSwitch);
    advance(2);
    EXPECT_EQ(m.light->getPicturePath(), "light ani/2.png");
    EXPECT_FALSE(m.onSwitch->isVisible());
    EXPECT_TRUE(m.offSwitch->isVisible());
    EXPECT_FALSE(m.offSwitch->isEnabled());
    EXPECT_FALSE(m.hintArrow->isVisible());
}

}  // namespace
