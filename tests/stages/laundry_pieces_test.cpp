// The laundry pieces: piles, the top-first rule, drop targets, the hint arrow and the next button.
#include <gtest/gtest.h>

#include <array>

#include "laundry/Basket.h"
#include "laundry/ClothesPile.h"
#include "laundry/DropTarget.h"
#include "laundry/HintArrow.h"
#include "laundry/NextButton.h"
#include "tests/stages/laundry_layout.h"
#include "tests/support/BareLayerTest.h"
#include "tests/support/LayoutTable.h"

namespace {

// Builds the small laundry parts one at a time on a bare layer and checks the nodes they return.
// The expected places come from tables typed in the test headers, apart from the production tables
// passed to the builders, so a change on one side alone fails. The rule for taking garments needs
// no nodes and is tested on a plain array of flags. The arrow and the button are also run through
// time, because both pulse once frames pass.
class LaundryPiecesTest : public BareLayerTest {};

TEST_F(LaundryPiecesTest, PileTiltByGarment) {
    const GarmentSprites pile =
        ClothesPile::build(layer(), GarmentSet::White, ClothesPile::washRightSlots, 8);
    // Garment number n is index n - 1; clockwise positive.
    const struct {
        int garment;
        float tilt;
    } cases[] = {{1, 0},  {2, 0},    {3, -50}, {4, 40},   {5, 100}, {6, -10},
                 {7, 10}, {8, -100}, {9, -20}, {10, -50}, {11, 40}, {12, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.garment);
        const engine::Sprite* garment = pile[static_cast<std::size_t>(c.garment - 1)];
        EXPECT_EQ(garment->getRotation(), c.tilt);
        EXPECT_EQ(garment->getScaleX(), 0.5f);
        EXPECT_EQ(garment->getScaleY(), 0.5f);
        EXPECT_EQ(garment->getLocalZOrder(), 8);
        EXPECT_EQ(garment->getParent(), layer());
        EXPECT_EQ(garment->getPicturePath(),
                  "washing scene/white dress/" + std::to_string(c.garment) + ".png");
    }
}

TEST_F(LaundryPiecesTest, WashPilesLieOnTheirSlots) {
    // Both piles go on the same layer at the same z; the dress folder and the slots tell them
    // apart.
    const GarmentSprites left =
        ClothesPile::build(layer(), GarmentSet::Colour, ClothesPile::washLeftSlots, 8);
    const GarmentSprites right =
        ClothesPile::build(layer(), GarmentSet::White, ClothesPile::washRightSlots, 8);
    {
        SCOPED_TRACE("left pile");
        // The rows point to strings inside this object, so it is a named local that lives until
        // the check is done.
        const PileRows pile(left, piles::colourDress, piles::washLeft, 8, layer());
        layout::expectLayout(pile.rows);
    }
    {
        SCOPED_TRACE("right pile");
        const PileRows pile(right, piles::whiteDress, piles::washRight, 8, layer());
        layout::expectLayout(pile.rows);
    }
}

TEST_F(LaundryPiecesTest, PileDrawsTheTopGarmentLast) {
    const GarmentSprites pile =
        ClothesPile::build(layer(), GarmentSet::Colour, ClothesPile::washLeftSlots, 8);
    EXPECT_EQ(pile[0]->getPicturePath(), "washing scene/color dress/1.png");
    // All twelve share z 8, so the order in which they were added decides who is drawn on top.
    // Garment 12 must come last, since it is also the first that may be taken.
    EXPECT_EQ(layer()->getChildren().back(), pile[11]);
}

TEST_F(LaundryPiecesTest, LeftPileRepeatsItsFirstFiveSlots) {
    const GarmentSprites left =
        ClothesPile::build(layer(), GarmentSet::Colour, ClothesPile::washLeftSlots, 8);
    // Garments 8 to 12 lie exactly on garments 1 to 5: index 7 repeats index 0, and index 11
    // repeats index 4.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(left[i + 7]->getPosition(), left[i]->getPosition());
    }
    // Indexes 5 and 6 are the two outside the repeat, with places of their own.
    EXPECT_NE(left[5]->getPosition(), left[0]->getPosition());
    EXPECT_NE(left[6]->getPosition(), left[1]->getPosition());
}

