// The ironing stage at set-up: what is in view, the drawing order, and which touches it takes
// before any play (the top of the coloured pile only; no iron, no white garment).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/stages/finishing_rows.h"
#include "tests/stages/iron_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Checks a freshly started ironing scene by reading its nodes and flags directly and by sending it
// touches. SetUp starts the scene without stepping a frame, so a test that needs the first frame
// steps it itself. The layout test compares the nodes with typed rows, two tests measure bounding
// boxes, and the last three send touches and then look at flags, places, sounds or the running
// scene.
class IronSetupTest : public IronDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
    }

    // A partial overlap with the 960 by 640 screen is enough. The box is in the space of the
    // node's parent, so this suits direct children of the layer but not the belt copy, which hangs
    // on the belt.
    static bool inView(const engine::Node* node) {
        return node->getBoundingBox().intersectsRect(engine::Rect(0, 0, 960, 640));
    }
    // Puts a finger down at p and lifts it again; which garments were taken meanwhile.
    std::string takenAt(engine::Vec2 p) {
        down(p);
        std::string taken;
        // The flags are read while the finger is still down, so the answer is what the touch
        // itself took, whatever the lift does to the flags afterwards.
        for (GarmentSet set : IronScene::sets) {
            for (int n = 1; n <= Garment::count; ++n) {
                // Garment numbers start at 1 and the flags at 0: garment 12 is flag 11. Two
                // garments taken at once would both end up in the string and fail a comparison
                // with a single name.
                if (stage->garmentPicked[set][n - 1]) {
                    taken += setName(set) + " " + std::to_string(n);
                }
            }
        }
        // The finger has to leave before the next call, which puts down a new one.
        up(p);
        return taken;
    }

    IronScene* stage = nullptr;
};

