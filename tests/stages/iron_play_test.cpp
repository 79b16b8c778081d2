// The ironing stage played through: every garment of both sets from the top of its pile onto the
// board, ironed, folded and delivered, with its folded picture, its celebrations and sounds;
// then the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/iron_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// n counts from 1, so arrays are read at n - 1. The rows must stay in descending n within a set,
// and colour before white, because a garment answers only after the one above it has been
// delivered.
struct GarmentCase {
    GarmentSet set;
    int n;
    const char* folded;
    // False for white garments 11 and 5, whose fiftieth stroke must add no star sound to the click
    // of taking the iron.
    bool ironingCelebrated;
};

// In the order of play; garments 11 and 12 show each other's folded picture.
const GarmentCase garmentCases[] = {
    {GarmentSet::Colour, 12, "cloth/11.png", true},
    {GarmentSet::Colour, 11, "cloth/12.png", true},
    {GarmentSet::Colour, 10, "cloth/10.png", true},
    {GarmentSet::Colour, 9, "cloth/9.png", true},
    {GarmentSet::Colour, 8, "cloth/8.png", true},
    {GarmentSet::Colour, 7, "cloth/7.png", true},
    {GarmentSet::Colour, 6, "cloth/6.png", true},
    {GarmentSet::Colour, 5, "cloth/5.png", true},
    {GarmentSet::Colour, 4, "cloth/4.png", true},
    {GarmentSet::Colour, 3, "cloth/3.png", true},
    {GarmentSet::Colour, 2, "cloth/2.png", true},
    {GarmentSet::Colour, 1, "cloth/1.png", true},
    {GarmentSet::White, 12, "white cloth/11.png", true},
    {GarmentSet::White, 11, "white cloth/12.png", false},
    {GarmentSet::White, 10, "white cloth/10.png", true},
    {GarmentSet::White, 9, "white cloth/9.png", true},
    {GarmentSet::White, 8, "white cloth/8.png", true},
    {GarmentSet::White, 7, "white cloth/7.png", true},
    {GarmentSet::White, 6, "white cloth/6.png", true},
    {GarmentSet::White, 5, "white cloth/5.png", false},
    {GarmentSet::White, 4, "white cloth/4.png", true},
    {GarmentSet::White, 3, "white cloth/3.png", true},
    {GarmentSet::White, 2, "white cloth/2.png", true},
    {GarmentSet::White, 1, "white cloth/1.png", true},
};

