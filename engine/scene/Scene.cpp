// Scene and Layer: full-screen nodes whose position is their bottom-left corner.
#include "engine/scene/Scene.h"

#include "engine/control/SceneControl.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/NodeCreate.h"

namespace engine {

namespace {
// Gives scenes and layers the size of the visible area and lets a layer receive key releases. Both
// init methods run Node::init first and then coverVisibleArea, which places a node by its corner
// while keeping its anchor point at the centre. The keyListener pointer doubles as the enabled
// state of the keyboard.
void coverVisibleArea(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setContentSize(SceneControl::instance().getVisibleSize());
}
}  // namespace

Scene* Scene::create() {
    return finishCreate(new Scene);
}

bool Scene::init() {
    if (!Node::init()) return false;
    coverVisibleArea(*this);
    return true;
}

Layer* Layer::create() {
    return finishCreate(new Layer);
}

bool Layer::init() {
    if (!Node::init()) return false;
    coverVisibleArea(*this);
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) {
    return false;
}
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

void Layer::setKeyboardEnabled(bool on) {
    EventDispatcher& dispatcher = SceneControl::instance().getEventDispatcher();
    // Repeating the current state does nothing, so a second listener is never registered over the
    // first.
    if (on == (keyListener != nullptr)) return;
    if (on) {
        auto* listener = KeyListener::create();
        // The callback holds a bare pointer to this layer, which is why the destructor must
        // unregister the listener.
        listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
        // The layer's own reference keeps keyListener valid until it is disabled or destroyed.
        listener->retain();
        keyListener = listener;
        dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    } else {
        dispatcher.removeEventListener(keyListener);
        keyListener->release();
        keyListener = nullptr;
    }
}

Layer::~Layer() {
    if (keyListener) {
        SceneControl::instance().getEventDispatcher().removeEventListener(keyListener);
        keyListener->release();
    }
}

}  // namespace engine
