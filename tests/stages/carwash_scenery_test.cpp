// The van wash's scenery: the drawing order the play needs, the bird's wings and flight, and the
// clouds' drift.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/stages/carwash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

// Checks the parts of the stage that nobody touches, along with the order in which everything is
// drawn. The order test looks up nodes in the layer's child list and compares their places, then
// checks that the mud covers the tyres. The motion tests share one pattern: a table of times since
// set-up, walked in rising order, with advance() given the gap to the next entry before the sprite
// is read. Times close to a sudden jump are kept just before or just after it.
class CarWashSceneryTest : public CarWashTest {
  protected:
    // Position in the layer's drawing order.
    int drawn(const engine::Node* node) const {
        const auto& children = wash->getChildren();
        return int(std::find(children.begin(), children.end(), node) - children.begin());
    }
};

TEST_F(CarWashSceneryTest, TheDirtLiesOnTheVanAndTheToolsWorkOverIt) {
    const auto bubbleSprites = bubbles(*wash);
    const auto drops = dropSprites(*wash);
    // For the groups, the last drop is set against the first bubble and the last bubble against
    // the tools; with each group drawn in number order, that covers all of its members.
    const struct {
        const char* below;
        const engine::Node* under;
        const char* above;
        const engine::Node* over;
    } pairs[] = {
        {"sky", wash->sky, "background", wash->background},
        {"background", wash->background, "van", wash->van.body},
        {"van", wash->van.body, "dust", wash->dust},
        {"van", wash->van.body, "right tyre mud", wash->rightTyreMud},
        {"dust", wash->dust, "body mud", wash->bodyMud},
        {"body mud", wash->bodyMud, "drop", drops.front()},
        {"drop", drops.back(), "bubble", bubbleSprites.front()},
        {"bubble", bubbleSprites.back(), "sponge", wash->sponge},
        {"bubble", bubbleSprites.back(), "cloth", wash->cloth},
        {"dust", wash->dust, "blow-dryer", wash->blowDryer},
        {"body mud", wash->bodyMud, "shower", wash->shower},
        {"sponge", wash->sponge, "next button", wash->nextButton->getParent()},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p.below) + " under " + p.above);
        EXPECT_LT(drawn(p.under), drawn(p.over));
    }
    // The tyres sit in the mud's place on screen.
    EXPECT_TRUE(wash->van.frontTyre->getBoundingBox().size.width > 0);
    // A tyre's position is in the van body's space, the mud's box in the layer's, so the tyre has
    // to be converted before the two can be compared. The front tyre is the one on the right.
    const engine::Vec2 front =
        wash->van.body->convertToWorldSpace(wash->van.frontTyre->getPosition());
    const engine::Vec2 back =
        wash->van.body->convertToWorldSpace(wash->van.backTyre->getPosition());
    EXPECT_TRUE(wash->rightTyreMud->getBoundingBox().containsPoint(front));
    EXPECT_TRUE(wash->leftTyreMud->getBoundingBox().containsPoint(back));
    // The tools stand mirrored where the pictures need it: nozzle and shower head to the van.
    EXPECT_TRUE(wash->blowDryer->isFlippedX());
    EXPECT_TRUE(wash->shower->isFlippedX());
    EXPECT_FALSE(wash->sponge->isFlippedX() || wash->cloth->isFlippedX() ||
                 wash->tyreCleaner->isFlippedX());
}

