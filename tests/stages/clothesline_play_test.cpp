// Both clothes-line stages played through by touches: hanging out with the scroll at the sixth,
// the sun over the full line, taking in with the scroll again, and the celebrations on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/stages/clothesline_driver.h"
#include "tests/stages/drier_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// Drives a clothes-line stage by simulated touches, steps time forward frame by frame, and
// compares the stage's flags, node rows and sound log with expected values. Garments are worked
// from index 11 down to 0, both when hanging out and when taking in, because the stage lets go of
// them only in that order. The timelines hold times counted from one moment in the test, so each
// step advances only by the difference from the step before.
constexpr int top = Garment::count - 1;
constexpr int half = Garment::count / 2;
constexpr const char* click = "Sounds/click.mp3";
constexpr const char* bigStars = "Sounds/bigstars.mp3";
// How far the background scrolls to bring the line's right half on.
constexpr float scrollWidth = linePlaces::backgroundHome.x - linePlaces::backgroundRightHalf.x;

class ClothesLinePlayTest : public ClothesLineStageTest {
  protected:
    std::size_t celebrations() const { return audio().countEffect(bigStars); }
    std::size_t clicks() const { return audio().countEffect(click); }
    // A celebration adds four particle systems as direct children of the layer, so one reads as 4
    // and two that overlap read as 8. Counting also checks that each system has z 30, above the
    // companion at 20.
    std::size_t fireworks() const {
        std::size_t n = 0;
        for (const engine::Node* child : line->getChildren()) {
            if (std::string(child->className()) == "ParticleSystem") {
                ++n;
                EXPECT_EQ(child->getLocalZOrder(), 30);
            }
        }
        return n;
    }
};

TEST_P(ClothesLinePlayTest, AGarmentGlidesUpOntoItsSpotWithABounce) {
    engine::Sprite* garment = line->garments[top];
    drag(onScreen(garment), onScreen(line->guides[top]));
    sounds::expectPlayed(audio(), {{click}, {bigStars}});
    EXPECT_EQ(fireworks(), 4u);
    EXPECT_TRUE(line->garmentPlaced[top]);
    EXPECT_EQ(line->placedCount, 1);
    const engine::Vec2 spot{105.070496f, 425.99997f};  // line spot 11, at the left end
    const std::string picture = dress(12);
    // The garment starts 20 units under its spot and rises for 12 frames, so at frame 6 it is 10
    // short. It then swells from 0.7 to 0.8 in 12 frames and shrinks back in 6, which is why 0.75
    // is met twice, at frames 18 and 27.
    const struct {
        int frames;  // after the hang
        engine::Vec2 position;
        float scale;
    } timeline[] = {
        {0, {spot.x, spot.y - 20}, 0.7f},
        {6, {spot.x, spot.y - 10}, 0.7f},
        {12, spot, 0.7f},
        {18, spot, 0.75f},
        {24, spot, 0.8f},
        {27, spot, 0.75f},
        {30, spot, 0.7f},
    };
    int now = 0;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.frames);
        // The table counts from the hang, so going from frame 18 to frame 24 runs 6 frames.
        frames(t.frames - now);
        now = t.frames;
        layout::expectRow({.name = "garment 12 on the line",
                           .node = garment,
                           .picture = picture.c_str(),
                           .position = t.position,
                           .z = 7,
                           .scale = t.scale,
                           .parent = line->background});
    }
    // Drawn between the guides and the front pegs on the background.
    const auto& onLine = line->background->getChildren();
    // The index in the child list stands for drawing order: guides at z 6 come first, the garment
    // at 7 next and the front pegs at 10 last.
    const auto index = [&](const engine::Node* n) {
        return std::find(onLine.begin(), onLine.end(), n) - onLine.begin();
    };
    EXPECT_GT(index(garment), index(line->guides[0]));
    EXPECT_LT(index(garment), index(line->pegsFront[0]));
}

