// Every hand-over of the road in one table: how each stage leaves, which stage comes in, under
// which transition of how long, and the stage number written on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/control/SceneControl.h"
#include "errands/BoxCollectingScene.h"
#include "errands/BoxDeliveryScene.h"
#include "errands/CarWashScene.h"
#include "finishing/BoxPackingScene.h"
#include "finishing/IronScene.h"
#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "laundry/ClothesDryScene.h"
#include "laundry/ClotheswhiteDryScene.h"
#include "laundry/DrierScene.h"
#include "laundry/WashScene.h"
#include "shell/LoadingScene.h"
#include "shell/MainScene.h"
#include "shell/SelectionScene.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

using Kind = engine::TransitionKind;

// Left in the stage number by an earlier pass; a hand-over that writes none leaves it.
constexpr int leftOver = 9;

// The helpers here return the steps of leaving a stage as a function and run nothing themselves.
// The table can therefore be built in one go, and a stage starts only when the loop calls its
// row's leave, after the shared state has been reset for that row.
class HandOverTest : public StageFixture {
  protected:
    // The next button, shown as its stage shows it when done, pressed.
    template <class T, class Owner>
    std::function<void()> next(engine::ImageMenuItem* Owner::*button) {
        // T is named by the caller while Owner is deduced from the member pointer, so a button
        // that a stage inherits from a base class also fits. The pointer is captured by value
        // because the function runs long after this call has returned.
        return [this, button] {
            T* stage = start<T>();
            frames(1);
            (stage->*button)->setVisible(true);
            // Showing the button by hand takes the place of playing the stage to its end, so a row
            // tests the hand-over and not the play before it.
            press(stage->*button);
        };
    }
    // The loading scene with stage number sceneNum and an interstitial closed at once.
    std::function<void()> chapter(int sceneNum) {
        return [this, sceneNum] {
            // Both values must be set before the scene starts and inside the function: the loop
            // puts leftOver and false into them just before it calls leave.
            LoadingScene::sceneNum = sceneNum;
            interstitialClosed = true;
            start<LoadingScene>();
        };
    }
    // The box is in the coordinates of the node's parent, so space must be the node that those
    // coordinates belong to: machineDoor for the play button, the scene itself for the character.
    void tapCentreOf(const engine::Node* node, const engine::Node* space) {
        const engine::Rect box = node->getBoundingBox();
        tap(space->convertToWorldSpace({box.midX(), box.midY()}));
    }

    // No starting value is given, since the loop and chapter write the number for each row.
    ScopedValue<int> sceneNum{LoadingScene::sceneNum};
    ScopedValue<int> character{SelectionScene::GirlSelected, 1};
};

TEST_F(HandOverTest, EveryStageLeavesIntoTheNextUnderItsTransition) {
    // from only labels a failure; next is the class name of the incoming stage. sceneNumAfter ties
    // the rows together: BoxCollectingScene turns 9 into 2, and the row for loading scene 2 leads
    // to WashScene. Where leftOver is expected, the 9 must still be there.
    const struct Row {
        const char* from;
        std::function<void()> leave;
        const char* next;
        Kind kind;
        float seconds;
        int sceneNumAfter;
    } road[] = {
        {"MainScene",
         [this] {
             auto* title = start<MainScene>();
             frames(1);
             tapCentreOf(title->playButton, title->machineDoor);
         },
         "LoadingScene", Kind::FadeUp, 0.5f, 1},
        {"LoadingScene 1", chapter(1), "SelectionScene", Kind::None, 0, 1},
        {"LoadingScene 2", chapter(2), "WashScene", Kind::CrossFade, 0.5f, 2},
        {"LoadingScene 3", chapter(3), "IronScene", Kind::CrossFade, 0.5f, 3},
        {"LoadingScene 4", chapter(4), "BoxDeliveryScene", Kind::CrossFade, 0.5f, 4},
        {"SelectionScene",
         [this] {
             auto* choice = start<SelectionScene>();
             frames(1);
             tapCentreOf(choice->leftCharacter.body, choice);
         },
         "CarWashScene", Kind::FadeUp, 0.5f, leftOver},
        {"CarWashScene", next<CarWashScene>(&CarWashScene::nextButton), "BoxCollectingScene",
         Kind::VerticalProgress, 0.5f, leftOver},
        {"BoxCollectingScene", next<BoxCollectingScene>(&BoxCollectingScene::nextButton),
         "LoadingScene", Kind::VerticalProgress, 0.5f, 2},
        {"WashScene", next<WashScene>(&WashScene::nextButton), "DrierScene", Kind::VerticalProgress,
         0.5f, leftOver},
        {"DrierScene", next<DrierScene>(&DrierScene::nextButton), "ClotheswhiteDryScene",
         Kind::VerticalProgress, 0.5f, leftOver},
        {"ClotheswhiteDryScene", next<ClotheswhiteDryScene>(&ClotheswhiteDryScene::nextButton),
         "ClothesDryScene", Kind::VerticalProgress, 0.5f, leftOver},
        {"ClothesDryScene", next<ClothesDryScene>(&ClothesDryScene::nextButton), "LoadingScene",
         Kind::VerticalProgress, 0.5f, 3},
        {"IronScene", next<IronScene>(&IronScene::nextItem), "Packing2Scene",
         Kind::VerticalProgress, 0.5f, leftOver},
        {"Packing2Scene", next<Packing2Scene>(&Packing2Scene::nextButton), "PackingScene",
         Kind::VerticalProgress, 0.5f, leftOver},
        {"PackingScene", next<PackingScene>(&PackingScene::nextButton), "BoxPackingScene",
         Kind::VerticalProgress, 0.5f, leftOver},
        {"BoxPackingScene", next<BoxPackingScene>(&BoxPackingScene::nextButton), "LoadingScene",
         Kind::VerticalProgress, 0.5f, 4},
        {"BoxDeliveryScene", next<BoxDeliveryScene>(&BoxDeliveryScene::nextButton), "MainScene",
         Kind::VerticalProgress, 0.5f, leftOver},
    };
    auto& control = engine::SceneControl::instance();
    for (const Row& row : road) {
        SCOPED_TRACE(row.from);
        // The previous row usually ends one frame into a half-second transition, which would
        // otherwise still be running when this row starts its stage.
        resetControl();
        LoadingScene::sceneNum = leftOver;
        interstitialClosed = false;
        row.leave();
        frames(1);
        const engine::Transition running = control.currentTransition();
        EXPECT_EQ(running.kind, row.kind);
        EXPECT_FLOAT_EQ(running.duration, row.seconds);
        // During a transition the new stage is the incoming scene. Loading scene 1 changes without
        // one, so there the new stage is already the running scene.
        engine::Scene* next =
            control.isInTransition() ? control.getIncomingScene() : control.getRunningScene();
        // An assertion and not an expectation, because the next line dereferences the pointer; a
        // failure ends the test with the later rows unchecked.
        ASSERT_NE(next, nullptr);
        // The scene is a plain holder here: the stage whose class is compared must be its first
        // child.
        EXPECT_STREQ(next->getChildren().front()->className(), row.next);
        EXPECT_EQ(LoadingScene::sceneNum, row.sceneNumAfter);
    }
}

}  // namespace
