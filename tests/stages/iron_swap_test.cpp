// The ironing stage between and after the sets: the basket swap once the twelfth coloured
// garment is delivered, the white batch's arrival, and the end after the twelfth white one.
#include <gtest/gtest.h>

#include <vector>

#include "tests/stages/iron_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Plays the ironing scene up to the end of a set and checks what the last delivery sets off. SetUp
// delivers eleven coloured garments and leaves the twelfth ironed on the board, so each test
// begins one carry away from the swap. The first test follows the swap frame by frame, while the
// other two skip over it with swapSeconds and play the white set. Celebrations are counted as
// particle systems on the layer and compared with the count just before the delivery.
constexpr auto colour = GarmentSet::Colour;
constexpr auto white = GarmentSet::White;

class IronSwapTest : public IronDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
        // From 12 down to 2, because a pile gives up only its top garment; number 1 is therefore
        // the last of the set.
        for (int n = Garment::count; n >= 2; --n) playGarment(stage, colour, n);
        layOnBoard(stage, colour, 1);
        rub(strokesToIron);
        // Lets the pop that follows the last stroke run out, so that the tests start with a folded
        // garment.
        advance(popSeconds);
    }

    // Carries the last folded coloured garment onto the belt; the finger stays down.
    void deliverLastColour() {
        // The delivery happens on the move, before any lift. A caller that goes on to other
        // touches must lift the finger first.
        down(at(garment(stage, colour, 1)));
        move(at(stage->beltTarget));
    }
    // The particle systems on the layer: four per celebration.
    int fireworks() const {
        int n = 0;
        for (const engine::Node* child : stage->getChildren()) {
            // Compared as a string because comparing two character pointers would not compare the
            // text. A match adds 1, and only direct children of the layer are counted.
            n += std::string(child->className()) == "ParticleSystem";
        }
        return n;
    }

    IronScene* stage = nullptr;
};

