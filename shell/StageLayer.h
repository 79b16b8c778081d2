// The base every stage derives from: the common opening of set-up, the scene services and the
// one pattern for create / createScene.
//
// A stage puts SUDSBURY_STAGE(Name) in its public section, gives its members default member
// initialisers and builds its content in buildStage(). Whatever constructors it declares, create()
// fills its storage with zero bytes before constructing it, so a member nobody sets reads zero:
//
//   class DrierScene : public StageLayer {
//   public:
//       SUDSBURY_STAGE(DrierScene)            // createScene(), create(), className(), stageName
//       void menuNextBack(engine::Ref* sender);
//   private:
//       bool buildStage() override;           // after the listener, the back key and the banner
//       bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
//       engine::ImageMenuItem* nextButton = nullptr;
//       bool garmentPicked[12]{};
//   };
//   void DrierScene::menuNextBack(engine::Ref* sender) {
//       playButtonPress();
//       if (sender == nextButton) road::handOver(Stage::DrierScene);
//   }
//
// The opening that init() runs, in this order:
//   1. the engine layer's own set-up (a failure ends it: create() gives null)
//   2. visibleSize
//   3. a one-by-one touch listener bound to the four touch handlers at the layer's scene-graph
//      priority, swallowing unless opening() says otherwise
//      -> afterTouchListener(): the title music, the white rack's belt
//   4. key events on (the back key), unless opening().keysLast
//   5. showAddBanner(), unless opening().banner is off
//      -> buildStage(): the stage's own content (the other belt stages start theirs first)
//   then key events on, when opening().keysLast (the loading scene)
#pragma once
#include <cstddef>
#include <new>
#include <string>

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class StageLayer : public engine::Layer {
  public:
    // How a stage's opening differs from the usual one (only the loading scene's does).
    struct Opening {
        bool swallowTouches = true;
        bool banner = true;
        bool keysLast = false;  // key events on after buildStage() instead of before the banner
    };

    // The set-up step: the opening above, then the stage's own hooks.
    bool init() final;

    // Scene services.
    // Content size first, then texture, through the texture cache; a picture that cannot be
    // loaded leaves the sprite as it was.
    void changetexture(engine::Sprite* sprite, const std::string& path);
    // The celebration: four new firework systems at the centre of the visible size, z 30, and
    // the big-stars sound. Each leaves the stage once its last spark has faded.
    void showParitcles();
    void openURL(const std::string& url);
    void showAddBanner();
    // The back key (code 6) asks for the exit dialogue; every released key is logged.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) final;
    // A cancelled touch leaves everything as it is, in every stage.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) final;

    // The start of every menuNextBack: stops all effects, looping ones included, then plays
    // the button sound. The stage then tests the sender itself.
    static void playButtonPress();

    // The pattern behind SUDSBURY_STAGE. create(): T's allocation (which does not throw), zero
    // bytes over the whole storage, the constructor, set-up, hand-over to the autorelease pool;
    // null when any of it fails.
    template <class T>
    static T* make();
    // Where a stage's storage comes from; the plain heap unless a stage brings its own. Only
    // create() makes stages, so this is the only form.
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    // createScene(): a new scene holding one new T. When T's set-up fails there is no scene
    // either (null, and one log line): replacing the running scene with null is ignored by
    // the engine, so the player stays in a working stage instead of a blank one.
    template <class T>
    static engine::Scene* makeScene();

    engine::Size visibleSize{};

  protected:
    StageLayer() = default;

    virtual Opening opening() const { return {}; }
    virtual void afterTouchListener() {}
    // The stage's own content; false gives up the set-up (create() then gives null).
    virtual bool buildStage() = 0;

  private:
    void listenToTouches(bool swallow);
    static void zeroFill(void* storage, std::size_t size);
};

// The public statics and the class name of a stage; place it in the class's public section.
#define SUDSBURY_STAGE(Name)                        \
    static constexpr const char* stageName = #Name; \
    static engine::Scene* createScene() {           \
        return StageLayer::makeScene<Name>();       \
    }                                               \
    static Name* create() {                         \
        return StageLayer::make<Name>();            \
    }                                               \
    const char* className() const override {        \
        return stageName;                           \
    }

template <class T>
T* StageLayer::make() {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* storage = T::operator new(sizeof(T), std::nothrow);
    if (!storage) return nullptr;
    // Value-initialisation alone zeroes only a stage without a constructor of its own.
    zeroFill(storage, sizeof(T));
    T* stage = ::new (storage) T();
    if (!stage->init()) {
        stage->cleanup();
        stage->release();
        return nullptr;
    }
    stage->autorelease();
    return stage;
}

template <class T>
engine::Scene* StageLayer::makeScene() {
    T* stage = T::create();
    if (!stage) {
        engine::log(engine::LogPriority::Error, "stage",
                    std::string("set-up of '") + T::stageName + "' failed; no scene made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(stage);
    return scene;
}
