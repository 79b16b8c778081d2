// Both folding-rack stages played by touches: the set-up, the order of play, a garment released
// before it met its hanger, touches that must do nothing, and the next button at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "tests/stages/finishing_rows.h"
#include "tests/stages/packing_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// One row per folding-rack stage. The name becomes the tail of each test's name, so GoogleTest
// needs it to be unique and made of letters, digits or underscores. Picture i belongs to garment i
// + 1, and next is the stage name expected after the next button.
struct Rack {
    const char* name;
    engine::Scene* (*createScene)();
    const char* pictures[Garment::count];
    const char* next;
};

const Rack racks[] = {
    {"white",
     &Packing2Scene::createScene,
     {"rack white cloth/1.png", "rack white cloth/2.png", "rack white cloth/3.png",
      "rack white cloth/4.png", "rack white cloth/5.png", "rack white cloth/6.png",
      "rack white cloth/7.png", "rack white cloth/8.png", "rack white cloth/9.png",
      "rack white cloth/10.png", "rack white cloth/11.png", "rack white cloth/12.png"},
     "PackingScene"},
    {"coloured",
     &PackingScene::createScene,
     {"paking scene/rack cloth/1.png", "paking scene/rack cloth/2.png",
      "paking scene/rack cloth/3.png", "paking scene/rack cloth/4.png",
      "paking scene/rack cloth/5.png", "paking scene/rack cloth/6.png",
      "paking scene/rack cloth/7].png", "paking scene/rack cloth/8.png",
      "paking scene/rack cloth/9.png", "paking scene/rack cloth/10.png",
      "paking scene/rack cloth/11.png", "paking scene/rack cloth/12.png"},
     "BoxPackingScene"},
};

constexpr const char* click = "Sounds/click.mp3";

// Runs every test once per rack, reaching both stages through their shared FoldingRackStage type,
// so nothing here may depend on which of the two is on screen.
class PackingPlayTest : public PackingDriver<StageFixture>,
                        public ::testing::WithParamInterface<Rack> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        run(GetParam().createScene());
        rack = stage<FoldingRackStage>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use rack
        // without checking it again.
        ASSERT_NE(rack, nullptr);
    }

    engine::Vec2 spot(int i) const { return rackSpot[i]; }
    // The arrow floats 70 above the garment it points at: garment 1 lies at y 226, so its arrow
    // stands at 296.
    engine::Vec2 arrowOver(int i) const { return {spot(i).x, spot(i).y + 70}; }
    engine::Sprite* garment(int i) const { return rack->garments[std::size_t(i)]; }
    // Counts since the last audio().clear(), so a test that wants one garment's clicks must clear
    // first.
    std::size_t clicks() const { return audio().countEffect(click); }

    FoldingRackStage* rack = nullptr;
};

// Before the first frame: the pulses of the arrow and the button have not started.
TEST_P(PackingPlayTest, SetUpHangsTheSetOnTheRackAndSendsTheFirstHangerIn) {
    const engine::Node* layer = rack;
    // The arrow starts hidden but already stands over garment 1, ready to be shown when the first
    // hanger stops.
    std::vector<layout::Row> rows = {
        {.name = "background",
         .node = rack->background,
         .picture = "paking scene/bg.png",
         .position = {480, 320},
         .parent = layer},
        {.name = "hint arrow",
         .node = rack->hintArrow,
         .picture = "arrow.png",
         .position = {807.8874f, 296.00006f},
         .z = 20,
         .visible = false,
         .parent = layer},
    };
    addNextButtonRows(rows, rack->nextButton, layer);
    for (int i = 0; i < Garment::count; ++i) {
        rows.push_back({.name = GetParam().pictures[i],
                        .node = garment(i),
                        .picture = GetParam().pictures[i],
                        .position = spot(i),
                        .z = 1,
                        .parent = layer});
    }
    layout::expectLayout(rows);
    // Locked means the garment may not be taken yet; picked means a finger has taken it. Both
    // start the same for all twelve, including garment 1, whose hanger is still on its way.
    for (int i = 0; i < Garment::count; ++i) {
        EXPECT_TRUE(rack->garmentLocked[std::size_t(i)]);
        EXPECT_FALSE(rack->garmentPicked[std::size_t(i)]);
    }
    EXPECT_TRUE(rack->belt.isRunning());
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    EXPECT_TRUE(audio().log().empty()) << "no music, no sound at set-up";
}

