// The washing stage played by touches and presses: each machine's steps, what unlocks them, the
// sounds and celebrations, and the hand-over once both machines are switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/Audio.h"
#include "tests/stages/wash_driver.h"
#include "tests/stages/wash_layout.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* bigStars = "Sounds/bigstars.mp3";
constexpr const char* click = "Sounds/click.mp3";
constexpr const char* button = "Sounds/button_press 2.mp3";
constexpr const char* putBack = "Sounds/tool_back_to_place.mp3";

class WashPlayTest : public WashDriver<StageFixture> {
  protected:
    // The base fixture comes first, then the stage. A failed ASSERT here keeps gtest from running
    // the test body, so the tests may use wash without a check.
    void SetUp() override {
        StageFixture::SetUp();
        wash = start<WashScene>();
        ASSERT_NE(wash, nullptr);
        advance(0.1f);
    }

    Washer& machine(const WasherCase& c) { return wash->*c.machine; }

    bool playing(engine::EffectId id) const { return audio().isEffectPlaying(id); }
    std::size_t played(const char* path) const { return audio().countEffect(path); }

    WashScene* wash = nullptr;
};

void expectAt(const engine::Node* node, engine::Vec2 p) {
    EXPECT_NEAR(node->getPositionX(), p.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), p.y, 0.01f);
}

// The arrow shown at p, the point d above the node the step points it at.
void expectArrowAt(const WashScene::Washer& m, engine::Vec2 p, float d) {
    EXPECT_TRUE(m.hintArrow->isVisible());
    expectAt(m.hintArrow, {p.x, p.y + d});
}

TEST_F(WashPlayTest, BothMachinesInterleavedOpenTheNextButtonOnlyAfterTheSecondSwitchOff) {
    // Each machine goes through its own steps, from the tap to the door, while the other is at a
    // different one, so progress wrongly shared between them would show.
    runWater(wash->left);
    runWater(wash->right);
    press(wash->right.boardButton);
    press(wash->left.boardButton);
    pourDetergent(wash->right);
    pourDetergent(wash->left);
    // The switches carry the name of the state they show: pressing offSwitch turns the machine on,
    // and pressing onSwitch at the end switches it off.
    press(wash->left.offSwitch);
    openDoor(wash->left);
    press(wash->right.offSwitch);
    openDoor(wash->right);
    carryAll(wash->left);
    closeDoor(wash->left);  // the left machine washes while the right one is loaded
    carryAll(wash->right);
    closeDoor(wash->right);
    // Counted from the closing of the right door; the left door closed earlier, so its ten seconds
    // are over as well.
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
    // Three celebrations for each machine: the pour, the full drum and the full basket.
    EXPECT_EQ(played(bigStars), 6u);

    // Back in the baskets: on their slots, at the drum's scale, at whatever angle the wash left.
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        const Washer& m = machine(c);
        for (std::size_t i = 0; i < Garment::count; ++i) {
            // The row below passes the garment's own angle back as the expected one, so the angle
            // stays out of the check.
            SCOPED_TRACE(i + 1);
            layout::expectRow({.name = "garment",
                               .node = m.garments[i],
                               .position = (*c.pileSlots)[i],
                               .z = 8,
                               .scale = 0.45f,
                               .rotation = m.garments[i]->getRotation()});
        }
    }

    audio().clear();
    press(wash->nextButton);
    EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
    sounds::expectPlayed(audio(), {{button}});
}

