// The touch rules of the clothes-line stages: the garment chain in both phases, the hit test
// through the scrolling background, hanging only on the garment's own spot, letting go short of
// the target, the hint arrow of phase 2 and the next button at the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/control/SceneControl.h"
#include "shell/LoadingScene.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr int top = Garment::count - 1;
constexpr int half = Garment::count / 2;

class ClothesLineRulesTest : public ClothesLineStageTest {
  protected:
    // Touches garment i where it shows and lets go at once; whether it was taken (a garment
    // keeps its picked flag once placed).
    bool tryToTake(int i) {
        const bool before = line->garmentPicked[i];
        down(onScreen(line->garments[i]));
        const bool taken = !before && line->garmentPicked[i];
        up(onScreen(line->garments[i]));
        return taken;
    }
};

TEST_P(ClothesLineRulesTest, OnlyTheNextGarmentOfTheChainCanBeTakenInBothPhases) {
    for (int phase : {1, 2}) {
        SCOPED_TRACE(phase);
        if (phase == 2) hangAllAndDry();
        // From the top down: each garment only once the one above it is placed.
        for (int next = top; next >= 0; --next) {
            SCOPED_TRACE(next);
            for (int i = next - 1; i >= 0; --i) EXPECT_FALSE(tryToTake(i));
            if (next == top - 1 && phase == 1) {
                const std::size_t clicks = audio().countEffect("Sounds/click.mp3");
                tap(onScreen(line->garments[top]));
                EXPECT_EQ(audio().countEffect("Sounds/click.mp3"), clicks)
                    << "a hanging garment stays on the line";
            }
            EXPECT_TRUE(tryToTake(next));
            if (next == half - 1) advance(scrollSeconds);
            carry(line, next);
            ASSERT_TRUE(line->garmentPlaced[next]);
        }
    }
}

TEST_P(ClothesLineRulesTest, ATouchFindsAHangingGarmentThroughTheScrolledBackground) {
    hangAllAndDry();
    carryRange(line, top, half);
    // The sixth scrolls the line left by about 956 units; half-way through and at the end, the
    // garment is found where it shows, not where its line spot would be on the layer.
    for (float wait : {scrollSeconds / 2, scrollSeconds}) {
        advance(wait - glideSeconds);
        SCOPED_TRACE(line->background->getPositionX());
        const engine::Vec2 spot{985.0705f, 425.99997f};  // line spot 5
        const engine::Vec2 shown = onScreen(line->garments[half - 1]);
        ASSERT_GT(spot.x - shown.x, 400);
        ASSERT_LT(shown.x, 960);
        EXPECT_FALSE(line->hitsGarment(half - 1, spot));
        EXPECT_TRUE(line->hitsGarment(half - 1, shown));
        EXPECT_TRUE(tryToTake(half - 1));
        EXPECT_TRUE(samePoint(line->garments[half - 1]->getPosition(), spot))
            << "let go at once: back on its spot";
    }
}

TEST_P(ClothesLineRulesTest, AGarmentHangsOnlyOnceItCoversItsOwnGuide) {
    engine::Sprite* garment = line->garments[top];
    const engine::Vec2 own = onScreen(line->guides[top]);
    down(onScreen(garment));
    // Another garment's guide, then its own guide just outside and just inside the box.
    move(onScreen(line->guides[top - 1]));
    EXPECT_FALSE(line->garmentPlaced[top]);
    const float halfWidth = garment->getBoundingBox().size.width / 2;
    move({own.x - halfWidth - 2, own.y});
    EXPECT_FALSE(line->garmentPlaced[top]);
    EXPECT_EQ(garment->getParent(), line);
    move({own.x - halfWidth + 2, own.y});
    EXPECT_TRUE(line->garmentPlaced[top]);
    EXPECT_EQ(garment->getParent(), line->background);
    up({own.x - halfWidth + 2, own.y});
    advance(glideSeconds);
    EXPECT_TRUE(samePoint(garment->getPosition(), linePlaces::spots[top]));
}

