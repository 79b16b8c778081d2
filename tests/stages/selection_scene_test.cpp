// The character choice: its opening, and the guarded choice that only the first hit makes.
#include <gtest/gtest.h>

#include "shell/SelectionScene.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr const char* popSound = "Sounds/bubble_pop-01.mp3";

class SelectionSceneTest : public StageFixture {
  protected:
    SelectionScene* open() {
        choice = start<SelectionScene>();
        frames(1);
        return choice;
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    engine::Vec2 left() const { return centreOf(choice->leftCharacter.body); }
    engine::Vec2 right() const { return centreOf(choice->rightCharacter.body); }
    std::size_t pops() const { return audio().countEffect(popSound); }

    ScopedValue<int> character{SelectionScene::GirlSelected};
    SelectionScene* choice = nullptr;
};

TEST_F(SelectionSceneTest, OpensWithTheBannerAndLeavesTheMusicAlone) {
    open();
    EXPECT_EQ(javaCallNames(), std::vector<std::string>{"showAddBanner"});
    EXPECT_TRUE(audio().log().empty());
    EXPECT_TRUE(choice->isKeyboardEnabled());
    EXPECT_FALSE(choice->characterChosen);
}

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
        audio().clear();
        tap(c.tapRight ? right() : left());
        EXPECT_EQ(SelectionScene::GirlSelected, c.after);
        EXPECT_TRUE(choice->characterChosen);
        EXPECT_EQ(pops(), 1u);
        engine::SceneControl::instance().end();
    }
}

// The stage is still there for further taps until the scene is replaced; none of them counts.
TEST_F(SelectionSceneTest, OnlyTheFirstTapCounts) {
    open();
    tap(right());
    tap(left());
    tap(right());
    EXPECT_EQ(SelectionScene::GirlSelected, 2);
    EXPECT_EQ(pops(), 1u);
}

// The left test runs first, and its guard blocks the right one.
TEST_F(SelectionSceneTest, TapInsideBothBodiesPicksTheLeftCharacter) {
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
    for (const engine::Node* scenery : {static_cast<const engine::Node*>(choice->tree),
                                        static_cast<const engine::Node*>(choice->boat),
                                        static_cast<const engine::Node*>(choice->clouds[1])}) {
        tap(centreOf(scenery));
    }
    tap(30, 30);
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
    advance(1.9f);
    EXPECT_FLOAT_EQ(choice->leftCharacter.lens->getPositionX(), lensX - 5);
    EXPECT_FLOAT_EQ(choice->rightCharacter.lens->getPositionX(), lensX + 5);
}

}  // namespace