TEST_F(WashPlayTest, TapLocksForFourSecondsAndTheSecondPressClosesTheWaterForGood) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        audio().clear();
        press(m.tap);
        EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
        sounds::expectPlayed(audio(), {{button}, {"Sounds/water.mp3", true}});
        const engine::EffectId water = m.waterSoundId;
        EXPECT_EQ(water, sounds::lastIdOf(audio(), "Sounds/water.mp3"));
        // The press stops all sounds and still the water plays, so the stop has to come before the
        // water starts.
        EXPECT_TRUE(playing(water));
        EXPECT_TRUE(m.inflowWater->isVisible());
        EXPECT_FALSE(m.hintArrow->isVisible());
        // The tap turns to 180 degrees in 1 s, waits 3 s, then takes a press again.
        const struct {
            int frames;  // after the press
            float tapAngle;
            bool open;
        } turn[] = {{30, 90, false}, {60, 180, false}, {239, 180, false}, {240, 180, true}};
        int now = 0;
        for (const auto& t : turn) {
            SCOPED_TRACE(t.frames);
            // The table counts frames from the press, so only the difference is run: 30, 30, 179
            // and 1. The tap is at 90 degrees after 30 frames, at 180 after 60, and opens to a
            // press at 240, which is 4 s, but not at 239.
            frames(t.frames - now);
            now = t.frames;
            EXPECT_NEAR(m.tap->getRotation(), t.tapAngle, 0.01f);
            EXPECT_EQ(m.tap->isEnabled(), t.open);
            EXPECT_EQ(m.hintArrow->isVisible(), t.open);
        }
        layout::expectRow({.name = "arrow back beside the tap",
                           .node = m.hintArrow,
                           .position = c.hintArrow,
                           .z = 20,
                           .scale = m.hintArrow->getScaleX(),
                           .scaleY = m.hintArrow->getScaleY(),
                           .rotation = c.arrowRotation});

        audio().clear();
        press(m.tap);
        EXPECT_EQ(m.tapPresses, 2);
        EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
        sounds::expectPlayed(audio(), {{button}});
        EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{water});
        EXPECT_FALSE(m.inflowWater->isVisible());
        EXPECT_FALSE(m.boardButton->isEnabled());
        // The board button waits for the tap to turn back, which takes 60 frames; after 59 it is
        // still disabled.
        frames(59);
        EXPECT_FALSE(m.boardButton->isEnabled());
        EXPECT_FALSE(m.hintArrow->isVisible());
        frames(1);
        EXPECT_NEAR(m.tap->getRotation(), 0, 0.01f);
        EXPECT_TRUE(m.boardButton->isEnabled());
        // Upright, 40 above the board button.
        layout::expectRow({.name = "arrow over the board button",
                           .node = m.hintArrow,
                           .position = {c.board.x, c.board.y + 40},
                           .z = 20,
                           .scale = m.hintArrow->getScaleX(),
                           .scaleY = m.hintArrow->getScaleY()});

        // Even after a long wait a third press changes nothing: the count stays at 2.
        advance(10);
        press(m.tap);
        EXPECT_EQ(m.tapPresses, 2);
        EXPECT_FALSE(m.tap->isEnabled());
    }
}

TEST_F(WashPlayTest, BottleStaysLockedUntilTheBoardButtonIsPressed) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        press(m.boardButton);  // disabled until the water has run
        EXPECT_TRUE(m.boardButton->isVisible());
        runWater(m);
        audio().clear();
        drag(c.bottleHome, c.drawer);
        expectAt(m.bottle, c.bottleHome);
        EXPECT_EQ(played(click), 0u);

        press(m.boardButton);
        EXPECT_FALSE(m.boardButton->isVisible());
        EXPECT_TRUE(m.boardDone->isVisible());
        // boardDone takes the place of the button but is itself disabled, so this step cannot be
        // done twice.
        EXPECT_FALSE(m.boardDone->isEnabled());
        expectArrowAt(m, c.bottleHome, 60);
        EXPECT_FALSE(m.bottleLocked);
    }
}

