// The conveyor belt on a bare stage that holds nothing else: the strips' scroll and jump, the
// rollers' turn, the hangers' rides and the firework burst.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "finishing/ConveyorBelt.h"
#include "shell/StageLayer.h"
#include "tests/support/StageFixture.h"

namespace {

class BeltStage : public StageLayer {
  public:
    SUDSBURY_STAGE(BeltStage)

    void update(float) override { belt.scrollStep(); }

    ConveyorBelt belt;
    int firstArrivals = 0;
    std::vector<int> arrivals;  // hanger index, in the order they arrived
    bool runningAtArrival = false;

  private:
    bool buildStage() override {
        belt.RunParalaxing(this);
        belt.buildBase();
        belt.buildHangers(12, 3, 5);
        belt.startRollers();
        belt.buildFireworkBurst();
        return true;
    }
};

class BeltTest : public StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stageUnderTest = start<BeltStage>();
    }
    ConveyorBelt& belt() { return stageUnderTest->belt; }
    float stripX() { return belt().beltStripA->getPositionX(); }

    BeltStage* stageUnderTest = nullptr;
};

struct ScrollCase {
    int frames;
    float stripX;
};

class BeltScrollTest : public BeltTest, public ::testing::WithParamInterface<ScrollCase> {};

// 4 units a frame from 469.8598; strictly past 1516.056885 the next frame starts over.
TEST_P(BeltScrollTest, StripAMovesFourUnitsAFrameAndJumpsBackPastTheThreshold) {
    frames(GetParam().frames);
    EXPECT_NEAR(stripX(), GetParam().stripX, 0.01f);
    EXPECT_FLOAT_EQ(belt().beltStripA->getPositionY(), 79.99991f);
}

INSTANTIATE_TEST_SUITE_P(StripA, BeltScrollTest,
                         ::testing::Values(ScrollCase{0, 469.8598f}, ScrollCase{1, 473.8598f},
                                           ScrollCase{261, 1513.8598f},
                                           ScrollCase{262, 1517.8598f},  // first above
                                           ScrollCase{263, 473.8598f},   // back, then +4
                                           ScrollCase{524, 1517.8598f}, ScrollCase{525, 473.8598f}),
                         [](const auto& info) {
                             return "after_" + std::to_string(info.param.frames);
                         });

TEST_F(BeltTest, AStripExactlyOnTheThresholdIsNotResetButOneJustAboveIs) {
    const float onIt = static_cast<float>(ConveyorBelt::stripResetAboveX);
    ASSERT_LT(static_cast<double>(onIt), ConveyorBelt::stripResetAboveX);
    belt().beltStripA->setPosition(onIt, 79.99991f);
    belt().scrollStep();
    EXPECT_FLOAT_EQ(stripX(), onIt + 4);

    belt().beltStripA->setPosition(std::nextafter(onIt, 2000.0f), 79.99991f);
    belt().scrollStep();
    EXPECT_FLOAT_EQ(stripX(), 473.8598f);
}

TEST_F(BeltTest, StripBRidesInsideStripAAndFollowsEveryMoveAndJump) {
    engine::Sprite* b = belt().beltStripB;
    ASSERT_EQ(b->getParent(), belt().beltStripA);
    auto offset = [&] { return b->convertToWorldSpace({0, 0}).x - stripX(); };
    const float start = offset();
    for (int f : {1, 262, 1}) {
        frames(f);
        EXPECT_EQ(b->getPosition(), engine::Vec2(-485.07016f, 36.000076f));
        EXPECT_NEAR(offset(), start, 0.01f) << "after " << f << " more frames";
    }
}

