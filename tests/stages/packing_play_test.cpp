// Both folding-rack stages played by touches: the set-up, the order of play, a garment released
// before it met its hanger, touches that must do nothing, and the next button at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "tests/stages/packing_driver.h"
#include "tests/support/StageFixture.h"

namespace {

struct Rack {
    const char* name;
    engine::Scene* (*createScene)();
    const char *garment1, *garment7;
    const char* next;
};

const Rack racks[] = {
    {"white", &Packing2Scene::createScene, "rack white cloth/1.png", "rack white cloth/7.png",
     "PackingScene"},
    {"coloured", &PackingScene::createScene, "paking scene/rack cloth/1.png",
     "paking scene/rack cloth/7].png", "BoxPackingScene"},
};

constexpr const char* click = "Sounds/click.mp3";

class PackingPlayTest : public PackingDriver<StageFixture>,
                        public ::testing::WithParamInterface<Rack> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        run(GetParam().createScene());
        rack = stage<FoldingRackStage>();
        ASSERT_NE(rack, nullptr);
    }

    engine::Vec2 spot(int i) const { return FoldingRackStage::rackSpots[std::size_t(i)]; }
    engine::Vec2 arrowOver(int i) const { return {spot(i).x, spot(i).y + 70}; }
    engine::Sprite* garment(int i) const { return rack->garments[std::size_t(i)]; }
    std::size_t clicks() const { return audio().countEffect(click); }

    FoldingRackStage* rack = nullptr;
};

TEST_P(PackingPlayTest, SetUpHangsTheSetOnTheRackAndSendsTheFirstHangerIn) {
    EXPECT_EQ(garment(0)->getPicturePath(), GetParam().garment1);
    EXPECT_EQ(garment(6)->getPicturePath(), GetParam().garment7);
    for (int i = 0; i < Garment::count; ++i) {
        EXPECT_EQ(garment(i)->getPosition(), spot(i));
        EXPECT_EQ(garment(i)->getParent(), rack);
        EXPECT_TRUE(rack->garmentLocked[std::size_t(i)]);
        EXPECT_FALSE(rack->garmentPicked[std::size_t(i)]);
    }
    EXPECT_EQ(rack->belt.hangerCount, 12);
    EXPECT_FALSE(rack->hintArrow->isVisible());
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
    EXPECT_FALSE(rack->nextButton->isVisible());
    EXPECT_TRUE(rack->belt.isRunning());
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    EXPECT_TRUE(audio().log().empty()) << "no music, no sound at set-up";
}

TEST_P(PackingPlayTest, NothingCanBeTakenUntilTheFirstHangerWaitsInTheMiddle) {
    advance(3.9f);
    tap(spot(0));
    drag(spot(0), rack->belt.hangers[0]->getPosition());
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(garment(0)->getPosition(), spot(0));

    advance(0.2f);
    EXPECT_FALSE(rack->belt.isRunning());
    EXPECT_EQ(rack->belt.hangers[0]->getPosition(), engine::Vec2(480, 145.99998f));
    EXPECT_TRUE(rack->hintArrow->isVisible());
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
    tap(spot(1));
    EXPECT_EQ(clicks(), 0u) << "garment 2 waits for its own hanger";
    tap(spot(0));
    EXPECT_EQ(clicks(), 1u);
}

