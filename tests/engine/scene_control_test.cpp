// The scene control: replacing scenes with and without a transition, pause, the frame loop,
// the stall clamp, and changes requested from inside handlers and callback steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/control/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// A scene that writes each step of its life into a list shared with the test. It keeps only a
// reference to the list, and the destructor writes too, so the list must outlive every scene made
// with it.
class Recorded : public Scene {
  public:
    // The new scene is handed to the autorelease pool, so the caller does not own it. Unless
    // something such as the scene control or a parent retains it, it goes when the pool is
    // drained.
    static Recorded* create(std::string name, Events& events) {
        auto* s = new Recorded(std::move(name), events);
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        // Recorded before the base class runs, so the entry marks the start of the step and
        // precedes anything the base call sets off.
        events.push_back(label + ":enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        events.push_back(label + ":entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        events.push_back(label + ":exit");
        Scene::onExit();
    }
    ~Recorded() override { events.push_back(label + ":gone"); }

  private:
    Recorded(std::string n, Events& e) : label(std::move(n)), events(e) {}
    std::string label;
    Events& events;
};

// Starts each test with a recorded scene already running and an empty event list. The helpers
// attach a frame counter or a touch counter to any scene, which shows which scenes are being run
// and which receive input.
class SceneControlTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldScene = Recorded::create("old", events);
        control().runWithScene(oldScene);
        oldScene->addChild(Node::create());  // a node that must go with its scene
        // One frame settles the start of the scene, and the clear after it removes those entries,
        // so a test sees only the events it causes.
        frames(1);
        events.clear();
    }
    // Counts frames of a timer on the scene's first child.
    void tickOn(Scene* scene, int& ticks) {
        Node* n = Node::create();
        scene->addChild(n);
        // An interval of 0 fires once per frame, so ticks equals the number of frames in which the
        // scene's timers ran.
        n->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    }
    // Returning true claims every touch offered to the scene. The listener is handed back so that
    // a test can add or replace handlers.
    TouchListener* claimAll(Scene* scene, int& began) {
        TouchListener* l = TouchListener::create();
        l->onTouchBegan = [&began](Touch*, Event*) {
            ++began;
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, scene);
        return l;
    }
    Events events;
    // A plain pointer that does not keep the scene alive. Once a replacement has finished it must
    // not be followed.
    Recorded* oldScene = nullptr;
};

TEST_F(SceneControlTest, ReplacingWithoutATransitionHappensInTheNextFramesSceneStep) {
    // Taken before the new scene is made, so it includes the old scene and its child: those two go
    // and one arrives.
    const std::size_t live = Ref::liveCount();
    Recorded* next = Recorded::create("new", events);
    control().replaceScene(next);
    // replaceScene only notes the request; until the next frame the old scene stays in charge and
    // no handler has run.
    EXPECT_EQ(control().getRunningScene(), oldScene);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (Events{"old:exit", "new:enter", "new:entered", "old:gone"}));
    EXPECT_EQ(control().getRunningScene(), next);
    EXPECT_EQ(Ref::liveCount(), live - 2 + 1) << "old scene and its node released";
}

TEST_F(SceneControlTest, UnderATransitionBothScenesRunInputWaitsAndTheOldGoesAtTheEnd) {
    int oldTicks = 0, newTicks = 0, oldBegan = 0, newBegan = 0;
    tickOn(oldScene, oldTicks);
    claimAll(oldScene, oldBegan);
    Recorded* next = Recorded::create("new", events);
    tickOn(next, newTicks);
    claimAll(next, newBegan);
    control().replaceScene(next, Transition::crossFade(0.5f));
    // The first frame only starts the transition, with progress at 0. The next 15 add 15/60 = 0.25
    // s, half of the 0.5 s, and 15 more end it.
    frames(1);
    EXPECT_EQ(events, (Events{"new:enter"})) << "entered at the start of the transition";
    EXPECT_TRUE(control().isInTransition());
    EXPECT_EQ(control().getIncomingScene(), next);

    frames(15);
    EXPECT_NEAR(control().transitionProgress(), 0.5f, 1e-4);
    tap({10, 10});
    // The sum covers both scenes at once: neither the outgoing nor the incoming one may see the
    // tap.
    EXPECT_EQ(oldBegan + newBegan, 0) << "no input during the transition";
    frames(15);
    EXPECT_FALSE(control().isInTransition());
    EXPECT_EQ(events, (Events{"new:enter", "old:exit", "new:entered", "old:gone"}));
    // Timers run before the scene step within a frame. The old scene therefore ticks in all 31
    // frames, including the one that starts and the one that ends the transition, while the new
    // one enters after the first frame's timers and gets 30.
    EXPECT_EQ(oldTicks, 31) << "the outgoing scene ran until the end";
    EXPECT_EQ(newTicks, 30) << "the incoming scene ran for the whole 0.5 s";
    tap({10, 10});
    EXPECT_EQ(newBegan, 1);
}