TEST_F(BeltTest, StoppingFreezesStripsAndRollersAndStartBarGoesOnFromThere) {
    advance(0.3f);
    for (engine::Sprite* roller : belt().rollers) EXPECT_NEAR(roller->getRotation(), 30, 0.01f);

    belt().stopBelt();
    EXPECT_FALSE(belt().isRunning());
    const float frozenX = stripX();
    advance(1);
    EXPECT_FLOAT_EQ(stripX(), frozenX);
    for (engine::Sprite* roller : belt().rollers) {
        EXPECT_NEAR(roller->getRotation(), 30, 0.01f);
        EXPECT_EQ(roller->getNumberOfRunningActions(), 0u);
    }

    belt().startBar();
    EXPECT_TRUE(belt().isRunning());
    advance(0.6f);
    EXPECT_NEAR(stripX(), frozenX + 36 * 4, 0.01f);
    for (engine::Sprite* roller : belt().rollers) {
        EXPECT_NEAR(roller->getRotation(), 90, 0.01f);
        EXPECT_EQ(roller->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(BeltTest, HangersWaitOffScreenStackedWithTheirClips) {
    ASSERT_EQ(belt().hangerCount, 12);
    for (int i = 0; i < 12; ++i) {
        engine::Sprite* hanger = belt().hangers[i];
        EXPECT_EQ(hanger->getPosition(), engine::Vec2(-120, 145.99998f));
        EXPECT_EQ(hanger->getLocalZOrder(), 3);
        ASSERT_EQ(belt().clips[i]->getParent(), hanger);
        EXPECT_EQ(belt().clips[i]->getLocalZOrder(), 5);
    }
    EXPECT_EQ(belt().hangers[12], nullptr);
}

TEST_F(BeltTest, TheFirstRideEndsInTheMiddleAfterFourSecondsAndLeavesStoppingToItsClosure) {
    auto* s = stageUnderTest;
    belt().rideInFirst([s] { ++s->firstArrivals; });
    advance(2);
    EXPECT_NEAR(belt().hangers[0]->getPositionX(), 180, 0.5f) << "150 units a second";
    EXPECT_EQ(s->firstArrivals, 0);
    advance(2.02f);
    EXPECT_EQ(s->firstArrivals, 1);
    EXPECT_EQ(belt().hangers[0]->getPosition(), engine::Vec2(480, 145.99998f));
    EXPECT_TRUE(belt().isRunning()) << "the first arrival's own closure stops the belt";
}

TEST_F(BeltTest, ALaterRideStopsTheBeltInTheFrameItArrivesAfterTheArrivalStep) {
    auto* s = stageUnderTest;
    belt().rideIn(3, [s] {
        s->arrivals.push_back(3);
        s->runningAtArrival = s->belt.isRunning();
    });
    int arrivedFrame = 0;
    for (int f = 1; f <= 250 && arrivedFrame == 0; ++f) {
        frames(1);
        const bool inMiddle = belt().hangers[3]->getPosition() == engine::Vec2(480, 145.99998f);
        EXPECT_EQ(belt().isRunning(), !inMiddle) << "frame " << f;
        if (inMiddle) arrivedFrame = f;
    }
    EXPECT_NEAR(arrivedFrame, 240, 1);
    EXPECT_EQ(s->arrivals, std::vector<int>{3});
    EXPECT_TRUE(s->runningAtArrival);
    for (engine::Sprite* roller : belt().rollers)
        EXPECT_EQ(roller->getNumberOfRunningActions(), 0u);
}

TEST_F(BeltTest, TheStripStepsByFrameWhileTheRidesTakeFourSecondsAtAnyFrameRate) {
    auto* s = stageUnderTest;
    belt().rideIn(1, [s] { s->arrivals.push_back(1); });
    for (int f = 0; f < 119; ++f) step(1.0f / 30);
    EXPECT_TRUE(s->arrivals.empty());
    EXPECT_NEAR(stripX(), 469.8598f + 119 * 4, 0.01f) << "4 units a frame at 30 frames a second";
    step(1.0f / 30);
    step(1.0f / 30);
    EXPECT_EQ(s->arrivals, std::vector<int>{1}) << "the ride still takes 4 s";
}

TEST_F(BeltTest, AFullHangerRidesOffTheRightEdgeAndStaysThere) {
    belt().hangers[0]->setPosition(belt().middle());
    belt().rideOut(0);
    advance(5);
    EXPECT_EQ(belt().hangers[0]->getPosition(), engine::Vec2(1080, 145.99998f));
}

TEST_F(BeltTest, TheFireworkBurstStaysDarkUntilRestartedAndRestartsWhileBurning) {
    engine::ParticleSystem* burst = belt().fireworkBurst;
    EXPECT_EQ(burst->getPosition(), engine::Vec2(510, 155.99998f));
    EXPECT_FLOAT_EQ(burst->getScale(), 0.5f);
    EXPECT_EQ(burst->getLocalZOrder(), 10);
    advance(1);
    EXPECT_EQ(burst->getParticleCount(), 0);

    belt().restartFirework();
    EXPECT_TRUE(burst->isActive());
    advance(0.2f);
    EXPECT_GT(burst->getParticleCount(), 0);
    belt().restartFirework();
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), 0u) << "the burst plays no sound";
}

}  // namespace
