// The ironing stage played through: every garment of both sets from the top of its pile onto the
// board, ironed, folded and delivered, with its folded picture, its celebrations and sounds;
// then the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/iron_driver.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* bigStars = "Sounds/bigstars.mp3";

struct GarmentCase {
    GarmentSet set;
    int n;
    const char* folded;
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

class IronPlayTest : public RoadSteps<IronDriver<StageFixture>> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage = start<IronScene>();
        frames(1);
    }

    // One garment's whole cycle, checked step by step.
    void playChecked(const GarmentCase& c) {
        engine::Sprite* g = garment(stage, c.set, c.n);
        const std::string dress = g->getPicturePath();
        const auto clicks = audio().countEffect(IronScene::clickSound);

        layOnBoard(stage, c.set, c.n);
        EXPECT_EQ(audio().countEffect(IronScene::clickSound), clicks + 1);
        EXPECT_TRUE(samePlace(at(g), IronScene::boardPoint));
        EXPECT_EQ(g->getScale(), 1);
        EXPECT_EQ(g->getRotation(), 90);
        EXPECT_EQ(g->getLocalZOrder(), 4);
        EXPECT_TRUE(samePlace(at(stage->arrow), at(stage->iron) + engine::Vec2(0, 300)));

        const auto stars = audio().countEffect(bigStars);
        rub(IronScene::strokesToIron);
        EXPECT_TRUE(stage->garmentIroned[c.set][c.n - 1]);
        EXPECT_EQ(audio().countEffect(bigStars), stars + (c.ironingCelebrated ? 1 : 0));
        EXPECT_EQ(audio().countEffect(IronScene::clickSound), clicks + 2) << "the iron taken";
        advance(popSeconds);
        EXPECT_EQ(g->getScale(), 1);
        EXPECT_TRUE(stage->arrow->isVisible());
        EXPECT_TRUE(samePlace(at(stage->arrow), at(g) + engine::Vec2(0, 70)));
        EXPECT_EQ(g->getPicturePath(), dress) << "folded only once touched";

        down(at(g));
        EXPECT_EQ(g->getPicturePath(), c.folded);
        EXPECT_EQ(g->getRotation(), 90);
        EXPECT_EQ(g->getScale(), 1);
        const engine::Vec2 belt = at(stage->beltTarget);
        move(belt);
        EXPECT_TRUE(stage->garmentDelivered[c.set][c.n - 1]);
        // The last of a set is celebrated twice: its delivery and the basket swap or the end.
        const int delivery = c.n == 1 ? 2 : 1;
        EXPECT_EQ(audio().countEffect(bigStars), stars + (c.ironingCelebrated ? 1 : 0) + delivery);
        up(belt);
        advance(snapSeconds);
        EXPECT_TRUE(samePlace(at(g), belt + engine::Vec2(20, 0)));
        EXPECT_EQ(g->getLocalZOrder(), 10);
    }

    IronScene* stage = nullptr;
};

TEST_F(IronPlayTest, AllTwentyFourGarmentsAreIronedFoldedAndDeliveredFromTheTopOfTheirPile) {
    for (const GarmentCase& c : garmentCases) {
        SCOPED_TRACE(setName(c.set) + " garment " + std::to_string(c.n));
        playChecked(c);
        EXPECT_EQ(stage->delivered(c.set), Garment::count + 1 - c.n);
        if (c.set == GarmentSet::Colour && c.n == 1) {
            EXPECT_TRUE(stage->colourDone);
            advance(swapSeconds);
            ASSERT_TRUE(stage->whitePhase);
        }
    }
    EXPECT_TRUE(stage->nextItem->isVisible());
    EXPECT_EQ(audio().countEffect(IronScene::putBackSound), 0u);

    pressNextInto(stage->nextItem, "IronScene", "Packing2Scene");
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log()[0].kind, engine::RecordingAudio::Entry::Kind::StopAll)
        << "every effect stopped before the button sound";
}

}  // namespace
