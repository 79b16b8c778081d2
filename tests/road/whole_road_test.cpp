// The whole road played as a child plays it, by touches at design coordinates: from the launch
// through all three loading passages and fourteen stages back to the title scene, with the
// interstitial advertisement never closed.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/media/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "shell/LoadingScene.h"
#include "shell/SelectionScene.h"
#include "shell/StagePictures.h"
#include "tests/road/launch_driver.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/stages/boxdelivery_driver.h"
#include "tests/stages/boxpacking_driver.h"
#include "tests/stages/carwash_driver.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/stages/iron_driver.h"
#include "tests/stages/packing_driver.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/StageFixture.h"

namespace {

using CarWash = CarWashDriver<StageFixture>;
using BoxCollect = BoxCollectDriver<CarWash>;
using Wash = WashDriver<BoxCollect>;
using Drier = DrierDriver<Wash>;
using Lines = ClothesLineDriver<Drier>;
using Iron = IronDriver<Lines>;
using Rack = PackingDriver<Iron>;
using Packing = BoxPackingDriver<Rack>;
using Delivery = BoxDeliveryDriver<Packing>;

void gatherPictures(const engine::Node& node, std::set<std::string>& into) {
    const engine::Texture* texture = nullptr;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) texture = sprite->getTexture();
    if (auto* system = dynamic_cast<const engine::ParticleSystem*>(&node))
        texture = system->getTexture();
    if (texture && !texture->sourcePath().empty()) into.insert(texture->sourcePath());
    for (const engine::Node* child : node.getChildren()) gatherPictures(*child, into);
}

class WholeRoadTest : public RoadSteps<LaunchDriver<Delivery>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        freshRun();
        // The window's rule: pictures go once no scene shows them and no stage wants them.
        engine::TextureCache::instance().setReleaseUnused(true);
        afterEachFrame = [this] {
            auto& control = engine::SceneControl::instance();
            for (engine::Scene* scene : {control.getRunningScene(), control.getIncomingScene()})
                if (scene) gatherPictures(*scene, shown[stageNameOf(scene)]);
        };
    }
    void TearDown() override {
        engine::TextureCache::instance().setReleaseUnused(false);
        freshRun();
        StageFixture::TearDown();
    }

    // Each stage's list must name every picture it showed: a picture left out is decoded in
    // the frame that shows it, and may have been given back while the stage still needs it.
    void expectEveryShownPictureListed() {
        for (const auto& [name, pictures] : shown) {
            std::optional<Stage> stage;
            for (int s = 0; s <= int(Stage::BoxDeliveryScene); ++s)
                if (name == road::stageName(Stage(s))) stage = Stage(s);
            ASSERT_TRUE(stage) << name;
            for (const std::string& picture : pictures)
                EXPECT_TRUE(engine::TextureCache::listHolds(road::picturesOf(*stage), picture) ||
                            engine::TextureCache::listHolds(road::choicesOf(*stage), picture))
                    << name << " shows '" << picture
                    << "', which its list in shell/StagePictures.cpp does not name";
        }
    }

    std::map<std::string, std::set<std::string>> shown;

    // Right after the hand-over into the loading scene: its whole loading time, counted from
    // the start of the transition into it, then the cross-fade into the chapter's first stage.
    void passLoading(int sceneNum, const std::string& next) {
        ASSERT_EQ(runningStageName(), "LoadingScene");
        EXPECT_EQ(LoadingScene::sceneNum, sceneNum);
        const std::size_t requests = javaCalls("requestNewInterstitial");
        const float took = waitFor(next, 14);
        ASSERT_EQ(runningStageName(), next) << "the loading scene with stage number " << sceneNum;
        EXPECT_NEAR(took, 12.01f - 0.55f - frame + 0.5f, 0.05f);
        EXPECT_EQ(javaCalls("requestNewInterstitial"), requests) << "asked for once, at set-up";
    }
};