// Every node the set-up places, before the first frame (the arrow's and the button's pulses have
// not started). Basket B and the white pile wait 500 left of basket A and its pile.
TEST_F(IronSetupTest, EveryNodeStandsWhereTheSetUpPutsIt) {
    const engine::Node* layer = stage;
    // Positions are in the parent's space, so the belt copy's x counts from the belt and not from
    // the layer. A field left out of a row keeps the default from layout::Row.
    std::vector<layout::Row> rows = {
        {.name = "background",
         .node = stage->background,
         .picture = "ironing scene/bg.png",
         .position = {480, 320},
         .parent = layer},
        {.name = "iron",
         .node = stage->iron,
         .picture = "ironing scene/iron.png",
         .position = ironHome,
         .z = 5,
         .parent = layer},
        {.name = "ironing belt",
         .node = stage->ironingBelt,
         .picture = "ironing scene/belt.png",
         .position = {480, 110.000015f},
         .z = 6,
         .parent = layer},
        {.name = "ironing belt copy",
         .node = stage->ironingBeltCopy,
         .picture = "ironing scene/belt.png",
         .position = {-485.07043f, 110.000015f},
         .z = 6,
         .parent = stage->ironingBelt},
        {.name = "basket back A",
         .node = stage->basketBackA,
         .picture = "washing scene/baskit/1.png",
         .position = {184.225f, 144.00002f},
         .z = 7,
         .parent = layer},
        {.name = "basket front A",
         .node = stage->basketFrontA,
         .picture = "washing scene/baskit/2.png",
         .position = {182.53485f, 110.00003f},
         .z = 10,
         .parent = layer},
        {.name = "basket back B",
         .node = stage->basketBackB,
         .picture = "washing scene/baskit/1.png",
         .position = {-315.775f, 144.00002f},
         .z = 7,
         .parent = layer},
        {.name = "basket front B",
         .node = stage->basketFrontB,
         .picture = "washing scene/baskit/2.png",
         .position = {-317.46515f, 110.00003f},
         .z = 10,
         .parent = layer},
        {.name = "board target",
         .node = stage->boardTarget,
         .picture = "",
         .position = {460.9861f, 386.00006f},
         .z = 10,
         .visible = false,
         .parent = layer},
        {.name = "belt target",
         .node = stage->beltTarget,
         .picture = "",
         .position = {721.2678f, 120.00006f},
         .z = 10,
         .visible = false,
         .parent = layer},
        {.name = "hint arrow",
         .node = stage->arrow,
         .picture = "arrow.png",
         .position = arrowOverBasket,
         .z = 20,
         .parent = layer},
    };
    addNextButtonRows(rows, stage->nextItem, layer);
    // The rows hold bare character pointers, so the strings must stay put and outlive the check. A
    // deque does not move its elements when it grows at the end; a vector would, and short strings
    // stored inside the moved objects would leave the pointers dangling.
    std::deque<std::string> text;  // the garment rows' names and pictures
    const auto keep = [&text](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
    for (GarmentSet set : IronScene::sets) {
        const bool colour = set == GarmentSet::Colour;
        for (int n = 1; n <= Garment::count; ++n) {
            const std::string number = std::to_string(n);
            // Both sets share the heights of slotA; the white set takes only its x from slotBX.
            const engine::Vec2 slot = slotA[n - 1];
            rows.push_back({.name = keep(setName(set) + " garment " + number),
                            .node = garment(stage, set, n),
                            .picture = keep((colour ? "washing scene/color dress/"
                                                    : "washing scene/white dress/") +
                                            number + ".png"),
                            .position = colour ? slot : engine::Vec2(slotBX[n - 1], slot.y),
                            .z = 8,
                            .scale = 0.5f,
                            .rotation = pileTilt[n - 1],
                            .parent = layer});
        }
    }
    layout::expectLayout(rows);
    // The layout rows carry no size, so the two hidden squares are measured separately. Their size
    // decides how near a garment must come.
    EXPECT_EQ(stage->boardTarget->getBoundingBox().size, engine::Size(100, 100));
    EXPECT_EQ(stage->beltTarget->getBoundingBox().size, engine::Size(100, 100));
}

TEST_F(IronSetupTest, OnlyBasketAWithTheColourPileIsInView) {
    frames(1);
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    EXPECT_TRUE(stage->isKeyboardEnabled());
    EXPECT_TRUE(inView(stage->basketBackA));
    EXPECT_TRUE(inView(stage->basketFrontA));
    EXPECT_FALSE(inView(stage->basketBackB));
    EXPECT_FALSE(inView(stage->basketFrontB));
    for (int n = 1; n <= Garment::count; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(inView(garment(stage, GarmentSet::Colour, n)));
        // The whole box has to be off the screen, not just the garment's centre, or a sleeve would
        // show at the left edge.
        EXPECT_FALSE(inView(garment(stage, GarmentSet::White, n)));
    }
    EXPECT_TRUE(stage->ironLocked);
}

// The copy hangs beside the belt, reaching a little over its left end, so that the two make one
// long belt without a seam once it has moved right.
TEST_F(IronSetupTest, TheBeltCopyContinuesTheBeltToTheLeft) {
    // The conversion below goes through the belt, so it means something only while the copy is the
    // belt's child; hence a check that stops the test.
    ASSERT_EQ(stage->ironingBeltCopy->getParent(), stage->ironingBelt);
    const engine::Rect belt = stage->ironingBelt->getBoundingBox();
    const engine::Rect copy = stage->ironingBeltCopy->getBoundingBox();
    // The copy's lower right corner, taken from the belt's space to the world, where it can be
    // compared with the belt's own box.
    const engine::Vec2 copyRightFoot =
        stage->ironingBelt->convertToWorldSpace({copy.maxX(), copy.minY()});
    // The overlap must be more than 0 and less than 2.5: at 0 or below, a gap could show between
    // the two pieces.
    EXPECT_GT(copyRightFoot.x, belt.minX());
    EXPECT_LT(copyRightFoot.x, belt.minX() + 2.5f);
    EXPECT_NEAR(copyRightFoot.y, belt.minY(), 0.1f);
}

// Where garment 12's box overlaps garment 11's, only 12 is taken; a point on 11 alone and any
// white garment take nothing.
TEST_F(IronSetupTest, OnlyTheTopOfTheColourPileCanBeTaken) {
    const engine::Rect top = garment(stage, GarmentSet::Colour, 12)->getBoundingBox();
    const engine::Rect below = garment(stage, GarmentSet::Colour, 11)->getBoundingBox();
    ASSERT_TRUE(top.intersectsRect(below));
    // One unit inside the lower left corner of the overlap. The point is past the lower and left
    // edges of both boxes by construction; the check below covers garment 11's other edges, and
    // the take itself shows that garment 12 was hit.
    const engine::Vec2 onBoth{std::max(top.minX(), below.minX()) + 1,
                              std::max(top.minY(), below.minY()) + 1};
    ASSERT_TRUE(below.containsPoint(onBoth));
    EXPECT_EQ(takenAt(onBoth), "colour 12");
    // One unit inside garment 11's upper right corner. The check after it makes sure that garment
    // 12 does not reach there, since otherwise the empty answer would prove nothing.
    const engine::Vec2 onBelowOnly{below.maxX() - 1, below.maxY() - 1};
    ASSERT_FALSE(top.containsPoint(onBelowOnly));
    EXPECT_EQ(takenAt(onBelowOnly), "");
    EXPECT_EQ(takenAt(at(garment(stage, GarmentSet::White, 12))), "");
    // Three touches but one click: the two that took nothing were silent too.
    sounds::expectPlayed(audio(), {{clickSound}});
}

TEST_F(IronSetupTest, TheIronStaysLockedUntilAGarmentHasSettledOnTheBoard) {
    rub(5);
    EXPECT_FALSE(stage->ironHeld);
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome));
    sounds::expectPlayed(audio(), {});

    // The drag also lifts the finger, which leaves the garment to snap onto the board.
    drag(at(garment(stage, GarmentSet::Colour, 12)), at(stage->boardTarget));
    rub(5);  // during the 0.1-s snap onto the board
    EXPECT_TRUE(samePlace(at(stage->iron), ironHome));
    EXPECT_EQ(stage->ironStrokes, 0);
    advance(snapSeconds);
    rub(5);
    // Exactly 5, not 10 or 15: the strokes made before the garment had settled were not saved up.
    EXPECT_EQ(stage->ironStrokes, 5);
}

TEST_F(IronSetupTest, TheNextButtonCannotBePressedBeforeItIsShown) {
    press(stage->nextItem);
    // A frame gives a scene change, had the press asked for one, the chance to show in the checks
    // below.
    frames(1);
    EXPECT_EQ(audio().countEffect("Sounds/button_press 2.mp3"), 0u);
    EXPECT_EQ(runningStageName(), "IronScene");
    EXPECT_FALSE(engine::SceneControl::instance().isInTransition());
}

}  // namespace
