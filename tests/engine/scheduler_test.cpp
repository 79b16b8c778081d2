// Interval timers: catch-up, delays and repeats, per-frame updates, pause, and timers that
// change the schedule from inside their own callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Puts a node under the running scene, since a node's timers fire only while it is on stage. The
// scene owns the node; the member is a plain pointer.
class SchedulerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    Node* node = nullptr;
};

// One row: the timer's interval, the frame lengths to go through in turn, how many frames to run,
// and the firings they must add up to.
struct CatchUpCase {
    float interval;
    std::vector<float> steps;  // cycled
    int frameCount;
    int expectedFirings;
};

class CatchUpTest : public SchedulerTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUpTest, FiresOncePerWholeIntervalPassed) {
    const CatchUpCase& c = GetParam();
    int firings = 0;
    float passedToCallback = 0;
    node->schedule(
        [&](float dt) {
            ++firings;
            passedToCallback = dt;
        },
        c.interval, "tick");
    for (int i = 0; i < c.frameCount; ++i)
        control().mainLoop(c.steps[std::size_t(i) % c.steps.size()]);
    EXPECT_EQ(firings, c.expectedFirings);
    if (c.interval > 0) {
        // The callback is given the interval, not the length of the frame, and exactly so, as it
        // is the same float. With interval 0 it has no such fixed value, so that case is left out.
        EXPECT_EQ(passedToCallback, c.interval);
    }
}

// The timed rows end right on a multiple of the interval, where a drifting sum would lose the last
// firing. In the last row one cycle is 0.013 + 0.031 + 0.007 + 0.05 = 0.101 s, so 400 frames make
// 10.1 s and 101 firings.
INSTANTIATE_TEST_SUITE_P(
    Intervals, CatchUpTest,
    ::testing::Values(CatchUpCase{0.01f, {1.0f / 60}, 1200, 2000},  // 20 s of ticks at 60 Hz
                      CatchUpCase{0.5f, {1.0f / 60}, 600, 20}, CatchUpCase{0, {1.0f / 60}, 7, 7},
                      CatchUpCase{0.1f, {0.25f}, 4, 10},  // late frames fire several times
                      CatchUpCase{0.1f, {0.013f, 0.031f, 0.007f, 0.05f}, 400, 101}));

TEST_F(SchedulerTest, DelayAndRepeatCountFirings) {
    std::vector<int> at;
    // Declared outside the loop so that both callbacks can read the current frame number by
    // reference.
    int frame = 0;
    // The 2 counts repeats after the first firing, so there are three in all, and the first comes
    // after the 0.5 s delay instead of the interval.
    node->schedule([&](float) { at.push_back(frame); }, 0.1f, 2, 0.5f, "limited");
    // The minus sign marks this timer's entries, so one list shows the order of both: frame 15 is
    // 0.25 s.
    node->scheduleOnce([&](float) { at.push_back(-frame); }, 0.25f, "once");
    for (frame = 1; frame <= 120; ++frame) control().mainLoop(1.0f / 60);
    // once at 0.25 s; first at 0.5 s, then two repeats at 0.6 and 0.7 s.
    EXPECT_EQ(at, (std::vector<int>{-15, 30, 36, 42}));
    // Timers that have used up their firings leave the schedule by themselves.
    EXPECT_FALSE(node->isScheduled("limited"));
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, ATimerUnscheduledInsideItsCallbackStopsAtOnceEvenWhenCatchingUp) {
    int firings = 0;
    node->schedule(
        [&](float) {
            // The second of ten due firings removes the timer. The other eight must be dropped,
            // and the ten frames afterwards would show any that were only put off.
            if (++firings == 2) node->unschedule("tick");
        },
        0.01f, "tick");
    control().mainLoop(0.1f);  // ten intervals due
    frames(10);
    EXPECT_EQ(firings, 2);
}

TEST_F(SchedulerTest, ATimerThatReschedulesItself) {
    std::vector<float> dts;
    node->schedule(
        [&](float dt) {
            dts.push_back(dt);
            // The negative sign would betray this callback if it ever ran. In one second the
            // firings fall at 0.1, 0.35, 0.6 and 0.85 s, which makes four.
            node->schedule([&](float d) { dts.push_back(-d); }, 0.25f, "tick");  // same key
        },
        0.1f, "tick");
    frames(60);
    // The key keeps its first callback and takes the new interval: 0.1 s, then every 0.25 s.
    ASSERT_EQ(dts.size(), 4u);
    EXPECT_EQ(dts[0], 0.1f);
    EXPECT_EQ(dts[1], 0.25f);

    // Unscheduled and scheduled anew inside the callback: the new callback takes over.
    int oldCalls = 0, newCalls = 0;
    node->schedule(
        [&](float) {
            ++oldCalls;
            // Removing the timer first frees the key, so the next line installs a new callback
            // instead of only changing the interval. The running lambda still uses its captures
            // after this, so the scheduler must keep it alive until it returns.
            node->unschedule("swap");
            node->schedule([&](float) { ++newCalls; }, 0, "swap");
        },
        0, "swap");
    frames(5);
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(newCalls, 4) << "from the frame after";
}