TEST_F(LaundryPiecesTest, RightPileRepeatsOnlyItsFirstSlot) {
    const GarmentSprites right =
        ClothesPile::build(layer(), GarmentSet::White, ClothesPile::washRightSlots, 8);
    EXPECT_EQ(right[7]->getPosition(), right[0]->getPosition());
    // The other four repeats lie 4 further left than their originals: garment 2 stands at x
    // 588.8591 and garment 9 at 584.8591.
    for (std::size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 shifted = right[i]->getPosition() - engine::Vec2(4, 0);
        // The subtraction may round x, so it gets a float tolerance; y loses 0 and must match
        // exactly.
        EXPECT_FLOAT_EQ(right[i + 7]->getPositionX(), shifted.x);
        EXPECT_EQ(right[i + 7]->getPositionY(), shifted.y);
    }
}

TEST(ClothesPileRule, TakenStrictlyFromTheTop) {
    // One flag for each garment by 0-based index, all false at first: nothing has been placed, and
    // index 11 is the top.
    std::array<bool, 12> placed{};
    EXPECT_FALSE(ClothesPile::mayTake(placed, 11, false));  // the stage keeps the pile shut
    EXPECT_TRUE(ClothesPile::mayTake(placed, 11, true));
    // With the top still lying there, all eleven below it are refused even though the stage has
    // opened the pile.
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(ClothesPile::mayTake(placed, i, true)) << i;

    placed[11] = true;
    EXPECT_TRUE(ClothesPile::mayTake(placed, 10, false));  // only the top waits for the stage
    // Index 10 has not been placed yet, so index 9 has to wait: one placed garment frees only the
    // next one down.
    EXPECT_FALSE(ClothesPile::mayTake(placed, 9, true));

    placed.fill(true);
    placed[5] = false;  // a gap: the one below it waits, the gap itself may go
    // Index 6 above the gap is placed, which is enough to free index 5, even with the stage's flag
    // off.
    EXPECT_TRUE(ClothesPile::mayTake(placed, 5, false));
    EXPECT_FALSE(ClothesPile::mayTake(placed, 4, true));
}

TEST_F(LaundryPiecesTest, DropTargetIsAnInvisibleSquareThatStillMeetsItems) {
    engine::Sprite* target = DropTarget::build(layer(), {219.29594f, 222.00005f}, 50);
    // Hidden nodes are not drawn but keep their box, and the box is all that the meeting test
    // further down needs.
    EXPECT_FALSE(target->isVisible());
    EXPECT_EQ(target->getLocalZOrder(), 10);
    const engine::Rect box = target->getBoundingBox();
    EXPECT_FLOAT_EQ(box.midX(), 219.29594f);
    EXPECT_FLOAT_EQ(box.midY(), 222.00005f);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 50);

    // A second, smaller target serves as the item, because it gives a box of exactly known size
    // without a picture.
    engine::Sprite* item = DropTarget::build(layer(), {0, 0}, 10);
    // The boxes meet while their centres are less than 25 + 5 = 30 apart on both axes. Across,
    // 190.3 is about 29 away and 188.3 about 31; upwards, 251 is 29 away and 253 is 31.
    const struct {
        engine::Vec2 at;
        bool meets;
    } cases[] = {
        {{219.29594f, 222.00005f}, true},  // right on it
        {{190.3f, 222}, true},             // half sides 25 + 5: edges overlap by 1
        {{188.3f, 222}, false},            // 1 short on the left
        {{219.3f, 251}, true},
        {{219.3f, 253}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        item->setPosition(c.at);
        EXPECT_EQ(DropTarget::reached(item, target), c.meets);
    }
}

TEST_F(LaundryPiecesTest, BasketBackAndFront) {
    // The back goes in at z 5 and the front at 10, so a pile at z 8 is drawn between them and
    // seems to lie in the basket. The front stands 32 lower than the back.
    engine::Sprite* back = Basket::addBack(layer(), {351.54892f, 8.000031f}, 5);
    engine::Sprite* front = Basket::addFront(layer(), {351.54892f, -23.99997f});
    layout::expectLayout({
        {.name = "back",
         .node = back,
         .picture = "washing scene/baskit/1.png",
         .position = {351.54892f, 8.000031f},
         .z = 5},
        {.name = "front",
         .node = front,
         .picture = "washing scene/baskit/2.png",
         .position = {351.54892f, -23.99997f},
         .z = 10},
    });
}

