// The steps the road tests take between two stages: press the shown next button and see the
// 0.5-s vertical progress through to the next stage; tap the title's play button or a character
// and see the 0.5-s fade-up; or open a chapter from the loading scene (chapter 1 at once, the
// others by a 0.5-s cross-fade).
//
//   class PackingRoadTest : public RoadSteps<PackingDriver<StageFixture>> {};
//   pressNextInto(white->nextButton, "Packing2Scene", "PackingScene");
//   tapInto({503, 205}, "MainScene", "LoadingScene");
//   ASSERT_NO_FATAL_FAILURE(loadInto(3, "IronScene"));
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/control/SceneControl.h"
#include "engine/scene/Menu.h"
#include "shell/LoadingScene.h"
#include "tests/support/SoundTable.h"

namespace engine {
// Names the kind in a failure, where gtest would print its bytes.
inline void PrintTo(TransitionKind kind, std::ostream* os) {
    constexpr const char* names[] = {"None", "VerticalProgress", "FadeUp", "CrossFade"};
    *os << names[static_cast<int>(kind)];
}
}  // namespace engine

template <class Fixture>
class RoadSteps : public Fixture {
  protected:
    void pressNextInto(const engine::ImageMenuItem* nextButton, const std::string& from,
                       const std::string& next) {
        ASSERT_TRUE(nextButton->isVisible());
        this->audio().clear();
        this->press(nextButton);
        ASSERT_FALSE(this->audio().log().empty());
        EXPECT_EQ(this->audio().log().front().kind, engine::RecordingAudio::Entry::Kind::StopAll)
            << "every effect stopped first";
        sounds::expectPlayed(this->audio(), {{"Sounds/button_press 2.mp3"}});
        this->frames(1);
        transitionInto(engine::TransitionKind::VerticalProgress, from, next);
    }

    // A tap that hands over under the fade-up: the title's play button, a character.
    void tapInto(engine::Vec2 at, const std::string& from, const std::string& next) {
        this->tap(at);
        this->frames(1);
        transitionInto(engine::TransitionKind::FadeUp, from, next);
    }

    // The loading scene with stage number sceneNum: its loading time (the interstitial never
    // closes), then chapter 1 at once, or the 0.5-s cross-fade into `next`.
    void loadInto(int sceneNum, const std::string& next) {
        LoadingScene::sceneNum = sceneNum;
        this->template start<LoadingScene>();
        this->advance(12.0f);
        ASSERT_EQ(this->runningStageName(), "LoadingScene") << "12.01 s of loading";
        this->advance(0.05f);
        if (sceneNum == 1) {
            EXPECT_EQ(engine::SceneControl::instance().currentTransition().kind,
                      engine::TransitionKind::None);
            ASSERT_EQ(this->runningStageName(), next) << "chapter 1 opens with no transition";
            return;
        }
        transitionInto(engine::TransitionKind::CrossFade, "LoadingScene", next);
    }

  private:
    // Right after the hand-over was asked for: `next` comes in under `kind` of 0.5 s.
    void transitionInto(engine::TransitionKind kind, const std::string& from,
                        const std::string& next) {
        auto& control = engine::SceneControl::instance();
        ASSERT_TRUE(control.isInTransition());
        EXPECT_EQ(control.currentTransition().kind, kind) << "into " << next;
        EXPECT_FLOAT_EQ(control.currentTransition().duration, 0.5f);
        EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), next.c_str());
        this->advance(0.4f);
        EXPECT_EQ(this->runningStageName(), from) << "the transition takes 0.5 s";
        this->advance(0.15f);
        ASSERT_EQ(this->runningStageName(), next);
    }
};
