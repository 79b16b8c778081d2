// Action timing: end values, the frame each action ends in, carried time, loops without drift,
// and changes to the tree made from inside a callback step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Runs actions on one node in a running scene and checks where the node stands after an exact
// number of frames. Time moves only when a test calls mainLoop or frames, so each expected value
// can be worked out from the durations and steps. ActionTimingTest puts a table of single actions
// through framesUntilDone, while the tests after it cover sequences, endless loops, pausing, null
// parts and changes made from inside callbacks. The node is a plain pointer, held by the scene it
// was added to.
class ActionTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    // Steps frames of the given lengths (cycled) until the node has no action; the frame
    // number it ended in, or -1.
    int framesUntilDone(const std::vector<float>& steps, int limit = 10000) {
        // A frame runs before the first check, so even an action of zero duration ends in frame 1.
        // The limit stops the loop for actions that never end; steps must not be empty.
        for (int i = 0; i < limit; ++i) {
            control().mainLoop(steps[std::size_t(i) % steps.size()]);
            if (node->getNumberOfRunningActions() == 0) return i + 1;
        }
        return -1;
    }
    Node* node = nullptr;
};

struct TimingCase {
    const char* name;
    // A function rather than a finished action: the table is built before any test runs, while the
    // action has to be created inside the test, after the fixture has counted live objects.
    std::function<FiniteTimeAction*()> make;
    std::vector<float> steps;
    int endFrame;
    std::function<float(const Node&)> read;
    float endValue;
};

class ActionTimingTest : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTest, EndsInTheRightFrameAtTheExactEndValue) {
    const TimingCase& c = GetParam();
    // The starting values the table relies on: rotating 350 by -90 ends at 260, and the fades
    // begin at 100 rather than at either limit. The position starts at 0.
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(c.make());
    EXPECT_EQ(framesUntilDone(c.steps), c.endFrame);
    // Compared exactly, so the last step has to set the end value itself and not a rounded sum
    // close to it.
    EXPECT_EQ(c.read(*node), c.endValue);
}

const auto posX = [](const Node& n) { return n.getPositionX(); };
const auto scaleY = [](const Node& n) { return n.getScaleY(); };
const auto angle = [](const Node& n) { return n.getRotation(); };
const auto alpha = [](const Node& n) { return float(n.getOpacity()); };
const std::vector<float> sixtieth{1.0f / 60};
const std::vector<float> uneven{0.013f, 0.031f, 0.007f, 0.05f};  // 0.101 s every four frames