// One stage serves all 24 garments, so each cycle starts from what the one before it left behind.
class IronPlayTest : public RoadSteps<IronDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
    }

    // One garment's whole cycle, its layout and sounds checked at every step.
    void playChecked(const GarmentCase& c) {
        engine::Sprite* g = garment(stage, c.set, c.n);
        // Copied before the first touch, because the sprite's own path changes when the garment is
        // folded. The unfolded checks thus demand that the picture stays as it was at the start.
        const std::string dress = g->getPicturePath();
        const auto garmentAt = [&](const char* when, engine::Vec2 position, int z, float scale,
                                   float rotation, const char* picture) {
            layout::expectRow({.name = when,
                               .node = g,
                               .picture = picture,
                               .position = position,
                               .z = z,
                               .scale = scale,
                               .rotation = rotation,
                               .parent = stage});
        };
        const auto arrowAt = [&](const char* when, engine::Vec2 position, bool visible) {
            // The arrow's current scale is handed in as the expected one, so this row checks
            // place, order and visibility but not size.
            layout::expectRow({.name = when,
                               .node = stage->arrow,
                               .position = position,
                               .z = 20,
                               .scale = stage->arrow->getScaleX(),
                               .scaleY = stage->arrow->getScaleY(),
                               .visible = visible});
        };

        // The sound checks compare with the whole list, so the log is emptied before each step to
        // hold that step's sounds alone.
        audio().clear();
        // A point away from both the board and the belt, where a carried garment must simply
        // follow the finger.
        const engine::Vec2 finger{600, 560};
        down(at(g));
        move(finger);
        // While carried, the garment keeps its half size and the tilt it had in the pile, for
        // example 100 degrees for garment 12.
        garmentAt("carried", finger, 8, 0.5f, pileTilt[c.n - 1], dress.c_str());
        arrowAt("carried", arrowOverBoard, true);
        // Reaching the target is enough to lay the garment down: its new order, size and rotation
        // are checked before the finger lifts. The glide to boardPoint needs time to pass, so it
        // is checked after the wait.
        move(at(stage->boardTarget));
        garmentAt("laid on the board", at(stage->boardTarget), 4, 1, 90, dress.c_str());
        arrowAt("laid on the board", arrowOverIron, true);
        up(at(stage->boardTarget));
        advance(snapSeconds);
        garmentAt("on the board", boardPoint, 4, 1, 90, dress.c_str());
        sounds::expectPlayed(audio(), {{clickSound}});

        audio().clear();
        // The fiftieth move finishes the ironing while the finger is still down. Lifting it
        // afterwards must not add the put-back sound, which the exact lists below would catch.
        rub(strokesToIron);
        EXPECT_TRUE(stage->garmentIroned[c.set][c.n - 1]);
        if (c.ironingCelebrated) {
            sounds::expectPlayed(audio(), {{clickSound}, {bigStars}});
        } else {
            sounds::expectPlayed(audio(), {{clickSound}});
        }
        // No time has passed since the last stroke, so the iron must jump home and not glide
        // there.
        layout::expectRow(
            {.name = "iron after ironing", .node = stage->iron, .position = ironHome, .z = 5});
        advance(popSeconds);
        garmentAt("ironed", boardPoint, 4, 1, 90, dress.c_str());  // folded only once touched
        // The arrow stands 70 above the garment: 381.99994 + 70 = 451.99994.
        arrowAt("ironed", {481.6902f, 451.99994f}, true);

        audio().clear();
        // The touch alone swaps in the folded picture, so it is checked before any move.
        down(at(g));
        garmentAt("folded", boardPoint, 4, 1, 90, c.folded);
        move(finger);
        garmentAt("carried folded", finger, 10, 1, 90, c.folded);
        arrowAt("carried folded", arrowOverBelt, true);
        move(at(stage->beltTarget));
        // Delivery, too, counts on reaching the target, before the finger lifts.
        EXPECT_TRUE(stage->garmentDelivered[c.set][c.n - 1]);
        // The arrow is hidden only after colour garment 1, when the basket swap follows; after
        // white garment 1 it must still be visible.
        arrowAt("delivered", arrowOverBasket, c.n != 1 || c.set == GarmentSet::White);
        up(at(stage->beltTarget));
        // The last of a set is celebrated twice: its delivery and the basket swap or the end.
        if (c.n == 1) {
            sounds::expectPlayed(audio(), {{clickSound}, {bigStars}, {bigStars}});
        } else {
            sounds::expectPlayed(audio(), {{clickSound}, {bigStars}});
        }
        // A frame is a sixtieth of a second: after five the 0.1-s glide is still under way, and
        // the sixth ends it. Any time passed between the delivery and this line would break the
        // count.
        frames(5);
        EXPECT_FALSE(samePlace(at(g), onBelt)) << "the glide takes 0.1 s";
        frames(1);
        garmentAt("on the belt", onBelt, 10, 1, 90, c.folded);
    }

    IronScene* stage = nullptr;
};

TEST_F(IronPlayTest, AllTwentyFourGarmentsAreIronedFoldedAndDeliveredFromTheTopOfTheirPile) {
    for (const GarmentCase& c : garmentCases) {
        SCOPED_TRACE(setName(c.set) + " garment " + std::to_string(c.n));
        playChecked(c);
        // Playing downwards from 12 makes the count 13 - n: 1 after garment 12, and 12 after
        // garment 1.
        EXPECT_EQ(stage->delivered(c.set), Garment::count + 1 - c.n);
        if (c.set == GarmentSet::Colour && c.n == 1) {
            EXPECT_TRUE(stage->colourDone);
            advance(swapSeconds);
            // Without the white phase the remaining twelve rows could not be played, so the test
            // stops here instead of failing on each of them.
            ASSERT_TRUE(stage->whitePhase);
        }
    }
    EXPECT_TRUE(stage->nextItem->isVisible());
    // The scale is read from the button itself, as with the arrow, which leaves its size out of
    // the check.
    layout::expectRow({.name = "next button at the end",
                       .node = stage->nextItem,
                       .picture = "button/next.png",
                       .position = {908.1691f, 531.9999f},
                       .scale = stage->nextItem->getScaleX(),
                       .scaleY = stage->nextItem->getScaleY()});

    pressNextInto(stage->nextItem, "IronScene", "Packing2Scene");
    // Guards the index below, which must not be used on an empty log.
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log()[0].kind, engine::RecordingAudio::Entry::Kind::StopAll)
        << "every effect stopped before the button sound";
    EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
}

}  // namespace
