// Touches, events, and the listeners the dispatcher delivers them to.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    static Touch* create(std::intptr_t id, Vec2 locationInView);
    std::intptr_t getId() const { return id; }
    // View coordinates: design units, origin top left.
    Vec2 getLocationInView() const { return viewLocation; }
    Vec2 getPreviousLocationInView() const { return previousViewLocation; }
    Vec2 getStartLocationInView() const { return startViewLocation; }
    // GL coordinates: design units, origin bottom left (what stages work in).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    void moveTo(Vec2 locationInView);

private:
    Touch() = default;
    std::intptr_t id = 0;
    Vec2 viewLocation, previousViewLocation, startViewLocation;
};

class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type t) : type(t) {}
    Type getType() const { return type; }
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }

private:
    Type type;
    bool stopped = false;
};

// Key code 6 is the platform back key (Escape on a keyboard).
enum class KeyCode : int { None = 0, Other = 1, Back = 6, Enter = 35, Space = 59 };

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard };
    Kind getKind() const { return kind; }
    void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }
    Node* getNode() const { return node; }

protected:
    explicit EventListener(Kind k) : kind(k) {}

private:
    friend class EventDispatcher;
    Kind kind;
    bool enabled = true;
    bool registered = false;
    Node* node = nullptr;  // not owned; the listener is removed when the node is cleaned up
};

class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing listener that claims a touch hides it from the listeners below.
    void setSwallowTouches(bool s) { swallow = s; }
    bool isSwallowTouches() const { return swallow; }

private:
    TouchListener() : EventListener(Kind::TouchOneByOne) {}
    bool swallow = false;
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyListener() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
