// The title scene: its music and drawing order, the play button that turns with the door, the
// two store buttons and the pop sound of every hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "laundry/Garment.h"
#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* popSound = "Sounds/bubble_pop-01.mp3";

class MainSceneTest : public StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        title = start<MainScene>();
        ASSERT_NE(title, nullptr);
        frames(1);
    }

    // A point of the play button (in the door's space) where the player sees it now.
    engine::Vec2 onScreen(engine::Vec2 inDoor) const {
        return title->machineDoor->convertToWorldSpace(inDoor);
    }
    engine::Vec2 playCentre() const {
        const engine::Rect box = title->playButton->getBoundingBox();
        return onScreen({box.midX(), box.midY()});
    }
    // Frames until the door has turned by about `degrees` (80 degrees a second).
    void turnDoor(float degrees) { advance(degrees / 80); }

    std::size_t pops() const { return audio().countEffect(popSound); }
    std::vector<std::string> openedLinks() const {
        std::vector<std::string> links;
        for (const JavaCall& call : javaLog()) {
            if (call.name == "openURL") links.push_back(std::get<std::string>(call.args.at(0)));
        }
        return links;
    }
    // The loading scene is on its way in (or already in) once the next frame has run.
    bool loadingOpened() {
        frames(1);
        auto& control = engine::SceneControl::instance();
        engine::Scene* next = control.getIncomingScene();
        if (!next) next = control.getRunningScene();
        return next && next->getChildrenCount() == 1 &&
               std::string(next->getChildren().front()->className()) == "LoadingScene";
    }

    MainScene* title = nullptr;
    // Left over from an earlier pass through the story.
    ScopedValue<int> chapter{LoadingScene::sceneNum, 3};
};

TEST_F(MainSceneTest, StartsTheTitleMusicAndAsksForTheBanner) {
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(log[1].kind, engine::RecordingAudio::Entry::Kind::Music);
    EXPECT_EQ(log[1].path, "Sounds/bg.mp3");
    EXPECT_TRUE(log[1].loop);
    EXPECT_EQ(log[2].kind, engine::RecordingAudio::Entry::Kind::MusicVolume);
    EXPECT_EQ(log[2].volume, 1.0f);
    EXPECT_EQ(javaCallNames(), std::vector<std::string>{"showAddBanner"});
    EXPECT_TRUE(title->isKeyboardEnabled());
}

// Garments between the machine and its door; bubbles over the door and the buttons; only the
// title text over the bubbles.
TEST_F(MainSceneTest, DrawingOrder) {
    const auto& order = title->getChildren();
    auto at = [&](const engine::Node* n) { return std::find(order.begin(), order.end(), n); };
    for (const engine::Sprite* garment : title->garments) {
        EXPECT_LT(at(title->machineBody), at(garment));
        EXPECT_LT(at(garment), at(title->machineDoor));
    }
    EXPECT_LT(at(title->machineDoor), at(title->bubbles));
    EXPECT_LT(at(title->rateUsButton), at(title->bubbles));
    EXPECT_LT(at(title->bubbles), at(title->titleText));
    EXPECT_EQ(order.back(), title->titleText);
    EXPECT_LT(at(title->titleCharacter.body), at(title->lips));
}

TEST_F(MainSceneTest, LoopsKeepTheirShape) {
    EXPECT_LT(title->titleText->getScaleX(), 0.05f);  // opening from 0
    frames(59);                                       // a second after the start
    EXPECT_NEAR(title->titleText->getScaleX(), 1.0f, 1e-3);
    advance(1);
    EXPECT_NEAR(title->titleText->getScaleX(), 0.8f, 1e-3);
    EXPECT_EQ(title->titleText->getScaleY(), 1.0f);

    const engine::Size lipsSize = title->lips->getContentSize();
    advance(7);  // the lips picture re-applied twice
    EXPECT_EQ(title->lips->getPicturePath(), "main page/character/lips.png");
    EXPECT_EQ(title->lips->getContentSize(), lipsSize);

    // Each garment turns 200 degrees a second from its pile tilt.
    const float turned = title->garments[0]->getRotation();
    EXPECT_GT(turned, 1000.0f);
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(title->garments[std::size_t(i)]->getRotation() - turned, Garment::pileTilt(i),
                    1e-2);
    }
}

