// The character choice: its opening, layout and drifts, and the guarded choice that only the
// first hit makes.
#include <gtest/gtest.h>

#include "shell/SelectionScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// The effect a counted choice plays. The tests count it to tell a tap that was taken from one that
// was ignored.
constexpr const char* popSound = "Sounds/bubble_pop-01.mp3";

// Keeps the scene under test in choice, which is null until a test starts one, so left() and
// right() may be called only after that. Both read the body's box afresh, so they follow a body
// that a test has moved.
class SelectionSceneTest : public StageFixture {
  protected:
    // Steps one frame after the start, so the scene's loops are already running when this returns.
    // Tests that need the untouched set-up, or that count frames from zero, start the scene
    // themselves.
    SelectionScene* open() {
        choice = start<SelectionScene>();
        frames(1);
        return choice;
    }
    // The box is in the parent's space. The nodes asked about are direct children of the scene, so
    // the result can be handed to tap as it stands.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    engine::Vec2 left() const { return centreOf(choice->leftCharacter.body); }
    engine::Vec2 right() const { return centreOf(choice->rightCharacter.body); }
    std::size_t pops() const { return audio().countEffect(popSound); }

    // GirlSelected is static, so it outlives each scene. Tests assign it and taps change it, hence
    // the scoped value around it for the length of a test.
    ScopedValue<int> character{SelectionScene::GirlSelected};
    SelectionScene* choice = nullptr;
};

TEST_F(SelectionSceneTest, OpensWithTheBannerAndLeavesTheMusicAlone) {
    open();
    // Compares the whole list, so a second Java call during the opening would fail here too.
    EXPECT_EQ(javaCallNames(), std::vector<std::string>{"showAddBanner"});
    EXPECT_TRUE(audio().log().empty());
    EXPECT_TRUE(choice->isKeyboardEnabled());
    EXPECT_FALSE(choice->characterChosen);
}

// Everything the set-up places, before the first frame runs its loops; the face parts are the
// companion's (its own table).
TEST_F(SelectionSceneTest, Layout) {
    // Not open(): its one frame would already have moved the clouds and the boat off these
    // positions.
    choice = start<SelectionScene>();
    // Every row has the scene as parent, so the z values rank the nodes against each other: sky
    // and clouds 0, background 1, boat 2, tree 3, clothes 4, characters 8.
    layout::expectLayout({
        {.name = "background",
         .node = choice->background,
         .picture = "selection scene/bg.png",
         .position = {480, 320},
         .z = 1,
         .parent = choice},
        {.name = "sky",
         .node = choice->sky,
         .picture = "selection scene/clouds/sky.png",
         .position = {480, 320},
         .z = 0,
         .parent = choice},
        {.name = "cloud 1",
         .node = choice->clouds[0],
         .picture = "selection scene/clouds/1.png",
         .position = {782.53516f, 608},
         .z = 0,
         .scale = 0.7f,
         .parent = choice},
        {.name = "cloud 2",
         .node = choice->clouds[1],
         .picture = "selection scene/clouds/2.png",
         .position = {100.53516f, 598},
         .z = 0,
         .scale = 0.7f,
         .parent = choice},
        {.name = "cloud 3",
         .node = choice->clouds[2],
         .picture = "selection scene/clouds/3.png",
         .position = {782.53516f, 598},
         .z = 0,
         .scale = 0.7f,
         .parent = choice},
        {.name = "boat",
         .node = choice->boat,
         .picture = "selection scene/boat.png",
         .position = {897.46484f, 514},
         .z = 2,
         .parent = choice},
        {.name = "tree",
         .node = choice->tree,
         .picture = "selection scene/character 2/tree.png",
         .position = {829.85925f, 444},
         .z = 3,
         .parent = choice},
        {.name = "clothes",
         .node = choice->clothes,
         .picture = "selection scene/character 2/clothes.png",
         .position = {480.00018f, 431.99997f},
         .z = 4,
         .parent = choice},
        {.name = "left character",
         .node = choice->leftCharacter.body,
         .picture = "selection scene/character 1/character.png",
         .position = {211.26804f, 277.99997f},
         .z = 8,
         .parent = choice},
        {.name = "right character",
         .node = choice->rightCharacter.body,
         .picture = "selection scene/character 2/1.png",
         .position = {669.29614f, 276},
         .z = 8,
         .parent = choice},
    });
}

