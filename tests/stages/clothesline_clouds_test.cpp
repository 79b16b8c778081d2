// The drifting clouds: where they start, how far they drift in 50 s and where they restart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/scene/Scene.h"
#include "laundry/DriftingClouds.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class DriftingCloudsTest : public StageFixture {
  protected:
    // Clouds on a bare layer of a running scene, one frame in.
    std::array<engine::Sprite*, 3> buildOnLayer(int z) {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        const DriftingClouds clouds = DriftingClouds::build(layer, z);
        run(scene);
        return {clouds.cloud1, clouds.cloud2, clouds.cloud3};
    }
    engine::Layer* layer = nullptr;
};

struct CloudCase {
    const char* picture;
    engine::Vec2 start, far, restart;
};

constexpr CloudCase cloudCases[] = {
    {"last scene/clouds/1.png", {-50.87326f, 592}, {1600.8733f, 592}, {-100.87326f, 592}},
    {"last scene/clouds/2.png", {-250.9155f, 570}, {1400.9155f, 570}, {-250.9155f, 570}},
    {"last scene/clouds/3.png", {-300.7887f, 580}, {1200.7887f, 580}, {-400.9155f, 570}},
};

TEST_F(DriftingCloudsTest, StartOnTheLayerAtTheirStartPointsScaledAtTheGivenZ) {
    const auto clouds = buildOnLayer(1);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        SCOPED_TRACE(cloudCases[i].picture);
        EXPECT_EQ(clouds[i]->getParent(), layer);
        EXPECT_EQ(clouds[i]->getPicturePath(), cloudCases[i].picture);
        EXPECT_TRUE(samePoint(clouds[i]->getPosition(), cloudCases[i].start));
        EXPECT_FLOAT_EQ(clouds[i]->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(clouds[i]->getScaleY(), 0.8f);
        EXPECT_EQ(clouds[i]->getLocalZOrder(), 1);
    }
    // Added in their order: cloud 1 drawn first among equals.
    const auto& children = layer->getChildren();
    ASSERT_EQ(children.size(), 3u);
    for (std::size_t i = 0; i < clouds.size(); ++i) EXPECT_EQ(children[i], clouds[i]);
}

// Within tolerance: a drift stepped frame by frame lands a little off the exact point.
::testing::AssertionResult near(engine::Vec2 a, engine::Vec2 b, float tolerance) {
    if (std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not near (" << b.x << ", " << b.y << ")";
}

TEST_F(DriftingCloudsTest, CrossInFiftySecondsThenRestartFromTheirRestartPointsForGood) {
    const auto clouds = buildOnLayer(0);
    auto expectAll = [&](const char* when, auto expected, float tolerance) {
        SCOPED_TRACE(when);
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            SCOPED_TRACE(cloudCases[i].picture);
            EXPECT_TRUE(near(clouds[i]->getPosition(), expected(cloudCases[i]), tolerance));
        }
    };
    advance(25);
    expectAll(
        "half-way", [](const CloudCase& c) { return (c.start + c.far) * 0.5f; }, 0.5f);
    advance(24.9f);
    expectAll(
        "near the far point", [](const CloudCase& c) { return c.far; }, 5);
    advance(0.2f);  // the pass ends and the jump follows in the same frame
    expectAll(
        "just restarted", [](const CloudCase& c) { return c.restart; }, 5);
    // The second pass starts at the restart point: cloud 3 climbs 10 as it crosses.
    advance(24.9f);
    expectAll(
        "second half-way", [](const CloudCase& c) { return (c.restart + c.far) * 0.5f; }, 0.5f);
    EXPECT_NEAR(clouds[2]->getPositionY(), 575, 0.01f);
    advance(25.1f);
    expectAll(
        "restarted again", [](const CloudCase& c) { return c.restart; }, 5);
}

}  // namespace