TEST_P(ClothesLinePlayTest, TheSixthGarmentScrollsToTheRightHalfAndTheTwelfthBack) {
    // Hangs garments 11 down to 7, five in all, which must not start the scroll yet.
    carryRange(line, top, half + 1);
    EXPECT_EQ(line->background->getNumberOfRunningActions(), 0u);
    drag(onScreen(line->garments[half]), onScreen(line->guides[half]));  // the sixth
    // The flag is set by the hang itself, when the scroll has only just begun as the background's
    // one running action.
    EXPECT_TRUE(line->halfScrollDone);
    EXPECT_EQ(line->background->getNumberOfRunningActions(), 1u);

    // Frames after the sixth hang: a steady 5 s scroll.
    auto expectScrolled = [&](int frames, float part) {
        // The frame count only labels a failure. The expected x is home less the given part of the
        // scroll width.
        SCOPED_TRACE(frames);
        EXPECT_NEAR(line->background->getPositionX(),
                    linePlaces::backgroundHome.x - scrollWidth * part, 0.05f);
        EXPECT_NEAR(line->background->getPositionY(), 319.99994f, layout::tolerance);
    };
    frames(150);
    expectScrolled(150, 0.5f);
    // Half-way through the scroll a garment still hangs on its spot, which moves along.
    carry(line, half - 1);  // 36 frames
    EXPECT_TRUE(line->garmentPlaced[half - 1]);
    const engine::Vec2 before = onScreen(line->garments[half - 1]);
    // The first 150 frames and the 36 of the carry make 186, so 113 more end at 299, one frame
    // short of the full scroll.
    frames(113);
    expectScrolled(299, 299.0f / 300);
    frames(1);
    expectScrolled(300, 1);
    EXPECT_EQ(line->background->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(samePoint(line->background->getPosition(), linePlaces::backgroundRightHalf));
    // The garment's position is in the background's space, so it stays equal to its spot although
    // its place on screen moves.
    EXPECT_TRUE(samePoint(line->garments[half - 1]->getPosition(), linePlaces::spots[half - 1]));
    // The earlier place was read at frame 186, with 114 of the 300 frames still to run. For a
    // width of about 956 units that is some 363 units to the left.
    EXPECT_NEAR(onScreen(line->garments[half - 1]).x, before.x - scrollWidth * 114 / 300, 0.05f)
        << "moved with the line";

    carryRange(line, half - 2, 1);
    EXPECT_FALSE(line->sunSequenceDone);
    drag(onScreen(line->garments[0]), onScreen(line->guides[0]));  // the twelfth
    // This too is set at the hang, although the sun itself moves only after the background has
    // scrolled home.
    EXPECT_TRUE(line->sunSequenceDone);
    EXPECT_EQ(celebrations(), 13u) << "twelve garments and the full line";
    frames(150);
    EXPECT_NEAR(line->background->getPositionX(),
                linePlaces::backgroundRightHalf.x + scrollWidth / 2, 0.05f);
    frames(150);
    EXPECT_TRUE(samePoint(line->background->getPosition(), linePlaces::backgroundHome));
}

TEST_P(ClothesLinePlayTest, TheSunRisesAndSetsOverTheFullLineThenPhaseTwoBegins) {
    carryAll(line);
    // Read after the full line's own celebration, so that the phase change is the one left to
    // count.
    const std::size_t before = celebrations();
    const engine::Vec2 home{913.5209f, 514};
    const engine::Vec2 high{850.9856f, 598};
    const engine::Vec2 low{901.6898f, 488};
    // Seconds after the twelfth hang (the drag was at 0; carryAll waited one glide since).
    const struct {
        float at;
        engine::Vec2 sun;
        int sunshine;
        int phase;
        float slack;  // just before the end the sun is still a little way off
    } timeline[] = {
        {5.9f, home, 0, 1, 0}, {9.05f, high, 255, 1, 0}, {13.9f, high, 255, 1, 0},
        {16.9f, low, 0, 1, 5}, {17.1f, low, 0, 2, 0},
    };
    float now = glideSeconds;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        advance(t.at - now);
        now = t.at;
        EXPECT_NEAR(line->sun->getPositionX(), t.sun.x, t.slack + 1e-3f);
        EXPECT_NEAR(line->sun->getPositionY(), t.sun.y, t.slack + 1e-3f);
        // The sunshine fades while the sun sinks, so the sample with slack 5 may be 13 off, the
        // settled ones only 3.
        EXPECT_NEAR(line->sunshine->getOpacity(), t.sunshine, 3 + 2 * t.slack);
        EXPECT_EQ(line->phase, t.phase);
    }
    EXPECT_EQ(celebrations(), before + 1) << "the phase change";
    // The hanging phase's count and flags must be cleared, because taking in uses the same garment
    // and scroll flags again.
    EXPECT_EQ(line->placedCount, 0);
    EXPECT_FALSE(line->halfScrollDone);
    for (int i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(line->garmentPlaced[i]);
        EXPECT_FALSE(line->guides[i]->isVisible());
    }
    EXPECT_TRUE(line->hintArrow->isVisible());
}