// The hit area turns with the door: the button is found wherever the door has carried it.
class PlayButtonTest : public MainSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlayButtonTest, HitAtAnyDoorAngleStartsTheStoryThroughTheLoadingScene) {
    turnDoor(GetParam());
    tap(playCentre());
    EXPECT_EQ(pops(), 1u);
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    EXPECT_TRUE(openedLinks().empty());
    EXPECT_TRUE(loadingOpened());
}

INSTANTIATE_TEST_SUITE_P(DoorAngles, PlayButtonTest,
                         ::testing::Values(0.0f, 30.0f, 90.0f, 180.0f, 270.0f, 400.0f));

class PlayButtonMovedTest : public MainSceneTest, public ::testing::WithParamInterface<float> {};

// A point just inside the button's corner before the turn lies outside it after a turn of 45
// degrees or so: the old spot starts nothing.
TEST_P(PlayButtonMovedTest, TheSpotWhereItWasBeforeTheTurnMisses) {
    const engine::Rect box = title->playButton->getBoundingBox();
    ASSERT_GT(box.size.width, 10.0f) << "the play button picture is missing";
    const engine::Vec2 oldSpot = onScreen({box.minX() + 3, box.minY() + 3});
    turnDoor(GetParam());
    tap(oldSpot);
    EXPECT_EQ(pops(), 0u);
    EXPECT_EQ(LoadingScene::sceneNum, 3);
    EXPECT_FALSE(loadingOpened());
}

INSTANTIATE_TEST_SUITE_P(DoorAngles, PlayButtonMovedTest, ::testing::Values(45.0f, 135.0f, 225.0f));

// Taken at once, while the pulse has the buttons at their narrowest (x scale 1): they overlap
// at every moment of it.
TEST_F(MainSceneTest, TapInsideBothStoreButtonsOpensSearchThenAppPage) {
    const engine::Rect more = title->moreGamesButton->getBoundingBox();
    const engine::Rect rate = title->rateUsButton->getBoundingBox();
    ASSERT_TRUE(more.intersectsRect(rate)) << "the store buttons should overlap";
    const float left = std::max(more.minX(), rate.minX());
    const float right = std::min(more.maxX(), rate.maxX());
    const float bottom = std::max(more.minY(), rate.minY());
    const float top = std::min(more.maxY(), rate.maxY());
    tap((left + right) / 2, (bottom + top) / 2);

    EXPECT_EQ(openedLinks(),
              (std::vector<std::string>{MainScene::moreGamesLink, MainScene::rateUsLink}));
    EXPECT_EQ(pops(), 2u);
    EXPECT_FALSE(loadingOpened());
}

TEST_F(MainSceneTest, StoreLinksAreHttpsToTheStoreHost) {
    const std::string host = std::string("https://") + SUDSBURY_STORE_HOST;
    EXPECT_EQ(std::string(MainScene::moreGamesLink), host + "/store/search?q=quillmoor&hl=en");
    EXPECT_EQ(std::string(MainScene::rateUsLink),
              host + "/store/apps/details?id=" + SUDSBURY_PACKAGE_ID);
}

TEST_F(MainSceneTest, EachButtonHitPlaysOnePop) {
    const engine::Rect more = title->moreGamesButton->getBoundingBox();
    const engine::Rect rate = title->rateUsButton->getBoundingBox();
    const struct {
        const char* what;
        engine::Vec2 at;
        std::size_t pops;
        std::vector<std::string> links;
    } cases[] = {
        {"more games alone", {more.minX() + 2, more.midY()}, 1, {MainScene::moreGamesLink}},
        {"rate us alone", {rate.maxX() - 2, rate.midY()}, 1, {MainScene::rateUsLink}},
        {"nothing", {900, 40}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        audio().clear();
        const std::size_t linksBefore = openedLinks().size();
        tap(c.at);
        EXPECT_EQ(pops(), c.pops);
        const std::vector<std::string> all = openedLinks();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(linksBefore), all.end()), c.links);
    }
    EXPECT_EQ(LoadingScene::sceneNum, 3);
    EXPECT_FALSE(loadingOpened());
}

TEST_F(MainSceneTest, MovingOrLiftingAfterAMissDoesNothing) {
    down({900, 40});
    move(playCentre());
    up(playCentre());
    EXPECT_TRUE(audio().effectPaths().empty());
    EXPECT_FALSE(loadingOpened());
}

}  // namespace
