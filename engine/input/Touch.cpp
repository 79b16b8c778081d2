// Touches and the listener kinds.
#include "engine/input/Touch.h"

#include "engine/control/SceneControl.h"

namespace engine {

Touch* Touch::create(std::intptr_t id, Vec2 locationInView) {
    auto* touch = new Touch;
    touch->id = id;
    // All three start equal, so until the first moveTo the touch shows no movement.
    touch->viewLocation = touch->previousViewLocation = touch->startViewLocation = locationInView;
    touch->autorelease();
    return touch;
}

// Only view coordinates are stored; each read converts afresh.
Vec2 Touch::getLocation() const {
    return SceneControl::instance().convertToGL(viewLocation);
}

Vec2 Touch::getPreviousLocation() const {
    return SceneControl::instance().convertToGL(previousViewLocation);
}

Vec2 Touch::getStartLocation() const {
    return SceneControl::instance().convertToGL(startViewLocation);
}

void Touch::moveTo(Vec2 locationInView) {
    // Must come before the overwrite. Began at x 10, then moved to 14 and 20: previous is 14,
    // start still 10.
    previousViewLocation = viewLocation;
    viewLocation = locationInView;
}

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener;
    // The pool owns the creation reference, so an unregistered listener must be retained to last.
    listener->autorelease();
    return listener;
}

KeyListener* KeyListener::create() {
    auto* listener = new KeyListener;
    listener->autorelease();
    return listener;
}

}  // namespace engine
