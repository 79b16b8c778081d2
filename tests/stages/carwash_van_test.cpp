// The van: its body and its tyres, whole or in the street stages' two steps.
#include <gtest/gtest.h>

#include "errands/Van.h"
#include "tests/support/BareLayerTest.h"

namespace {

class VanTest : public BareLayerTest {
  protected:
    // Both tests share this check, so the tyres must match whether added at once or later.
    // Positions are in the body's space, hence the same numbers for bodies standing at different
    // points. A failed ASSERT here leaves only this helper; the calling test runs on.
    static void expectTyres(const Van& van) {
        ASSERT_NE(van.frontTyre, nullptr);
        ASSERT_NE(van.backTyre, nullptr);
        EXPECT_EQ(van.frontTyre->getParent(), van.body);
        EXPECT_EQ(van.backTyre->getParent(), van.body);
        EXPECT_EQ(van.frontTyre->getPicturePath(), "spa scene/car/fron-tyre.png");
        EXPECT_EQ(van.backTyre->getPicturePath(), "spa scene/car/back-tyre.png");
        EXPECT_EQ(van.frontTyre->getPosition(), engine::Vec2(539.71814f, 43.99997f));
        EXPECT_EQ(van.backTyre->getPosition(), engine::Vec2(134.08441f, 44));
        EXPECT_EQ(van.frontTyre->getLocalZOrder(), 4);
        EXPECT_EQ(van.backTyre->getLocalZOrder(), 4);
    }
};

TEST_F(VanTest, BuildsTheBodyWithBothTyres) {
    const Van van = Van::build(layer(), {485.0703f, 264}, 4);
    ASSERT_NE(van.body, nullptr);
    EXPECT_EQ(van.body->getParent(), layer());
    EXPECT_EQ(van.body->getPicturePath(), "car/car.png");
    EXPECT_EQ(van.body->getPosition(), engine::Vec2(485.0703f, 264));
    EXPECT_EQ(van.body->getLocalZOrder(), 4);
    EXPECT_EQ(van.body->getScaleX(), 1.0f);
    expectTyres(van);
    // The tyres are the body's only children; an extra part would raise the count.
    EXPECT_EQ(van.body->getChildrenCount(), 2u);
}

TEST_F(VanTest, TyresAddedLaterDrawOverWhatCameBetween) {
    Van van;
    van.body = Van::buildBody(layer(), {30.380096f, 195.99997f}, 6);
    EXPECT_EQ(van.body->getChildrenCount(), 0u);
    // The driver gets z 4, the same as the tyres, so only the order of adding decides which is
    // drawn on top.
    auto* driver = engine::Sprite::create();
    van.body->addChild(driver, 4);
    Van::addTyres(van);
    expectTyres(van);
    const auto& children = van.body->getChildren();
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], driver);
    EXPECT_EQ(children[1], van.frontTyre);
    EXPECT_EQ(children[2], van.backTyre);
}

}  // namespace
