// The ironing stage's touch rules on one garment: letting go short of the board or the belt, the
// strokes and the 50th, the sounds of the iron, and a cancelled touch.
#include <gtest/gtest.h>

#include "tests/stages/iron_driver.h"
#include "tests/support/SoundTable.h"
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
        rub(strokesToIron);
        advance(popSeconds);
    }

    IronScene* stage = nullptr;
    engine::Sprite* top = nullptr;
};

TEST_F(IronRulesTest, AGarmentLetGoOffTheBoardJumpsBackToItsSlotUnchanged) {
    const engine::Vec2 slot = slotA[11];
    const engine::Vec2 away{600, 560};
    down(slot);
    move(away);
    EXPECT_TRUE(samePlace(at(top), away));
    EXPECT_TRUE(samePlace(arrowAt(), arrowOverBoard));
    up(away);
    EXPECT_FALSE(stage->garmentPicked.colour[11]);
    EXPECT_TRUE(samePlace(at(top), slot));
    EXPECT_EQ(top->getScale(), 0.5f);
    EXPECT_EQ(top->getRotation(), 100);
    EXPECT_EQ(top->getLocalZOrder(), 8);
    EXPECT_TRUE(samePlace(arrowAt(), arrowOverBasket));
    sounds::expectPlayed(audio(), {{clickSound}});  // the put-back is the iron's

    layOnBoard(stage, colour, 12);
    EXPECT_TRUE(stage->garmentLocked.colour[11]) << "taken again as before";
}

TEST_F(IronRulesTest, TheFiftiethStrokeSendsTheIronHomeWhileTheFingerIsDown) {
    layOnBoard(stage, colour, 12);
    audio().clear();
    rub(strokesToIron - 1, false);
    EXPECT_FALSE(stage->garmentIroned.colour[11]);
    EXPECT_FALSE(stage->arrow->isVisible());
    EXPECT_TRUE(samePlace(at(stage->iron), rubLeft - engine::Vec2(0, 400)));

    move(rubRight);
    EXPECT_TRUE(stage->garmentIroned.colour[11]);
    EXPECT_TRUE(stage->ironLocked);
    EXPECT_TRUE(stage->ironHeld) << "held until the next garment lies on the board";
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome));
    move(rubLeft);
    move({300, 300});
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome));
    EXPECT_EQ(stage->ironStrokes, strokesToIron);
    up({300, 300});
    sounds::expectPlayed(audio(), {{clickSound}, {bigStars}});  // no put-back

    // The pop: up to 1.2 in 0.3 s, back to 1 in 0.1 s, then the after-ironing step.
    const struct {
        int frames;
        float scale;
        bool done;
    } pop[] = {
        {9, 1.1f, false}, {9, 1.2f, false}, {3, 1.1f, false}, {2, 1.0333f, false}, {1, 1, true}};
    for (const auto& p : pop) {
        frames(p.frames);
        SCOPED_TRACE(p.scale);
        EXPECT_NEAR(top->getScale(), p.scale, 1e-3f);
        EXPECT_EQ(stage->arrow->isVisible(), p.done);
        EXPECT_EQ(stage->garmentLocked.colour[11], !p.done);
        EXPECT_EQ(stage->garmentPicked.colour[11], !p.done);
    }
    EXPECT_TRUE(samePlace(arrowAt(), {481.6902f, 451.99994f})) << "70 above the garment";
    rub(3, false);
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome)) << "locked after the ironing";
    EXPECT_TRUE(samePlace(at(top), boardPoint)) << "it waits on the board to be touched";
    EXPECT_EQ(top->getPicturePath(), "washing scene/color dress/12.png");
    up(rubLeft);
}

// Let go midway, the iron goes home with the put-back sound; its strokes carry over, and the
// hint arrow stays hidden.
TEST_F(IronRulesTest, StrokesCarryOverWhenTheIronIsLetGoAndOnlyStrokesOverTheBoardCount) {
    layOnBoard(stage, colour, 12);
    audio().clear();
    rub(30);
    sounds::expectPlayed(audio(), {{clickSound}, {putBackSound}});
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome));
    EXPECT_FALSE(stage->ironHeld);
    EXPECT_FALSE(stage->arrow->isVisible());

    audio().clear();
    down(ironGrip);
    for (int k = 0; k < 10; ++k) move({150 + 10.0f * k, 560});  // the iron left of the board
    EXPECT_EQ(stage->ironStrokes, 30);
    up({240, 560});
    sounds::expectPlayed(audio(), {{clickSound}, {putBackSound}});

    audio().clear();
    rub(19, false);
    EXPECT_FALSE(stage->garmentIroned.colour[11]);
    move(rubLeft);
    EXPECT_TRUE(stage->garmentIroned.colour[11]);
    up(rubLeft);
    sounds::expectPlayed(audio(), {{clickSound}, {bigStars}});
}

TEST_F(IronRulesTest, TheNextGarmentOnTheBoardStartsTheStrokesAfresh) {
    playGarment(stage, colour, 12);
    layOnBoard(stage, colour, 11);
    EXPECT_EQ(stage->ironStrokes, 0);
    EXPECT_FALSE(stage->ironLocked);
    EXPECT_FALSE(stage->ironHeld);
    rub(strokesToIron - 1);
    EXPECT_FALSE(stage->garmentIroned.colour[10]);
}

TEST_F(IronRulesTest, AFoldedGarmentLetGoAwayFromTheBeltJumpsBackToTheBoardPoint) {
    ironTop();
    const engine::Vec2 letGo{300, 560};
    down(at(top));
    EXPECT_EQ(top->getPicturePath(), "cloth/11.png");
    move(letGo);
    EXPECT_TRUE(samePlace(arrowAt(), arrowOverBelt));
    up(letGo);
    EXPECT_TRUE(samePlace(at(top), boardPoint));
    EXPECT_TRUE(samePlace(arrowAt(), {300, 630}));
    EXPECT_FALSE(stage->garmentPicked.colour[11]);
    EXPECT_EQ(top->getRotation(), 90);
    EXPECT_EQ(top->getPicturePath(), "cloth/11.png");

    drag(at(top), at(stage->beltTarget));
    EXPECT_TRUE(stage->garmentDelivered.colour[11]);
    EXPECT_TRUE(samePlace(arrowAt(), arrowOverBasket));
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
    EXPECT_TRUE(samePlace(at(top), boardPoint));
    up(at(top));
    rub(strokesToIron);
    down(at(top));  // while it pops
    move({300, 560});
    EXPECT_TRUE(samePlace(at(top), boardPoint));
    up({300, 560});
    advance(popSeconds);

    drag(at(below), at(stage->boardTarget));
    EXPECT_FALSE(stage->garmentLocked.colour[10]);
    deliver(stage, colour, 12);
    drag(at(below), at(stage->boardTarget));
    EXPECT_TRUE(stage->garmentLocked.colour[10]);
}

}  // namespace
