// The road through the story: which stage follows which, under which transition, and the
// stage number written on the way into the loading scene. Stages leave only through here.
//
//   road::handOver(Stage::DrierScene);   // next button: on to the white clothes line
//   road::openChapter(LoadingScene::sceneNum);   // the loading scene's router
#pragma once
#include "engine/control/Transition.h"

namespace engine {
class Scene;
}

enum class Stage {
    MainScene,
    LoadingScene,
    SelectionScene,
    CarWashScene,
    BoxCollectingScene,
    WashScene,
    DrierScene,
    ClotheswhiteDryScene,
    ClothesDryScene,
    IronScene,
    Packing2Scene,
    PackingScene,
    BoxPackingScene,
    BoxDeliveryScene,
};

namespace road {

struct HandOver {
    Stage from;
    Stage to;
    engine::Transition transition;
    int sceneNum;  // written to LoadingScene::sceneNum before leaving; 0 writes nothing
};

struct Chapter {
    int sceneNum;
    Stage first;
    engine::Transition transition;
};

inline constexpr float transitionSeconds = 0.5f;

// The loading scene's own way out is by chapter, below.
inline constexpr HandOver handOvers[] = {
    {Stage::MainScene, Stage::LoadingScene, engine::Transition::fadeUp(transitionSeconds), 1},
    {Stage::SelectionScene, Stage::CarWashScene, engine::Transition::fadeUp(transitionSeconds), 0},
    {Stage::CarWashScene, Stage::BoxCollectingScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::BoxCollectingScene, Stage::LoadingScene,
     engine::Transition::verticalProgress(transitionSeconds), 2},
    {Stage::WashScene, Stage::DrierScene, engine::Transition::verticalProgress(transitionSeconds),
     0},
    {Stage::DrierScene, Stage::ClotheswhiteDryScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::ClotheswhiteDryScene, Stage::ClothesDryScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::ClothesDryScene, Stage::LoadingScene,
     engine::Transition::verticalProgress(transitionSeconds), 3},
    {Stage::IronScene, Stage::Packing2Scene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::Packing2Scene, Stage::PackingScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::PackingScene, Stage::BoxPackingScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
    {Stage::BoxPackingScene, Stage::LoadingScene,
     engine::Transition::verticalProgress(transitionSeconds), 4},
    {Stage::BoxDeliveryScene, Stage::MainScene,
     engine::Transition::verticalProgress(transitionSeconds), 0},
};

inline constexpr Chapter chapters[] = {
    {1, Stage::SelectionScene, engine::Transition::none()},
    {2, Stage::WashScene, engine::Transition::crossFade(transitionSeconds)},
    {3, Stage::IronScene, engine::Transition::crossFade(transitionSeconds)},
    {4, Stage::BoxDeliveryScene, engine::Transition::crossFade(transitionSeconds)},
};

// The stage's class name; "?" for a value that names no stage.
const char* stageName(Stage stage);
// A new scene of the stage; null (and one log line) for a value that names no stage.
engine::Scene* createScene(Stage stage);
// Leaves the running stage `from` along its hand-over.
void handOver(Stage from);
// The loading scene's router: opens the first stage of the chapter sceneNum names; any other
// number changes nothing.
void openChapter(int sceneNum);

}  // namespace road