// End frames come from adding up the steps. With uneven steps, 0.2 s is reached in frame 8
// (0.202), 0.25 s in frame 11 (0.253) and 0.3 s in frame 12 (0.303). With steps of 1/60, 0.3 s is
// 18 frames, and rounding in the summed steps must not cost one more.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTimingTest,
    ::testing::Values(
        TimingCase{"move_one_second", [] { return MoveTo::create(1, Vec2(30, 0)); }, sixtieth, 60,
                   posX, 30},
        TimingCase{"move_uneven", [] { return MoveTo::create(0.2f, Vec2(-5, 0)); }, uneven, 8, posX,
                   -5},
        TimingCase{"zero_duration_move", [] { return MoveTo::create(0, Vec2(7, 0)); }, sixtieth, 1,
                   posX, 7},
        TimingCase{"scale_xy", [] { return ScaleTo::create(0.5f, 2, 3); }, sixtieth, 30, scaleY, 3},
        TimingCase{"rotate_by", [] { return RotateBy::create(0.25f, -90); }, uneven, 11, angle,
                   260},
        // From 350 to 10 the short way is +20, not -340, and it ends on 10 itself.
        TimingCase{"rotate_to_short_way", [] { return RotateTo::create(0.1f, 10); }, sixtieth, 6,
                   angle, 10},
        TimingCase{"fade_out", [] { return FadeOut::create(0.3f); }, sixtieth, 18, alpha, 0},
        TimingCase{"fade_in", [] { return FadeIn::create(0.3f); }, uneven, 12, alpha, 255},
        TimingCase{"delay", [] { return Delay::create(2); }, sixtieth, 120, posX, 0},
        TimingCase{"sequence_of_moves",
                   [] {
                       // Two moves of 0.5 s must take 60 frames together, so no frame may be lost
                       // at the change from one to the next.
                       return Sequence::create(
                           {MoveTo::create(0.5f, Vec2(10, 0)), MoveTo::create(0.5f, Vec2(20, 0))});
                   },
                   sixtieth, 60, posX, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, RotateToFromANegativeAngleTurnsTheShortWayAndEndsOnTheAskedAngle) {
    node->setRotation(-90);
    node->runAction(RotateTo::create(0.5f, 0));
    frames(15);
    // 15 frames are 0.25 s, half of the turn from -90 to 0. An end at 360, the same direction,
    // would fail the exact check below.
    EXPECT_NEAR(node->getRotation(), -45, 1e-3);
    frames(15);
    EXPECT_EQ(node->getRotation(), 0);
}

TEST_F(ActionTest, ASequenceHandsLeftoverTimeToTheNextStepInTheSameFrame) {
    // This frame hides the fixture's constant of the same name. It is set before each step so that
    // the callback can record which one it ran in.
    int calledInFrame = 0, frame = 0;
    node->runAction(Sequence::create({MoveTo::create(0.1f, Vec2(100, 0)),
                                      CallbackStep::create([&] { calledInFrame = frame; }),
                                      MoveTo::create(0.1f, Vec2(200, 0))}));
    frame = 1;
    // The first move uses 0.1 s and the callback none, which leaves 0.05 s of the second move's
    // 0.1 s: halfway from 100 to 200 is 150.
    control().mainLoop(0.15f);
    EXPECT_EQ(calledInFrame, 1);
    EXPECT_NEAR(node->getPositionX(), 150, 1e-3);
    frame = 2;
    control().mainLoop(0.05f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ToActionsReadTheirStartWhenTheSequenceReachesThem) {
    node->runAction(Sequence::create({Delay::create(0.5f), MoveTo::create(0.5f, Vec2(100, 0))}));
    frames(15);
    // Set while the delay still runs. The next 30 frames finish the delay and make half of the
    // move: 50 to 100 gives 75, while a start read in runAction would give 50.
    node->setPosition(50, 0);
    frames(30);  // 0.25 s into the move
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
}

TEST_F(ActionTest, ActionsOfANodeOutsideARunningSceneWaitUntilItIsEntered) {
    // Held by a RefPtr because no parent owns it yet.
    RefPtr<Node> outside(Node::create());
    outside->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
    // Long enough to finish the 0.5 s move, so a position of 0 shows that no time passed for it.
    // After the node is added, 15 frames bring it to half.
    frames(30);
    EXPECT_EQ(outside->getPositionX(), 0);
    node->addChild(outside.get());
    frames(15);
    EXPECT_NEAR(outside->getPositionX(), 50, 1e-3);
}

TEST_F(ActionTest, ARepeatForeverLoopDoesNotDriftOver1000Cycles) {
    int cycles = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(0.5f, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(0, 0)),
                          CallbackStep::create([&] { ++cycles; })})));
    frames(60 * 1000);
    EXPECT_EQ(cycles, 1000);
    frames(15);
    // The move covers 200 units a second, so 0.5 units allow 0.0025 s of drift over 1000 seconds,
    // well under one frame.
    EXPECT_NEAR(node->getPositionX(), 50, 0.5);
}

TEST_F(ActionTest, ARepeatForeverLoopKeepsTimeAtUnevenFrames) {
    int cycles = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({Delay::create(0.3f), CallbackStep::create([&] { ++cycles; })})));
    for (int i = 0; i < 4000; ++i) control().mainLoop(uneven[std::size_t(i) % 4]);  // 101 s
    EXPECT_EQ(cycles, 336);                                                         // 101 / 0.3
    for (int i = 0; i < 3; ++i) control().mainLoop(0.2f);  // several cycles in one frame each
    // 336 cycles take 100.8 s and leave 0.2 s over. The three frames bring the total to 101.6 s,
    // and 338 cycles end at 101.4 s, so the leftover has to be carried along.
    EXPECT_EQ(cycles, 338);
}

