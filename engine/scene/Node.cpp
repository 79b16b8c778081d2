// Node: transform, tree, drawing order, and the node's hooks into actions, timers and input.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NodeCreate.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {

// Keeps a tree of reference-counted nodes and turns its settings into transforms, drawing calls
// and lifecycle calls. Setters only mark the cached transform or the child order as stale; the
// work is done at the next read or visit. Entering and leaving pass from parent to children over a
// snapshot, and the running flag keeps a node from being entered or left twice on the way.
// Actions, timers and listeners live in the managers of SceneControl, which know a node by its
// pointer, so the destructor and cleanup() withdraw them there.
std::uint32_t nextArrival = 0;

Scheduler& scheduler() {
    return SceneControl::instance().getScheduler();
}
ActionManager& actions() {
    return SceneControl::instance().getActionManager();
}
EventDispatcher& dispatcher() {
    return SceneControl::instance().getEventDispatcher();
}

// The children as they are now, each kept alive while callbacks may change the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return finishCreate(new Node);
}

Node::~Node() {
    // The managers hold plain pointers to this node; drop them before it is gone.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    dispatcher().removeEventListenersForTarget(this);
    for (Node* child : children) {
        // A child that someone else still holds outlives this node, so its parent pointer must not
        // be left dangling.
        child->parent = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

void Node::setPosition(Vec2 p) {
    position = p;
    transformDirty = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint = anchor;
    transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor = ignore;
    transformDirty = true;
}

void Node::setContentSize(Size size) {
    contentSize = size;
    transformDirty = true;
}

void Node::setScale(float s) {
    setScale(s, s);
}

void Node::setScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
    transformDirty = true;
}

void Node::setScaleX(float sx) {
    setScale(sx, scaleY);
}

void Node::setScaleY(float sy) {
    setScale(scaleX, sy);
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    transformDirty = true;
}

void Node::setOpacity(std::uint8_t o) {
    opacity = o;
}

// Multiplies up the ancestor chain in whole numbers, cutting off fractions: 128 under a parent of
// 128 gives 128 * 128 / 255 = 64.
std::uint8_t Node::getDisplayedOpacity() const {
    unsigned shown = opacity;
    for (const Node* p = parent; p; p = p->parent) shown = shown * p->opacity / 255;
    return std::uint8_t(shown);
}

void Node::setVisible(bool v) {
    visible = v;
}

void Node::setLocalZOrder(int z) {
    localZOrder = z;
    // A re-ordered node goes after its new equals, as if it had just arrived.
    orderOfArrival = nextArrival++;
    if (parent) parent->childrenDirty = true;
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->localZOrder, child->tag);
    else
        log("node: addChild with null; nothing added");
}

void Node::addChild(Node* child, int z) {
    if (child)
        addChild(child, z, child->tag);
    else
        log("node: addChild with null; nothing added");
}

void Node::addChild(Node* child, int z, int childTag) {
    if (!child) {
        log("node: addChild with null; nothing added");
        return;
    }
    // A node has at most one parent. Accepting it here would leave it in two child lists with a
    // single parent pointer.
    if (child->parent) {
        log("node: addChild of a node that has a parent; call removeFromParent(false) first");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused too. A cycle would make
    // the loops that follow parent pointers endless.
    for (const Node* n = this; n; n = n->parent) {
        if (n == child) {
            log("node: addChild would make a node its own ancestor; nothing added");
            return;
        }
    }
    child->retain();
    child->parent = this;
    child->localZOrder = z;
    child->tag = childTag;
    child->orderOfArrival = nextArrival++;
    children.push_back(child);
    childrenDirty = true;
    // A child added to a running parent catches up at once with both lifecycle calls; otherwise it
    // waits for the parent's own onEnter.
    if (running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParent(bool cleanupToo) {
    if (!parent) {
        log(std::string("node: removeFromParent on a ") + className() + " without a parent");
        return;
    }
    parent->detachChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    if (!child || child->parent != this) {
        log("node: removeChild of a node that is not a child; nothing removed");
        return;
    }
    detachChild(child, cleanupToo);
}

// The child leaves while still attached, so its onExit and cleanup can still reach the parent. The
// release comes last because it may delete the child.
void Node::detachChild(Node* child, bool cleanupToo) {
    if (child->running) child->onExit();
    if (cleanupToo) child->cleanup();
    // onExit may already have taken the child out.
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    children.erase(it);
    child->parent = nullptr;
    child->release();
}

void Node::removeAllChildren(bool cleanupToo) {
    std::vector<Node*> old;
    // Emptying the list first means callbacks run by the loop see no children here, and a child
    // they add lands in the fresh list and survives.
    old.swap(children);
    for (Node* child : old) {
        if (child->running) child->onExit();
        if (cleanupToo) child->cleanup();
        child->parent = nullptr;
        child->release();
    }
}

// Sorting waits until someone needs the order, so many additions cost one sort. std::sort does not
// keep equal elements in place, hence the arrival number as tie-breaker: z values 0, 0, -1 added
// in that order come out as third, first, second.
void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty) return;
    std::sort(children.begin(), children.end(), [](const Node* l, const Node* r) {
        if (l->localZOrder != r->localZOrder) return l->localZOrder < r->localZOrder;
        return l->orderOfArrival < r->orderOfArrival;
    });
    childrenDirty = false;
}

// Hands out the live list, not a copy. Code that may add or remove children while looping has to
// take a snapshot first, as the lifecycle methods do.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children;
}

