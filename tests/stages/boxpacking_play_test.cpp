// The box-packing stage played by touches: the set-up, the 24 hangers packed in order into the
// four boxes with the belt between them, a hanger released short of its box, touches that must
// do nothing, and the next button at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/LoadingScene.h"
#include "tests/stages/boxpacking_driver.h"
#include "tests/stages/finishing_rows.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Plays the stage frame by frame against fixed tables of where boxes, hangers and the arrow must
// be. The fixture opens a fresh stage for each test, and the tests then take a hanger through the
// same path: wait until it unlocks in the middle, touch it, move it, let go. Two flags per hanger,
// the sprites' positions and the log of sounds are what they check. Hangers come in table order,
// so a test about a later one must first pack those before it.
constexpr const char* click = "Sounds/click.mp3";
// Off the left edge, 600 units from the middle of the belt; at 150 units a second the ride in
// takes 4 s, which the waits in the tests are built on.
constexpr engine::Vec2 waiting{-120, 145.99998f};
constexpr engine::Vec2 middle{480, 145.99998f};
constexpr engine::Vec2 arrowRest{480, 220};
// Four units lower than for the first hanger: the arrow stands at 220 for hanger 1 and at about
// 216 for those after it.
constexpr engine::Vec2 arrowOverHanger{480, 215.99998f};

// One box as two sprites at the same position. The arrow stands 100 above that position while a
// hanger of this box is held (204 gives 304), and dropAbove is the top of the glide before the
// hanger sinks into place.
struct BoxRow {
    const char *back, *front;
    engine::Vec2 position, arrowWhileDragged, dropAbove;
};

const BoxRow boxRows[] = {
    {"boxes/1.png", "boxes/5.png", {105.35225f, 204}, {105.35225f, 304}, {100.00018f, 298.00006f}},
    {"boxes/2.png", "boxes/6.png", {360.56357f, 204}, {360.56357f, 304}, {356.9016f, 282.00006f}},
    {"boxes/3.png",
     "boxes/7.png",
     {622.39453f, 202.00002f},
     {622.39453f, 302},
     {618.8734f, 290.0001f}},
    {"boxes/4.png", "boxes/8.png", {873.803f, 204}, {873.803f, 304}, {874.08466f, 288.00012f}},
};

// The box number counts from 1 while boxRows counts from 0, so go through boxRowOf rather than
// indexing with it.
struct HangerRow {
    const char* garment;
    int box;  // 1..4
    engine::Vec2 inBox;
};

// The order is the order of arrival and must agree with boxBackOf in the driver: index 12, the
// first white garment, is back at box 1. Each box takes six garments, each 10 units below the one
// before, so box 1 runs 238, 228, 218 and then 208, 198, 188.
const HangerRow hangerRows[BoxPackingScene::hangerCount] = {
    {"paking scene/rack cloth/1.png", 1, {101.69031f, 238}},
    {"paking scene/rack cloth/2.png", 1, {101.69031f, 228}},
    {"paking scene/rack cloth/3.png", 1, {101.69031f, 218}},
    {"paking scene/rack cloth/4.png", 2, {356.9016f, 226.00006f}},
    {"paking scene/rack cloth/5.png", 2, {356.9016f, 216.00006f}},
    {"paking scene/rack cloth/6.png", 2, {356.9016f, 206.00006f}},
    {"paking scene/rack cloth/7].png", 3, {623.94385f, 230.00014f}},
    {"paking scene/rack cloth/8.png", 3, {623.94385f, 220.00014f}},
    {"paking scene/rack cloth/9.png", 3, {623.94385f, 210.00014f}},
    {"paking scene/rack cloth/10.png", 4, {877.4649f, 232.00015f}},
    {"paking scene/rack cloth/11.png", 4, {877.4649f, 222.00015f}},
    {"paking scene/rack cloth/12.png", 4, {877.4649f, 212.00015f}},
    {"rack white cloth/1.png", 1, {101.69031f, 208}},
    {"rack white cloth/2.png", 1, {101.69031f, 198}},
    {"rack white cloth/3.png", 1, {101.69031f, 188}},
    {"rack white cloth/4.png", 2, {356.9016f, 196.00006f}},
    {"rack white cloth/5.png", 2, {356.9016f, 186.00006f}},
    {"rack white cloth/6.png", 2, {356.9016f, 176.00006f}},
    {"rack white cloth/7.png", 3, {623.94385f, 200.00014f}},
    {"rack white cloth/8.png", 3, {623.94385f, 190.00014f}},
    {"rack white cloth/9.png", 3, {623.94385f, 180.00014f}},
    {"rack white cloth/10.png", 4, {877.4649f, 202.00015f}},
    {"rack white cloth/11.png", 4, {877.4649f, 192.00015f}},
    {"rack white cloth/12.png", 4, {877.4649f, 182.00015f}},
};

