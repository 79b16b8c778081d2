// Both clothes-line stages played through by touches: hanging out with the scroll at the sixth,
// the sun over the full line, taking in with the scroll again, and the celebrations on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr int top = Garment::count - 1;
constexpr int half = Garment::count / 2;

class ClothesLinePlayTest : public ClothesLineStageTest {
  protected:
    std::size_t celebrations() const { return audio().countEffect("Sounds/bigstars.mp3"); }
    std::size_t clicks() const { return audio().countEffect(ClothesLineStage::clickSound); }
    std::size_t fireworks() const {
        std::size_t n = 0;
        for (const engine::Node* child : line->getChildren()) {
            if (std::string(child->className()) == "ParticleSystem") {
                ++n;
                EXPECT_EQ(child->getLocalZOrder(), 30);
            }
        }
        return n;
    }
};

TEST_P(ClothesLinePlayTest, AGarmentGlidesUpOntoItsSpotWithABounce) {
    engine::Sprite* garment = line->garments[top];
    drag(onScreen(garment), onScreen(line->guides[top]));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(celebrations(), 1u);
    EXPECT_EQ(fireworks(), 4u);
    EXPECT_TRUE(line->garmentPlaced[top]);
    EXPECT_EQ(line->placedCount, 1);
    ASSERT_EQ(garment->getParent(), line->background);
    EXPECT_EQ(garment->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(garment->getRotation(), 0);
    const engine::Vec2 spot = ClothesLineStage::lineSpots[top];
    const struct {
        float at;  // seconds after the hang
        engine::Vec2 position;
        float scale;
    } timeline[] = {
        {0, {spot.x, spot.y - 20}, 0.7f},
        {0.2f, spot, 0.7f},
        {0.4f, spot, 0.8f},
        {0.5f, spot, 0.7f},
    };
    float now = 0;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        advance(t.at - now);
        now = t.at;
        EXPECT_TRUE(samePoint(garment->getPosition(), t.position));
        EXPECT_NEAR(garment->getScale(), t.scale, 1e-3f);
    }
    // Drawn between the guides and the front pegs on the background.
    const auto& onLine = line->background->getChildren();
    const auto index = [&](const engine::Node* n) {
        return std::find(onLine.begin(), onLine.end(), n) - onLine.begin();
    };
    EXPECT_GT(index(garment), index(line->guides[0]));
    EXPECT_LT(index(garment), index(line->pegsFront[0]));
}

TEST_P(ClothesLinePlayTest, TheSixthGarmentScrollsToTheRightHalfAndTheTwelfthBack) {
    carryRange(line, top, half + 1);
    EXPECT_EQ(line->background->getNumberOfRunningActions(), 0u);
    carry(line, half);  // the sixth
    EXPECT_TRUE(line->halfScrollDone);
    EXPECT_EQ(line->background->getNumberOfRunningActions(), 1u);

    // Half-way through the scroll a garment still hangs on its spot, which moves along.
    advance(ClothesLineStage::scrollSeconds / 2 - glideSeconds);
    const float scrolledBy = ClothesLineStage::backgroundHome.x - line->background->getPositionX();
    EXPECT_NEAR(scrolledBy, 478, 10);
    carry(line, half - 1);
    EXPECT_TRUE(line->garmentPlaced[half - 1]);
    const engine::Vec2 before = onScreen(line->garments[half - 1]);
    advance(ClothesLineStage::scrollSeconds / 2);
    EXPECT_TRUE(samePoint(line->background->getPosition(), ClothesLineStage::backgroundRightHalf));
    EXPECT_TRUE(
        samePoint(line->garments[half - 1]->getPosition(), ClothesLineStage::lineSpots[half - 1]));
    EXPECT_LT(onScreen(line->garments[half - 1]).x, before.x - 300) << "moved with the line";

    carryRange(line, half - 2, 1);
    EXPECT_FALSE(line->sunSequenceDone);
    carry(line, 0);  // the twelfth
    EXPECT_TRUE(line->sunSequenceDone);
    EXPECT_EQ(celebrations(), 13u) << "twelve garments and the full line";
    advance(ClothesLineStage::scrollSeconds);
    EXPECT_TRUE(samePoint(line->background->getPosition(), ClothesLineStage::backgroundHome));
}

