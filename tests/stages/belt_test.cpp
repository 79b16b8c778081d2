// The conveyor belt as the three packing stages build it (its layout, drawing order and rates),
// and on a bare stage that holds nothing else: the strips' scroll and jump, the rollers' turn,
// the hangers' rides and the firework burst.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "finishing/BeltStage.h"
#include "finishing/BoxPackingScene.h"
#include "finishing/Packing2Scene.h"
#include "finishing/PackingScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/StageFixture.h"

namespace {

// The belt's own steps and nothing else, so that its scroll runs on past the first arrival.
class BareBeltStage : public BeltStage {
  public:
    SUDSBURY_STAGE(BareBeltStage)

    int firstArrivals = 0;
    std::vector<int> arrivals;  // hanger index, in the order they arrived
    // Whether the belt still ran at the moment the arrival closure was called; this is how a test
    // tells the closure's turn from the stop that follows it in the same frame.
    bool runningAtArrival = false;

  private:
    // Puts up the belt alone with the white rack's numbers: 12 hangers at z 3 with clips at z 5.
    // No ride is started here, so nothing stops the scroll and each test decides which hanger
    // moves and what its arrival does.
    bool buildStage() override {
        RunParalaxing();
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
        stageUnderTest = start<BareBeltStage>();
    }
    ConveyorBelt& belt() { return stageUnderTest->belt; }
    float stripX() { return belt().beltStripA->getPositionX(); }

    BareBeltStage* stageUnderTest = nullptr;
};

// The x expected of strip A after that many frames from a new stage. The counts sit around the
// jump: 469.8598 + 261 * 4 = 1513.8598 is still below the threshold, one frame more gives
// 1517.8598, and the frame after that starts from 469.8598 again and adds its 4. The cycle is
// therefore 262 frames long, which is why 524 and 525 repeat 262 and 263.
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
                             // The frame count alone makes the test's name, so two cases with the
                             // same count would clash; each count may appear once in the list.
                             return "after_" + std::to_string(info.param.frames);
                         });

// The threshold is a double that no float matches. Its nearest float lies just below, which the
// ASSERT_LT confirms, so a strip put there is not past the threshold and moves on by 4. The next
// float up is past it, and the same step lands on 469.8598 + 4. Comparing against a threshold
// rounded to float would move this edge.
TEST_F(BeltTest, AStripExactlyOnTheThresholdIsNotResetButOneJustAboveIs) {
    constexpr double threshold = 1516.056885;
    const float onIt = static_cast<float>(threshold);
    ASSERT_LT(static_cast<double>(onIt), threshold);
    belt().beltStripA->setPosition(onIt, 79.99991f);
    // Called directly instead of running a frame, so exactly one step acts on the position just
    // set.
    belt().scrollStep();
    EXPECT_FLOAT_EQ(stripX(), onIt + 4);

    belt().beltStripA->setPosition(std::nextafter(onIt, 2000.0f), 79.99991f);
    belt().scrollStep();
    EXPECT_FLOAT_EQ(stripX(), 473.8598f);
}

TEST_F(BeltTest, StripBRidesInsideStripAAndFollowsEveryMoveAndJump) {
    engine::Sprite* b = belt().beltStripB;
    ASSERT_EQ(b->getParent(), belt().beltStripA);
    // Strip B's origin in world space less strip A's x. B is a child of A, so its own position
    // must stay constant while this distance shows that it is really carried along.
    auto offset = [&] { return b->convertToWorldSpace({0, 0}).x - stripX(); };
    const float start = offset();
    // The stops add up to 1, 263 and 264 frames: after the first move, in the very frame of the
    // jump back, and one move after it.
    for (int f : {1, 262, 1}) {
        frames(f);
        EXPECT_EQ(b->getPosition(), engine::Vec2(-485.07016f, 36.000076f));
        EXPECT_NEAR(offset(), start, 0.01f) << "after " << f << " more frames";
    }
}

// At 30 degrees every 0.3 s, 18 frames bring the rollers to 30. After the stop, 36 more frames add
// 60 degrees and 144 units to the frozen values, so a restart that reset either part would show up
// here.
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
        // Exactly one turning action per roller: a restart that left an old one running would turn
        // the roller at double speed.
        EXPECT_EQ(roller->getNumberOfRunningActions(), 1u);
    }
}

// The ride covers 600 units, from -120 to 480, in 4 s, so after 2 s the hanger is at -120 + 300 =
// 180. The closure given here only counts and does not stop the belt, which is why the belt must
// still be running at the end.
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
    // Looks at every single frame, because the belt must run in each one before the arrival and
    // stand in the arrival frame itself. Four seconds are about 240 frames; the limit of 250 ends
    // the loop if the hanger never arrives.
    for (int f = 1; f <= 250 && arrivedFrame == 0; ++f) {
        frames(1);
        const bool inMiddle = belt().hangers[3]->getPosition() == engine::Vec2(480, 145.99998f);
        EXPECT_EQ(belt().isRunning(), !inMiddle) << "frame " << f;
        if (inMiddle) arrivedFrame = f;
    }
    EXPECT_NEAR(arrivedFrame, 240, 1);
    EXPECT_EQ(s->arrivals, std::vector<int>{3});
    // The closure saw a running belt although the belt stands by the end of that frame: the
    // arrival step comes first and the stop second.
    EXPECT_TRUE(s->runningAtArrival);
    for (engine::Sprite* roller : belt().rollers)
        EXPECT_EQ(roller->getNumberOfRunningActions(), 0u);
}