TEST_F(SchedulerTest, ATimerThatSchedulesAnotherStartsItFromTheNextFrame) {
    int second = 0;
    node->scheduleOnce(
        [&](float) {
            node->schedule([&](float) { ++second; }, 0, "second");
            // Takes away the timer added one line earlier, so only the one added next remains. It
            // first fires a frame later: 0 after the first frame, then one per frame.
            node->unscheduleAllCallbacks();  // also drops what it just scheduled
            node->schedule([&](float) { ++second; }, 0, "second");
        },
        0, "first");
    frames(1);
    EXPECT_EQ(second, 0);
    frames(3);
    EXPECT_EQ(second, 3);
}

TEST_F(SchedulerTest, ANodeRemovedByItsOwnTimerIsSafe) {
    const std::size_t live = Ref::liveCount();
    Node* doomed = Node::create();
    node->addChild(doomed);
    // Drains the autorelease pool, leaving the parent as the node's only holder. The timer's
    // removeFromParent() then gives up the last outside reference while the node's own callback is
    // running.
    frames(1);
    int firings = 0;
    doomed->schedule(
        [&, doomed](float) {
            ++firings;
            doomed->removeFromParent();
        },
        0.01f, "tick");
    control().mainLoop(0.1f);
    frames(2);
    // Ten firings were due in the long frame, but the removal cancels the other nine; the live
    // count shows that the node was also released.
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(SchedulerTest, PerFrameUpdateRunsUntilSwitchedOff) {
    struct Counting : Node {
        static Counting* create() {
            auto* c = new Counting;
            c->autorelease();
            return c;
        }
        void update(float dt) override { total += dt; }
        float total = 0;
    };
    Counting* counting = Counting::create();
    node->addChild(counting);
    counting->scheduleUpdate();
    // A second registration must not double the updates: six frames give 6/60 = 0.1 s, where two
    // would give 0.2.
    counting->scheduleUpdate();  // once is enough
    frames(6);
    counting->unscheduleUpdate();
    frames(6);
    EXPECT_NEAR(counting->total, 0.1f, 1e-6);
}

TEST_F(SchedulerTest, TimersWaitForTheirSceneAndStopWhileTheEngineIsPaused) {
    // Without a parent nothing else holds this node, so RefPtr keeps it alive beyond the pool.
    RefPtr<Node> outside(Node::create());
    int outsideFirings = 0, firings = 0;
    outside->schedule([&](float) { ++outsideFirings; }, 0, "tick");
    node->schedule([&](float) { ++firings; }, 0.1f, "tick");
    frames(6);
    control().pause();
    frames(60);
    control().resume();
    frames(6);
    EXPECT_EQ(outsideFirings, 0);
    // The live frames are 6 + 6, or 0.2 s, which makes two firings; the 60 paused ones would have
    // added ten.
    EXPECT_EQ(firings, 2) << "paused time does not count";
}

TEST_F(SchedulerTest, UnschedulingWhatIsNotScheduledLogsAndChangesNothing) {
    int firings = 0;
    node->schedule([&](float) { ++firings; }, 0, "tick");
    node->unschedule("tock");
    // A null callback is refused with a log line, and neither bad request disturbs the timer that
    // is already running.
    node->schedule(nullptr, 0, "empty");
    frames(1);
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(logsContaining("unschedule 'tock' which is not scheduled"), 1u);
    EXPECT_EQ(logsContaining("null callback"), 1u);
}

TEST_F(SchedulerTest, SchedulerOnItsOwnPausesAndResumesByTarget) {
    Scheduler scheduler;
    int a = 0, b = 0;
    // Only the addresses serve as targets, so two separate objects are needed although their
    // values are equal.
    const int targetA = 0, targetB = 0;
    // Both timers use the key "x": a timer is identified by key and target together, so they do
    // not replace each other.
    scheduler.schedule([&](float) { ++a; }, &targetA, 0, Scheduler::kRepeatForever, 0, false, "x");
    scheduler.schedule([&](float) { ++b; }, &targetB, 0, Scheduler::kRepeatForever, 0, false, "x");
    scheduler.pauseTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    scheduler.resumeTarget(&targetA);
    scheduler.update(0.1f);
    // The first timer misses the update made while its target was paused, and the missed one is
    // not made up later.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // Clears one target only; the timer with the same key on the other target stays.
    scheduler.unscheduleAllForTarget(&targetB);
    EXPECT_FALSE(scheduler.isScheduled("x", &targetB));
    EXPECT_TRUE(scheduler.isScheduled("x", &targetA));
}

}  // namespace