// The drifts sampled halfway and at their turns: each cloud there and back, the boat across
// and back off the right edge in no time.
TEST_F(SelectionSceneTest, CloudsAndBoatDriftAtTheirPace) {
    // Started without open(), so that framesRun below counts from the very first frame.
    choice = start<SelectionScene>();
    // Times are in seconds from the start. Cloud 1 goes from x 782.5 to -100 in 30 s, about 29.4 a
    // second, then to 1000 in the next 30 s, so 45 s finds it halfway at 450. The boat sails left
    // at about 19.6 a second until 50 s, then starts again from about x 1297 at height 514: ten
    // seconds later, at 60 s, it is at 1021.
    const struct {
        float at;
        engine::Vec2 cloud1, cloud2, cloud3, boat;
    } samples[] = {
        {15, {341.26758f, 608}, {475.33447f, 598}, {517.77461f, 601}, {602.87333f, 515.2f}},
        {25, {47.08919f, 608}, {725.20069f, 598}, {341.26758f, 603}, {406.47898f, 516}},
        {30, {-100, 608}, {850.13379f, 598}, {253.01406f, 604}, {308.28181f, 516.4f}},
        {45, {450, 608}, {950, 598}, {-11.74648f, 607}, {13.6903f, 517.6f}},
        {60, {1000, 608}, {500, 598}, {120, 608}, {1021.07047f, 514.8f}},
        {75, {450, 608}, {50, 598}, {450, 608}, {606.47897f, 516}},
    };
    // Frames already stepped. Each sample runs just the difference: 15 s is frame 900 and 25 s is
    // frame 1500, so the second sample steps 600. The samples must therefore stay in rising order.
    int framesRun = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        // Adding a half rounds to the nearest frame, where a bare cast would cut a product just
        // under a whole number down by one.
        const int target = int(s.at * 60 + 0.5f);
        frames(target - framesRun);
        framesRun = target;
        const struct {
            const engine::Sprite* node;
            engine::Vec2 at;
        } drifting[] = {{choice->clouds[0], s.cloud1},
                        {choice->clouds[1], s.cloud2},
                        {choice->clouds[2], s.cloud3},
                        {choice->boat, s.boat}};
        for (const auto& d : drifting) {
            // A minute of 1/60-s steps in single precision drifts by a hundredth or so.
            EXPECT_NEAR(d.node->getPositionX(), d.at.x, 0.05f) << d.node->getPicturePath();
            EXPECT_NEAR(d.node->getPositionY(), d.at.y, 0.05f) << d.node->getPicturePath();
        }
    }
}

// The last case taps the character already chosen: the value stays 2, yet the tap still counts,
// with the guard set and the pop played.
TEST_F(SelectionSceneTest, ALaterChoiceOverwritesAnEarlierOne) {
    const struct {
        int before;
        bool tapRight;
        int after;
    } cases[] = {{2, false, 1}, {1, true, 2}, {2, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SelectionScene::GirlSelected = c.before;
        open();
        // The pop of the round before would otherwise still be in the log when this round's sounds
        // are compared.
        audio().clear();
        tap(c.tapRight ? right() : left());
        EXPECT_EQ(SelectionScene::GirlSelected, c.after);
        EXPECT_TRUE(choice->characterChosen);
        sounds::expectPlayed(audio(), {{popSound}});
        // Ends this round's run, so the next open() begins with a new scene whose guard is unset.
        engine::SceneControl::instance().end();
    }
}

// The stage is still there for further taps until the scene is replaced; none of them counts.
TEST_F(SelectionSceneTest, OnlyTheFirstTapCounts) {
    open();
    tap(right());
    tap(left());
    tap(right());
    // Three counted taps would also end on 2, so it is the single pop that shows the later two
    // were ignored.
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_EQ(pops(), 1u);
}

// The left test runs first, and its guard blocks the right one.
TEST_F(SelectionSceneTest, TapInsideBothBodiesPicksTheLeftCharacter) {
    // Starts on the right character, so a tap that did nothing could not pass for a choice of the
    // left one.
    SelectionScene::GirlSelected = 2;
    open();
    choice->rightCharacter.body->setPosition(choice->leftCharacter.body->getPosition() +
                                             engine::Vec2(20, 0));
    const engine::Rect both = choice->leftCharacter.body->getBoundingBox();
    ASSERT_TRUE(both.intersectsRect(choice->rightCharacter.body->getBoundingBox()));
    tap(left() + engine::Vec2(15, 0));
    EXPECT_EQ(SelectionScene::GirlSelected, 1);
    EXPECT_EQ(pops(), 1u);
}

TEST_F(SelectionSceneTest, TapOnTheLandscapeDoesNothing) {
    SelectionScene::GirlSelected = 2;
    open();
    // The casts give the braced list one element type, which the range-for needs to deduce it.
    for (const engine::Node* scenery : {static_cast<const engine::Node*>(choice->tree),
                                        static_cast<const engine::Node*>(choice->boat),
                                        static_cast<const engine::Node*>(choice->clouds[1])}) {
        tap(centreOf(scenery));
    }
    tap(30, 30);
    // A tap taken for the right character would leave 2 as well; the guard and the pop count rule
    // that out.
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_FALSE(choice->characterChosen);
    EXPECT_EQ(pops(), 0u);
}

// The two characters blink out of step and glance in opposite directions.
TEST_F(SelectionSceneTest, CharactersBlinkAndLookOutOfStep) {
    open();
    advance(0.1f);
    EXPECT_EQ(choice->leftCharacter.closedEyes->getOpacity(), 0);
    EXPECT_EQ(choice->rightCharacter.closedEyes->getOpacity(), 255);
    const float lensX = 101.408966f;  // the same face on both
    // With the frame from open() this makes just over 2 s. By then the left lens sits 5 below its
    // rest x, at about 96.4, and the right one 5 above, at about 106.4.
    advance(1.9f);
    EXPECT_FLOAT_EQ(choice->leftCharacter.lens->getPositionX(), lensX - 5);
    EXPECT_FLOAT_EQ(choice->rightCharacter.lens->getPositionX(), lensX + 5);
}

}  // namespace
