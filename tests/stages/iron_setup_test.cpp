// The ironing stage at set-up: what is in view, the drawing order, and which touches it takes
// before any play (the top of the coloured pile only; no iron, no white garment).
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/iron_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class IronSetupTest : public IronDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
    }

    static bool inView(const engine::Node* node) {
        return node->getBoundingBox().intersectsRect(engine::Rect(0, 0, 960, 640));
    }
    // Puts a finger down at p and lifts it again; which garments were taken meanwhile.
    std::string takenAt(engine::Vec2 p) {
        down(p);
        std::string taken;
        for (GarmentSet set : IronScene::sets) {
            for (int n = 1; n <= Garment::count; ++n) {
                if (stage->garmentPicked[set][n - 1]) {
                    taken += setName(set) + " " + std::to_string(n);
                }
            }
        }
        up(p);
        return taken;
    }

    IronScene* stage = nullptr;
};

TEST_F(IronSetupTest, OnlyBasketAWithTheColourPileIsInView) {
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    EXPECT_TRUE(stage->isKeyboardEnabled());
    EXPECT_TRUE(inView(stage->basketBackA));
    EXPECT_TRUE(inView(stage->basketFrontA));
    EXPECT_FALSE(inView(stage->basketBackB));
    EXPECT_FALSE(inView(stage->basketFrontB));
    for (int n = 1; n <= Garment::count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(inView(garment(stage, GarmentSet::Colour, n)));
        EXPECT_FALSE(inView(garment(stage, GarmentSet::White, n)));
        EXPECT_TRUE(samePlace(at(garment(stage, GarmentSet::White, n)),
                              IronScene::pileSlotsA[n - 1] + engine::Vec2(-500, 0)));
        EXPECT_EQ(garment(stage, GarmentSet::White, n)->getPicturePath(),
                  "washing scene/white dress/" + std::to_string(n) + ".png");
    }
    EXPECT_TRUE(stage->arrow->isVisible());
    EXPECT_TRUE(samePlace(at(stage->arrow), {184.225f, 214.00002f}));
    EXPECT_FALSE(stage->nextItem->isVisible());
    EXPECT_FALSE(stage->boardTarget->isVisible());
    EXPECT_FALSE(stage->beltTarget->isVisible());
    EXPECT_TRUE(stage->ironLocked);
}

// The copy hangs beside the belt, reaching a little over its left end, so that the two make one
// long belt without a seam once it has moved right.
TEST_F(IronSetupTest, TheBeltCopyContinuesTheBeltToTheLeft) {
    ASSERT_EQ(stage->ironingBeltCopy->getParent(), stage->ironingBelt);
    const engine::Rect belt = stage->ironingBelt->getBoundingBox();
    const engine::Rect copy = stage->ironingBeltCopy->getBoundingBox();
    const engine::Vec2 copyRightFoot =
        stage->ironingBelt->convertToWorldSpace({copy.maxX(), copy.minY()});
    EXPECT_GT(copyRightFoot.x, belt.minX());
    EXPECT_LT(copyRightFoot.x, belt.minX() + 2.5f);
    EXPECT_NEAR(copyRightFoot.y, belt.minY(), 0.1f);
}

// Drawn bottom to top: the garment on the board under the iron, the iron under the belt, the
// piled garments between the basket's back and front, the arrow and button over all of them.
TEST_F(IronSetupTest, DrawingOrderPutsThePileBetweenTheBasketsBackAndFront) {
    const auto z = [](const engine::Node* node) { return node->getLocalZOrder(); };
    engine::Sprite* top = garment(stage, GarmentSet::Colour, 12);
    EXPECT_LT(z(stage->background), z(stage->iron));
    EXPECT_LT(z(stage->iron), z(stage->ironingBelt));
    EXPECT_LT(z(stage->ironingBelt), z(stage->basketBackA));
    EXPECT_LT(z(stage->basketBackA), z(top));
    EXPECT_LT(z(top), z(stage->basketFrontA));
    EXPECT_EQ(z(stage->basketBackB), z(stage->basketBackA));
    EXPECT_EQ(z(stage->basketFrontB), z(stage->basketFrontA));
    EXPECT_LT(z(stage->basketFrontA), z(stage->arrow));
    EXPECT_LT(z(stage->basketFrontA), z(stage->nextItem->getParent()));
}

TEST_F(IronSetupTest, GarmentsOneAndTwoAndFourAndFiveShareTheirSlots) {
    auto colour = [this](int n) { return garment(stage, GarmentSet::Colour, n); };
    EXPECT_EQ(at(colour(1)), at(colour(2)));
    EXPECT_EQ(colour(1)->getRotation(), colour(2)->getRotation());
    EXPECT_EQ(at(colour(4)), at(colour(5)));
    EXPECT_EQ(colour(4)->getRotation(), 40);
    EXPECT_EQ(colour(5)->getRotation(), 100);
}

// Where garment 12's box overlaps garment 11's, only 12 is taken; a point on 11 alone and any
// white garment take nothing.
TEST_F(IronSetupTest, OnlyTheTopOfTheColourPileCanBeTaken) {
    const engine::Rect top = garment(stage, GarmentSet::Colour, 12)->getBoundingBox();
    const engine::Rect below = garment(stage, GarmentSet::Colour, 11)->getBoundingBox();
    ASSERT_TRUE(top.intersectsRect(below));
    const engine::Vec2 onBoth{std::max(top.minX(), below.minX()) + 1,
                              std::max(top.minY(), below.minY()) + 1};
    ASSERT_TRUE(below.containsPoint(onBoth));
    EXPECT_EQ(takenAt(onBoth), "colour 12");
    const engine::Vec2 onBelowOnly{below.maxX() - 1, below.maxY() - 1};
    ASSERT_FALSE(top.containsPoint(onBelowOnly));
    EXPECT_EQ(takenAt(onBelowOnly), "");
    EXPECT_EQ(takenAt(at(garment(stage, GarmentSet::White, 12))), "");
    EXPECT_EQ(audio().countEffect(IronScene::clickSound), 1u);
}

TEST_F(IronSetupTest, TheIronStaysLockedUntilAGarmentHasSettledOnTheBoard) {
    rub(5);
    EXPECT_FALSE(stage->ironHeld);
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome));
    EXPECT_EQ(audio().countEffect(IronScene::clickSound), 0u);
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 0u);

    drag(at(garment(stage, GarmentSet::Colour, 12)), at(stage->boardTarget));
    rub(5);  // during the 0.1-s snap onto the board
    EXPECT_TRUE(samePlace(at(stage->iron), IronScene::ironHome));
    EXPECT_EQ(stage->ironStrokes, 0);
    advance(snapSeconds);
    rub(5);
    EXPECT_EQ(stage->ironStrokes, 5);
}

TEST_F(IronSetupTest, TheNextButtonCannotBePressedBeforeItIsShown) {
    press(stage->nextItem);
    frames(1);
    EXPECT_EQ(audio().countEffect("Sounds/button_press 2.mp3"), 0u);
    EXPECT_EQ(runningStageName(), "IronScene");
    EXPECT_FALSE(engine::SceneControl::instance().isInTransition());
}

}  // namespace
