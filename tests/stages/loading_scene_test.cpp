// The loading scene: its layout draws, the tick and its exits, the hold, and the router.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "shell/LoadingScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

// Stage number 0 opens no chapter, so the scene stays to be looked at after its router ran.
constexpr int noChapter = 0;

class LoadingSceneTest : public StageFixture {
  protected:
    // The router has run once the tick is gone.
    static bool routed(const LoadingScene* loading) { return !loading->isScheduled("changeTime"); }

    // Frames of 1/60 s until the router has run (the loading scene must stay running).
    int framesUntilRouted(const LoadingScene* loading) {
        int n = 0;
        while (!routed(loading) && n < 10000) {
            frames(1);
            ++n;
        }
        return n;
    }

    ScopedValue<int> chapter{LoadingScene::sceneNum, noChapter};
};

TEST_F(LoadingSceneTest, SetUpAsksForAnInterstitialAndNoBanner) {
    LoadingScene::currentTime = -3;  // left over from an earlier visit
    auto* loading = start<LoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(javaCallNames(), std::vector<std::string>{"requestNewInterstitial"});
    EXPECT_FLOAT_EQ(LoadingScene::currentTime, 12.0f);
    EXPECT_EQ(loading->barFill->getScaleX(), 0.0f);
    EXPECT_TRUE(loading->isKeyboardEnabled());
    EXPECT_TRUE(audio().log().empty());

    pressBackKey();
    EXPECT_EQ(javaCalls("showExitDialogue"), 1u);
    EXPECT_EQ(logCount("You pressed back button"), 1u);
}

// The layout for given picks of the two draws, the background's first: seeds whose picks reach
// both ends of 1 to 6 and tell the two draws apart.
TEST_F(LoadingSceneTest, LayoutForGivenPicks) {
    const struct {
        std::uint32_t seed;
        int n, m;  // what the engine's generator draws for the seed
        const char* background;
        const char* fill;
    } picks[] = {
        {3, 4, 1, "loading scene/bg/4.png", "loading scene/bar/1.png"},
        {4, 6, 6, "loading scene/bg/6.png", "loading scene/bar/6.png"},
        {47, 1, 6, "loading scene/bg/1.png", "loading scene/bar/6.png"},
        {24, 6, 2, "loading scene/bg/6.png", "loading scene/bar/2.png"},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.seed);
        engine::seedRandom(pick.seed);
        const int n = engine::randomInt(1, 6);
        ASSERT_EQ(std::vector<int>({n, engine::randomInt(1, 6)}),
                  std::vector<int>({pick.n, pick.m}))
            << "the engine's generator changed: choose new seeds";
        engine::seedRandom(pick.seed);
        resetControl();
        auto* loading = start<LoadingScene>();
        layout::expectLayout({
            {.name = "background",
             .node = loading->background,
             .picture = pick.background,
             .position = {480, 320},
             .parent = loading},
            {.name = "title",
             .node = loading->titleText,
             .picture = "main page/text.png",
             .position = {477.46893f, 347.9541f},
             .parent = loading},
            {.name = "bar frame",
             .node = loading->barFrame,
             .picture = "loading scene/bar/bgBar.png",
             .position = {480, 131.3103f},
             .parent = loading},
            {.name = "bar fill",
             .node = loading->barFill,
             .picture = pick.fill,
             .position = {274.14133f, 131.3103f},
             .scale = 0,
             .scaleY = 1,
             .parent = loading},
        });
        EXPECT_EQ(loading->background->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(loading->barFill->getAnchorPoint(), engine::Vec2(0, 0.5f));
        // Each later one on top.
        EXPECT_EQ(loading->getChildren(),
                  (std::vector<engine::Node*>{loading->background, loading->titleText,
                                              loading->barFrame, loading->barFill}));
    }
}

// The first half second stays at full size, the next goes down to 0.95; then up and down again.
TEST_F(LoadingSceneTest, TitlePulsesBetweenFullAndNinetyFivePercent) {
    auto* loading = start<LoadingScene>();
    const struct {
        float at, scale;
    } samples[] = {{0.25f, 1},     {0.5f, 1}, {0.75f, 0.975f}, {1, 0.95f},
                   {1.25f, 0.975f}, {1.5f, 1}, {1.75f, 0.975f}, {2, 0.95f}};
    int framesRun = 0;
    for (const auto& s : samples) {
        const int target = int(s.at * 60 + 0.5f);
        frames(target - framesRun);
        framesRun = target;
        EXPECT_NEAR(loading->titleText->getScale(), s.scale, 1e-3) << "at " << s.at << " s";
    }
}

// With the interstitial never closing: 1200 ticks with time left, then the router on the
// 1201st, 12.01 s after the scene started running.
TEST_F(LoadingSceneTest, NeverClosedRunsTwelveHundredTicksAndRoutesOnTheNext) {
    auto* loading = start<LoadingScene>();
    for (int tick = 1; tick <= 1200; ++tick) step(0.01f);
    EXPECT_FALSE(routed(loading));
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), 1200u);
    EXPECT_EQ(javaCalls("isInterstialClosed"), 1200u);
    EXPECT_FLOAT_EQ(loading->barFill->getScaleX(), 0.9991658f);
    EXPECT_LT(LoadingScene::currentTime, 0.0f);

    step(0.01f);
    EXPECT_TRUE(routed(loading));
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), 1200u);
    EXPECT_FLOAT_EQ(loading->barFill->getScaleX(), 0.9991658f);

    const auto names = javaCallNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "requestNewInterstitial");
    EXPECT_EQ(names[1], "showAdmobInterstitial");
    EXPECT_EQ(names[2], "isInterstialClosed");
}

