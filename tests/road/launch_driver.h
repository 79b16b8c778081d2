// The road's opening as a child plays it: the platform starts the game, the play button on the
// title scene's turning door is tapped, and a character is chosen. Mixed into a stage fixture by
// the road tests.
//
//   class WholeRoadTest : public LaunchDriver<StageFixture> {};
//   freshRun();                     // in SetUp
//   launch();                       // the title scene runs
//   pressPlay();
//   waitFor("SelectionScene", 20);  // the seconds it took
//   choose(2);                      // the character on the right
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/control/Application.h"
#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "shell/SelectionScene.h"

template <class Fixture>
class LaunchDriver : public Fixture {
  protected:
    // The statics as a new run of the game finds them, and an advertisement that never closes.
    void freshRun() {
        LoadingScene::sceneNum = 1;
        SelectionScene::GirlSelected = 1;
        this->interstitialClosed = false;
    }
    // What the platform does: the start-up function, then the launch, then one frame.
    void launch() {
        delete engine::Application::instance();
        engine_app_init(nullptr);
        engine::Application::instance()->initGLContextAttrs();
        ASSERT_TRUE(engine::Application::instance()->applicationDidFinishLaunching());
        this->frames(1);
    }
    // Frames until `name` is the running stage, at most `seconds`; the seconds it took.
    float waitFor(const std::string& name, float seconds) {
        int n = 0;
        const int limit = int(seconds / Fixture::frame);
        while (this->runningStageName() != name && n < limit) {
            this->frames(1);
            ++n;
        }
        return float(n) * Fixture::frame;
    }
    // Taps the play button where the turning door has carried it now.
    void pressPlay() {
        auto* title = this->template stage<MainScene>();
        ASSERT_NE(title, nullptr) << "the title scene is not running";
        const engine::Rect box = title->playButton->getBoundingBox();
        this->tap(title->machineDoor->convertToWorldSpace({box.midX(), box.midY()}));
    }
    // Taps character 1 (left) or 2 (right) on the character choice.
    void choose(int character) {
        auto* choice = this->template stage<SelectionScene>();
        ASSERT_NE(choice, nullptr) << "the character choice is not running";
        const engine::Sprite* body =
            character == 1 ? choice->leftCharacter.body : choice->rightCharacter.body;
        const engine::Rect box = body->getBoundingBox();
        this->tap({box.midX(), box.midY()});
    }
};