::testing::AssertionResult samePoint(engine::Vec2 a, engine::Vec2 b) {
    // Each axis may differ by less than a thousandth, because positions reached through movement
    // carry float rounding: 226.00005 and 226.00006 count as the same point.
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

class BoxPackingPlayTest : public BoxPackingDriver<StageFixture> {
  protected:
    // The base set-up runs before the stage is started. A null stage is a fatal failure here, so
    // GoogleTest skips the test body and nothing goes through the null pointer.
    void SetUp() override {
        StageFixture::SetUp();
        packing = start<BoxPackingScene>();
        ASSERT_NE(packing, nullptr);
    }

    engine::Sprite* hanger(int i) const { return packing->belt.hangers[i]; }
    // Hanger index 12 has box 1, so this gives boxRows[0].
    const BoxRow& boxRowOf(int i) const { return boxRows[hangerRows[i].box - 1]; }
    std::size_t clicks() const { return audio().countEffect(click); }
    bool rollersTurn() const {
        // True needs an action on every roller, so a false result only proves that at least one of
        // them is still.
        for (const engine::Sprite* roller : packing->belt.rollers) {
            if (roller->getNumberOfRunningActions() == 0) return false;
        }
        return true;
    }
    // Whether the strips scroll over the next frame.
    bool stripsMove() {
        // This runs the game one frame further, so a caller that counts time must allow for it.
        // Strip A alone is measured.
        const float x = packing->belt.beltStripA->getPositionX();
        frames(1);
        return packing->belt.beltStripA->getPositionX() != x;
    }
    // Visibility is checked along with the place, since a hidden arrow still has a position.
    void expectArrowAt(engine::Vec2 at, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(packing->hintArrow->isVisible());
        EXPECT_TRUE(samePoint(packing->hintArrow->getPosition(), at));
    }

    // sceneNum is static and so outlives a single test, and the next-button test changes it; this
    // member is tied to the life of the fixture.
    ScopedValue<int> chapter{LoadingScene::sceneNum};
    BoxPackingScene* packing = nullptr;
};

// Before the first frame: the pulses of the arrow and the button have not started.
TEST_F(BoxPackingPlayTest, SetUpHangsEveryGarmentOnItsHangerOffScreenAndSendsTheFirstIn) {
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    const engine::Node* layer = packing;
    std::vector<layout::Row> rows = {
        {.name = "background",
         .node = packing->background,
         .picture = "boxes/bg.png",
         .position = {480, 320},
         .parent = layer},
        {.name = "hint arrow",
         .node = packing->hintArrow,
         .picture = "arrow.png",
         .position = arrowRest,
         .z = 20,
         .visible = false,
         .parent = layer},
    };
    addNextButtonRows(rows, packing->nextButton, layer);
    // The back at z 1 and the front at z 3 leave z 2 free for the packed hangers, which show
    // between them.
    for (std::size_t b = 0; b < BoxPackingScene::boxCount; ++b) {
        rows.push_back({.name = boxRows[b].back,
                        .node = packing->boxBacks[b],
                        .picture = boxRows[b].back,
                        .position = boxRows[b].position,
                        .z = 1,
                        .parent = layer});
        rows.push_back({.name = boxRows[b].front,
                        .node = packing->boxFronts[b],
                        .picture = boxRows[b].front,
                        .position = boxRows[b].position,
                        .z = 3,
                        .parent = layer});
    }
    // The garment is a child of its hanger, so its position is relative to the hanger and is the
    // same for all 24.
    for (int i = 0; i < BoxPackingScene::hangerCount; ++i) {
        rows.push_back({.name = hangerRows[i].garment,
                        .node = packing->garments[std::size_t(i)],
                        .picture = hangerRows[i].garment,
                        .position = {74.36633f, 62.000015f},
                        .z = 5,
                        .parent = hanger(i)});
    }
    layout::expectLayout(rows);
    // Locked but not picked means still off-screen or riding. Unlocked means it can be taken, and
    // locked together with picked is what the driver calls packed.
    for (int i = 0; i < BoxPackingScene::hangerCount; ++i) {
        EXPECT_TRUE(packing->hangerLocked[std::size_t(i)]);
        EXPECT_FALSE(packing->hangerPicked[std::size_t(i)]);
    }
    // The boxes in drawing order: back 1, front 1, back 2, ... among the same z.
    std::vector<std::string> backs, fronts;
    // Backs are filtered by picture as well as z, so another child at z 1 does no harm; any extra
    // child at z 3 would fail the comparison.
    for (const engine::Node* child : packing->getChildren()) {
        const std::string picture = layout::pictureOf(child);
        if (child->getLocalZOrder() == 1 && picture.starts_with("boxes/")) backs.push_back(picture);
        if (child->getLocalZOrder() == 3) fronts.push_back(picture);
    }
    EXPECT_EQ(backs, (std::vector<std::string>{"boxes/1.png", "boxes/2.png", "boxes/3.png",
                                               "boxes/4.png"}));
    EXPECT_EQ(fronts, (std::vector<std::string>{"boxes/5.png", "boxes/6.png", "boxes/7.png",
                                                "boxes/8.png"}));

    EXPECT_TRUE(stripsMove()) << "the belt runs from the first frame";
    EXPECT_TRUE(rollersTurn());
    advance(2);
    // From -120, 2 s at 150 units a second give 180. The tolerance leaves room for the frame that
    // stripsMove has already run.
    EXPECT_NEAR(hanger(0)->getPositionX(), 180, 3) << "150 units a second";
    EXPECT_EQ(hanger(1)->getPosition(), waiting);
    // With these the ride has had its full 4 s, so the hanger has reached 480 and belt, strips and
    // rollers must have stopped.
    advance(2);
    EXPECT_FALSE(packing->hangerLocked[0]);
    EXPECT_TRUE(samePoint(hanger(0)->getPosition(), middle));
    expectArrowAt(arrowRest, "first arrival");
    EXPECT_FALSE(stripsMove());
    EXPECT_FALSE(rollersTurn());
}

// Each row of the table in turn: the hanger drops into its own box as soon as it touches the
// box back, glides up to the drop point and down to its place; the belt then brings the next.
TEST_F(BoxPackingPlayTest, EveryHangerGoesIntoItsBoxInOrderWithTheBeltBetween) {
    for (int i = 0; i < BoxPackingScene::hangerCount; ++i) {
        SCOPED_TRACE("hanger " + std::to_string(i + 1));
        const bool last = i + 1 == BoxPackingScene::hangerCount;
        waitForHanger(packing, i);
        ASSERT_FALSE(stripsMove()) << "the belt waits with the hanger";
        expectArrowAt(i == 0 ? arrowRest : arrowOverHanger, "waiting");

        // Emptied for each hanger, so that both sound checks below see one click: the touch makes
        // it, and the drop adds none.
        audio().clear();
        down(middle);
        sounds::expectPlayed(audio(), {{click}});
        move({middle.x, 300});
        expectArrowAt(boxRowOf(i).arrowWhileDragged, "dragged");
        // The move onto the box packs the hanger, not the release, which is why everything about
        // the drop is checked before the finger goes up.
        move(boxRowOf(i).position);
        ASSERT_TRUE(packed(packing, i));
        EXPECT_FALSE(packing->hintArrow->isVisible());
        // Between the box back and its front, the garment and clip still on it.
        layout::expectLayout({
            {.name = "packed hanger",
             .node = hanger(i),
             .picture = "paking scene/2.png",
             .z = 2,
             .scale = 0.7f,
             .parent = packing},
            {.name = "its garment",
             .node = packing->garments[std::size_t(i)],
             .position = {74.36633f, 62.000015f},
             .z = 5,
             .parent = hanger(i)},
            {.name = "its clip",
             .node = packing->belt.clips[i],
             .position = {74.36618f, 87.999985f},
             .z = 6,
             .parent = hanger(i)},
        });
        // The belt starts again in the same move that packs the hanger, except after the last,
        // when there is nothing left to bring.
        EXPECT_EQ(packing->belt.isRunning(), !last);
        EXPECT_EQ(rollersTurn(), !last);
        EXPECT_TRUE(packing->belt.fireworkBurst->isActive()) << "restarted by the drop";
        up(boxRowOf(i).position);

        advance(0.2f);
        EXPECT_TRUE(samePoint(hanger(i)->getPosition(), boxRowOf(i).dropAbove));
        // Stops one frame short of the end to show that the hanger is not in place early; the next
        // frame lands it, 0.4 s after the drop.
        advance(0.2f - frame);
        EXPECT_FALSE(samePoint(hanger(i)->getPosition(), hangerRows[i].inBox));
        frames(1);
        EXPECT_TRUE(samePoint(hanger(i)->getPosition(), hangerRows[i].inBox));
        sounds::expectPlayed(audio(), {{click}});  // the burst plays no sound
        EXPECT_GT(packing->belt.fireworkBurst->getParticleCount(), 0);
        // The last hanger has no successor, so i + 1 would run past the end of the belt's hangers.
        if (!last) {
            EXPECT_TRUE(stripsMove());
            EXPECT_GT(hanger(i + 1)->getPositionX(), waiting.x) << "the next rides in";
        }
        EXPECT_EQ(packing->nextButton->isVisible(), last);
    }

    // Longer than a 4 s ride, so a belt that wrongly started again would be noticed.
    advance(5);
    EXPECT_FALSE(stripsMove()) << "the belt stays still after the last garment";
    EXPECT_FALSE(rollersTurn());
    EXPECT_FALSE(packing->hintArrow->isVisible());
    // Checked again at the end because a later drop must not shift the garments packed before it.
    for (int i = 0; i < BoxPackingScene::hangerCount; ++i) {
        EXPECT_TRUE(samePoint(hanger(i)->getPosition(), hangerRows[i].inBox)) << "hanger " << i + 1;
    }
}

struct Release {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    engine::Vec2 at;
};

// Two of the points are the exact places of boxes 2 and 4, where a hanger of those boxes would
// drop. None may touch box 1, or hanger 1 would be packed instead of released.
const Release releases[] = {
    {"above_the_belt", {480, 420}},
    {"on_box_2", {360.56357f, 204}},
    {"on_box_4", {873.803f, 204}},
    {"near_the_corner", {950, 630}},
};

class BoxPackingReleaseTest : public BoxPackingPlayTest,
                              public ::testing::WithParamInterface<Release> {};

// The first hanger belongs to box 1; crossing any other box does nothing.
TEST_P(BoxPackingReleaseTest, AHangerReleasedShortOfItsBoxGoesBackToTheMiddle) {
    waitForHanger(packing, 0);
    down(middle);
    move(GetParam().at);
    EXPECT_FALSE(packing->hangerLocked[0]) << "only its own box takes it";
    EXPECT_EQ(hanger(0)->getPosition(), GetParam().at);
    expectArrowAt(boxRows[0].arrowWhileDragged, "held");
    up(GetParam().at);

    // No frame runs between the release and this check, so the hanger must jump back at once
    // rather than glide.
    EXPECT_EQ(hanger(0)->getPosition(), middle);
    EXPECT_FALSE(packing->hangerPicked[0]);
    EXPECT_FALSE(packing->hangerLocked[0]);
    expectArrowAt(arrowRest, "released");
    EXPECT_EQ(clicks(), 1u) << "the release makes no sound";
    advance(1);
    EXPECT_EQ(hanger(0)->getPosition(), middle) << "nothing carries it off";
    EXPECT_EQ(hanger(1)->getPosition(), waiting);

    // The returned hanger can be taken again. That touch makes the second click, and the next
    // hanger's arrival shows that the belt has resumed.
    packHanger(packing, 0);
    EXPECT_EQ(clicks(), 2u);
    waitForHanger(packing, 1);
}

INSTANTIATE_TEST_SUITE_P(Places, BoxPackingReleaseTest, ::testing::ValuesIn(releases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxPackingPlayTest, NoHangerCanBeTakenWhileItRidesOrOnceItIsPacked) {
    advance(2);
    tap(hanger(0)->getPosition());
    tap(waiting);
    // Now 3.9 s into the ride: by its speed the hanger is near 465, just short of the middle, and
    // must still refuse the touch.
    advance(1.9f);
    tap(hanger(0)->getPosition());
    EXPECT_EQ(clicks(), 0u);
    EXPECT_FALSE(packing->hangerPicked[0]);

    packHanger(packing, 0);
    advance(2);
    const engine::Vec2 riding = hanger(1)->getPosition();
    tap(riding);
    tap(hanger(0)->getPosition());
    // A whole drag from inside the box, since a tap alone would not show whether the packed hanger
    // could be pulled out.
    drag(hanger(0)->getPosition(), {480, 420});
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(samePoint(hanger(0)->getPosition(), hangerRows[0].inBox));
    EXPECT_FALSE(packing->hangerPicked[1]);
}

TEST_F(BoxPackingPlayTest, AHangerInItsBoxIgnoresTheRestOfTheTouchThatDroppedIt) {
    waitForHanger(packing, 0);
    down(middle);
    move(boxRows[0].position);
    ASSERT_TRUE(packed(packing, 0));
    // The same touch goes on after the drop. The half second outlasts the 0.4 s glide, so a move
    // or release that still reached the hanger would show in its final place.
    move({480, 420});
    move({700, 500});
    advance(0.5f);
    up({700, 500});
    EXPECT_TRUE(samePoint(hanger(0)->getPosition(), hangerRows[0].inBox));
    EXPECT_FALSE(packing->hintArrow->isVisible());
    advance(4);
    expectArrowAt(arrowOverHanger, "the next hanger waits");
}

// Every hanger glides from where the finger left it, but the first garment of box 2 jumps into
// its box at once and bobs up from there.
TEST_F(BoxPackingPlayTest, TheFourthHangerJumpsIntoItsBoxAndBobsUpWhereTheOthersGlide) {
    for (int i = 0; i < 3; ++i) packHanger(packing, i);
    waitForHanger(packing, 3);
    down(middle);
    // Above the box back but still touching it, at y 260, so that a jump to 226 can be told from a
    // start at the finger.
    const engine::Vec2 finger{boxRows[1].position.x, 260};
    move(finger);
    ASSERT_TRUE(packed(packing, 3));
    EXPECT_EQ(hanger(3)->getPosition(), engine::Vec2(356.9016f, 226.00005f));
    frames(1);
    EXPECT_FLOAT_EQ(hanger(3)->getPositionX(), 356.9016f) << "rising straight from the jump point";
    EXPECT_GT(hanger(3)->getPositionY(), 226.00005f);
    up(finger);
    // One frame of the 0.2 s rise has already run, so this completes it exactly.
    advance(0.2f - frame);
    EXPECT_TRUE(samePoint(hanger(3)->getPosition(), boxRows[1].dropAbove));
    advance(0.2f);
    EXPECT_TRUE(samePoint(hanger(3)->getPosition(), hangerRows[3].inBox));

    waitForHanger(packing, 4);
    down(middle);
    move(finger);
    ASSERT_TRUE(packed(packing, 4));
    // Read before any frame runs, so the glide has not yet moved the hanger from the finger.
    EXPECT_EQ(hanger(4)->getPosition(), finger) << "the others start from the finger";
}

// The handlers do not tell touches apart: any finger drags the held hanger, any finger's end
// lets it go.
TEST_F(BoxPackingPlayTest, AnyFingerMovesOrReleasesTheHeldHanger) {
    waitForHanger(packing, 0);
    down(middle, 1);
    // The second finger lands on an empty spot and takes nothing itself, yet its move and its
    // release act on the hanger held by the first.
    down({20, 620}, 2);
    move({700, 500}, 2);
    EXPECT_EQ(hanger(0)->getPosition(), engine::Vec2(700, 500));
    up({20, 620}, 2);
    EXPECT_EQ(hanger(0)->getPosition(), middle);
    EXPECT_FALSE(packing->hangerPicked[0]);
    move({700, 500}, 1);
    EXPECT_EQ(hanger(0)->getPosition(), middle) << "the first finger no longer holds it";
}

TEST_F(BoxPackingPlayTest, TheNextButtonStopsTheSoundsWritesFourAndOpensTheLoadingScene) {
    press(packing->nextButton);
    EXPECT_EQ(audio().countEffect("Sounds/button_press 2.mp3"), 0u) << "hidden until the end";

    playThrough(packing);
    ASSERT_TRUE(packing->nextButton->isVisible());
    // Any value but 4 will do, so that the 4 found later must come from the button.
    LoadingScene::sceneNum = 1;
    audio().clear();
    // Gives the button something to stop. The log must then hold this click, the stop and the
    // button's own sound in that order; were the stop to come last, it would cut the button's
    // sound too.
    engine::Audio::instance().playEffect(click, true, 1, 0, 1);
    press(packing->nextButton);
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(sounds::stopAllCount(audio()), 1u);
    sounds::expectPlayed(audio(), {{click, true}, {"Sounds/button_press 2.mp3"}});
    EXPECT_EQ(LoadingScene::sceneNum, 4);
    // The transition is looked for after one frame, and the loading scene counts as running only
    // once the 0.55 s below have passed.
    frames(1);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(), "LoadingScene");
    advance(0.55f);
    EXPECT_EQ(runningStageName(), "LoadingScene");
}

}  // namespace