// The strip moves per frame and the ride by elapsed time. At 30 frames a second the strip
// therefore covers only half the way during one ride, about 480 units instead of 960.
TEST_F(BeltTest, TheStripStepsByFrameWhileTheRidesTakeFourSecondsAtAnyFrameRate) {
    auto* s = stageUnderTest;
    belt().rideIn(1, [s] { s->arrivals.push_back(1); });
    for (int f = 0; f < 119; ++f) step(1.0f / 30);
    EXPECT_TRUE(s->arrivals.empty());
    EXPECT_NEAR(stripX(), 469.8598f + 119 * 4, 0.01f) << "4 units a frame at 30 frames a second";
    step(1.0f / 30);
    // A second step past 4 s, so that rounding in the summed frame times cannot leave the ride
    // just short of its end.
    step(1.0f / 30);
    EXPECT_EQ(s->arrivals, std::vector<int>{1}) << "the ride still takes 4 s";
}

// The hanger is set in the middle by hand, without riding in first. Its end at 1080 is 600 units
// further on, as far beyond the 960 wide screen as the start at -120 is before it.
TEST_F(BeltTest, AFullHangerRidesOffTheRightEdgeAndStaysThere) {
    belt().hangers[0]->setPosition(belt().middle());
    belt().rideOut(0);
    advance(5);
    EXPECT_EQ(belt().hangers[0]->getPosition(), engine::Vec2(1080, 145.99998f));
}

TEST_F(BeltTest, TheFireworkBurstStaysDarkUntilRestartedAndRestartsWhileBurning) {
    engine::ParticleSystem* burst = belt().fireworkBurst;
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

// One packing stage and the numbers in which its belt differs from the others: how many hangers,
// and the z of hangers and clips. A clip is a child of its hanger, so its z counts within that
// hanger.
struct RealBelt {
    const char* name;
    engine::Scene* (*createScene)();
    int hangers, hangerZ, clipZ;
};

const RealBelt realBelts[] = {
    {"white_rack", &Packing2Scene::createScene, 12, 3, 5},
    {"coloured_rack", &PackingScene::createScene, 12, 3, 5},
    {"box_packing", &BoxPackingScene::createScene, 24, 4, 6},
};

class StageBeltTest : public StageFixture, public ::testing::WithParamInterface<RealBelt> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        run(GetParam().createScene());
        owner = stage<BeltStage>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use owner
        // without checking it.
        ASSERT_NE(owner, nullptr);
    }
    ConveyorBelt& belt() { return owner->belt; }
    float stripX() { return belt().beltStripA->getPositionX(); }
    void expectRollersAt(float degrees, float within) {
        for (const engine::Sprite* roller : belt().rollers) {
            EXPECT_NEAR(roller->getRotation(), degrees, within);
        }
    }

    BeltStage* owner = nullptr;
};

