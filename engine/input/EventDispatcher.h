// Delivers touches and keys to listeners, topmost node first.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Listeners with scene-graph priority are asked in the reverse of drawing order, and only
    // while their node is running (entered and not paused).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Safe during dispatch: a listener removed there gets no further callbacks.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    std::size_t listenerCount() const;

    // One touch event in view coordinates (design units, origin top left).
    void dispatchTouch(TouchPhase phase, std::intptr_t id, Vec2 locationInView);
    void dispatchKey(KeyCode key, bool pressed);
    // When off, touches and keys are dropped (used during transitions). Touches already claimed
    // are cancelled when dispatch is switched off.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

private:
    struct Impl;
    Impl* impl;
    bool enabled = true;
};

}  // namespace engine
