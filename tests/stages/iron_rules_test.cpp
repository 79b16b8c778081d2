// The ironing stage's touch rules on one garment: letting go short of the board or the belt, the
// strokes and the 50th, the sounds of the iron, and a cancelled touch.
#include <gtest/gtest.h>

#include "tests/stages/iron_driver.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr auto colour = GarmentSet::Colour;

class IronRulesTest : public IronDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
        top = garment(stage, colour, 12);
    }

    engine::Vec2 arrowAt() const { return at(stage->arrow); }
    // Garment 12 on the board, ironed and popped: ready to be folded.
    void ironTop() {
        layOnBoard(stage, colour, 12);
        rub(IronScene::strokesToIron);
        advance(popSeconds);
    }

    IronScene* stage = nullptr;
    engine::Sprite* top = nullptr;
};

TEST_F(IronRulesTest, AGarmentLetGoOffTheBoardJumpsBackToItsSlotUnchanged) {
    const engine::Vec2 slot = at(top);
    const float rotation = top->getRotation();
    const engine::Vec2 away{600, 560};
    down(slot);
    move(away);
    EXPECT_TRUE(samePlace(at(top), away));
    EXPECT_TRUE(samePlace(arrowAt(), at(stage->boardTarget) + engine::Vec2(0, 70)));
    up(away);
    EXPECT_FALSE(stage->garmentPicked.colour[11]);
    EXPECT_TRUE(samePlace(at(top), slot));
    EXPECT_EQ(top->getScale(), 0.5f);
    EXPECT_EQ(top->getRotation(), rotation);
    EXPECT_EQ(top->getLocalZOrder(), 8);
    EXPECT_TRUE(samePlace(arrowAt(), at(stage->basketBackA) + engine::Vec2(0, 70)));
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 0u) << "the put-back is the iron's";

    layOnBoard(stage, colour, 12);
    EXPECT_TRUE(stage->garmentLocked.colour[11]) << "taken again as before";
}

TEST_F(IronRulesTest, TheFiftiethStrokeSendsTheIronHomeWhileTheFingerIsDown) {
    layOnBoard(stage, colour, 12);
    rub(IronScene::strokesToIron - 1, false);
    EXPECT_FALSE(stage->garmentIroned.colour[11]);
    EXPECT_FALSE(stage->arrow->isVisible());
    EXPECT_TRUE(samePlace(at(stage->iron), rubLeft - engine::Vec2(0, 400)));

    move(rubRight);
    EXPECT_TRUE(stage->garmentIroned.colour[11]);
    EXPECT_TRUE(stage->ironLocked);
    EXPECT_TRUE(stage->ironHeld) << "held until the next garment lies on the board";
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome));
    move(rubLeft);
    move({300, 300});
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome));
    EXPECT_EQ(stage->ironStrokes, IronScene::strokesToIron);
    up({300, 300});
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 0u);

    EXPECT_FALSE(stage->arrow->isVisible()) << "until the pop ends";
    advance(0.3f);
    EXPECT_NEAR(top->getScale(), 1.2f, 0.01f);
    advance(popSeconds - 0.3f);
    EXPECT_EQ(top->getScale(), 1);
    EXPECT_TRUE(stage->arrow->isVisible());
    EXPECT_FALSE(stage->garmentLocked.colour[11]);
    rub(3);
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome)) << "locked after the ironing";
}

// Let go midway, the iron goes home with the put-back sound; its strokes carry over, and the
// hint arrow stays hidden.
TEST_F(IronRulesTest, StrokesCarryOverWhenTheIronIsLetGoAndOnlyStrokesOverTheBoardCount) {
    layOnBoard(stage, colour, 12);
    rub(30);
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 1u);
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome));
    EXPECT_FALSE(stage->ironHeld);
    EXPECT_FALSE(stage->arrow->isVisible());

    down(ironGrip);
    for (int k = 0; k < 10; ++k) move({150 + 10.0f * k, 560});  // the iron left of the board
    EXPECT_EQ(stage->ironStrokes, 30);
    up({240, 560});
    EXPECT_EQ(audio().countEffect(IronScene::clickSound), 3u) << "the garment and the iron twice";

    rub(19, false);
    EXPECT_FALSE(stage->garmentIroned.colour[11]);
    move(rubLeft);
    EXPECT_TRUE(stage->garmentIroned.colour[11]);
    up(rubLeft);
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 2u);
}

TEST_F(IronRulesTest, TheNextGarmentOnTheBoardStartsTheStrokesAfresh) {
    playGarment(stage, colour, 12);
    layOnBoard(stage, colour, 11);
    EXPECT_EQ(stage->ironStrokes, 0);
    EXPECT_FALSE(stage->ironLocked);
    EXPECT_FALSE(stage->ironHeld);
    rub(IronScene::strokesToIron - 1);
    EXPECT_FALSE(stage->garmentIroned.colour[10]);
}

TEST_F(IronRulesTest, AFoldedGarmentLetGoAwayFromTheBeltJumpsBackToTheBoardPoint) {
    ironTop();
    const engine::Vec2 letGo{300, 560};
    down(at(top));
    EXPECT_EQ(top->getPicturePath(), "cloth/11.png");
    move(letGo);
    EXPECT_TRUE(samePlace(arrowAt(), at(stage->beltTarget) + engine::Vec2(0, 70)));
    up(letGo);
    EXPECT_TRUE(samePlace(at(top), IronScene::boardPoint));
    EXPECT_TRUE(samePlace(arrowAt(), letGo + engine::Vec2(0, 70)));
    EXPECT_FALSE(stage->garmentPicked.colour[11]);
    EXPECT_EQ(top->getRotation(), 90);
    EXPECT_EQ(top->getPicturePath(), "cloth/11.png");

    drag(at(top), at(stage->beltTarget));
    EXPECT_TRUE(stage->garmentDelivered.colour[11]);
    EXPECT_TRUE(samePlace(arrowAt(), at(stage->basketBackA) + engine::Vec2(0, 70)));
}

// A cancelled touch runs no release: the garment stays where it was and still taken, and the
// next finger's moves carry it on.
TEST_F(IronRulesTest, ACancelledTouchLeavesTheCarriedGarmentTaken) {
    down(at(top));
    move({600, 560});
    cancel({600, 560});
    EXPECT_TRUE(stage->garmentPicked.colour[11]);
    EXPECT_TRUE(samePlace(at(top), {600, 560}));

    down({700, 600});  // anywhere: no garment there
    move(at(stage->boardTarget));
    EXPECT_TRUE(stage->garmentLocked.colour[11]);
    up(at(stage->boardTarget));
}

// The garment on the board, or one popping, does not answer; a lower garment waits for the
// delivery of the one above it, not for its ironing.
TEST_F(IronRulesTest, TheNextGarmentWaitsForTheDeliveryOfTheOneAbove) {
    engine::Sprite* below = garment(stage, colour, 11);
    layOnBoard(stage, colour, 12);
    down(at(top));
    EXPECT_TRUE(samePlace(at(top), IronScene::boardPoint));
    up(at(top));
    rub(IronScene::strokesToIron);
    down(at(top));  // while it pops
    move({300, 560});
    EXPECT_TRUE(samePlace(at(top), IronScene::boardPoint));
    up({300, 560});
    advance(popSeconds);

    drag(at(below), at(stage->boardTarget));
    EXPECT_FALSE(stage->garmentLocked.colour[10]);
    deliver(stage, colour, 12);
    drag(at(below), at(stage->boardTarget));
    EXPECT_TRUE(stage->garmentLocked.colour[10]);
}

}  // namespace