TEST_F(WholeRoadTest, FromTheLaunchThroughEveryStageBackToTheTitleScene) {
    auto& music = audio();
    launch();
    ASSERT_EQ(runningStageName(), "MainScene");
    EXPECT_EQ(music.musicPath(), "Sounds/bg.mp3");

    // Chapter 1: the title, loading without a transition out, the choice and the van.
    advance(2);
    pressPlay();
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    EXPECT_NEAR(waitFor("LoadingScene", 2), 0.5f, 0.05f);
    EXPECT_NEAR(waitFor("SelectionScene", 14), 12.01f - 0.5f, 0.05f);
    ASSERT_EQ(runningStageName(), "SelectionScene");
    EXPECT_EQ(javaCalls("requestNewInterstitial"), 1u);
    advance(3);
    choose(2);
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_NEAR(waitFor("CarWashScene", 2), 0.5f, 0.05f);
    ASSERT_EQ(runningStageName(), "CarWashScene");

    auto* carWash = stage<CarWashScene>();
    CarWash::playThrough(*carWash);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(carWash->nextButton, "CarWashScene", "BoxCollectingScene"));
    auto* collecting = stage<BoxCollectingScene>();
    EXPECT_EQ(collecting->driver->getPicturePath(), "characterincar/2.png");
    BoxCollect::playThrough(collecting);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(collecting->nextButton, "BoxCollectingScene", "LoadingScene"));

    // Chapter 2: washing, drying, both clothes lines.
    passLoading(2, "WashScene");
    auto* wash = stage<WashScene>();
    Wash::playThrough(wash->left);
    Wash::playThrough(wash->right);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(wash->nextButton, "WashScene", "DrierScene"));
    auto* drier = stage<DrierScene>();
    Drier::playThrough(drier->left);
    Drier::playThrough(drier->right);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(drier->nextButton, "DrierScene", "ClotheswhiteDryScene"));
    auto* whiteLine = stage<ClotheswhiteDryScene>();
    Lines::playThrough(whiteLine);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(whiteLine->nextButton, "ClotheswhiteDryScene", "ClothesDryScene"));
    auto* colouredLine = stage<ClothesDryScene>();
    Lines::playThrough(colouredLine);
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(colouredLine->nextButton, "ClothesDryScene", "LoadingScene"));

    // Chapter 3: ironing, both folding racks, the boxes.
    passLoading(3, "IronScene");
    auto* iron = stage<IronScene>();
    Iron::playThrough(iron);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(iron->nextItem, "IronScene", "Packing2Scene"));
    auto* whiteRack = stage<Packing2Scene>();
    Rack::playThrough(whiteRack);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(pressNextInto(whiteRack->nextButton, "Packing2Scene", "PackingScene"));
    auto* colouredRack = stage<PackingScene>();
    Rack::playThrough(colouredRack);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(
        pressNextInto(colouredRack->nextButton, "PackingScene", "BoxPackingScene"));
    auto* packing = stage<BoxPackingScene>();
    Packing::playThrough(packing);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(pressNextInto(packing->nextButton, "BoxPackingScene", "LoadingScene"));

    // Chapter 4: the boxes go back, and the road closes at the title scene.
    passLoading(4, "BoxDeliveryScene");
    auto* delivery = stage<BoxDeliveryScene>();
    EXPECT_EQ(delivery->driver->getPicturePath(), "characterincar/2.png");
    watchThrough(delivery);
    ASSERT_NO_FATAL_FAILURE(pressNextInto(delivery->nextButton, "BoxDeliveryScene", "MainScene"));

    // Every stage but the loading scene asked for the banner once; the title music, started
    // once at the launch, never stopped.
    EXPECT_EQ(javaCalls("showAddBanner"), 14u);
    EXPECT_EQ(javaCalls("requestNewInterstitial"), 4u);
    EXPECT_EQ(music.musicPath(), "Sounds/bg.mp3");
    EXPECT_TRUE(music.isBackgroundMusicPlaying());
    EXPECT_EQ(LoadingScene::sceneNum, 4);

    // Back at the title, the street's and the earlier stages' pictures are given back; the
    // title's stay.
    auto& cache = engine::TextureCache::instance();
    for (const char* gone : {"last scene/1.png", "ironing scene/bg.png", "dry/bg.png",
                             "spa scene/bg.png", "characters/character1/boy1.png"})
        EXPECT_FALSE(cache.contains(gone)) << gone;
    for (const char* kept : {"main page/bg.png", "main page/play.png"})
        EXPECT_TRUE(cache.contains(kept)) << kept;

    // The road starts over: the play button writes 1 again and the choice comes back.
    advance(2);
    pressPlay();
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    waitFor("SelectionScene", 15);
    EXPECT_EQ(runningStageName(), "SelectionScene");
    expectEveryShownPictureListed();
    EXPECT_EQ(shown.size(), 14u) << "every stage showed pictures";
}

}  // namespace
