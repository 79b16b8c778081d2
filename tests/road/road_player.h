// Plays the road as the whole-road test does, one stage at a time and without its checks, for
// the tests and benchmarks that need to be somewhere on the road (the monkey, the soak).
//
//   class MonkeyTest : public RoadPlayer {};
//   freshRun();
//   playUntil("IronScene");   // from the launch, every stage before it played through
//   playWholeRoad();          // from the launch back to the title scene
//   playRoadFromTitle();      // and once more round
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "shell/LoadingScene.h"
#include "shell/SelectionScene.h"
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

using RoadDrivers = RoadSteps<
    LaunchDriver<BoxDeliveryDriver<BoxPackingDriver<PackingDriver<IronDriver<ClothesLineDriver<
        DrierDriver<WashDriver<BoxCollectDriver<CarWashDriver<StageFixture>>>>>>>>>>>;

class RoadPlayer : public RoadDrivers {
  protected:
    // Longest a stage takes to hand over on its own (the loading scene, the fade-ups).
    static constexpr float longestWait = 15;

    // From the launch until `stage` runs for the first time; false when the road never
    // reached it.
    bool playUntil(const std::string& stage) {
        launch();
        for (int steps = 0; steps < 20 && runningStageName() != stage; ++steps) {
            if (!playStage()) return false;
        }
        return runningStageName() == stage;
    }

    // From the launch through every stage back to the title scene.
    bool playWholeRoad() {
        launch();
        return playRoadFromTitle();
    }

    // From the title scene, as the last road left it, round to the title scene again.
    bool playRoadFromTitle() {
        for (int steps = 0; steps < 17; ++steps) {
            if (!playStage()) return false;
        }
        return runningStageName() == "MainScene";
    }

    // Plays the running stage through and hands over to the next; false when it did not go.
    bool playStage() {
        const std::string name = runningStageName();
        if (name == "MainScene") {
            advance(2);
            pressPlay();
        } else if (name == "SelectionScene") {
            advance(3);
            choose(2);
        } else if (auto* s = stage<CarWashScene>()) {
            CarWashDriver::playThrough(*s);
            press(s->nextButton);
        } else if (auto* s = stage<BoxCollectingScene>()) {
            BoxCollectDriver::playThrough(s);
            press(s->nextButton);
        } else if (auto* s = stage<WashScene>()) {
            WashDriver::playThrough(s->left);
            WashDriver::playThrough(s->right);
            press(s->nextButton);
        } else if (auto* s = stage<DrierScene>()) {
            DrierDriver::playThrough(s->left);
            DrierDriver::playThrough(s->right);
            press(s->nextButton);
        } else if (auto* s = dynamic_cast<ClothesLineStage*>(runningLayer())) {
            ClothesLineDriver::playThrough(s);
            press(s->nextButton);
        } else if (auto* s = stage<IronScene>()) {
            IronDriver::playThrough(s);
            press(s->nextItem);
        } else if (auto* s = dynamic_cast<FoldingRackStage*>(runningLayer())) {
            PackingDriver::playThrough(s);
            press(s->nextButton);
        } else if (auto* s = stage<BoxPackingScene>()) {
            BoxPackingDriver::playThrough(s);
            press(s->nextButton);
        } else if (auto* s = stage<BoxDeliveryScene>()) {
            watchThrough(s);
            press(s->nextButton);
        } else if (name != "LoadingScene") {
            return false;
        }
        return !HasFatalFailure() && leaves(name);
    }

  private:
    // Frames until a stage other than `name` runs.
    bool leaves(const std::string& name) {
        for (int n = 0; n < int(longestWait / frame) && runningStageName() == name; ++n) frames(1);
        return runningStageName() != name;
    }
};