TEST_P(PackingPlayTest, NothingCanBeTakenUntilTheFirstHangerWaitsInTheMiddle) {
    // Stops just short of the hanger's arrival; the 0.2 s further down carries it past. The drag
    // ends where the hanger is now, not where it will stop, so a garment that could be taken would
    // show it by a click or a changed position.
    advance(3.9f);
    tap(spot(0));
    drag(spot(0), rack->belt.hangers[0]->getPosition());
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(garment(0)->getPosition(), spot(0));

    advance(0.2f);
    EXPECT_FALSE(rack->belt.isRunning());
    EXPECT_EQ(rack->belt.hangers[0]->getPosition(), hangerStop);
    EXPECT_TRUE(rack->hintArrow->isVisible());
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
    // Garment 2 is tried first, while garment 1 is free, so the single click expected at the end
    // can only come from garment 1.
    tap(spot(1));
    EXPECT_EQ(clicks(), 0u) << "garment 2 waits for its own hanger";
    tap(spot(0));
    sounds::expectPlayed(audio(), {{click}});
}

// Each garment, once hung, rides out on its hanger for 4 s while the next hanger rides in for
// 4 s; the next garment is free in the frame that hanger arrives.
TEST_P(PackingPlayTest, EveryGarmentHangsInOrderOnTheHangerTheBeltBrings) {
    // Only the first garment needs this wait. Each pass of the loop ends on the frame that frees
    // the next one.
    waitForGarment(rack, 0);
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE("garment " + std::to_string(i + 1));
        engine::Sprite* hanger = rack->belt.hangers[i];
        audio().clear();
        drag(spot(i), hangerStop);
        sounds::expectPlayed(audio(), {{click}});
        // Hanging makes the garment a child of its hanger, so its position is now in the hanger's
        // space and it rides along without being moved itself. The clip's z of 5 draws it over the
        // garment's 4.
        layout::expectLayout({
            {.name = "hung garment",
             .node = garment(i),
             .picture = GetParam().pictures[i],
             .position = {74.36633f, 62.000015f},
             .z = 4,
             .parent = hanger},
            {.name = "its hanger", .node = hanger, .position = hangerStop, .z = 3},
            {.name = "its clip", .node = rack->belt.clips[i], .z = 5, .parent = hanger},
        });
        // Locked again as soon as it hangs, so it cannot be taken back off.
        EXPECT_TRUE(rack->garmentLocked[std::size_t(i)]);
        EXPECT_FALSE(rack->hintArrow->isVisible());
        EXPECT_TRUE(rack->belt.isRunning());
        EXPECT_TRUE(rack->belt.fireworkBurst->isActive());
        EXPECT_EQ(rack->nextButton->isVisible(), i + 1 == Garment::count);
        // The last garment has no successor, and the checks below index i + 1.
        if (i + 1 == Garment::count) break;
        // The ride is 240 frames, 4 s at 60 a second, split here as 120 + 119 + 1. Half way, the
        // full hanger is between 480 and 1080, at 780, and the empty one is 300 short of 480, at
        // 180. Frames added anywhere in this pass would shift all these checks.
        frames(120);
        EXPECT_NEAR(hanger->getPositionX(), 780, 1e-2f) << "half way out";
        EXPECT_NEAR(rack->belt.hangers[i + 1]->getPositionX(), 180, 1e-2f) << "half way in";
        tap(spot(i + 1));
        EXPECT_EQ(clicks(), 1u) << "no garment while its hanger rides";
        // One frame short of arrival everything must still be locked and moving, which ties the
        // unlocking to the exact frame the hanger stops.
        frames(119);
        EXPECT_TRUE(rack->garmentLocked[std::size_t(i + 1)]);
        EXPECT_TRUE(rack->belt.isRunning());
        frames(1);
        EXPECT_FALSE(rack->garmentLocked[std::size_t(i + 1)]);
        EXPECT_EQ(hanger->getPosition(), engine::Vec2(1080, 145.99998f));
        EXPECT_EQ(rack->belt.hangers[i + 1]->getPosition(), hangerStop);
        EXPECT_FALSE(rack->belt.isRunning());
        EXPECT_TRUE(rack->hintArrow->isVisible());
        EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(i + 1));
    }
    EXPECT_TRUE(rack->nextButton->isVisible());
    EXPECT_FALSE(rack->hintArrow->isVisible());
    const engine::Vec2 strip = rack->belt.beltStripA->getPosition();
    advance(10);
    EXPECT_TRUE(rack->belt.isRunning()) << "after the last garment the belt runs on";
    EXPECT_NE(rack->belt.beltStripA->getPosition(), strip);
    // The belt has started many times by now; one action shows that the rollers' spins did not
    // pile up.
    EXPECT_EQ(rack->belt.rollers[0]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(rack->belt.hangers[11]->getPosition(), engine::Vec2(1080, 145.99998f));
    EXPECT_FALSE(rack->hintArrow->isVisible());
}

