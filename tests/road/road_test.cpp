// The road's opening played as a child would, by touches at design coordinates: from the launch
// through the title scene and the first loading to the chosen character; and the road's list of
// stages, each making a scene of its own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/media/TextureCache.h"

#include "shell/LoadingScene.h"
#include "shell/Road.h"
#include "shell/SelectionScene.h"
#include "shell/StagePictures.h"
#include "tests/road/launch_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/StageFixture.h"

namespace {

class RoadTest : public RoadSteps<LaunchDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        freshRun();
    }
    std::size_t pops() const { return audio().countEffect("Sounds/bubble_pop-01.mp3"); }
};

TEST_F(RoadTest, FromTheLaunchToTheChosenCharacter) {
    launch();
    ASSERT_EQ(runningStageName(), "MainScene");
    EXPECT_EQ(audio().musicPath(), "Sounds/bg.mp3");

    // The play button sits in the middle of the turning door: a tap there always finds it.
    advance(2.3f);
    ASSERT_NO_FATAL_FAILURE(tapInto({503, 205}, "MainScene", "LoadingScene"));
    EXPECT_EQ(pops(), 1u);
    EXPECT_EQ(LoadingScene::sceneNum, 1);

    // The loading clock runs from the start of the fade-up, 33 frames ago: 12.01 s, the
    // interstitial shown on every tick and never closed; then the choice at once.
    const float loading = 33 * frame + waitFor("SelectionScene", 20);
    ASSERT_EQ(runningStageName(), "SelectionScene");
    EXPECT_NEAR(loading, 12.01f, 0.02f);
    EXPECT_EQ(engine::SceneControl::instance().currentTransition().kind,
              engine::TransitionKind::None);
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 1000u);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // The child looks for a while, then picks the character on the right.
    advance(4);
    ASSERT_NO_FATAL_FAILURE(tapInto({669, 276}, "SelectionScene", "CarWashScene"));
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_EQ(pops(), 2u);
}

class RoadListTest : public StageFixture {};

TEST_F(RoadListTest, EveryStageMakesASceneOfItsOwnClassAndNoOtherValueMakesOne) {
    for (int i = 0; i <= static_cast<int>(Stage::BoxDeliveryScene); ++i) {
        const auto stage = static_cast<Stage>(i);
        SCOPED_TRACE(road::stageName(stage));
        engine::Scene* scene = road::createScene(stage);
        ASSERT_NE(scene, nullptr);
        ASSERT_GT(scene->getChildrenCount(), 0u);
        EXPECT_STREQ(scene->getChildren().front()->className(), road::stageName(stage));
    }
    for (int outside : {-1, static_cast<int>(Stage::BoxDeliveryScene) + 1}) {
        SCOPED_TRACE(outside);
        const auto stage = static_cast<Stage>(outside);
        EXPECT_STREQ(road::stageName(stage), "?");
        EXPECT_EQ(road::createScene(stage), nullptr);
        EXPECT_EQ(logCount("stage " + std::to_string(outside) + " is not on the road; staying"),
                  1u);
    }
}

// The stage after each one, as the hand-overs and the loading scene's chapters lead.
TEST_F(RoadListTest, EachStageKnowsTheOneAfterItTheLoadingSceneByItsStageNumber) {
    struct Row {
        Stage stage;
        int sceneNum;
        std::optional<Stage> next;
    };
    const Row rows[] = {
        {Stage::MainScene, 0, Stage::LoadingScene},
        {Stage::SelectionScene, 0, Stage::CarWashScene},
        {Stage::CarWashScene, 0, Stage::BoxCollectingScene},
        {Stage::BoxCollectingScene, 0, Stage::LoadingScene},
        {Stage::WashScene, 0, Stage::DrierScene},
        {Stage::DrierScene, 0, Stage::ClotheswhiteDryScene},
        {Stage::ClotheswhiteDryScene, 0, Stage::ClothesDryScene},
        {Stage::ClothesDryScene, 0, Stage::LoadingScene},
        {Stage::IronScene, 0, Stage::Packing2Scene},
        {Stage::Packing2Scene, 0, Stage::PackingScene},
        {Stage::PackingScene, 0, Stage::BoxPackingScene},
        {Stage::BoxPackingScene, 0, Stage::LoadingScene},
        {Stage::BoxDeliveryScene, 0, Stage::MainScene},
        {Stage::LoadingScene, 1, Stage::SelectionScene},
        {Stage::LoadingScene, 2, Stage::WashScene},
        {Stage::LoadingScene, 3, Stage::IronScene},
        {Stage::LoadingScene, 4, Stage::BoxDeliveryScene},
        {Stage::LoadingScene, 0, std::nullopt},
        {Stage::LoadingScene, 5, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(road::stageName(row.stage)) + " " + std::to_string(row.sceneNum));
        LoadingScene::sceneNum = row.sceneNum;
        EXPECT_EQ(road::following(row.stage), row.next);
    }
    LoadingScene::sceneNum = 0;
}

// Entering a stage wants its own pictures and the next one's, and no others.
TEST_F(RoadListTest, EnteringAStageWantsItsPicturesAndTheNextOnes) {
    auto& cache = engine::TextureCache::instance();
    road::wantPicturesFor(Stage::WashScene);
    for (const char* wanted :
         {"washing scene/bg.png", "water ani/1.png", "dryer scene/dry-scene-bg.png",
          "washing scene/white dress/1.png", "button/next.png"})
        EXPECT_TRUE(cache.isWanted(wanted)) << wanted;
    for (const char* other : {"ironing scene/bg.png", "loading scene/bg/1.png", "main page/bg.png"})
        EXPECT_FALSE(cache.isWanted(other)) << other;

    // The loading scene shows one of its six backgrounds: they are choices, kept packed.
    LoadingScene::sceneNum = 4;
    road::wantPicturesFor(Stage::LoadingScene);
    for (const char* wanted : {"main page/text.png", "last scene/1.png", "door.png"})
        EXPECT_TRUE(cache.isWanted(wanted)) << wanted;
    EXPECT_FALSE(cache.isWanted("washing scene/bg.png")) << "the set before is replaced";
    EXPECT_FALSE(cache.isWanted("loading scene/bg/6.png"));
    for (const char* choice :
         {"loading scene/bg/1.png", "loading scene/bg/6.png", "loading scene/bar/3.png"})
        EXPECT_TRUE(engine::TextureCache::listHolds(road::choicesOf(Stage::LoadingScene), choice))
            << choice;
    LoadingScene::sceneNum = 0;
    cache.setWanted({});
}

}  // namespace
