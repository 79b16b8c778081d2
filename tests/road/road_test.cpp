// The whole road played as a child would, by touches at design coordinates, from the launch on.
#include <gtest/gtest.h>

#include "engine/control/Application.h"
#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "shell/SelectionScene.h"
#include "tests/support/StageFixture.h"

namespace {

class RoadTest : public StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        LoadingScene::sceneNum = 1;
        SelectionScene::GirlSelected = 1;
        interstitialClosed = false;  // the advertisement never closes
    }

    // What the platform does: the start-up function, then the launch.
    void launch() {
        delete engine::Application::instance();
        engine_app_init(nullptr);
        engine::Application::instance()->initGLContextAttrs();
        ASSERT_TRUE(engine::Application::instance()->applicationDidFinishLaunching());
        frames(1);
    }
    // Frames until `name` is the running stage, at most `seconds`; the seconds it took.
    float waitFor(const std::string& name, float seconds) {
        int n = 0;
        const int limit = int(seconds / frame);
        while (runningStageName() != name && n < limit) {
            frames(1);
            ++n;
        }
        return float(n) * frame;
    }
    std::size_t pops() const { return audio().countEffect("Sounds/bubble_pop-01.mp3"); }
};

TEST_F(RoadTest, FromTheLaunchToTheChosenCharacter) {
    launch();
    ASSERT_EQ(runningStageName(), "MainScene");
    EXPECT_EQ(audio().musicPath(), "Sounds/bg.mp3");

    // The play button sits in the middle of the turning door: a tap there always finds it.
    advance(2.3f);
    tap(503, 205);
    EXPECT_EQ(pops(), 1u);
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    const float fade = waitFor("LoadingScene", 2);
    EXPECT_NEAR(fade, 0.5f, 0.05f);

    // The loading clock runs from the start of the fade: 12.01 s, the interstitial shown on
    // every tick and never closed.
    const float loading = fade + waitFor("SelectionScene", 20);
    ASSERT_EQ(runningStageName(), "SelectionScene");
    EXPECT_NEAR(loading, 12.01f, 0.05f);
    EXPECT_GT(javaCalls("showAdmobInterstitial"), 1000u);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // The child looks for a while, then picks the character on the right.
    advance(4);
    tap(669, 276);
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_EQ(pops(), 2u);
}

}  // namespace