// The search covers direct children only, and with duplicate tags the first in drawing order wins.
Node* Node::getChildByTag(int t) const {
    for (Node* c : getChildren())
        if (c->tag == t) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& n) const {
    for (Node* c : getChildren())
        if (c->name == n) return c;
    return nullptr;
}

// Rebuilds the matrix only after a setter has marked it stale, so any new field that affects the
// transform must set transformDirty as well.
AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty) return cachedToParent;
    const float ax = anchorPoint.x * contentSize.width, ay = anchorPoint.y * contentSize.height;
    float x = position.x, y = position.y;
    // Adding the anchor offset here cancels the one subtracted below, so at scale 1 without
    // rotation the origin lands exactly on the position.
    if (ignoreAnchor) {
        x += ax;
        y += ay;
    }
    // Translate to position, rotate clockwise, scale, all about the anchor.
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(radians), sn = std::sin(radians);
    AffineTransform t;
    t.a = cs * scaleX;
    t.b = -sn * scaleX;
    t.c = sn * scaleY;
    t.d = cs * scaleY;
    // Chooses the translation that puts the anchor on the position. For size 100 x 40, anchor
    // (0.5, 0.5), scale 2 and position (200, 100), ax is 50 and tx is 200 - 100 = 100; the centre
    // then maps to 100 + 2 * 50 = 200.
    t.tx = x - (t.a * ax + t.c * ay);
    t.ty = y - (t.b * ax + t.d * ay);
    cachedToParent = t;
    transformDirty = false;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent; p; p = p->parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize));
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log(std::string("node: runAction with null on a ") + className() + "; nothing runs");
        return nullptr;
    }
    // Passing the paused flag lets an action be added before the node is entered; resume() in
    // onEnter then starts it.
    actions().addAction(action, this, paused);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) actions().removeAction(action);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, std::string key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, std::move(key));
}

void Node::schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                    std::string key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, paused, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, std::string key) {
    // Zero extra repeats means a single firing, after the delay.
    schedule(std::move(callback), 0, 0, delay, std::move(key));
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, paused);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::onEnter() {
    // Set before the children are visited, so a child added by a callback is entered by addChild
    // at once. The loop's running test then skips it.
    running = true;
    resume();
    // The parent test skips children that an earlier sibling's callback has removed or moved
    // elsewhere.
    for (const RefPtr<Node>& child : snapshot(getChildren()))
        if (child->parent == this && !child->running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : snapshot(getChildren()))
        if (child->parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added during their onExit is not entered under
    // a departing parent.
    running = false;
    for (const RefPtr<Node>& child : snapshot(getChildren()))
        if (child->parent == this && child->running) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    dispatcher().removeEventListenersForTarget(this);
    for (const RefPtr<Node>& child : snapshot(getChildren())) child->cleanup();
}

void Node::pause() {
    paused = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    paused = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                 std::uint8_t parentOpacity) {
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const auto shown = std::uint8_t(unsigned(opacity) * parentOpacity / 255);
    // The split below relies on this order: negative z values form the front of the list, and one
    // index carries on from the first loop to the second, with this node's own drawing between
    // them.
    sortChildrenIfNeeded();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder < 0; ++i)
        children[i]->visit(renderer, toWorld, shown);
    draw(renderer, toWorld, shown);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld, shown);
}

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t) {}

}  // namespace engine