TEST_F(WashPlayTest, BottleDroppedShortGoesHomeAndCanBeTakenAgain) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        runWater(m);
        press(m.boardButton);
        const engine::Vec2 home = c.bottleHome;
        // 150 straight below home, clear of the drawer, so the release there counts as a miss.
        const engine::Vec2 aside{home.x, home.y - 150};
        audio().clear();
        down(home);
        sounds::expectPlayed(audio(), {{click}});
        move(aside);
        expectAt(m.bottle, aside);
        // The arrow shows the drawer already while the bottle is carried; after the release it
        // goes back to the bottle.
        expectArrowAt(m, c.drawer, 40);
        up(aside);
        sounds::expectPlayed(audio(), {{click}, {putBack}});
        expectAt(m.bottle, home);
        expectArrowAt(m, home, 60);
        EXPECT_FALSE(m.bottlePicked);

        drag(aside, {home.x - 100, home.y - 150});  // not started on the bottle
        expectAt(m.bottle, home);

        drag(home, c.drawer);
        EXPECT_TRUE(m.bottleLocked);
    }
}

TEST_F(WashPlayTest, PourTakesSevenSecondsAndEndsInACelebration) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        runWater(m);
        press(m.boardButton);
        const engine::Vec2 drawerOut{c.drawer.x, c.drawer.y - 20};
        // The record is not cleared between the machines, so the celebrations are counted from
        // here.
        const std::size_t starsBefore = played(bigStars);
        drag(c.bottleHome, c.drawer);
        EXPECT_TRUE(m.bottleLocked);
        EXPECT_FALSE(m.hintArrow->isVisible());

        // Frames after the bottle met the drawer: to the pour point in 0.5 s, tilted in 0.5 s,
        // poured for 5 s, straightened in 0.5 s, home in 0.5 s. A step that starts on the frame
        // its predecessor ends takes a few microseconds of leftover time along.
        const engine::Vec2 almostHome = c.pourPoint + (c.bottleHome - c.pourPoint) * (29.0f / 30);
        // Worked for the left bottle, whose angle is -90: at frame 59 it has tilted to -87, at 60
        // the tilt is full and the stream shows, 300 frames later at 360 the stream is gone, at
        // 389 3 degrees are left, and at 420, after 7 s, it is home. The rows one frame before a
        // change catch a step that ends early.
        const struct {
            int frames;
            engine::Vec2 bottle;
            float angle;
            bool stream;
        } pour[] = {
            {30, c.pourPoint, 0, false},
            {59, c.pourPoint, c.pourAngle * 29 / 30, false},
            {60, c.pourPoint, c.pourAngle, true},
            {359, c.pourPoint, c.pourAngle, true},
            {360, c.pourPoint, c.pourAngle, false},
            {389, c.pourPoint, c.pourAngle / 30, false},
            {390, c.pourPoint, 0, false},
            {419, almostHome, 0, false},
            {420, c.bottleHome, 0, false},
        };
        int now = 0;
        for (const auto& p : pour) {
            SCOPED_TRACE(p.frames);
            frames(p.frames - now);
            now = p.frames;
            EXPECT_NEAR(m.bottle->getPositionX(), p.bottle.x, 0.05f);
            EXPECT_NEAR(m.bottle->getPositionY(), p.bottle.y, 0.05f);
            EXPECT_NEAR(m.bottle->getRotation(), p.angle, 0.05f);
            layout::expectLayout({
                {.name = "drawer",
                 .node = m.drawer,
                 .picture = "washing scene/machine/1.png",
                 .position = drawerOut,
                 .z = 8},
                {.name = "pour stream",
                 .node = m.pourStream,
                 .picture = "water ani/4.png",
                 .position = c.pourStream,
                 .z = 3,
                 .flipX = c.pourStreamFlipped,
                 .visible = p.stream},
            });
            // Frame 420 alone frees the off switch and plays the stars; in the rows before it
            // neither may have happened.
            EXPECT_EQ(m.offSwitch->isEnabled(), p.frames == 420);
            EXPECT_EQ(played(bigStars), starsBefore + (p.frames == 420 ? 1 : 0));
        }
        expectArrowAt(m, c.switches, 40);
        // The drawer stays pulled out 20 down during the whole pour and is back in its place half
        // a second after the bottle is home.
        frames(30);
        expectAt(m.drawer, c.drawer);

        drag(c.bottleHome, c.drawer);  // never again
        expectAt(m.bottle, c.bottleHome);
    }
}

