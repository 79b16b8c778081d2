// A small game for the host's tests: every touch leaves a marker where it began, follows the
// finger and fades to half when it ends; the back key asks for the exit dialogue. At launch it
// says how many audio devices the host opened.
#include <SDL_mixer.h>

#include <string>

#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/java/JavaBridge.h"
#include "engine/media/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The buffer holds four bytes a pixel in the order red, green, blue, alpha, so a side of 20 gives
// 20 * 20 * 4 = 1600 bytes. The first factor is widened to size_t so that the whole product is
// computed in that type.
Texture* square(int side, Color4B c) {
    std::vector<std::uint8_t> px(std::size_t(side) * side * 4);
    for (std::size_t i = 0; i < px.size(); i += 4)
        px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    return Texture::create(side, side, std::move(px));
}

// Calls a static Java method that takes nothing and returns nothing, as the signature "()V" says.
// A failed lookup ends the call quietly, before there is a method to call or a class reference to
// release.
void callJava(const char* name) {
    JavaMethodInfo info;
    auto& bridge = JavaBridge::instance();
    if (!bridge.getStaticMethodInfo(info, SUDSBURY_APP_ACTIVITY_CLASS, name, "()V")) return;
    bridge.callStaticVoidMethod(info);
    bridge.deleteLocalRef(info.classID);
}

class TapLayer : public Layer {
  public:
    static TapLayer* create() {
        auto* layer = new TapLayer;
        // A layer whose init() fails is deleted by hand, since it has not yet been given to
        // autorelease; after autorelease() nobody here may delete it.
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        Sprite* bg = Sprite::create("bg.png");
        // With the anchor in its corner the picture starts at the layer's origin instead of being
        // centred on it.
        bg->setAnchorPoint(Vec2(0, 0));
        addChild(bg, -1);
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            Sprite* marker = Sprite::createWithTexture(square(20, {255, 0, 0, 255}));
            marker->setPosition(t->getLocation());
            marker->setTag(int(t->getId()));
            addChild(marker);
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            if (Node* m = markerOf(t)) m->setPosition(t->getLocation());
        };
        listener->onTouchEnded = [this](Touch* t, Event*) {
            // The half opacity is also a state: markerOf() accepts only markers at 255, so an
            // ended one is no longer found when the same touch id comes back.
            if (Node* m = markerOf(t)) m->setOpacity(128);
        };
        SceneControl::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener, this);
        setKeyboardEnabled(true);
        callJava("showAddBanner");
        return true;
    }
    void onKeyReleased(KeyCode key, Event*) override {
        if (key == KeyCode::Back) callJava("showExitDialogue");
    }
    const char* className() const override { return "TapLayer"; }

  private:
    // The newest marker of this touch.
    Node* markerOf(Touch* t) {
        const auto& kids = getChildren();
        // The walk runs from the last child back. If touch 0 has ended and begun again, two
        // children carry tag 0, one at opacity 128 and one at 255, and the second is returned.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if ((*it)->getTag() == int(t->getId()) && (*it)->getOpacity() == 255) return *it;
        return nullptr;
    }
};

class TestGame : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        log("test game: audio devices open: " +
            std::to_string(Mix_QuerySpec(&frequency, &format, &channels)));
        SceneControl& control = SceneControl::instance();
        // A view that is already set is kept. The design size below is set through this view, so
        // it has to exist by then.
        if (!control.getOpenGLView()) control.setOpenGLView(GLView::create("Host Test"));
        control.setAnimationInterval(1.0f / 60);
        control.getOpenGLView()->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        control.setProjection(Projection::TwoD);
        Scene* scene = Scene::create();
        scene->addChild(TapLayer::create());
        control.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        log("test game: background");
        SceneControl::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        log("test game: foreground");
        SceneControl::instance().startAnimation();
    }
};

}  // namespace

// C linkage keeps the symbol's name unmangled, so it can be found by exactly this name.
extern "C" void engine_app_init(void*) {
    new TestGame;
}
