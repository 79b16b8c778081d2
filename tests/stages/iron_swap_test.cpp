// The ironing stage between and after the sets: the basket swap once the twelfth coloured
// garment is delivered, the white batch's arrival, and the end after the twelfth white one.
#include <gtest/gtest.h>

#include "tests/stages/iron_driver.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr auto colour = GarmentSet::Colour;
constexpr auto white = GarmentSet::White;
constexpr const char* bigStars = "Sounds/bigstars.mp3";

class IronSwapTest : public IronDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
        for (int n = Garment::count; n >= 2; --n) playGarment(stage, colour, n);
        layOnBoard(stage, colour, 1);
        rub(IronScene::strokesToIron);
        advance(popSeconds);
    }

    // Carries the last folded coloured garment onto the belt; the finger stays down.
    void deliverLastColour() {
        down(at(garment(stage, colour, 1)));
        move(at(stage->beltTarget));
    }
    // The particle systems on the layer: four per celebration.
    int fireworks() const {
        int n = 0;
        for (const engine::Node* child : stage->getChildren()) {
            n += std::string(child->className()) == "ParticleSystem";
        }
        return n;
    }

    IronScene* stage = nullptr;
};

TEST_F(IronSwapTest, TheTwelfthColourDeliveryStartsTheSwapWithTwoCelebrations) {
    const int burning = fireworks();
    const auto stars = audio().countEffect(bigStars);
    const engine::Vec2 beltAt = at(stage->ironingBelt);
    const engine::Vec2 backA = at(stage->basketBackA), frontA = at(stage->basketFrontA);
    const engine::Vec2 backB = at(stage->basketBackB), frontB = at(stage->basketFrontB);
    const engine::Vec2 beltTarget = at(stage->beltTarget);
    deliverLastColour();
    EXPECT_EQ(fireworks(), burning + 8);
    EXPECT_EQ(audio().countEffect(bigStars), stars + 2);
    EXPECT_TRUE(stage->colourDone);
    EXPECT_FALSE(stage->arrow->isVisible());
    move({500, 300});
    up({500, 300});
    EXPECT_EQ(fireworks(), burning + 8) << "the swap starts once";

    advance(0.45f);
    EXPECT_TRUE(samePlace(at(stage->basketBackA), backA)) << "after a 0.5-s wait";
    advance(4.05f);
    EXPECT_NEAR(at(stage->basketBackA).x, backA.x + 500, 1) << "halfway after 4.5 s";
    // The white garments pass through the screen; none can be taken yet.
    for (int n = 1; n <= Garment::count; ++n) {
        down(at(garment(stage, white, n)));
        EXPECT_FALSE(stage->garmentPicked.white[n - 1]) << n;
        up(at(garment(stage, white, n)));
    }
    advance(3.95f);
    EXPECT_FALSE(stage->whitePhase);
    advance(0.1f);

    EXPECT_TRUE(stage->whitePhase);
    EXPECT_TRUE(samePlace(at(stage->ironingBelt), beltAt + engine::Vec2(700, 0)));
    EXPECT_TRUE(samePlace(at(stage->basketBackA), backA + engine::Vec2(1000, 0)));
    EXPECT_TRUE(samePlace(at(stage->basketFrontA), frontA + engine::Vec2(1000, 0)));
    EXPECT_TRUE(samePlace(at(stage->basketBackB), backB + engine::Vec2(500, 0)));
    EXPECT_TRUE(samePlace(at(stage->basketFrontB), frontB + engine::Vec2(500, 0)));
    EXPECT_TRUE(samePlace(at(stage->beltTarget), beltTarget)) << "the drop area stays";
    for (int n = 1; n <= Garment::count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(samePlace(at(garment(stage, colour, n)), beltTarget + engine::Vec2(1000, 0)));
        EXPECT_TRUE(samePlace(at(garment(stage, white, n)), IronScene::pileSlotsA[n - 1]));
    }
    EXPECT_TRUE(stage->arrow->isVisible());
    EXPECT_TRUE(samePlace(at(stage->arrow), at(stage->basketBackB) + engine::Vec2(0, 70)));
    EXPECT_EQ(stage->ironStrokes, 0);
}

// After the swap a white garment let go short of the board goes home to basket A's old slot,
// where basket B now stands, and the arrow goes back over basket B.
TEST_F(IronSwapTest, TheWhiteSetIsPlayedFromBasketBInBasketAsPlace) {
    deliverLastColour();
    up(at(stage->beltTarget));
    advance(swapSeconds);
    engine::Sprite* top = garment(stage, white, 12);
    down(at(top));
    move({600, 560});
    up({600, 560});
    EXPECT_TRUE(samePlace(at(top), IronScene::pileSlotsA[11]));
    EXPECT_TRUE(samePlace(at(stage->arrow), at(stage->basketBackB) + engine::Vec2(0, 70)));

    playGarment(stage, white, 12);
    EXPECT_TRUE(samePlace(at(top), at(stage->beltTarget) + engine::Vec2(20, 0)));
    EXPECT_TRUE(samePlace(at(stage->arrow), at(stage->basketBackB) + engine::Vec2(0, 70)));
}

TEST_F(IronSwapTest, TheTwelfthWhiteDeliveryCelebratesOnceMoreAndShowsTheNextButton) {
    deliverLastColour();
    up(at(stage->beltTarget));
    advance(swapSeconds);
    for (int n = Garment::count; n >= 2; --n) playGarment(stage, white, n);
    layOnBoard(stage, white, 1);
    rub(IronScene::strokesToIron);
    advance(popSeconds);
    EXPECT_FALSE(stage->nextItem->isVisible());

    const int burning = fireworks();
    down(at(garment(stage, white, 1)));
    move(at(stage->beltTarget));
    EXPECT_EQ(fireworks(), burning + 8) << "the delivery's and the end's";
    EXPECT_TRUE(stage->nextItem->isVisible());
    for (int k = 0; k < 20; ++k) move({100.0f + 30 * k, 400});
    up({700, 400});
    drag({300, 300}, {600, 500});
    EXPECT_EQ(fireworks(), burning + 8);
    EXPECT_TRUE(samePlace(at(stage->arrow), at(stage->basketBackB) + engine::Vec2(0, 70)));
}

}  // namespace