TEST_P(ClothesLinePlayTest, TheSunRisesAndSetsOverTheFullLineThenPhaseTwoBegins) {
    carryAll(line);
    const std::size_t before = celebrations();
    const engine::Vec2 home{913.5209f, 514};
    const engine::Vec2 high{850.9856f, 598};
    const engine::Vec2 low{901.6898f, 488};
    // Seconds after the twelfth hang (the drag was at 0; carryAll waited one glide since).
    const struct {
        float at;
        engine::Vec2 sun;
        int sunshine;
        int phase;
        float slack;  // just before the end the sun is still a little way off
    } timeline[] = {
        {5.9f, home, 0, 1, 0}, {9.05f, high, 255, 1, 0}, {13.9f, high, 255, 1, 0},
        {16.9f, low, 0, 1, 5}, {17.1f, low, 0, 2, 0},
    };
    float now = glideSeconds;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        advance(t.at - now);
        now = t.at;
        EXPECT_NEAR(line->sun->getPositionX(), t.sun.x, t.slack + 1e-3f);
        EXPECT_NEAR(line->sun->getPositionY(), t.sun.y, t.slack + 1e-3f);
        EXPECT_NEAR(line->sunshine->getOpacity(), t.sunshine, 3 + 2 * t.slack);
        EXPECT_EQ(line->phase, t.phase);
    }
    EXPECT_EQ(celebrations(), before + 1) << "the phase change";
    EXPECT_EQ(line->placedCount, 0);
    EXPECT_FALSE(line->halfScrollDone);
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(line->garmentPlaced[i]);
        EXPECT_FALSE(line->guides[i]->isVisible());
    }
    EXPECT_TRUE(line->hintArrow->isVisible());
}

TEST_P(ClothesLinePlayTest, NoGarmentCanBeTakenWhileTheSunDries) {
    carryAll(line);
    for (float wait : {1.0f, 8.0f, 7.0f}) {
        advance(wait);
        const std::size_t before = clicks();
        for (int i = top; i >= 0; --i) {
            down(onScreen(line->garments[i]));
            move({600, 150});
            up({600, 150});
        }
        EXPECT_EQ(clicks(), before);
        EXPECT_EQ(line->phase, 1);
    }
}

TEST_P(ClothesLinePlayTest, TakingInGoesBackIntoTheBasketAndShowsTheNextButtonAtTheEnd) {
    hangAllAndDry();
    const std::size_t before = celebrations();
    engine::Sprite* garment = line->garments[top];
    carry(line, top);
    EXPECT_FALSE(line->hintArrow->isVisible());
    EXPECT_EQ(celebrations(), before + 1);
    ASSERT_EQ(garment->getParent(), line);
    EXPECT_EQ(garment->getLocalZOrder(), 7);
    EXPECT_TRUE(samePoint(garment->getPosition(), ClothesLineStage::pileSlots[top]));
    EXPECT_NEAR(garment->getScale(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(garment->getRotation(), 0);

    carryRange(line, top - 1, half);
    EXPECT_TRUE(line->halfScrollDone) << "the sixth scrolls to the right half again";
    advance(ClothesLineStage::scrollSeconds);
    EXPECT_TRUE(samePoint(line->background->getPosition(), ClothesLineStage::backgroundRightHalf));
    carryRange(line, half - 1, 1);
    EXPECT_FALSE(line->nextButton->isVisible());
    carry(line, 0);
    EXPECT_TRUE(line->nextButton->isVisible());
    EXPECT_EQ(celebrations(), before + 12) << "one per garment and nothing more";
    EXPECT_FALSE(line->hintArrow->isVisible());
    advance(ClothesLineStage::scrollSeconds);
    EXPECT_TRUE(samePoint(line->background->getPosition(), ClothesLineStage::backgroundRightHalf))
        << "not scrolled back at the end";
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line->garments[i]->getParent(), line);
        EXPECT_TRUE(samePoint(line->garments[i]->getPosition(), ClothesLineStage::pileSlots[i]));
    }
}

TEST_P(ClothesLinePlayTest, TheWholeStagePlaysThroughWithItsCelebrations) {
    playThrough(line);
    EXPECT_TRUE(line->nextButton->isVisible());
    EXPECT_EQ(clicks(), 24u);
    EXPECT_EQ(celebrations(), 26u) << "24 garments, the full line and the phase change";
    EXPECT_EQ(fireworks(), 8u) << "the last two celebrations burn on; the earlier ones have gone";
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLinePlayTest, bothLines, lineName);

}  // namespace