TEST_P(ClothesLineRulesTest, LettingGoShortOfTheTargetPutsTheGarmentBackAtOnce) {
    engine::Sprite* garment = line->garments[top];
    drag(onScreen(garment), {480, 300});
    EXPECT_FALSE(line->garmentPicked[top]);
    EXPECT_TRUE(samePoint(garment->getPosition(), piles::line[top]));
    EXPECT_FLOAT_EQ(garment->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(garment->getRotation(), 100);

    hangAllAndDry();
    drag(onScreen(garment), {480, 300});
    EXPECT_FALSE(line->garmentPicked[top]);
    EXPECT_FALSE(line->garmentPlaced[top]);
    EXPECT_EQ(garment->getParent(), line->background);
    EXPECT_EQ(garment->getLocalZOrder(), 7);
    EXPECT_TRUE(samePoint(garment->getPosition(), linePlaces::spots[top]));
    EXPECT_FLOAT_EQ(garment->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(garment->getRotation(), 0);
    // The arrow hid at that first drag and stays hidden.
    EXPECT_FALSE(line->hintArrow->isVisible());
    carry(line, top);
    advance(1);
    EXPECT_FALSE(line->hintArrow->isVisible());
}

// The basket's back, not its front, is what a garment must meet: just above the front it lands,
// just below the back it does not.
TEST_P(ClothesLineRulesTest, AGarmentGoesIntoTheBasketWhenItMeetsTheBasketsBack) {
    hangAllAndDry();
    engine::Sprite* garment = line->garments[top];
    const engine::Rect back = line->basketBack->getBoundingBox();
    const engine::Rect front = line->basketFront->getBoundingBox();
    down(onScreen(garment));
    move({back.midX(), 400});
    const float halfHeight = garment->getBoundingBox().size.height / 2;
    ASSERT_GT(back.maxY(), front.maxY() + 4);
    ASSERT_GT(back.minY(), front.minY() + 4);
    move({back.midX(), back.minY() - halfHeight - 2});  // on the front only
    EXPECT_FALSE(line->garmentPlaced[top]);
    move({back.midX(), front.maxY() + halfHeight + 2});  // on the back only
    EXPECT_TRUE(line->garmentPlaced[top]);
    up({back.midX(), front.maxY() + halfHeight + 2});
}

TEST_P(ClothesLineRulesTest, TheArrowOfPhaseTwoPointsAtTheLeftmostPegAboveGarmentTwelve) {
    hangAllAndDry();
    ASSERT_TRUE(line->hintArrow->isVisible());
    const engine::Vec2 arrow = onScreen(line->hintArrow);
    const engine::Vec2 peg = onScreen(line->pegsFront[0]);
    EXPECT_TRUE(samePoint(arrow, {peg.x, peg.y + 50}));
    EXPECT_NEAR(arrow.x, onScreen(line->garments[top]).x, 1e-3f);
    // A touch that takes nothing leaves it alone.
    drag({480, 50}, {480, 300});
    EXPECT_TRUE(line->hintArrow->isVisible());
}

TEST_P(ClothesLineRulesTest, TheNextButtonShowsAndWorksOnlyAtTheEnd) {
    auto pressStaysPut = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(line->nextButton->isVisible());
        press(line->nextButton);
        advance(0.6f);
        EXPECT_FALSE(engine::SceneControl::instance().isInTransition());
        EXPECT_EQ(runningLayer(), line);
        EXPECT_EQ(audio().countEffect("Sounds/button_press 2.mp3"), 0u);
    };
    pressStaysPut("at the start");
    carryAll(line);
    pressStaysPut("at the full line");
    dry();
    carryAll(line);
    EXPECT_TRUE(line->nextButton->isVisible());
}

TEST_P(ClothesLineRulesTest, TheNextButtonStopsTheSoundsAndHandsOver) {
    const ScopedValue<int> chapter{LoadingScene::sceneNum, 2};
    playThrough(line);
    audio().clear();
    press(line->nextButton);
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(log[1].path, "Sounds/button_press 2.mp3");
    frames(1);
    auto& control = engine::SceneControl::instance();
    ASSERT_TRUE(control.isInTransition());
    const bool white = GetParam() == Line::White;
    EXPECT_STREQ(control.getIncomingScene()->getChildren().front()->className(),
                 white ? "ClothesDryScene" : "LoadingScene");
    EXPECT_EQ(LoadingScene::sceneNum, white ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLineRulesTest, bothLines, lineName);

}  // namespace
