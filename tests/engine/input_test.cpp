// Touch and key dispatch: topmost first, claiming and swallowing, and listeners or nodes that
// change while a touch is being delivered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Each test hangs touch listeners on nodes, feeds touches in through touch() or press(), and
// compares heard with the exact sequence it expects. The order of entries matters as much as their
// presence, so a listener asked too early fails a test just as one asked wrongly does. A fresh
// scene is started per test, and callbacks may be replaced after listen() has returned.
class InputTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    // A node in the scene at z with a listener that records "name:phase" and claims as told.
    TouchListener* listen(const std::string& name, int z, bool claim, bool swallow,
                          Node* parent = nullptr) {
        // Without a parent the node goes straight under the scene, so its z competes with the
        // other nodes made that way. The node gets no size or position: the callbacks never look
        // at where the touch is, so the coordinates decide nothing.
        Node* node = Node::create();
        (parent ? parent : scene)->addChild(node, z);
        return listenOn(node, name, claim, swallow);
    }
    // Returns the raw listener so that a test can swap in its own onTouchBegan; the other three
    // callbacks go on recording. The capture by value copies name, which matters because the
    // callbacks run long after the caller's string may be gone.
    TouchListener* listenOn(Node* node, const std::string& name, bool claim, bool swallow) {
        TouchListener* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // The return value is the claim: a listener that returns false here gets no later phase of
        // the same touch.
        l->onTouchBegan = [=, this](Touch*, Event*) {
            heard.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [=, this](Touch*, Event*) { heard.push_back(name + ":moved"); };
        l->onTouchEnded = [=, this](Touch*, Event*) { heard.push_back(name + ":ended"); };
        l->onTouchCancelled = [=, this](Touch*, Event*) { heard.push_back(name + ":cancelled"); };
        // Priority comes from the node's place in the scene graph, not from the order of
        // registration, so tests may create listeners in any order.
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // One whole gesture of a single finger. A lone claiming listener therefore records three
    // entries: began, moved, ended.
    void press() {
        touch(TouchPhase::Began, {10, 10});
        touch(TouchPhase::Moved, {20, 20});
        touch(TouchPhase::Ended, {20, 20});
    }
    Scene* scene = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The listeners are registered in the order 0, 2, 1 to show that z decides. Because top claims and
// swallows, the other two are not even asked with began.
TEST_F(InputTest, TopmostAskedFirstAndASwallowingClaimHidesTheTouchFromThoseBelow) {
    listen("bottom", 0, true, false);
    listen("top", 2, true, true);
    listen("middle", 1, true, false);
    press();
    EXPECT_EQ(heard, (Heard{"top:began", "top:moved", "top:ended"}));
}

// "declines" is set to swallow but returns false, and bottom is still asked: swallowing takes
// effect only together with a claim.
TEST_F(InputTest, NonSwallowingClaimsShareTheTouchAndUnclaimedListenersHearOnlyBegan) {
    listen("bottom", 0, true, true);
    listen("declines", 1, false, true);
    listen("top", 2, true, false);
    press();
    EXPECT_EQ(heard, (Heard{"top:began", "declines:began", "bottom:began", "top:moved",
                            "bottom:moved", "top:ended", "bottom:ended"}));
}

// All of them decline, so one began walks the full order. "under" has z -1 yet comes before
// "sibling_below" with z 4, because z is compared among siblings only and the whole branch of
// parent stands at z 5.
TEST_F(InputTest, ChildrenAreAboveTheirParentAndNegativeZBelowIt) {
    Node* parent = Node::create();
    scene->addChild(parent, 5);
    listenOn(parent, "parent", false, false);
    listen("child", 0, false, false, parent);
    listen("under", -1, false, false, parent);
    listen("sibling_below", 4, false, false);
    touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(heard, (Heard{"child:began", "parent:began", "under:began", "sibling_below:began"}));
}

TEST_F(InputTest, TouchLocationsAreInGlCoordinates) {
    Vec2 at, inView;
    TouchListener* l = listen("l", 0, true, true);
    // Replaces the recording callback, so this test reads the two locals instead of heard. They
    // are captured by reference, which holds because the touch is delivered before the test
    // returns.
    l->onTouchBegan = [&](Touch* t, Event*) {
        at = t->getLocation();
        inView = t->getLocationInView();
        return true;
    };
    dispatcher().dispatchTouch(TouchPhase::Began, 0, {100, 40});  // view: origin top left
    EXPECT_EQ(inView, Vec2(100, 40));
    // The y axis is flipped against a view 640 high: 640 - 40 = 600, while x stays 100.
    EXPECT_EQ(at, Vec2(100, 600));
}

// Three ways of being deaf beside one listener that works. The RefPtr keeps the outside node
// alive, so its silence comes from not being in the running scene and not from having been
// destroyed.
TEST_F(InputTest, ListenersOfNodesNotRunningOrPausedHearNothing) {
    RefPtr<Node> outside(Node::create());
    listenOn(outside.get(), "outside", true, false);
    Node* paused = Node::create();
    scene->addChild(paused);
    listenOn(paused, "paused", true, false);
    paused->pause();
    TouchListener* disabled = listen("disabled", 1, true, false);
    disabled->setEnabled(false);
    listen("live", 0, true, false);
    touch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(heard, (Heard{"live:began"}));
}

// Covers both a listener removed before its turn and one removed in the middle of its own
// callback. Delivery runs top (3), self (2), below (0), so below is gone before it would have been
// asked.
TEST_F(InputTest, AListenerRemovedDuringDispatchHearsNothingMore) {
    TouchListener* below = listen("below", 0, true, false);
    TouchListener* self = listen("self", 2, true, false);
    TouchListener* top = listen("top", 3, true, false);
    top->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("top:began");
        dispatcher().removeEventListener(below);  // another's
        return true;
    };
    // The claim returned after the removal counts for nothing: self gets neither moved nor ended.
    // The removal happens while this very function is running, so the dispatcher has to keep the
    // listener usable until it returns.
    self->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("self:began");
        dispatcher().removeEventListener(self);  // its own
        return true;
    };
    press();
    EXPECT_EQ(heard, (Heard{"top:began", "self:began", "top:moved", "top:ended"}));
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
}