TEST_F(WashPlayTest, DoorOpensOnlyAfterTheOffSwitchAndNotDuringTheWash) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        readyToSwitchOn(m);
        audio().clear();
        // The door answers only once the off switch has been pressed: this touch makes no click
        // and changes no picture.
        openDoor(m);
        EXPECT_TRUE(m.doorWindow->isVisible());
        EXPECT_FALSE(m.openDoor->isVisible());
        EXPECT_EQ(played(click), 0u);

        press(m.offSwitch);
        EXPECT_FALSE(m.offSwitch->isVisible());
        EXPECT_FALSE(m.offSwitch->isEnabled());
        EXPECT_TRUE(m.onSwitch->isVisible());
        EXPECT_FALSE(m.onSwitch->isEnabled());
        expectArrowAt(m, c.drumOpening, 40);
        audio().clear();
        openDoor(m);
        sounds::expectPlayed(audio(), {{click}});
        // The closed and the open door are two nodes: opening hides the one and shows the other.
        EXPECT_FALSE(m.doorWindow->isVisible());
        EXPECT_TRUE(m.openDoor->isVisible());
        expectArrowAt(m, c.basketBack, 70);

        closeDoor(m);  // not before the drum is full
        EXPECT_TRUE(m.openDoor->isVisible());
        carryAll(m);
        expectArrowAt(m, c.openDoor, 60);
        audio().clear();
        closeDoor(m);
        sounds::expectPlayed(audio(), {{click}, {"wahmachine.mp3", true}});
        EXPECT_EQ(m.drumSoundId, sounds::lastIdOf(audio(), "wahmachine.mp3"));
        EXPECT_TRUE(m.doorWindow->isVisible());
        EXPECT_FALSE(m.openDoor->isVisible());
        EXPECT_FALSE(m.hintArrow->isVisible());
        EXPECT_TRUE(m.soapBubbles->isVisible());
        EXPECT_TRUE(wash->fullScreenBubbles->isVisible());
        advance(5);
        audio().clear();
        openDoor(m);
        EXPECT_TRUE(m.doorWindow->isVisible());
        EXPECT_FALSE(m.openDoor->isVisible());
        EXPECT_EQ(played(click), 0u);
        // Brings the wash to 10.1 s, past its end, so its closing sound does not fall into the
        // record of the next machine.
        advance(5.1f);
    }
}

TEST_F(WashPlayTest, TheLightChangesEveryFifthOfASecondFromTheSwitchOn) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        readyToSwitchOn(m);
        audio().clear();
        // The loop check follows this press without an added wait, because the light's time runs
        // from here: 600 frames at 12 a picture make 50 changes.
        press(m.offSwitch);
        EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
        sounds::expectPlayed(audio(), {{button}});
        // 0.2 s is 12 frames; over ten seconds a rate off by 1 % is a frame late.
        expectPictureLoop(m.light, {"light ani/1.png", "light ani/2.png", "light ani/3.png"}, 12,
                          600, [&] { frames(1); });
    }
}

TEST_F(WashPlayTest, OnlyTheTopGarmentIsTakenAndOnlyWithTheDoorOpen) {
    Washer& m = wash->left;
    const piles::Points& slots = piles::washLeft;
    // Switched on but with the door still shut, so the top garment may not be taken yet.
    prepare(m);
    const engine::Vec2 top = slots[11];
    down(top);
    up(top);
    EXPECT_FALSE(m.garmentPicked[11]);  // door closed

    openDoor(m);
    drag(slots[10], {219.29594f, 222.00005f});  // garment 11 waits for garment 12
    expectAt(m.garments[10], slots[10]);
    EXPECT_FALSE(m.garmentPlaced[10]);

    audio().clear();
    down(top);  // garments 5 and 12 lie on the same slot: only 12 is taken
    sounds::expectPlayed(audio(), {{click}});
    EXPECT_TRUE(m.garmentPicked[11]);
    EXPECT_FALSE(m.garmentPicked[4]);
    // Released where it lay, garment 12 is back on the pile; it has to go into the drum before
    // garment 11 can follow.
    up(top);
    carry(m, 11);
    carry(m, 10);
    EXPECT_TRUE(m.garmentPlaced[10]);
    EXPECT_EQ(m.placedCount, 2);
}