// Checked before any frame runs, while the strips are unmoved and all hangers wait on the same
// spot at -120. Positions are relative to the parent, hence the negative x of strip B inside strip
// A.
TEST_P(StageBeltTest, EveryPartOfTheBeltStandsWhereTheStagePutsIt) {
    const engine::Node* layer = owner;
    std::vector<layout::Row> rows = {
        {.name = "strip A",
         .node = belt().beltStripA,
         .picture = "paking scene/belt/1.png",
         .position = {469.8598f, 79.99991f},
         .z = 2,
         .parent = layer},
        {.name = "strip B",
         .node = belt().beltStripB,
         .picture = "paking scene/belt/1.png",
         .position = {-485.07016f, 36.000076f},
         .z = 2,
         .parent = belt().beltStripA},
        {.name = "roller 1",
         .node = belt().rollers[0],
         .picture = "paking scene/belt/3.png",
         .position = {169.01416f, 18.00003f},
         .z = 1,
         .parent = layer},
        {.name = "roller 2",
         .node = belt().rollers[1],
         .picture = "paking scene/belt/3.png",
         .position = {395.493f, 18.00003f},
         .z = 1,
         .parent = layer},
        {.name = "roller 3",
         .node = belt().rollers[2],
         .picture = "paking scene/belt/3.png",
         .position = {618.59155f, 18.00003f},
         .z = 1,
         .parent = layer},
        {.name = "belt base",
         .node = belt().beltBase,
         .picture = "paking scene/belt/2.png",
         .position = {480.00006f, 20.00003f},
         .z = 1,
         .parent = layer},
        {.name = "roller 4",
         .node = belt().rollers[3],
         .picture = "paking scene/belt/3.png",
         .position = {826.47894f, 18.00003f},
         .z = 1,
         .parent = layer},
    };
    const int count = GetParam().hangers;
    // Counting by picture over the whole stage also catches a hanger or clip too many, which the
    // loop over the expected count would miss.
    ASSERT_EQ(layout::findByPicture(owner, "paking scene/2.png").size(), std::size_t(count));
    ASSERT_EQ(layout::findByPicture(owner, "paking scene/1.png").size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back({.name = "hanger",
                        .node = belt().hangers[i],
                        .picture = "paking scene/2.png",
                        .position = {-120, 145.99998f},
                        .z = GetParam().hangerZ,
                        .parent = layer});
        rows.push_back({.name = "clip",
                        .node = belt().clips[i],
                        .picture = "paking scene/1.png",
                        .position = {74.36618f, 87.999985f},
                        .z = GetParam().clipZ,
                        .parent = belt().hangers[i]});
    }
    layout::expectLayout(rows);

    const engine::ParticleSystem* burst = belt().fireworkBurst;
    ASSERT_NE(burst, nullptr);
    layout::expectRow({.name = "firework burst",
                       .node = burst,
                       .position = {510, 155.99998f},
                       .z = 10,
                       .scale = 0.5f,
                       .parent = layer});
    EXPECT_EQ(burst->getSourcePath(), "Sounds/fW_Red.plist");
    EXPECT_FALSE(burst->isActive()) << "stopped until the first good drop";
}

// At z 1 the belt comes first, in its build order (the base between rollers 3 and 4), before
// the stage's own items at that z; the strips above them at z 2.
TEST_P(StageBeltTest, TheBeltBaseDrawsBetweenTheThirdAndFourthRollers) {
    const struct {
        const char* picture;
        float x;
    } drawn[] = {
        {"paking scene/belt/3.png", 169.01416f}, {"paking scene/belt/3.png", 395.493f},
        {"paking scene/belt/3.png", 618.59155f}, {"paking scene/belt/2.png", 480.00006f},
        {"paking scene/belt/3.png", 826.47894f},
    };
    std::vector<const engine::Node*> atOne;
    for (const engine::Node* child : owner->getChildren()) {
        if (child->getLocalZOrder() == 1) atOne.push_back(child);
    }
    // Strictly more than the five belt parts: the stage must have items of its own at z 1, or
    // there would be nothing for the belt to come before. It also keeps the index below within the
    // list.
    ASSERT_GT(atOne.size(), std::size(drawn));
    for (std::size_t k = 0; k < std::size(drawn); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(layout::pictureOf(atOne[k]), drawn[k].picture);
        EXPECT_NEAR(atOne[k]->getPositionX(), drawn[k].x, 1e-3f);
    }
}

// 4 units a frame and 30 degrees every 0.3 s from the first frame; hanger 1 at 150 units a
// second; all of it stops in the frame hanger 1 reaches the middle.
TEST_P(StageBeltTest, TheBeltRunsAtItsRatesUntilTheFirstHangerArrives) {
    frames(1);
    EXPECT_NEAR(stripX(), 473.8598f, 1e-3f);
    expectRollersAt(30.0f / 18, 1e-3f);
    frames(59);
    EXPECT_NEAR(stripX(), 709.8598f, 1e-3f);
    expectRollersAt(100, 1e-2f);
    EXPECT_NEAR(belt().hangers[0]->getPositionX(), 30, 1e-2f);
    frames(179);
    EXPECT_NEAR(stripX(), 1425.8598f, 1e-3f);
    EXPECT_NEAR(belt().hangers[0]->getPositionX(), 477.5f, 1e-2f);
    EXPECT_TRUE(belt().isRunning());

    frames(1);
    EXPECT_EQ(belt().hangers[0]->getPosition(), engine::Vec2(480, 145.99998f));
    EXPECT_FALSE(belt().isRunning());
    EXPECT_NEAR(stripX(), 1429.8598f, 1e-3f);
    const float stoppedAt = belt().rollers[0]->getRotation();
    // 240 frames make 400 degrees, as the rotation is not wrapped at 360. The tolerance is one
    // frame's turn, leaving open whether the rollers still turn in the frame that stops them.
    EXPECT_NEAR(stoppedAt, 400, 30.0f / 18 + 1e-2f) << "stopped in the arrival frame";
    frames(60);
    EXPECT_NEAR(stripX(), 1429.8598f, 1e-3f);
    expectRollersAt(stoppedAt, 1e-3f);
    // The next hanger, index 1, has not set off: the arrival alone does not send it.
    EXPECT_EQ(belt().hangers[1]->getPosition(), engine::Vec2(-120, 145.99998f));
}

INSTANTIATE_TEST_SUITE_P(PackingStages, StageBeltTest, ::testing::ValuesIn(realBelts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