// A loop that takes no time could repeat without end inside one frame; it is expected to run once
// and wait for the next.
TEST_F(ActionTest, ALoopOfZeroDurationRunsOnceAFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallbackStep::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, PausedEngineStopsActions) {
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    frames(30);
    control().pause();
    // The main loop still runs while paused, but the move stays at 30 of 60 and needs the full 30
    // frames after resume.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    control().resume();
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTest, ANodeRemovedInsideItsOwnCallbackStepGoesAtOnceAndSafely) {
    // Counted before the node is made, so the check at the end covers the node, its sequence and
    // all three steps.
    const std::size_t live = Ref::liveCount();
    Node* doomed = Node::create();
    node->addChild(doomed);
    frames(1);
    bool ranAfter = false;
    // The first step removes the node whose action is being stepped. The later steps must not run,
    // and doomed must not be used after this.
    doomed->runAction(Sequence::create({CallbackStep::create([&] { doomed->removeFromParent(); }),
                                        CallbackStep::create([&] { ranAfter = true; }),
                                        MoveTo::create(1, Vec2(5, 5))}));
    frames(3);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(Ref::liveCount(), live) << "node and its actions are gone";
}

TEST_F(ActionTest, StoppingAndStartingActionsInsideACallbackStep) {
    Node* other = Node::create();
    node->addChild(other);
    // Started before the node's sequence, so it is stepped first and gets one frame of movement,
    // 100 / 60, before the callback stops it.
    other->runAction(MoveTo::create(1, Vec2(100, 0)));
    node->runAction(Sequence::create({CallbackStep::create([&] {
                                          node->stopAllActions();
                                          other->stopAllActions();
                                          node->runAction(MoveTo::create(0.5f, Vec2(0, 10)));
                                      }),
                                      MoveTo::create(1, Vec2(-100, 0))}));
    frames(1);  // other moved one frame before the callback stopped it: actions run in start order
    const float stoppedAt = other->getPositionX();
    EXPECT_NEAR(stoppedAt, 100.0f / 60, 1e-3);
    frames(29);
    EXPECT_EQ(other->getPositionX(), stoppedAt);
    // Still 0, so the -100 move of the stopped sequence never ran, although its callback was in
    // progress when it was stopped.
    EXPECT_EQ(node->getPositionX(), 0);
    // The new move takes 30 frames and has had 29, which gives about 9.67; the last frame below
    // completes it.
    EXPECT_NEAR(node->getPositionY(), 10, 0.4) << "the new move starts the frame after";
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ReleasingTheTargetOfARunningActionDropsTheAction) {
    const std::size_t live = Ref::liveCount();
    {
        // The inner block ends the only hold on the node while its endless action is still
        // registered.
        RefPtr<Node> loose(Node::create());
        loose->onEnter();  // running, but in no scene: only this test holds it
        loose->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        frames(5);
        loose->onExit();
    }
    // These frames must not step an action whose target is gone, and the count shows that the
    // action went with it.
    frames(5);
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(ActionTest, NullPartsAreLoggedAndSkipped) {
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    int calls = 0;
    node->runAction(Sequence::create(
        {nullptr, CallbackStep::create(nullptr), CallbackStep::create([&] { ++calls; })}));
    node->runAction(RepeatForever::create(nullptr));
    frames(2);
    EXPECT_EQ(calls, 1);
    // Exactly one line, so RepeatForever::create(nullptr) must still return an action: a null from
    // it would make runAction log this again. In the same way, a callback step with a null
    // function must not count as a null step.
    EXPECT_EQ(logsContaining("runAction with null"), 1u);
    EXPECT_EQ(logsContaining("null step"), 1u);
    EXPECT_EQ(logsContaining("null function"), 1u);
    EXPECT_EQ(logsContaining("RepeatForever with null"), 1u);
}

}  // namespace