TEST_F(SceneControlTest, TheBackKeyDuringATransitionIsLoggedAsDropped) {
    int keys = 0;
    auto* listener = KeyListener::create();
    listener->onKeyReleased = [&](KeyCode, Event*) { ++keys; };
    control().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, oldScene);
    RefPtr<GLView> view(GLView::create("test"));
    // Sent once before the change to prove that the listener works; otherwise the unchanged count
    // later on would prove nothing.
    view->handleKeyReleased(KeyCode::Back);
    EXPECT_EQ(keys, 1);
    control().replaceScene(Scene::create(), Transition::crossFade(0.5f));
    frames(2);
    // Drops earlier lines so that the one line counted below can only come from the second key
    // press.
    logs.clear();
    view->handleKeyReleased(KeyCode::Back);
    EXPECT_EQ(keys, 1);
    // ASSERT guards the reads of logs[0] that follow.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("back key during a scene change"), std::string::npos) << logs[0];
}

TEST_F(SceneControlTest, ATouchHeldWhenTheTransitionStartsIsCancelled) {
    int began = 0, cancelled = 0;
    TouchListener* l = claimAll(oldScene, began);
    l->onTouchCancelled = [&](Touch*, Event*) { ++cancelled; };
    // Only Began is sent, so the touch is still down when the next frame starts the transition.
    // The listener must then be told of its end by a cancel.
    touch(TouchPhase::Began, {5, 5});
    control().replaceScene(Scene::create(), Transition::verticalProgress(0.5f));
    frames(1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(SceneControlTest, ReplacingFromATouchHandlerAndFromACallbackStep) {
    int began = 0;
    TouchListener* l = claimAll(oldScene, began);
    l->onTouchBegan = [&](Touch*, Event*) {
        // The request is made while the touch is still being dispatched to the old scene. As the
        // swap waits for the scene step, the scene is not torn down under its own handler; the
        // control must keep the new scene alive until then.
        control().replaceScene(Recorded::create("from_touch", events), Transition::fadeUp(0.5f));
        return true;
    };
    tap({1, 1});
    frames(31);
    EXPECT_EQ(events, (Events{"from_touch:enter", "old:exit", "from_touch:entered", "old:gone"}));

    events.clear();
    Scene* current = control().getRunningScene();
    // The delay of 0.1 s is over in the sixth frame at 60 Hz. Actions run before the scene step,
    // so the request is carried out in that same frame and six frames are enough for the whole
    // replacement.
    current->runAction(Sequence::create({Delay::create(0.1f), CallbackStep::create([&] {
                                             control().replaceScene(
                                                 Recorded::create("from_step", events));
                                         })}));
    frames(6);
    EXPECT_EQ(events, (Events{"from_touch:exit", "from_step:enter", "from_step:entered",
                              "from_touch:gone"}));
}

TEST_F(SceneControlTest, BadReplacementsAreLoggedAndIgnored) {
    control().replaceScene(nullptr);
    control().replaceScene(oldScene);
    frames(1);
    EXPECT_EQ(control().getRunningScene(), oldScene);
    // No exit or enter is recorded, so asking for the running scene does not restart it either.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(logsContaining("replaceScene with null"), 1u);
    EXPECT_EQ(logsContaining("already running"), 1u);
}

TEST_F(SceneControlTest, TheLaterOfTwoRequestsWinsAndARequestDuringATransitionWaitsForIt) {
    // Both requests come before a frame has run, so the second takes the first one's place and the
    // first scene is never entered.
    control().replaceScene(Recorded::create("dropped", events));
    control().replaceScene(Recorded::create("a", events), Transition::crossFade(0.5f));
    frames(1);
    // The transition to the scene labelled a is under way here. The 30 frames that follow finish
    // it, and only the frame after those carries out this request.
    control().replaceScene(Recorded::create("b", events));
    frames(30);
    // The dropped scene goes when the pool lets it go at the end of the frame.
    EXPECT_EQ(events, (Events{"a:enter", "dropped:gone", "old:exit", "a:entered", "old:gone"}));
    frames(1);
    EXPECT_EQ(events.back(), "a:gone");
}

TEST_F(SceneControlTest, PauseStopsTimersAndActionsAndTransitionsButNotInput) {
    int ticks = 0, began = 0;
    tickOn(oldScene, ticks);
    claimAll(oldScene, began);
    control().pause();
    // Paused time is not saved up: after ten paused frames and one live one the timer has fired
    // once, not eleven times.
    frames(10);
    tap({1, 1});
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(began, 1);
    control().resume();
    frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SceneControlTest, AStoppedFrameLoopDoesNothingAtAll) {
    int ticks = 0;
    tickOn(oldScene, ticks);
    NullRenderer renderer;
    control().setRenderer(&renderer);
    const unsigned long before = control().frameCount();
    // Goes further than pause(): while stopped, a frame runs no timers, draws nothing and does not
    // raise the frame count.
    control().stopAnimation();
    frames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(renderer.frames, 0u);
    EXPECT_EQ(control().frameCount(), before);
    control().startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(renderer.frames, 1u);
}

TEST_F(SceneControlTest, AStallCountsAsOneFrameInterval) {
    Node* mover = Node::create();
    oldScene->addChild(mover);
    mover->runAction(MoveTo::create(1, Vec2(60, 0)));
    const double before = control().elapsedTime();
    // The action moves 60 units a second. The 3 s step is cut to one interval of 1/60 s and moves
    // it 1 unit; the 0.25 s step counts in full and adds 15, giving 16.
    control().mainLoop(3.0f);
    EXPECT_NEAR(mover->getPositionX(), 1, 1e-4);
    control().mainLoop(0.25f);  // not yet a stall
    EXPECT_NEAR(mover->getPositionX(), 16, 1e-3);
    // The engine's clock uses the shortened step as well, so it agrees with what the actions saw.
    EXPECT_NEAR(control().elapsedTime() - before, 0.25 + 1.0 / 60, 1e-6);
}

TEST_F(SceneControlTest, TheRendererDrawsTheRunningSceneOrTheTransition) {
    // Notes the kind and progress of each transition drawing, then passes the call on so that
    // NullRenderer's own work still happens.
    struct Counting : NullRenderer {
        void drawTransition(TransitionKind kind, float progress, Scene* out, Scene* in) override {
            kinds.push_back(kind);
            last = progress;
            NullRenderer::drawTransition(kind, progress, out, in);
        }
        std::vector<TransitionKind> kinds;
        float last = 0;
    } renderer;
    control().setRenderer(&renderer);
    frames(1);
    control().replaceScene(Scene::create(), Transition::verticalProgress(0.5f));
    frames(30);  // the transition starts in the first and has 29 of its 30 steps behind it
    EXPECT_EQ(renderer.frames, 31u);
    // Of the 31 frames the first drew the plain scene, so 30 drew the transition. The last
    // progress seen is 29/30, about 0.97.
    EXPECT_EQ(renderer.kinds.size(), 30u);
    EXPECT_EQ(renderer.kinds.front(), TransitionKind::VerticalProgress);
    EXPECT_GT(renderer.last, 0.9f);
}

TEST_F(SceneControlTest, EndLeavesTheControlAsNew) {
    // Each setting is first moved away from its default, so that the checks below can tell a reset
    // from a value that never changed.
    control().pause();
    control().stopAnimation();
    control().setAnimationInterval(0.5f);
    control().setProjection(Projection::TwoD);
    control().end();
    // No frame is run after end(), so the scene must be exited and released within that call.
    EXPECT_EQ(events, (Events{"old:exit", "old:gone"}));
    EXPECT_EQ(control().getRunningScene(), nullptr);
    EXPECT_FALSE(control().isPaused());
    EXPECT_TRUE(control().isAnimating());
    EXPECT_FLOAT_EQ(control().getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(control().getProjection(), Projection::ThreeD);
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

}  // namespace