// "added" sits above top at z 2 but is not asked during the touch that created it.
TEST_F(InputTest, AListenerAddedDuringDispatchHearsFromTheNextTouch) {
    TouchListener* top = listen("top", 1, false, false);
    top->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("top:began");
        // The size check adds the listener once only. On the second touch "added" records first
        // and top second, so the size is 3 by then and no further listener is made.
        if (heard.size() == 1) listen("added", 2, false, false);
        return false;
    };
    touch(TouchPhase::Began, {1, 1});
    // A different touch id makes this a second finger, since the first was never ended.
    touch(TouchPhase::Began, {1, 1}, 1);
    EXPECT_EQ(heard, (Heard{"top:began", "added:began", "top:began"}));
}

TEST_F(InputTest, ANodeRemovedInsideItsOwnTouchHandlerGoesSafely) {
    const std::size_t live = Ref::liveCount();
    Node* doomed = Node::create();
    scene->addChild(doomed, 1);
    TouchListener* l = listenOn(doomed, "doomed", true, false);
    listen("below", 0, true, false);
    // A frame lets the autorelease pool drop its references, so the removal inside the handler
    // works on a node that the pool no longer keeps alive.
    frames(1);
    // doomed is captured by value and used while its own listener is running; removing it may give
    // up the last outside reference to both. Its claim is forgotten, and the touch goes on to the
    // listener below.
    l->onTouchBegan = [&, doomed](Touch*, Event*) {
        heard.push_back("doomed:began");
        doomed->removeFromParent();
        return true;
    };
    press();
    EXPECT_EQ(heard, (Heard{"doomed:began", "below:began", "below:moved", "below:ended"}));
    // The count is read a frame later, so that references held over for the delivery have been let
    // go.
    frames(1);
    EXPECT_EQ(Ref::liveCount(), live + 2) << "only the node below and its listener remain";
}