// A garment on its way into the drum: at the finger, then landed and gliding to the drum point.
TEST_F(WashPlayTest, AGarmentGoesIntoTheDrumOrBackToItsSlotAsItLay) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        prepare(m);
        openDoor(m);
        engine::Sprite* top = m.garments[11];
        const std::string picture = std::string(c.dressFolder) + "12.png";
        const engine::Vec2 slot = (*c.pileSlots)[11];
        // A row for garment 12 in which only the place, the scale and the angle vary; its picture,
        // its z of 8 and its parent must hold from the basket through to the drum.
        auto garmentRow = [&](engine::Vec2 at, float scale, float rotation) {
            return layout::Row{.name = "garment 12",
                               .node = top,
                               .picture = picture.c_str(),
                               .position = at,
                               .z = 8,
                               .scale = scale,
                               .rotation = rotation,
                               .parent = wash};
        };
        down(slot);
        // Held by the finger it keeps the scale of 0.5 and the angle of 100 it has on the pile.
        move({600, 500});
        layout::expectRow(garmentRow({600, 500}, 0.5f, 100));
        expectArrowAt(m, c.drumOpening, 70);
        // This point is away from the drum, so the garment is back on its slot as soon as the
        // finger lifts.
        up({600, 500});
        layout::expectRow(garmentRow(slot, 0.5f, 100));
        EXPECT_FALSE(m.garmentPicked[11]);
        expectArrowAt(m, c.basketBack, 70);

        down(slot);
        move(c.dropTarget);
        // Reaching the drop target while held is enough: the garment counts as placed and shrinks
        // to 0.45 before the finger is lifted.
        EXPECT_TRUE(m.garmentPlaced[11]);
        EXPECT_EQ(m.placedCount, 1);
        layout::expectRow(garmentRow(c.dropTarget, 0.45f, 100));
        expectArrowAt(m, c.basketBack, 70);
        up(c.dropTarget);
        // The glide takes 30 frames. On the left it is about 5.5 long, from (219.3, 222) to
        // (223.1, 218), so what is left of it after 29 still shows against 0.01.
        frames(29);
        EXPECT_GT(top->getPosition().distance(c.drumPoint), 0.01f) << "still gliding";
        frames(1);
        layout::expectRow(garmentRow(c.drumPoint, 0.45f, 100));
    }
}