TEST_P(PackingPlayTest, EveryGarmentHangsInOrderOnTheHangerTheBeltBrings) {
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE("garment " + std::to_string(i + 1));
        hangGarment(rack, i);
        engine::Sprite* hanger = rack->belt.hangers[i];
        EXPECT_EQ(garment(i)->getPosition(), engine::Vec2(74.36633f, 62.000015f));
        EXPECT_EQ(garment(i)->getLocalZOrder(), 4);
        EXPECT_TRUE(rack->garmentLocked[std::size_t(i)]);
        EXPECT_FALSE(rack->hintArrow->isVisible());
        EXPECT_TRUE(rack->belt.isRunning());
        EXPECT_TRUE(rack->belt.fireworkBurst->isActive());
        if (i + 1 < Garment::count) {
            tap(spot(i + 1));
            EXPECT_EQ(clicks(), std::size_t(i + 1)) << "no garment while its hanger rides";
            waitForGarment(rack, i + 1);
            EXPECT_EQ(hanger->getPosition(), engine::Vec2(1080, 145.99998f));
            EXPECT_FALSE(rack->belt.isRunning());
            EXPECT_TRUE(rack->hintArrow->isVisible());
            EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(i + 1));
        }
    }
    EXPECT_EQ(clicks(), 12u);
    EXPECT_TRUE(rack->nextButton->isVisible());
    EXPECT_FALSE(rack->hintArrow->isVisible());
    const engine::Vec2 strip = rack->belt.beltStripA->getPosition();
    advance(10);
    EXPECT_TRUE(rack->belt.isRunning()) << "after the last garment the belt runs on";
    EXPECT_NE(rack->belt.beltStripA->getPosition(), strip);
    EXPECT_EQ(rack->belt.rollers[0]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(rack->belt.hangers[11]->getPosition(), engine::Vec2(1080, 145.99998f));
    EXPECT_FALSE(rack->hintArrow->isVisible());
}

TEST_P(PackingPlayTest, AGarmentReleasedBeforeItMetItsHangerGoesBackAndCanBeTakenAgain) {
    waitForGarment(rack, 0);
    down(spot(0));
    move({800, 560});
    EXPECT_EQ(garment(0)->getPosition(), engine::Vec2(800, 560));
    EXPECT_EQ(rack->hintArrow->getPosition(), engine::Vec2(480, 245.99998f));
    up({800, 560});
    EXPECT_EQ(garment(0)->getPosition(), spot(0));
    EXPECT_FALSE(rack->garmentPicked[0]);
    EXPECT_TRUE(rack->hintArrow->isVisible());
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
    EXPECT_EQ(garment(0)->getParent(), rack);

    hangGarment(rack, 0);
    EXPECT_EQ(clicks(), 2u);
}

TEST_P(PackingPlayTest, AGarmentHangsTheMomentItTouchesItsHangerAndLaterMovesDoNothing) {
    waitForGarment(rack, 0);
    down(spot(0));
    move(rack->belt.middle());
    ASSERT_EQ(garment(0)->getParent(), rack->belt.hangers[0]);
    move({100, 600});
    up({100, 600});
    EXPECT_EQ(garment(0)->getPosition(), engine::Vec2(74.36633f, 62.000015f));
    EXPECT_FALSE(rack->hintArrow->isVisible());
    EXPECT_TRUE(rack->garmentPicked[0]) << "a hung garment keeps its picked flag";
}

TEST_P(PackingPlayTest, TouchesOnTheWrongGarmentOrElsewhereDoNothing) {
    waitForGarment(rack, 0);
    for (int i = 1; i < Garment::count; ++i) drag(spot(i), rack->belt.middle());
    drag({20, 620}, rack->belt.middle());
    EXPECT_EQ(clicks(), 0u);
    for (int i = 0; i < Garment::count; ++i) EXPECT_EQ(garment(i)->getPosition(), spot(i));
    EXPECT_EQ(rack->hintArrow->getPosition(), arrowOver(0));
}

TEST_P(PackingPlayTest, AnyFingerDragsAndReleasesTheHeldGarment) {
    waitForGarment(rack, 0);
    down(spot(0), 1);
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
    const int sceneNum = LoadingScene::sceneNum;
    audio().clear();
    engine::Audio::instance().playEffect("Sounds/click.mp3", true, 1, 0, 1);
    press(rack->nextButton);
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(log[2].path, "Sounds/button_press 2.mp3");
    EXPECT_EQ(LoadingScene::sceneNum, sceneNum) << "neither rack writes the stage number";
    advance(0.55f);
    EXPECT_EQ(runningStageName(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Racks, PackingPlayTest, ::testing::ValuesIn(racks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
