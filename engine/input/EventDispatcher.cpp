// The dispatcher. Each event walks a snapshot of the listeners (each one retained), so
// handlers may add or remove listeners, remove nodes or replace the scene while it runs.
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

using Listeners = std::vector<RefPtr<EventListener>>;

struct ActiveTouch {
    std::intptr_t id;
    RefPtr<Touch> touch;
    Listeners claimedBy;  // in the order they claimed it
};

// Drawing order of the running scene: children below zero, the node, then the others.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, int>& order) {
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order);
    order.emplace(node, int(order.size()));
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order);
}

// A removed listener has lost its node, so this also tells whether it is still registered.
bool live(const EventListener* l) {
    const Node* node = l->getNode();
    return l->isEnabled() && node && node->isRunning() && !node->isPaused();
}

}  // namespace

struct EventDispatcher::Impl {
    std::vector<EventListener*> listeners;  // one reference each, in registration order
    std::vector<ActiveTouch> touches;

    // Listeners of one kind on nodes of the running scene, topmost first; listeners of the
    // same node keep the order of registration.
    Listeners candidates(EventListener::Kind kind) const {
        Listeners result;
        Scene* scene = SceneControl::instance().getRunningScene();
        if (!scene) return result;
        std::unordered_map<const Node*, int> order;
        numberInDrawingOrder(scene, order);
        std::vector<std::pair<int, EventListener*>> ranked;
        for (EventListener* l : listeners) {
            if (l->getKind() != kind) continue;
            auto it = order.find(l->getNode());
            if (it != order.end()) ranked.emplace_back(it->second, l);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& r : ranked) result.emplace_back(r.second);
        return result;
    }

    std::vector<ActiveTouch>::iterator findTouch(std::intptr_t id) {
        return std::find_if(touches.begin(), touches.end(),
                            [id](const ActiveTouch& t) { return t.id == id; });
    }
};

EventDispatcher::EventDispatcher() : impl(new Impl) {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    delete impl;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("input: addEventListenerWithSceneGraphPriority needs a listener and a node");
        return;
    }
    if (listener->registered) {
        log("input: listener is already registered; create one listener per node");
        return;
    }
    listener->retain();
    listener->registered = true;
    listener->node = node;
    impl->listeners.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(impl->listeners.begin(), impl->listeners.end(), listener);
    if (it == impl->listeners.end()) return;
    impl->listeners.erase(it);
    listener->registered = false;
    listener->node = nullptr;
    // A finger it claimed has no one left to hear of it (the scene was replaced while it was
    // down): the claim goes too, so neither the listener nor the touch outlives its node.
    for (ActiveTouch& t : impl->touches) std::erase(t.claimedBy, RefPtr<EventListener>(listener));
    std::erase_if(impl->touches, [](const ActiveTouch& t) { return t.claimedBy.empty(); });
    listener->release();  // a dispatch in progress holds its own reference
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    std::vector<EventListener*> matching;
    for (EventListener* l : impl->listeners)
        if (l->node == node) matching.push_back(l);
    for (EventListener* l : matching) removeEventListener(l);
    if (recursive && node)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    impl->touches.clear();
    while (!impl->listeners.empty()) removeEventListener(impl->listeners.back());
}

std::size_t EventDispatcher::listenerCount() const {
    return impl->listeners.size();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, std::intptr_t id, Vec2 locationInView) {
    if (!enabled) return;
    if (phase == TouchPhase::Began) {
        // A finger that began again without ending: the old touch is cancelled first.
        if (impl->findTouch(id) != impl->touches.end())
            dispatchTouch(TouchPhase::Cancelled, id, locationInView);
        RefPtr<Touch> touch = Touch::create(id, locationInView);
        Event event(Event::Type::Touch);
        Listeners claimers;
        for (const RefPtr<EventListener>& l :
             impl->candidates(EventListener::Kind::TouchOneByOne)) {
            if (!enabled) return;
            if (!live(l.get())) continue;
            auto* listener = static_cast<TouchListener*>(l.get());
            if (!listener->onTouchBegan) continue;
            const bool claimed = listener->onTouchBegan(touch.get(), &event);
            if (claimed && listener->registered) claimers.push_back(l);
            if ((claimed && listener->isSwallowTouches()) || event.isStopped()) break;
        }
        if (!claimers.empty()) impl->touches.push_back({id, touch, std::move(claimers)});
        return;
    }
    auto it = impl->findTouch(id);
    if (it == impl->touches.end()) return;  // not claimed by anyone
    RefPtr<Touch> touch = it->touch;
    Listeners claimers = it->claimedBy;
    if (phase != TouchPhase::Moved) impl->touches.erase(it);
    touch->moveTo(locationInView);
    Event event(Event::Type::Touch);
    for (const RefPtr<EventListener>& l : claimers) {
        if (!live(l.get())) continue;
        auto* listener = static_cast<TouchListener*>(l.get());
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) handler(touch.get(), &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled) return;
    Event event(Event::Type::Keyboard);
    for (const RefPtr<EventListener>& l : impl->candidates(EventListener::Kind::Keyboard)) {
        if (!live(l.get())) continue;
        auto* listener = static_cast<KeyListener*>(l.get());
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::setEnabled(bool on) {
    if (!on && enabled) {
        // Whoever holds a finger hears that it is gone before input goes quiet.
        std::vector<ActiveTouch> held;
        held.swap(impl->touches);
        Event event(Event::Type::Touch);
        for (ActiveTouch& t : held)
            for (const RefPtr<EventListener>& l : t.claimedBy) {
                auto* listener = static_cast<TouchListener*>(l.get());
                if (live(listener) && listener->onTouchCancelled)
                    listener->onTouchCancelled(t.touch.get(), &event);
            }
    }
    enabled = on;
}

}  // namespace engine
