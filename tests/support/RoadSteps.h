// The steps the road tests take between two stages: press the shown next button and see the
// 0.5-s transition through to the next stage; or open a chapter from the loading scene.
//
//   class PackingRoadTest : public RoadSteps<PackingDriver<StageFixture>> {};
//   pressNextInto(white->nextButton, "Packing2Scene", "PackingScene");
//   ASSERT_NO_FATAL_FAILURE(loadInto(3, "IronScene"));
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/scene/Menu.h"
#include "shell/LoadingScene.h"

template <class Fixture>
class RoadSteps : public Fixture {
  protected:
    void pressNextInto(const engine::ImageMenuItem* nextButton, const std::string& from,
                       const std::string& next) {
        ASSERT_TRUE(nextButton->isVisible());
        this->audio().clear();
        this->press(nextButton);
        EXPECT_EQ(this->audio().effectPaths(),
                  std::vector<std::string>{"Sounds/button_press 2.mp3"});
        this->frames(1);
        auto& control = engine::SceneControl::instance();
        ASSERT_TRUE(control.isInTransition());
        EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), next.c_str());
        this->advance(0.4f);
        EXPECT_EQ(this->runningStageName(), from) << "the transition takes 0.5 s";
        this->advance(0.15f);
        ASSERT_EQ(this->runningStageName(), next);
    }

    // The loading scene with stage number sceneNum: its loading time (the interstitial never
    // closes), then the 0.5-s cross-fade into `next`.
    void loadInto(int sceneNum, const std::string& next) {
        LoadingScene::sceneNum = sceneNum;
        this->template start<LoadingScene>();
        this->advance(12.1f);
        auto& control = engine::SceneControl::instance();
        ASSERT_TRUE(control.isInTransition());
        EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), next.c_str());
        this->advance(0.4f);
        EXPECT_EQ(this->runningStageName(), "LoadingScene") << "the cross-fade takes 0.5 s";
        this->advance(0.2f);
        ASSERT_EQ(this->runningStageName(), next);
    }
};
