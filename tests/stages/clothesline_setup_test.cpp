// The clothes-line stages as they are built: what stands where, on which parent, in which
// drawing order, with which set's pictures.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/scene/Scene.h"
#include "shell/SelectionScene.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

// Compares a clothes-line stage, as its set-up leaves it, with tables of fixed places, pictures
// and z values, and checks the child order and the play flags directly. The layer holds what stays
// put on screen, while the background holds the line and its pegs, so that they scroll together.
// Two of the tests replace the fixture's stage with a fresh one and must then reach every node
// through the new line pointer.
class ClothesLineSetupTest : public ClothesLineStageTest {
  protected:
    // Members are initialised before SetUp runs, so a stage built there already sees character 1.
    ScopedValue<int> character{SelectionScene::GirlSelected, 1};
};

// Built afresh and checked before the first frame, so that neither the pulses nor the clouds'
// drift have moved anything yet; the sunshine turns transparent in that first frame.
TEST_P(ClothesLineSetupTest, EachPartStandsOnItsParentAtItsPlace) {
    resetControl();
    line = startLine(GetParam());
    const engine::Node* layer = line;
    // Rows with this parent give places in the background's space. The hint arrow's x of
    // 105.070496 is that of line spot 11, where the garment that must be taken in first hangs.
    const engine::Node* bg = line->background;
    layout::expectLayout({
        {.name = "sky",
         .node = line->sky,
         .picture = "dry/sky.png",
         .position = {480, 648},
         .parent = layer},
        {.name = "cloud 1",
         .node = line->clouds.cloud1,
         .picture = "last scene/clouds/1.png",
         .position = {-50.87326f, 592},
         .scale = 0.8f,
         .parent = layer},
        {.name = "cloud 2",
         .node = line->clouds.cloud2,
         .picture = "last scene/clouds/2.png",
         .position = {-250.9155f, 570},
         .scale = 0.8f,
         .parent = layer},
        {.name = "cloud 3",
         .node = line->clouds.cloud3,
         .picture = "last scene/clouds/3.png",
         .position = {-300.7887f, 580},
         .scale = 0.8f,
         .parent = layer},
        {.name = "background",
         .node = line->background,
         .picture = "dry/bg.png",
         .position = {958.3098f, 319.99994f},
         .z = 1,
         .parent = layer},
        {.name = "rope",
         .node = line->rope,
         .picture = "dry/rope.png",
         .position = {971.8306f, 487.99985f},
         .z = 4,
         .parent = bg},
        {.name = "basket back",
         .node = line->basketBack,
         .picture = "washing scene/baskit/1.png",
         .position = {651.54895f, 138.00003f},
         .z = 5,
         .parent = layer},
        {.name = "basket front",
         .node = line->basketFront,
         .picture = "washing scene/baskit/2.png",
         .position = {651.54895f, 108.00003f},
         .z = 10,
         .parent = layer},
        {.name = "sun",
         .node = line->sun,
         .picture = "sun.png",
         .position = {913.5209f, 514},
         .scale = 2,
         .parent = layer},
        {.name = "companion",
         .node = line->companion.body,
         .picture = "selection scene/character 1/character.png",
         .position = {98.028625f, 217.99997f},
         .z = 20,
         .scale = 0.8f,
         .parent = layer},
        {.name = "hint arrow",
         .node = line->hintArrow,
         .picture = "arrow.png",
         .position = {105.070496f, 561.99997f},
         .z = 20,
         .visible = false,
         .parent = bg},
    });

    layout::expectLayout(nextButtonRows(line->nextButton, layer));

    // The two sets differ here in their garment pictures alone; places, scales and z are the same
    // for both.
    const char* dress = set() == GarmentSet::White ? piles::whiteDress : piles::colourDress;
    // The guide rows below point into this object's picture strings through c_str(), so it has to
    // stay alive for the whole loop.
    const PileRows pile(line->garments, dress, piles::line, 7, layer);
    layout::expectLayout(pile.rows);
    for (std::size_t i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i + 1);
        // From back to front the background holds the peg behind at 3, the rope at 4, the guide at
        // 6 and the front peg at 10. A hung garment gets z 7, so it covers its guide and sits
        // between its two pegs. The guide is the garment's own picture at the hung scale of 0.7,
        // made faint by opacity 150.
        layout::expectLayout({
            {.name = "guide",
             .node = line->guides[i],
             .picture = pile.pictures[i].c_str(),
             .position = linePlaces::spots[i],
             .z = 6,
             .scale = 0.7f,
             .opacity = 150,
             .parent = bg},
            {.name = "peg in front",
             .node = line->pegsFront[i],
             .picture = "dry/3.png",
             .position = linePlaces::pegs[i],
             .z = 10,
             .parent = bg},
            {.name = "peg behind",
             .node = line->pegsBack[i],
             .picture = "dry/4.png",
             .position = linePlaces::pegs[i],
             .z = 3,
             .parent = bg},
        });
    }

    frames(1);
    // On the background, z 20 puts the sunshine over the garments and the front pegs.
    layout::expectRow({.name = "sunshine",
                       .node = line->sunshine,
                       .picture = "sunRaise.png",
                       .position = {574.9297f, 412},
                       .z = 20,
                       .opacity = 0,
                       .parent = bg});
}

TEST_P(ClothesLineSetupTest, SkyCloudsAndSunDrawUnderTheBackgroundAndNothingIsTakenYet) {
    // The child list is read as drawing order, back to front, so the background at z 1 comes sixth
    // and is drawn over the five before it.
    const auto& children = line->getChildren();
    // Ends the test here if the list is too short, since the loop below indexes it without a
    // check.
    ASSERT_GE(children.size(), 6u);
    const engine::Node* expected[] = {line->sky,           line->clouds.cloud1, line->clouds.cloud2,
                                      line->clouds.cloud3, line->sun,           line->background};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i], expected[i]);
    }
    EXPECT_EQ(line->clouds.cloud1->getLocalZOrder(), 0);

    // Phase 1 is hanging out; phase 2, taking in, begins only after the sun has set.
    EXPECT_EQ(line->phase, 1);
    EXPECT_EQ(line->placedCount, 0);
    EXPECT_FALSE(line->halfScrollDone);
    EXPECT_FALSE(line->sunSequenceDone);
    for (int i = 0; i < Garment::count; ++i) {
        EXPECT_FALSE(line->garmentPicked[i]);
        EXPECT_FALSE(line->garmentPlaced[i]);
    }
    // The count of one holds because this test keeps the fixture's stage; building a second one,
    // as the other tests do, could add a call.
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

TEST_P(ClothesLineSetupTest, TheCompanionIsTheChosenCharacter) {
    // The choice has to change before the stage is built again, because the one from the fixture
    // was made with character 1.
    SelectionScene::GirlSelected = 2;
    resetControl();
    line = startLine(GetParam());
    EXPECT_EQ(line->companion.body->getPicturePath(), "selection scene/character 2/character.png");
    // The lips come from character 1 whoever is chosen; only the body picture follows the choice.
    EXPECT_EQ(line->companion.lips->getPicturePath(), "selection scene/character 1/lips.png");
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLineSetupTest, bothLines, lineName);

}  // namespace