TEST_F(IronSwapTest, TheTwelfthColourDeliveryStartsTheSwapWithTwoCelebrations) {
    // Particle systems from the eleven earlier deliveries may still be on the layer, so only the
    // increase counts: two celebrations of four make 8.
    const int burning = fireworks();
    // Drops the sounds of SetUp, leaving only those of this delivery to compare.
    audio().clear();
    deliverLastColour();
    EXPECT_EQ(fireworks(), burning + 8);
    sounds::expectPlayed(audio(), {{clickSound}, {bigStars}, {bigStars}});
    EXPECT_TRUE(stage->colourDone);
    EXPECT_FALSE(stage->arrow->isVisible());
    move({500, 300});
    up({500, 300});
    EXPECT_EQ(fireworks(), burning + 8) << "the swap starts once";

    // 30 frames of 1/60 s are the 0.5-s wait, and the next frame is the first that moves anything:
    // 1000 in 480 frames is about 2.08.
    frames(30);
    EXPECT_TRUE(samePlace(at(stage->basketBackA), {184.225f, 144.00002f})) << "a 0.5-s wait";
    frames(1);
    EXPECT_NEAR(at(stage->basketBackA).x, 184.225f + 1000 / 480.0f, 0.01f) << "8 s for 1000";
    // 30 + 1 + 239 = 270 frames, so 4 of the 8 s of travel are done. Each part has its own
    // distance but the same duration: basket A has gone 500 of 1000, the belt 350 of 700 and
    // basket B 250 of 500.
    frames(239);
    EXPECT_NEAR(at(stage->basketBackA).x, 684.225f, 0.01f) << "halfway after 4.5 s";
    EXPECT_NEAR(at(stage->ironingBelt).x, 830, 0.01f);
    EXPECT_NEAR(at(stage->basketBackB).x, -65.775f, 0.01f);
    // The white garments pass through the screen; none can be taken yet.
    for (int n = 1; n <= Garment::count; ++n) {
        // The place is asked for anew for each garment, since the pile is on the move; no frame
        // passes between the question and the touch.
        down(at(garment(stage, white, n)));
        EXPECT_FALSE(stage->garmentPicked.white[n - 1]) << n;
        up(at(garment(stage, white, n)));
    }
    // 270 + 239 = 509 frames, one short of the 510 that make 8.5 s, which pins the change of phase
    // to a single frame.
    frames(239);
    EXPECT_FALSE(stage->whitePhase);
    frames(1);
    EXPECT_TRUE(stage->whitePhase) << "8.5 s after the delivery";

    const engine::Node* layer = stage;
    // The end places: the belt has moved by 700, basket A by 1000 and basket B by 500. The belt
    // copy's numbers are those of the set-up because it rides along as the belt's child.
    std::vector<layout::Row> rows = {
        {.name = "ironing belt",
         .node = stage->ironingBelt,
         .position = {1180, 110.000015f},
         .z = 6,
         .parent = layer},
        {.name = "belt copy",
         .node = stage->ironingBeltCopy,
         .position = {-485.07043f, 110.000015f},
         .z = 6,
         .parent = stage->ironingBelt},
        {.name = "basket back A",
         .node = stage->basketBackA,
         .position = {1184.225f, 144.00002f},
         .z = 7},
        {.name = "basket front A",
         .node = stage->basketFrontA,
         .position = {1182.53485f, 110.00003f},
         .z = 10},
        {.name = "basket back B",
         .node = stage->basketBackB,
         .position = {184.225f, 144.00002f},
         .z = 7},
        {.name = "basket front B",
         .node = stage->basketFrontB,
         .position = {182.53485f, 110.00003f},
         .z = 10},
        {.name = "belt target stays",
         .node = stage->beltTarget,
         .position = {721.2678f, 120.00006f},
         .z = 10,
         .visible = false},
        {.name = "arrow over basket B",
         .node = stage->arrow,
         .position = arrowOverBasket,
         .z = 20,
         .scale = stage->arrow->getScaleX(),
         .scaleY = stage->arrow->getScaleY()},
    };
    for (int n = 1; n <= Garment::count; ++n) {
        // Delivered garments travel 1000 like basket A, not 700 like the belt they lie on:
        // 721.2678 becomes 1721.2678.
        rows.push_back({.name = "delivered colour garment",
                        .node = garment(stage, colour, n),
                        .position = {1721.2678f, 120.00006f},
                        .z = 10,
                        .rotation = 90});
        rows.push_back({.name = "white garment in basket B",
                        .node = garment(stage, white, n),
                        .position = slotA[n - 1],
                        .z = 8,
                        .scale = 0.5f,
                        .rotation = pileTilt[n - 1]});
    }
    layout::expectLayout(rows);
    // The strokes spent on the last coloured garment must not count towards the first white one.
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
    // Garment 12 is index 11. Its home is now basket A's slot and no longer the off-screen one it
    // was built on.
    EXPECT_TRUE(samePlace(at(top), slotA[11]));
    EXPECT_TRUE(samePlace(at(stage->arrow), arrowOverBasket));

    // The same garment again: going home must leave it free to be taken a second time.
    playGarment(stage, white, 12);
    EXPECT_TRUE(samePlace(at(top), onBelt));
    EXPECT_TRUE(samePlace(at(stage->arrow), arrowOverBasket));
}

TEST_F(IronSwapTest, TheTwelfthWhiteDeliveryCelebratesOnceMoreAndShowsTheNextButton) {
    deliverLastColour();
    up(at(stage->beltTarget));
    advance(swapSeconds);
    for (int n = Garment::count; n >= 2; --n) playGarment(stage, white, n);
    layOnBoard(stage, white, 1);
    rub(strokesToIron);
    advance(popSeconds);
    // Eleven deliveries and an ironed twelfth garment are not enough; the button waits for the
    // last delivery.
    EXPECT_FALSE(stage->nextItem->isVisible());

    const int burning = fireworks();
    down(at(garment(stage, white, 1)));
    move(at(stage->beltTarget));
    EXPECT_EQ(fireworks(), burning + 8) << "the delivery's and the end's";
    EXPECT_TRUE(stage->nextItem->isVisible());
    // The finger is still down from the delivery and now wanders from x 100 to 670. Neither these
    // moves nor the lift and the fresh drag after them may set off the ending again.
    for (int k = 0; k < 20; ++k) move({100.0f + 30 * k, 400});
    up({700, 400});
    drag({300, 300}, {600, 500});
    EXPECT_EQ(fireworks(), burning + 8);
    EXPECT_TRUE(samePlace(at(stage->arrow), arrowOverBasket));
}

}  // namespace
