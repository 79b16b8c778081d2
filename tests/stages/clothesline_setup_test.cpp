// The clothes-line stages as they are built: what stands where, on which parent, in which
// drawing order, with which set's pictures.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>

#include "engine/scene/Scene.h"
#include "shell/SelectionScene.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class ClothesLineSetupTest : public ClothesLineStageTest {
  protected:
    ScopedValue<int> character{SelectionScene::GirlSelected, 1};
};

TEST_P(ClothesLineSetupTest, EachPartStandsOnItsParentAtItsPlace) {
    const engine::Node* layer = line;
    const engine::Node* bg = line->background;
    const struct Row {
        const char* name;
        const engine::Sprite* node;
        const char* picture;
        const engine::Node* parent;
        int z;
        engine::Vec2 position;
        float scale;
    } rows[] = {
        {"sky", line->sky, "dry/sky.png", layer, 0, {480, 648}, 1},
        {"background", line->background, "dry/bg.png", layer, 1, {958.3098f, 319.99994f}, 1},
        {"rope", line->rope, "dry/rope.png", bg, 4, {971.8306f, 487.99985f}, 1},
        {"basket back",
         line->basketBack,
         "washing scene/baskit/1.png",
         layer,
         5,
         {651.54895f, 138.00003f},
         1},
        {"basket front",
         line->basketFront,
         "washing scene/baskit/2.png",
         layer,
         10,
         {651.54895f, 108.00003f},
         1},
        {"sun", line->sun, "sun.png", layer, 0, {913.5209f, 514}, 2},
        {"sunshine", line->sunshine, "sunRaise.png", bg, 20, {574.9297f, 412}, 1},
        {"companion",
         line->companion.body,
         "selection scene/character 1/character.png",
         layer,
         20,
         {98.028625f, 217.99997f},
         0.8f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.node->getPicturePath(), r.picture);
        EXPECT_EQ(r.node->getParent(), r.parent);
        EXPECT_EQ(r.node->getLocalZOrder(), r.z);
        EXPECT_TRUE(samePoint(r.node->getPosition(), r.position));
        EXPECT_FLOAT_EQ(r.node->getScale(), r.scale);
        EXPECT_TRUE(r.node->isVisible());
    }
    EXPECT_EQ(line->sunshine->getOpacity(), 0) << "made transparent in the first frame";

    // Pegs behind the rope and in front of the hanging garments, both at every peg position.
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 peg = ClothesLineStage::pegPositions[i];
        for (const auto& [sprite, picture, z] : {std::tuple{line->pegsBack[i], "dry/4.png", 3},
                                                 std::tuple{line->pegsFront[i], "dry/3.png", 10}}) {
            EXPECT_EQ(sprite->getPicturePath(), picture);
            EXPECT_EQ(sprite->getParent(), bg);
            EXPECT_EQ(sprite->getLocalZOrder(), z);
            EXPECT_TRUE(samePoint(sprite->getPosition(), peg));
        }
    }
}

TEST_P(ClothesLineSetupTest, ThePileAndTheGuidesShowTheStagesSet) {
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        const std::string dress = Garment::dressPicture(set(), i + 1);
        const engine::Sprite* garment = line->garments[i];
        EXPECT_EQ(garment->getPicturePath(), dress);
        EXPECT_EQ(garment->getParent(), line);
        EXPECT_EQ(garment->getLocalZOrder(), 7) << "between the basket's back and front";
        EXPECT_TRUE(samePoint(garment->getPosition(), ClothesLineStage::pileSlots[i]));
        EXPECT_FLOAT_EQ(garment->getScale(), 0.5f);
        EXPECT_FLOAT_EQ(garment->getRotation(), Garment::pileTilt(i));

        const engine::Sprite* guide = line->guides[i];
        EXPECT_EQ(guide->getPicturePath(), dress);
        EXPECT_EQ(guide->getParent(), line->background);
        EXPECT_EQ(guide->getLocalZOrder(), 6);
        EXPECT_TRUE(samePoint(guide->getPosition(), ClothesLineStage::lineSpots[i]));
        EXPECT_FLOAT_EQ(guide->getScale(), 0.7f);
        EXPECT_EQ(guide->getOpacity(), 150);
        EXPECT_TRUE(guide->isVisible());
        // Garment 12 hangs at the left end, under the first peg, and garment 1 at the right.
        const engine::Vec2 peg = ClothesLineStage::pegPositions[Garment::count - 1 - i];
        EXPECT_TRUE(samePoint(guide->getPosition(), {peg.x, peg.y - 86}));
    }
}

TEST_P(ClothesLineSetupTest, SkyCloudsAndSunDrawUnderTheBackgroundTheArrowWaitsHidden) {
    const auto& children = line->getChildren();
    ASSERT_GE(children.size(), 6u);
    const engine::Node* expected[] = {line->sky,           line->clouds.cloud1, line->clouds.cloud2,
                                      line->clouds.cloud3, line->sun,           line->background};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i], expected[i]);
    }
    EXPECT_EQ(line->clouds.cloud1->getLocalZOrder(), 0);

    EXPECT_EQ(line->hintArrow->getParent(), line->background);
    EXPECT_EQ(line->hintArrow->getLocalZOrder(), 20);
    EXPECT_TRUE(samePoint(line->hintArrow->getPosition(), {105.070496f, 561.99997f}));
    EXPECT_FALSE(line->hintArrow->isVisible());
    EXPECT_FALSE(line->nextButton->isVisible());

    EXPECT_EQ(line->phase, 1);
    EXPECT_EQ(line->placedCount, 0);
    EXPECT_FALSE(line->halfScrollDone);
    EXPECT_FALSE(line->sunSequenceDone);
    for (int i = 0; i < Garment::count; ++i) {
        EXPECT_FALSE(line->garmentPicked[i]);
        EXPECT_FALSE(line->garmentPlaced[i]);
    }
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

TEST_P(ClothesLineSetupTest, TheCompanionIsTheChosenCharacter) {
    SelectionScene::GirlSelected = 2;
    resetControl();
    line = startLine(GetParam());
    EXPECT_EQ(line->companion.body->getPicturePath(), "selection scene/character 2/character.png");
    EXPECT_EQ(line->companion.lips->getPicturePath(), "selection scene/character 1/lips.png");
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLineSetupTest, bothLines, lineName);

}  // namespace