TEST_F(WashPlayTest, UnloadedGarmentsRestAtTheirSlotsAtTheAngleTheWashLeft) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        prepare(m);
        openDoor(m);
        carryAll(m);
        closeDoor(m);
        advance(10.1f);
        expectArrowAt(m, c.drumOpening, 60);
        audio().clear();
        openDoor(m);
        // The same touch takes garment 12, which lies in the drum behind the door.
        sounds::expectPlayed(audio(), {{click}, {click}});
        // Lets go of garment 12, which goes back into the drum; the arrow then points there again.
        up(c.drumOpening);
        EXPECT_TRUE(m.openDoor->isVisible());
        expectArrowAt(m, c.drumOpening, 70);
        EXPECT_FALSE(m.soapBubbles->isVisible());
        // The machine's own bubbles end with the wash, but the full-screen ones stay.
        EXPECT_TRUE(wash->fullScreenBubbles->isVisible());

        // The drum turned the garment, so its angle is whatever the wash left; the way back to the
        // basket must not change it.
        const float angle = m.garments[11]->getRotation();
        drag(c.drumPoint, {480, 500});  // short of the basket: back into the drum
        expectAt(m.garments[11], c.drumPoint);
        expectArrowAt(m, c.drumOpening, 70);
        down(c.drumPoint);
        move({480, 500});
        expectArrowAt(m, c.basketBack, 70);
        // Reaching the basket places the garment while it is still held, and the arrow turns back
        // to the drum for the next one. The half second after the release lets the garment settle
        // on its slot.
        move(c.basketBack);
        expectArrowAt(m, c.drumOpening, 70);
        up(c.basketBack);
        advance(0.5f);
        layout::expectRow({.name = "garment 12 back in the basket",
                           .node = m.garments[11],
                           .position = (*c.pileSlots)[11],
                           .z = 8,
                           .scale = 0.45f,
                           .rotation = angle});
    }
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
    // The count went back to 0 at the end of the wash, so this 1 is the first garment unloaded.
    EXPECT_EQ(m.placedCount, 1);
    EXPECT_EQ(played(click), 2u);
}

TEST_F(WashPlayTest, EachMachineCelebratesItsPourItsFullDrumAndItsFullBasket) {
    for (const WasherCase& c : washers) {
        SCOPED_TRACE(c.name);
        Washer& m = machine(c);
        // Counted afresh for each machine: the first celebration comes with the pour inside
        // prepare, the third with the unloading inside washAndUnload.
        const std::size_t before = played(bigStars);
        prepare(m);
        EXPECT_EQ(played(bigStars), before + 1);
        openDoor(m);
        carryAll(m);
        EXPECT_EQ(played(bigStars), before + 2);
        expectArrowAt(m, c.openDoor, 60);
        washAndUnload(m);
        EXPECT_EQ(played(bigStars), before + 3);
        expectArrowAt(m, c.switches, 50);
        EXPECT_TRUE(m.onSwitch->isEnabled());
    }
}

TEST_F(WashPlayTest, APressSilencesTheOtherMachinesWaterForGood) {
    press(wash->right.tap);
    const engine::EffectId water = wash->right.waterSoundId;
    // The press stops all sounds, whichever machine they belong to, and the three seconds below
    // show that nothing starts the right one's water again.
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
    // 2 s and 8.1 s make 10.1 s, just past the end of the count, which goes on without its sound.
    advance(8.1f);
    sounds::expectPlayed(audio(), {{"game start.mp3"}});
    // The end of the count stops the drum by its id even though the sound is already silent.
    EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{drum});
    EXPECT_EQ(m.phase, 2);
    EXPECT_FALSE(playing(drum));
}

TEST_F(WashPlayTest, LightStopsOnThePictureItShows) {
    Washer& m = wash->left;
    prepare(m);
    openDoor(m);
    carryAll(m);
    washAndUnload(m);
    // A full round of the three pictures takes 36 frames, so 60 are enough to meet the second.
    // Stopping on the second picture tells a light that halts from one that goes back to the
    // first.
    for (int i = 0; i < 60 && m.light->getPicturePath() != "light ani/2.png"; ++i) frames(1);
    ASSERT_EQ(m.light->getPicturePath(), "light ani/2.png");
    audio().clear();
    press(m.onSwitch);
    EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
    sounds::expectPlayed(audio(), {{button}});
    // Two seconds are 120 frames, time for ten changes if the light were still running.
    advance(2);
    EXPECT_EQ(m.light->getPicturePath(), "light ani/2.png");
    EXPECT_FALSE(m.onSwitch->isVisible());
    EXPECT_TRUE(m.offSwitch->isVisible());
    // The off switch shows again but disabled, so the machine cannot be started a second time.
    EXPECT_FALSE(m.offSwitch->isEnabled());
    EXPECT_FALSE(m.hintArrow->isVisible());
}

}  // namespace
