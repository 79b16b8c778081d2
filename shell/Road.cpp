// Following the road: the stage number, the next stage's scene and the replacement.
#include "shell/Road.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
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
#include "shell/StagePictures.h"

namespace road {
namespace {

// Leaves one stage for the next by looking the move up in the tables of the header. handOver finds
// it by the stage being left, openChapter by the stage number; both end in replaceWith, which
// builds the scene, passes it to SceneControl and then tells the texture cache what to want. The
// names below stand in the order of the Stage enum, because stageName uses the stage's value as
// the index.
constexpr const char* names[] = {
    "MainScene",          "LoadingScene",     "SelectionScene", "CarWashScene",
    "BoxCollectingScene", "WashScene",        "DrierScene",     "ClotheswhiteDryScene",
    "ClothesDryScene",    "IronScene",        "Packing2Scene",  "PackingScene",
    "BoxPackingScene",    "BoxDeliveryScene",
};

void replaceWith(Stage stage, engine::Transition transition) {
    engine::Scene* next = createScene(stage);
    // Without a scene the running stage stays, and so does the list of wanted pictures.
    if (!next) return;
    engine::SceneControl::instance().replaceScene(next, transition);
    wantPicturesFor(stage);
}

}  // namespace

const char* stageName(Stage stage) {
    const auto i = static_cast<std::size_t>(stage);
    // A negative value turns into a huge unsigned one, so this single comparison covers both ends
    // of the list.
    return i < std::size(names) ? names[i] : "?";
}

// The one place a stage is wired onto the road. Every stage has its case, so the compiler names
// a new one left out; past the switch is only a value outside the list.
engine::Scene* createScene(Stage stage) {
    switch (stage) {
        case Stage::MainScene:
            return MainScene::createScene();
        case Stage::LoadingScene:
            return LoadingScene::createScene();
        case Stage::SelectionScene:
            return SelectionScene::createScene();
        case Stage::CarWashScene:
            return CarWashScene::createScene();
        case Stage::BoxCollectingScene:
            return BoxCollectingScene::createScene();
        case Stage::WashScene:
            return WashScene::createScene();
        case Stage::DrierScene:
            return DrierScene::createScene();
        case Stage::ClotheswhiteDryScene:
            return ClotheswhiteDryScene::createScene();
        case Stage::ClothesDryScene:
            return ClothesDryScene::createScene();
        case Stage::Packing2Scene:
            return Packing2Scene::createScene();
        case Stage::PackingScene:
            return PackingScene::createScene();
        case Stage::IronScene:
            return IronScene::createScene();
        case Stage::BoxPackingScene:
            return BoxPackingScene::createScene();
        case Stage::BoxDeliveryScene:
            return BoxDeliveryScene::createScene();
    }
    engine::log(
        engine::LogPriority::Warn, "road",
        "stage " + std::to_string(static_cast<int>(stage)) + " is not on the road; staying");
    return nullptr;
}

void handOver(Stage from) {
    for (const HandOver& step : handOvers) {
        // The first matching row wins. A stage without a row, such as the loading scene, goes
        // nowhere.
        if (step.from != from) continue;
        // Must come before replaceWith, which reads the number through wantPicturesFor. Leaving
        // BoxCollectingScene writes 2, so on entering the loading scene chapter 2 makes the
        // pictures of WashScene wanted too.
        if (step.sceneNum != 0) LoadingScene::sceneNum = step.sceneNum;
        replaceWith(step.to, step.transition);
        return;
    }
}

void openChapter(int sceneNum) {
    for (const Chapter& chapter : chapters) {
        // The loop runs on after a match, so each number may stand in only one row; 3 opens
        // IronScene with a cross-fade.
        if (chapter.sceneNum == sceneNum) replaceWith(chapter.first, chapter.transition);
    }
}

}  // namespace road
