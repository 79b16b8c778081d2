// The dryers running: the countdown labels, the drum sounds, the turning and the light loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/drier_driver.h"
#include "tests/stages/laundry_layout.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Runs the dryer stage over simulated time and checks what follows from a closed door: the label,
// the phase, the drum and end sounds, and the turning. Closing the door on a filled drum starts
// the five seconds, so the tests load a dryer, close it, advance the clock and then read the nodes
// and the audio log. The light loop starts from the switch instead and is checked on its own. Both
// dryers write to one log, so the test that runs two drums tells their sounds apart by id.
class DrierCountdownTest : public DrierDriver<StageFixture> {};

TEST_F(DrierCountdownTest, TheLabelCountsFromFiveToZeroAndStaysThere) {
    auto* drier = start<DrierScene>();
    EXPECT_EQ(drier->left.countdownLabel->getString(), "5");
    EXPECT_EQ(drier->right.countdownLabel->getString(), "5");
    load(drier->left);
    advance(3);
    EXPECT_EQ(drier->left.countdownLabel->getString(), "5") << "before the door is closed";
    closeDoor(drier->left);

    struct Reading {
        float secondsAfterClosing;
        const char* label;
        int phase;
    };
    // The times lie midway between ticks, so a frame of rounding cannot change a reading: at 1.5 s
    // one whole second is gone and the label reads 4. The row at 12 s shows that the count does
    // not run on below 0.
    const Reading readings[] = {{0.5f, "5", 1}, {1.5f, "4", 1}, {2.5f, "3", 1}, {3.5f, "2", 1},
                                {4.5f, "1", 1}, {5.5f, "0", 2}, {12, "0", 2}};
    float now = 0;
    for (const Reading& r : readings) {
        // The table holds times since closing but advance takes a step: from 5.5 to 12 it moves
        // 6.5 s.
        advance(r.secondsAfterClosing - now);
        now = r.secondsAfterClosing;
        SCOPED_TRACE(now);
        EXPECT_EQ(drier->left.countdownLabel->getString(), r.label);
        EXPECT_EQ(drier->left.phase, r.phase);
        EXPECT_EQ(drier->right.countdownLabel->getString(), "5");
    }
    EXPECT_EQ(drier->left.secondsLeft, 0);
    EXPECT_EQ(audio().countEffect("game start.mp3"), 1u) << "the end sound plays once";
}

TEST_F(DrierCountdownTest, EachDrumSoundStopsAtItsOwnZero) {
    auto* drier = start<DrierScene>();
    LaundryMachine& l = drier->left;
    LaundryMachine& r = drier->right;
    load(l);
    load(r);
    audio().clear();
    closeDoor(l);
    // With the doors closed 2 s apart, the left dryer ends at 5 s and the right at 7 s on the same
    // clock.
    advance(2);
    closeDoor(r);
    sounds::expectPlayed(audio(), {{"Sounds/click.mp3"},
                                   {"wahmachine.mp3", true},
                                   {"Sounds/click.mp3"},
                                   {"wahmachine.mp3", true}});
    EXPECT_EQ(r.drumSoundId, sounds::lastIdOf(audio(), "wahmachine.mp3"));
    EXPECT_EQ(l.drumSoundId, sounds::effectsPlayed(audio())[1].id);
    EXPECT_NE(l.drumSoundId, r.drumSoundId);

    audio().clear();
    advance(3.1f);
    EXPECT_FALSE(audio().isEffectPlaying(l.drumSoundId));
    EXPECT_TRUE(audio().isEffectPlaying(r.drumSoundId));
    sounds::expectPlayed(audio(), {{"game start.mp3"}});
    EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{l.drumSoundId});
    EXPECT_EQ(r.phase, 1);

    // Now 7.1 s after the left closing and 5.1 s after the right. The log was not cleared in
    // between, so the expected lists hold both endings.
    advance(2);
    EXPECT_FALSE(audio().isEffectPlaying(r.drumSoundId));
    sounds::expectPlayed(audio(), {{"game start.mp3"}, {"game start.mp3"}});
    EXPECT_EQ(sounds::effectsStopped(audio()),
              (std::vector<engine::EffectId>{l.drumSoundId, r.drumSoundId}));
}

TEST_F(DrierCountdownTest, ASwitchPressSilencesTheOtherDrumButItsCountdownStillEnds) {
    auto* drier = start<DrierScene>();
    load(drier->left);
    closeDoor(drier->left);
    advance(1);
    // A switch press stops all effects, the other dryer's looped drum sound included, so the
    // countdown must not depend on that sound still playing.
    switchOn(drier->right);
    EXPECT_FALSE(audio().isEffectPlaying(drier->left.drumSoundId));
    advance(4.1f);
    EXPECT_EQ(drier->left.phase, 2);
    EXPECT_EQ(audio().countEffect("game start.mp3"), 1u);
    EXPECT_EQ(audio().countEffect("wahmachine.mp3"), 1u) << "the drum sound is not started again";
}

TEST_F(DrierCountdownTest, TheDoorAndGarmentsTurnWhileDryingAndStopWhereTheyAre) {
    auto* drier = start<DrierScene>();
    LaundryMachine& d = drier->right;
    load(d);
    const float garmentAngle = d.garments[3]->getRotation();
    closeDoor(d);
    advance(1);
    const float doorAfterOneSecond = d.doorWindow->getRotation();
    EXPECT_NE(doorAfterOneSecond, 0);
    EXPECT_NE(d.garments[3]->getRotation(), garmentAngle);
    advance(dryingSeconds - 1);
    // A door still turning at 200 degrees a second would move 400 degrees in the next 2 s, which
    // is 40 past a full turn and would be noticed.
    const float doorAtZero = d.doorWindow->getRotation();
    const float garmentAtZero = d.garments[3]->getRotation();
    advance(2);
    EXPECT_FLOAT_EQ(d.doorWindow->getRotation(), doorAtZero);
    EXPECT_FLOAT_EQ(d.garments[3]->getRotation(), garmentAtZero);
    EXPECT_FLOAT_EQ(drier->left.doorWindow->getRotation(), 0) << "the other door stays still";
}

TEST_F(DrierCountdownTest, TheLightChangesEveryPointFourSecondsUntilSwitchedOff) {
    auto* drier = start<DrierScene>();
    LaundryMachine& d = drier->left;
    auto picture = [&] { return d.light->getPicturePath(); };
    advance(1);
    EXPECT_EQ(picture(), "light ani/1.png") << "still before the switch";

    switchOn(d);
    // 0.4 s is 24 frames; over twelve seconds a rate off by 1 % is a frame late.
    expectPictureLoop(d.light, {"light ani/1.png", "light ani/2.png", "light ani/3.png"}, 24, 720,
                      [&] { frames(1); });
    EXPECT_EQ(drier->right.light->getPicturePath(), "light ani/1.png");
    switchOn(drier->right);
    expectPictureLoop(drier->right.light, {"light ani/1.png", "light ani/2.png", "light ani/3.png"},
                      24, 720, [&] { frames(1); });

    // This dryer is already switched on, so load cannot be used; the drum is filled here because
    // dryAndUnload starts from a full one.
    openDoor(d);
    carryAll(d);
    dryAndUnload(d);
    advance(0.2f);
    const std::string shown = picture();
    switchOff(d);
    // In 2 s a running loop would change five times, which with three pictures ends on a different
    // one.
    advance(2);
    EXPECT_EQ(picture(), shown) << "the light keeps the picture it showed";
}

}  // namespace