// Both nodes claimed the touch, and a hears ended first because it is higher. Its handler removes
// b as well, so "b:ended" must be missing although b was next in line.
TEST_F(InputTest, ATouchEndedHandlerThatRemovesItsNodeAndTheOtherClaimer) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 2);
    scene->addChild(b, 1);
    TouchListener* la = listenOn(a, "a", true, false);
    listenOn(b, "b", true, false);
    la->onTouchEnded = [&](Touch*, Event*) {
        heard.push_back("a:ended");
        a->removeFromParent();
        b->removeFromParent();
    };
    press();
    EXPECT_EQ(heard, (Heard{"a:began", "b:began", "a:moved", "b:moved", "a:ended"}));
}

// A scene replaced at once, with no transition to cancel the touches first, while a finger that
// its layer claimed stays down: the listener and the touch go with the scene.
TEST_F(InputTest, AFingerHeldWhileItsSceneIsReplacedKeepsNothingAlive) {
    // Settles the first scene before counting, so that leftovers in the pool do not raise the
    // baseline.
    frames(1);
    const std::size_t live = Ref::liveCount();
    Scene* next = Scene::create();
    Node* layer = Node::create();
    next->addChild(layer);
    // The replacement takes a frame to happen, hence the frames(1) after each call. The listener
    // is added once the layer's scene is the running one.
    control().replaceScene(next);
    frames(1);
    listenOn(layer, "old", true, true);
    touch(TouchPhase::Began, {10, 10}, 3);
    control().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(Ref::liveCount(), live) << "the new scene in place of the first, nothing else";
    // The finger is still down as far as the platform knows, so its late phases arrive with id 3.
    // They must find no claim, and heard stays at the single began.
    touch(TouchPhase::Moved, {20, 20}, 3);
    touch(TouchPhase::Ended, {20, 20}, 3);
    EXPECT_EQ(heard, (Heard{"old:began"}));
}

TEST_F(InputTest, PausedEngineStillDeliversTouches) {
    listen("l", 0, true, true);
    control().pause();
    press();
    EXPECT_EQ(heard.size(), 3u);
}

// Switching off sends cancelled to the claimer at once. The ended and began sent while off are
// dropped and not queued, so nothing is replayed after switching on again.
TEST_F(InputTest, SwitchingDispatchOffCancelsHeldTouchesAndDropsNewOnes) {
    listen("l", 0, true, true);
    touch(TouchPhase::Began, {1, 1});
    dispatcher().setEnabled(false);
    touch(TouchPhase::Ended, {1, 1});
    touch(TouchPhase::Began, {1, 1});
    dispatcher().setEnabled(true);
    touch(TouchPhase::Ended, {1, 1});  // belongs to no claimed touch any more
    EXPECT_EQ(heard, (Heard{"l:began", "l:cancelled"}));
}

TEST_F(InputTest, KeysReachTheLayersKeyHandlerWhileEnabled) {
    struct Keys : Layer {
        static Keys* create() {
            // Ownership passes to the autorelease pool, and addChild then keeps the layer alive
            // for the test.
            auto* k = new Keys;
            k->init();
            k->autorelease();
            return k;
        }
        void onKeyReleased(KeyCode key, Event*) override { released.push_back(key); }
        std::vector<KeyCode> released;
    };
    Keys* layer = Keys::create();
    scene->addChild(layer);
    // Sent before the keyboard is enabled, so it must not show up in released; the same goes for
    // the last key, sent after disabling.
    dispatcher().dispatchKey(KeyCode::Back, false);
    layer->setKeyboardEnabled(true);
    EXPECT_TRUE(layer->isKeyboardEnabled());
    dispatcher().dispatchKey(KeyCode::Back, true);  // presses do not count
    dispatcher().dispatchKey(KeyCode::Back, false);
    dispatcher().dispatchKey(KeyCode::Space, false);
    layer->setKeyboardEnabled(false);
    dispatcher().dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(layer->released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Space}));
    // Pins the number itself, so that reordering the enum is noticed here.
    EXPECT_EQ(int(KeyCode::Back), 6);
}

}  // namespace
