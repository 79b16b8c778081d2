// The step every road test takes between two stages: press the shown next button and see the
// 0.5-s transition through to the next stage.
//
//   class PackingRoadTest : public RoadSteps<PackingDriver<StageFixture>> {};
//   pressNextInto(white->nextButton, "Packing2Scene", "PackingScene");
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/scene/Menu.h"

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
};