TEST_F(CarWashSceneryTest, TheBirdFlapsItsWingsEveryFifthOfASecond) {
    // The picture changes every 0.2 s, so an even number of changes shows picture 1: at 4.9 s
    // there have been 24, at 1.1 s 5. The times lie midway between changes, where a small timing
    // error cannot tip the result.
    const struct {
        float at;
        const char* picture;
    } frames_[] = {
        {0.1f, "spa scene/bird ani/1.png"},  {0.3f, "spa scene/bird ani/2.png"},
        {0.5f, "spa scene/bird ani/1.png"},  {0.7f, "spa scene/bird ani/2.png"},
        {1.1f, "spa scene/bird ani/2.png"},  {4.9f, "spa scene/bird ani/1.png"},
        {10.1f, "spa scene/bird ani/1.png"}, {10.3f, "spa scene/bird ani/2.png"},
    };
    float now = 0;
    for (const auto& f : frames_) {
        SCOPED_TRACE(f.at);
        advance(f.at - now);
        now = f.at;
        EXPECT_EQ(wash->bird->getPicturePath(), f.picture);
        EXPECT_TRUE(wash->bird->isFlippedX()) << "the new picture keeps the mirror";
        // The sprite must also take its size from the new picture and not keep the old one's.
        EXPECT_EQ(wash->bird->getContentSize().width,
                  float(wash->bird->getTexture()->contentSize().width));
    }
}

// Right to left in 20 s, back at the right edge at once, 10 s of rest; later crossings from 510.
TEST_F(CarWashSceneryTest, TheBirdCrossesWaitsAndCrossesAgainFromHigherUp) {
    EXPECT_EQ(wash->bird->getPosition(), engine::Vec2(1024.2256f, 498));
    // The first crossing climbs from 498 to 600, so half way is 549. The second starts at 30 s,
    // after the rest, from 510, so at 40 s the bird is at 555.
    const struct {
        float at;
        engine::Vec2 where;
    } stops[] = {
        {10, {(1024.2256f - 50.225586f) / 2, 549}},
        {19.99f, {-50.225586f, 600}},
        {20.05f, {1024.2256f, 510}},
        {29.95f, {1024.2256f, 510}},
        {40, {(1024.2256f - 50.225586f) / 2, 555}},
    };
    float now = 0;
    for (const auto& s : stops) {
        SCOPED_TRACE(s.at);
        advance(s.at - now);
        now = s.at;
        // The bird covers about 54 points a second across but only 5 up, hence the wider margin
        // for x.
        EXPECT_NEAR(wash->bird->getPositionX(), s.where.x, 3.0f);
        EXPECT_NEAR(wash->bird->getPositionY(), s.where.y, 0.5f);
    }
}

TEST_F(CarWashSceneryTest, TheCloudsDriftToAndFroForGood) {
    // Clouds 1 and 2 turn round every 35 s. Cloud 3 has a round of 65 s: 30 s to the right edge, a
    // jump to -100, then 35 s back across. At 35 s it is 5 s into that second leg, at about (57.1,
    // 508.6), and 94.99 s is 29.99 s into the next round.
    const struct {
        float at;
        engine::Sprite* CarWashScene::*cloud;
        engine::Vec2 where;
    } stops[] = {
        {29.99f, &CarWashScene::cloud3, {1000, 510}},  // then at once back to the left edge
        {35, &CarWashScene::cloud1, {-100, 568}},
        {35, &CarWashScene::cloud2, {1500, 548}},
        {35, &CarWashScene::cloud3, {-100 + 1100.0f * 5 / 35, 510 - 10.0f * 5 / 35}},
        {65, &CarWashScene::cloud3, {1000, 500}},
        {70, &CarWashScene::cloud1, {1000, 568}},
        {70, &CarWashScene::cloud2, {-100, 548}},
        {94.99f, &CarWashScene::cloud3, {1000, 510}},
        {105, &CarWashScene::cloud1, {-100, 568}},
    };
    float now = 0;
    for (const auto& s : stops) {
        SCOPED_TRACE(s.at);
        // Entries may share a time; the gap is then 0 and only the cloud differs.
        advance(s.at - now);
        now = s.at;
        EXPECT_NEAR((wash->*s.cloud)->getPositionX(), s.where.x, 0.5f);
        EXPECT_NEAR((wash->*s.cloud)->getPositionY(), s.where.y, 0.5f);
    }
}

}  // namespace
