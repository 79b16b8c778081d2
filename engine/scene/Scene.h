// Scene: the root that the scene control runs. Layer: the full-screen node every stage is.
#pragma once
#include "engine/scene/Node.h"

namespace engine {

class Touch;
class Event;
class EventListener;
enum class KeyCode : int;

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* className() const override { return "Scene"; }

protected:
    Scene() = default;
};

// A layer covers the visible size, ignores its anchor and offers the touch and key handlers
// that a stage overrides. Registering a touch listener is the subclass's own step.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* className() const override { return "Layer"; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    // Key releases reach onKeyReleased while enabled.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyListener != nullptr; }

    ~Layer() override;

protected:
    Layer() = default;

private:
    EventListener* keyListener = nullptr;
};

}  // namespace engine
