// The title scene: its music, layout, drawing order and loops, the play button that turns with
// the door, the two store buttons and the pop sound of every hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* popSound = "Sounds/bubble_pop-01.mp3";
// The colour set's pile tilts, garment 1 to 12.
constexpr float pileTilt[12] = {0, 0, -50, 40, 100, -10, 10, -100, -20, -50, 40, 100};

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

// Everything the set-up places, as it stands before the first frame runs its loops.
TEST_F(MainSceneTest, Layout) {
    resetControl();
    title = start<MainScene>();
    const Companion& c = title->titleCharacter;
    layout::expectLayout({
        {.name = "background",
         .node = title->background,
         .picture = "main page/bg.png",
         .position = {480, 320},
         .z = 3,
         .parent = title},
        {.name = "body",
         .node = c.body,
         .picture = "main page/character/character.png",
         .position = {189.29626f, 141.99998f},
         .z = 8,
         .parent = title},
        {.name = "eye ball",
         .node = c.eyeBall,
         .picture = "main page/character/eye-ball.png",
         .position = {190.98654f, 835.9999f},
         .z = -8,
         .parent = c.body},
        {.name = "lens",
         .node = c.lens,
         .picture = "main page/character/lense.png",
         .position = {189.29633f, 836},
         .z = -8,
         .parent = c.body},
        {.name = "closed eyes",
         .node = c.closedEyes,
         .picture = "main page/character/close-eyes.png",
         .position = {189.29626f, 837.9999f},
         .z = 8,
         .parent = c.body},
        {.name = "machine body",
         .node = title->machineBody,
         .picture = "main page/machine/1.png",
         .position = {567.3238f, 208.99997f},
         .z = 4,
         .parent = title},
        {.name = "machine door",
         .node = title->machineDoor,
         .picture = "main page/machine/2.png",
         .position = {503.0987f, 204.99991f},
         .z = 10,
         .parent = title},
        {.name = "play",
         .node = title->playButton,
         .picture = "main page/play.png",
         .position = {90.704315f, 76.999954f},
         .z = 11,
         .parent = title->machineDoor},
        {.name = "more games",
         .node = title->moreGamesButton,
         .picture = "main page/more-games.png",
         .position = {708.16907f, 228.00014f},
         .z = 10,
         .parent = title},
        {.name = "rate us",
         .node = title->rateUsButton,
         .picture = "main page/rate-us.png",
         .position = {770.70416f, 225.99988f},
         .z = 10,
         .parent = title},
        {.name = "lips",
         .node = title->lips,
         .picture = "main page/character/lips.png",
         .position = {177.4647f, 409.9998f},
         .z = 10,
         .parent = title},
        {.name = "title text",
         .node = title->titleText,
         .picture = "main page/text.png",
         .position = {760.56323f, 497.99976f},
         .z = 20,
         .scale = 0,
         .scaleY = 1,
         .parent = title},
        {.name = "bubbles",
         .node = title->bubbles,
         .position = {480, 90},
         .z = 10,
         .parent = title},
    });
    EXPECT_EQ(c.lips, nullptr) << "the title face has no lips of its own";
    EXPECT_EQ(c.body->getChildrenCount(), 3u);

    std::vector<layout::Row> garments;
    std::vector<std::string> pictures;
    for (int n = 1; n <= 12; ++n)
        pictures.push_back("washing scene/color dress/" + std::to_string(n) + ".png");
    for (std::size_t i = 0; i < 12; ++i) {
        garments.push_back({.name = pictures[i].c_str(),
                            .node = title->garments[i],
                            .picture = pictures[i].c_str(),
                            .position = {500.56342f, 202.00002f},
                            .z = 8,
                            .scale = 0.5f,
                            .rotation = pileTilt[i],
                            .parent = title});
    }
    layout::expectLayout(garments);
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

// Each loop sampled at whole seconds and between: the door turns 80 degrees a second, each
// garment 200 from its pile tilt, the text opens and breathes, the store buttons pulse.
TEST_F(MainSceneTest, LoopsKeepTheirShapeAndPace) {
    const struct {
        float at;  // seconds since the set-up
        float textX;
        float storeX, storeY;
    } samples[] = {
        {0.5f, 0.5f, 1, 1.05f}, {1, 1, 1, 1.1f},    {1.5f, 0.9f, 1.05f, 1.05f}, {2, 0.8f, 1.1f, 1},
        {3, 1, 1, 1.1f},        {4, 0.8f, 1.1f, 1}, {4.5f, 0.9f, 1.05f, 1.05f},
    };
    int framesRun = 1;  // SetUp's
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        const int target = int(s.at * 60 + 0.5f);
        frames(target - framesRun);
        framesRun = target;
        EXPECT_NEAR(title->machineDoor->getRotation(), 80 * s.at, 0.01f);
        EXPECT_NEAR(title->titleText->getScaleX(), s.textX, 1e-3);
        EXPECT_FLOAT_EQ(title->titleText->getScaleY(), 1);
        for (const engine::Sprite* button : {title->moreGamesButton, title->rateUsButton}) {
            EXPECT_NEAR(button->getScaleX(), s.storeX, 1e-3);
            EXPECT_NEAR(button->getScaleY(), s.storeY, 1e-3);
        }
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_NEAR(title->garments[i]->getRotation(), pileTilt[i] + 200 * s.at, 0.01f) << i;
        }
    }
    EXPECT_FLOAT_EQ(title->playButton->getRotation(), 0) << "it turns with the door";

    // The lips picture is re-applied at 3 s, 6 s, 9 s...: a size set in between lasts only until
    // the next re-apply gives the picture's own back.
    const engine::Size lipsSize = title->lips->getContentSize();
    title->lips->setContentSize({1, 1});
    advance(1.45f);  // 5.95 s
    EXPECT_EQ(title->lips->getContentSize(), engine::Size(1, 1));
    advance(0.1f);
    EXPECT_EQ(title->lips->getContentSize(), lipsSize);
    EXPECT_EQ(title->lips->getPicturePath(), "main page/character/lips.png");
}

// The hit area turns with the door: the button is found wherever the door has carried it.
class PlayButtonTest : public MainSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlayButtonTest, HitAtAnyDoorAngleStartsTheStoryThroughTheLoadingScene) {
    turnDoor(GetParam());
    audio().clear();
    tap(playCentre());
    sounds::expectPlayed(audio(), {{popSound}});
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
        if (c.pops == 1) sounds::expectPlayed(audio(), {{popSound}});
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