TEST_F(LoadingSceneTest, AtSixtyFramesASecondTheRouterRunsInTheFrameAfterTwelvePointZeroOne) {
    auto* loading = start<LoadingScene>();
    EXPECT_EQ(framesUntilRouted(loading), 721);  // 720.6 frames of 1/60 s
}

TEST_F(LoadingSceneTest, ClosedAtTheFirstTickRoutesAfterOneHundredthOfASecond) {
    interstitialClosed = true;
    auto* loading = start<LoadingScene>();
    step(0.005f);
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), 0u);
    step(0.005f);
    EXPECT_TRUE(routed(loading));
    EXPECT_TRUE(loading->interstitialClosed);
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), 1u);
    EXPECT_EQ(loading->barFill->getScaleX(), 0.0f);
}

// Without the answer (its method or the whole app activity missing) the full time runs.
TEST_F(LoadingSceneTest, WithoutTheAnswerTheFullTimeRuns) {
    for (bool wholeClassMissing : {false, true}) {
        SCOPED_TRACE(wholeClassMissing ? "app activity missing" : "isInterstialClosed missing");
        resetControl();
        interstitialClosed = true;  // would close at once, but nobody can ask
        if (wholeClassMissing) {
            withoutAppActivity();
        } else {
            withoutJavaMethod("isInterstialClosed");
        }
        auto* loading = start<LoadingScene>();
        EXPECT_EQ(framesUntilRouted(loading), 721);
        EXPECT_FALSE(loading->interstitialClosed);
    }
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), 1200u);  // only while the class was there
    EXPECT_EQ(javaCalls("isInterstialClosed"), 0u);
}

TEST_F(LoadingSceneTest, AHeldFingerDelaysTheExitByExactlyTheTimeHeld) {
    auto* loading = start<LoadingScene>();
    advance(1);
    const std::size_t shown = javaCalls("showAdmobInterstitial");
    const float titleScale = loading->titleText->getScale();
    down({300, 400});
    EXPECT_TRUE(engine::SceneControl::instance().isPaused());
    advance(5);
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), shown);
    EXPECT_EQ(loading->titleText->getScale(), titleScale);
    move({320, 420});
    up({320, 420});
    EXPECT_FALSE(engine::SceneControl::instance().isPaused());
    EXPECT_EQ(framesUntilRouted(loading), 721 - 60);
}

TEST_F(LoadingSceneTest, TheFirstFingerLiftedLetsTheClockRunOn) {
    auto* loading = start<LoadingScene>();
    down({100, 100}, 1);
    down({800, 500}, 2);
    advance(1);
    up({100, 100}, 1);
    EXPECT_FALSE(engine::SceneControl::instance().isPaused());
    advance(1);
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 90u);
    up({800, 500}, 2);
    EXPECT_EQ(framesUntilRouted(loading), 721 - 60);
}

TEST_F(LoadingSceneTest, ACancelledTouchLeavesTheSceneFrozenUntilATouchEnds) {
    auto* loading = start<LoadingScene>();
    advance(1);
    down({480, 320});
    cancel({480, 320});
    const std::size_t shown = javaCalls("showAdmobInterstitial");
    advance(20);
    EXPECT_TRUE(engine::SceneControl::instance().isPaused());
    EXPECT_EQ(javaCalls("showAdmobInterstitial"), shown);
    EXPECT_FALSE(routed(loading));
    tap({480, 320});
    EXPECT_EQ(framesUntilRouted(loading), 721 - 60);
}

// The router's four tests: 1, 2, 3 and 4 open their chapters (under the transitions of the
// hand-over table); any other number changes nothing. The stage number stays as it was.
TEST_F(LoadingSceneTest, TheRouterOpensTheChapterTheStageNumberNames) {
    const struct {
        int sceneNum;
        const char* stage;
    } cases[] = {
        {1, "SelectionScene"},   {2, "WashScene"},    {3, "IronScene"},
        {4, "BoxDeliveryScene"}, {0, "LoadingScene"}, {5, "LoadingScene"},
    };
    auto& control = engine::SceneControl::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sceneNum);
        resetControl();
        LoadingScene::sceneNum = c.sceneNum;
        auto* loading = start<LoadingScene>();
        frames(1);
        loading->goToNextScene();
        frames(1);
        engine::Scene* next =
            control.isInTransition() ? control.getIncomingScene() : control.getRunningScene();
        ASSERT_NE(next, nullptr);
        ASSERT_GT(next->getChildrenCount(), 0u);
        EXPECT_STREQ(next->getChildren().front()->className(), c.stage);
        EXPECT_EQ(LoadingScene::sceneNum, c.sceneNum);
    }
}

}  // namespace