TEST_F(LaundryPiecesTest, HintArrowPulsesAndPointsWhereTheTargetIsNow) {
    engine::Sprite* arrow = HintArrow::build(layer(), {173.66205f, 533.9999f}, -90);
    EXPECT_EQ(arrow->getPicturePath(), "arrow.png");
    EXPECT_EQ(arrow->getLocalZOrder(), 20);
    EXPECT_EQ(arrow->getRotation(), -90);

    // One pulse is two halves of 0.5 s: first the width shrinks to 0.8 at full height, then the
    // width recovers while the height shrinks.
    advance(0.5f);  // the first half of the pulse
    EXPECT_NEAR(arrow->getScaleX(), 0.8f, 1e-4);
    EXPECT_NEAR(arrow->getScaleY(), 1.0f, 1e-4);
    advance(0.5f);
    EXPECT_NEAR(arrow->getScaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(arrow->getScaleY(), 0.8f, 1e-4);

    engine::Sprite* target = engine::Sprite::create();
    target->setPosition(400, 300);
    layer()->addChild(target);
    // Hidden first, to show that pointing only moves the arrow: it neither reveals nor turns it.
    arrow->setVisible(false);
    HintArrow::point(arrow, target, 40);
    // The third argument is the height above the target: 300 + 40 = 340.
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(400, 340));
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->getRotation(), -90);

    // The target's place is read once, at the call. Whoever moves the target has to point the
    // arrow again.
    target->setPosition(100, 100);
    advance(1);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(400, 340));  // it does not follow
}

TEST_F(LaundryPiecesTest, HiddenNextButtonCannotBePressed) {
    int presses = 0;
    engine::Ref* sender = nullptr;
    // The callback counts the presses and keeps the sender, so the end of the test can tell both
    // that it ran once and for whom.
    engine::ImageMenuItem* next = NextButton::build(layer(), [&](engine::Ref* s) {
        ++presses;
        sender = s;
    });
    frames(1);
    layout::expectLayout({
        {.name = "next button",
         .node = next,
         .picture = "button/next.png",
         .position = {908.1691f, 531.9999f},
         .scale = next->getScaleX(),  // pulsing; the pulse has its own test
         .scaleY = next->getScaleY(),
         .visible = false,
         .selectedPicture = "button/next.png"},
        {.name = "its menu",
         .node = next->getParent(),
         .position = {0, 0},
         .z = 20,
         .parent = layer()},
    });
    EXPECT_EQ(next->getParent()->getChildrenCount(), 1u) << "alone in its menu";

    // Both taps land right on the button's place, one early and one after 3 s of pulsing, so
    // neither the place nor the time is what stops them.
    tap(908.1691f, 531.9999f);
    advance(3);
    tap(908.1691f, 531.9999f);
    EXPECT_EQ(presses, 0);

    // Showing the button is all it takes; nothing else has to be enabled.
    next->setVisible(true);
    tap(908.1691f, 531.9999f);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(sender, next);
}

TEST_F(LaundryPiecesTest, NextButtonPulsesFromItsScale) {
    // The third argument replaces the picture, and it must do so for the normal and the pressed
    // look alike. No press is made here, so there is no callback.
    engine::ImageMenuItem* next = NextButton::build(layer(), nullptr, "button/1.png");
    EXPECT_EQ(next->getNormalImage()->getPicturePath(), "button/1.png");
    EXPECT_EQ(next->getSelectedImage()->getPicturePath(), "button/1.png");
    EXPECT_NEAR(next->getScaleX(), 1.3f, 1e-4);
    // The pulse swings by 0.1 around the button's own 1.3 and not around 1: after one second it is
    // 1.4 wide and 1.2 high, after two the other way round.
    advance(1);
    EXPECT_NEAR(next->getScaleX(), 1.4f, 1e-4);
    EXPECT_NEAR(next->getScaleY(), 1.2f, 1e-4);
    advance(1);
    EXPECT_NEAR(next->getScaleX(), 1.2f, 1e-4);
    EXPECT_NEAR(next->getScaleY(), 1.4f, 1e-4);
}

}  // namespace