TEST_P(ClothesLinePlayTest, NoGarmentCanBeTakenWhileTheSunDries) {
    carryAll(line);
    // The waits add up to 1, 9 and 16 s after the carry: during the scroll home, with the sun up,
    // and while it sinks, still before phase 2 at about 17 s.
    for (float wait : {1.0f, 8.0f, 7.0f}) {
        advance(wait);
        // Taking a garment plays the click, so an unchanged count means that none of the twelve
        // touches took hold.
        const std::size_t before = clicks();
        for (int i = top; i >= 0; --i) {
            down(onScreen(line->garments[i]));
            move({600, 150});
            up({600, 150});
        }
        EXPECT_EQ(clicks(), before);
        EXPECT_EQ(line->phase, 1);
    }
}

TEST_P(ClothesLinePlayTest, TakingInGoesBackIntoTheBasketAndShowsTheNextButtonAtTheEnd) {
    hangAllAndDry();
    audio().clear();
    const std::size_t before = celebrations();
    engine::Sprite* garment = line->garments[top];
    down(onScreen(garment));
    sounds::expectPlayed(audio(), {{click}});
    const engine::Vec2 held{480, 400};
    move(held);
    EXPECT_FALSE(line->hintArrow->isVisible());
    const std::string picture = dress(12);
    // A garment taken off the line is a child of the layer again, so its position is in layer
    // units and no longer follows the scroll.
    auto garmentRow = [&](engine::Vec2 at, float scale) {
        return layout::Row{.name = "garment 12",
                           .node = garment,
                           .picture = picture.c_str(),
                           .position = at,
                           .z = 7,
                           .scale = scale,
                           .parent = line};
    };
    layout::expectRow(garmentRow(held, 0.7f));  // off the line, as it hung
    const engine::Vec2 basket{651.54895f, 138.00003f};
    move(basket);
    up(basket);
    // The log was last cleared before the garment was touched, so the click of the take still
    // stands ahead of the celebration.
    sounds::expectPlayed(audio(), {{click}, {bigStars}});
    EXPECT_EQ(celebrations(), before + 1);
    // Into the basket in 0.2 s, then down to the pile's scale in two steps of 0.1 s.
    const engine::Vec2 slot = piles::line[top];
    const struct {
        int frames;
        engine::Vec2 position;
        float scale;
    } timeline[] = {
        {0, basket, 0.7f}, {12, slot, 0.7f}, {15, slot, 0.65f}, {18, slot, 0.6f}, {24, slot, 0.5f}};
    int now = 0;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.frames);
        frames(t.frames - now);
        now = t.frames;
        layout::expectRow(garmentRow(t.position, t.scale));
    }

    // Garments 10 down to 6 follow garment 11, so the sixth to come in is index 6, the same one
    // that starts the scroll when hanging out.
    carryRange(line, top - 1, half);
    EXPECT_TRUE(line->halfScrollDone) << "the sixth scrolls to the right half again";
    advance(scrollSeconds);
    EXPECT_TRUE(samePoint(line->background->getPosition(), linePlaces::backgroundRightHalf));
    carryRange(line, half - 1, 1);
    // Eleven garments are in by now, and the button has to wait for the twelfth.
    EXPECT_FALSE(line->nextButton->isVisible());
    carry(line, 0);
    EXPECT_TRUE(line->nextButton->isVisible());
    EXPECT_EQ(celebrations(), before + 12) << "one per garment and nothing more";
    EXPECT_FALSE(line->hintArrow->isVisible());
    // Waits as long as a scroll lasts, so that a scroll home started by the last garment would
    // show in the next check.
    advance(scrollSeconds);
    EXPECT_TRUE(samePoint(line->background->getPosition(), linePlaces::backgroundRightHalf))
        << "not scrolled back at the end";
    for (std::size_t i = 0; i < Garment::count; ++i) {
        SCOPED_TRACE(i + 1);
        layout::expectRow({.name = "garment back in the basket",
                           .node = line->garments[i],
                           .position = piles::line[i],
                           .z = 7,
                           .scale = 0.5f,
                           .parent = line});
    }
}

TEST_P(ClothesLinePlayTest, TheWholeStagePlaysThroughWithItsCelebrations) {
    playThrough(line);
    EXPECT_TRUE(line->nextButton->isVisible());
    // Each of the 12 garments is taken twice, once to hang it and once to bring it in.
    EXPECT_EQ(clicks(), 24u);
    EXPECT_EQ(celebrations(), 26u) << "24 garments, the full line and the phase change";
    EXPECT_EQ(fireworks(), 8u) << "the last two celebrations burn on; the earlier ones have gone";
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLinePlayTest, bothLines, lineName);

}  // namespace