TEST_P(PackingPlayTest, AGarmentReleasedBeforeItMetItsHangerGoesBackAndCanBeTakenAgain) {
    waitForGarment(rack, 0);
    // The finger stays down until the up below, so the checks between them see the garment while
    // it is held.
    down(spot(0));
    move({800, 560});
    EXPECT_EQ(garment(0)->getPosition(), engine::Vec2(800, 560));
    layout::expectRow({.name = "dragged garment",
                       .node = garment(0),
                       .position = {800, 560},
                       .z = 1,
                       .parent = rack});
    // While a garment is held the arrow points at its goal instead, 100 above the waiting hanger:
    // 146 + 100 = 246.
    EXPECT_EQ(rack->hintArrow->getPosition(), engine::Vec2(480, 245.99998f));
    up({800, 560});
    EXPECT_EQ(garment(0)->getPosition(), spot(0));
    EXPECT_FALSE(rack->garmentPicked[0]);
    EXPECT_TRUE(rack->hintArrow->isVisible());
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
    EXPECT_EQ(garment(0)->getParent(), rack);

    hangGarment(rack, 0);
    // One click for each time it is taken, and none for its return to the rack.
    sounds::expectPlayed(audio(), {{click}, {click}});
}

TEST_P(PackingPlayTest, AGarmentHangsTheMomentItTouchesItsHangerAndLaterMovesDoNothing) {
    waitForGarment(rack, 0);
    down(spot(0));
    // The move alone hangs it, with the finger still down; no release is needed.
    move(hangerStop);
    ASSERT_EQ(garment(0)->getParent(), rack->belt.hangers[0]);
    move({100, 600});
    up({100, 600});
    EXPECT_EQ(garment(0)->getPosition(), engine::Vec2(74.36633f, 62.000015f));
    EXPECT_FALSE(rack->hintArrow->isVisible());
    // Only a release that sends the garment back clears the flag, so picked alone does not tell a
    // held garment from a hung one.
    EXPECT_TRUE(rack->garmentPicked[0]) << "a hung garment keeps its picked flag";
}

TEST_P(PackingPlayTest, TouchesOnTheWrongGarmentOrElsewhereDoNothing) {
    waitForGarment(rack, 0);
    // Starts at 1 because garment 1 is the one that is free and would click. The drag after the
    // loop crosses to the hanger with nothing held.
    for (int i = 1; i < Garment::count; ++i) drag(spot(i), hangerStop);
    drag({20, 620}, hangerStop);
    EXPECT_EQ(clicks(), 0u);
    for (int i = 0; i < Garment::count; ++i) EXPECT_EQ(garment(i)->getPosition(), spot(i));
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
}

TEST_P(PackingPlayTest, AnyFingerDragsAndReleasesTheHeldGarment) {
    waitForGarment(rack, 0);
    down(spot(0), 1);
    // Finger 2 touches down away from the garment, yet its move and its lift act on the one finger
    // 1 took. Finger 1 never lifts, so the return to the rack comes from finger 2 alone.
    down({20, 620}, 2);
    move({800, 560}, 2);
    EXPECT_EQ(garment(0)->getPosition(), engine::Vec2(800, 560));
    up({800, 560}, 2);
    EXPECT_EQ(garment(0)->getPosition(), spot(0));
    EXPECT_FALSE(rack->garmentPicked[0]);
}

TEST_P(PackingPlayTest, TheNextButtonStopsTheSoundsAndOpensTheNextStage) {
    EXPECT_FALSE(rack->nextButton->isVisible());
    playThrough(rack);
    ASSERT_TRUE(rack->nextButton->isVisible());
    // Compared with its own earlier value, since other tests may have left any number here.
    const int sceneNum = LoadingScene::sceneNum;
    audio().clear();
    // Gives the log an entry before the stop. The three entries then fix the order: this click,
    // the stop, the button's sound. A stop that came last would cut the button's own sound off.
    engine::Audio::instance().playEffect("Sounds/click.mp3", true, 1, 0, 1);
    press(rack->nextButton);
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
    sounds::expectPlayed(audio(), {{click, true}, {"Sounds/button_press 2.mp3"}});
    EXPECT_EQ(LoadingScene::sceneNum, sceneNum) << "neither rack writes the stage number";
    // The next stage is not the running one until the scene change has finished, so the name is
    // read after this wait.
    advance(0.55f);
    EXPECT_EQ(runningStageName(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Racks, PackingPlayTest, ::testing::ValuesIn(racks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
