// The van wash's bubbles and drops: foamed by the sponge, rinsed by the shower, which also shows
// the drops it sprays on, and wiped by the cloth.
#include <gtest/gtest.h>

#include "tests/stages/carwash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

// Drives the sponge, shower and cloth steps and checks how bubbles and drops pass through the
// stage's lists. A bubble goes from hiddenBubbles to foamedBubbles once the sponge has made it
// opaque enough, and leaves foamedBubbles once the shower has faded it; a drop leaves the drops
// list under the cloth. The sprites stay on the layer throughout, so progress is read from opacity
// and list membership. A test reaches its step with holdTool or playUpTo, then gives a fixed
// number of moves with rub or waits on a condition with rubUntil, and lift() lets the tool go.
class CarWashFoamTest : public CarWashTest {
  protected:
    // Compares addresses, so it asks for this very sprite and not for one that looks the same. An
    // empty list gives false.
    static bool holds(const engine::RefArray& list, const engine::Node* node) {
        for (std::size_t i = 0; i < list.count(); ++i) {
            if (list.objectAtIndex(i) == node) return true;
        }
        return false;
    }
};

TEST_F(CarWashFoamTest, BubblesAndDropsStartUnseenAndListed) {
    const auto all = bubbles(*wash);
    ASSERT_EQ(all.size(), 42u);
    ASSERT_EQ(wash->hiddenBubbles->count(), 42u);
    EXPECT_EQ(wash->foamedBubbles->count(), 0u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->getOpacity(), 0);
        EXPECT_EQ(wash->hiddenBubbles->objectAtIndex(i), all[i]) << "in number order";
    }
    const auto drops = dropSprites(*wash);
    ASSERT_EQ(drops.size(), 9u);
    ASSERT_EQ(wash->drops->count(), 9u);
    // Bubbles hide by opacity 0, drops by visibility: a drop already has its full 255, which the
    // cloth later takes down.
    for (engine::Sprite* drop : drops) {
        EXPECT_FALSE(drop->isVisible());
        EXPECT_EQ(drop->getOpacity(), 255);
    }
}

// Bubble 1 shares the sponge with bubbles 2, 3 and 6. All four fill up together, but when
// bubble 1 leaves the list on the 25th move, bubble 2 slides into its place and waits a move.
TEST_F(CarWashFoamTest, ASpongedBubbleIsFoamedAfterTwentyFiveMovesAndTheNextInLineWaitsOne) {
    holdTool(CarWashScene::SpongeStep);
    const auto all = bubbles(*wash);
    engine::Sprite *b1 = all[0], *b2 = all[1], *b3 = all[2], *b6 = all[5];
    // Each move adds 10 to a bubble under the sponge, so 24 moves give 240, just short of foamed.
    rub(CarWashScene::SpongeStep, b1->getPosition(), 24);
    for (engine::Sprite* b : {b1, b2, b3, b6}) EXPECT_EQ(b->getOpacity(), 240);
    EXPECT_EQ(all[3]->getOpacity(), 0) << "bubble 4 lies outside the sponge";
    EXPECT_EQ(wash->foamedBubbles->count(), 0u);

    rub(CarWashScene::SpongeStep, b1->getPosition(), 1);
    // The order shows the list being walked by index while bubbles leave it. With b1 gone from
    // index 0, the walk goes on at index 1, which is now b3, and b2 is passed over. Once b3 has
    // left too, b6 stands at index 3 behind b2, b4 and b5 and is still reached in the same move.
    ASSERT_EQ(wash->foamedBubbles->count(), 3u);
    EXPECT_EQ(wash->foamedBubbles->objectAtIndex(0), b1);
    EXPECT_EQ(wash->foamedBubbles->objectAtIndex(1), b3);
    EXPECT_EQ(wash->foamedBubbles->objectAtIndex(2), b6);
    EXPECT_EQ(b1->getOpacity(), 250);
    EXPECT_EQ(b2->getOpacity(), 240);
    EXPECT_TRUE(holds(*wash->hiddenBubbles, b2));
    EXPECT_EQ(b1->getParent(), wash) << "leaving a list leaves the bubble on the layer";

    rub(CarWashScene::SpongeStep, b1->getPosition(), 1);
    EXPECT_EQ(b2->getOpacity(), 250);
    EXPECT_TRUE(holds(*wash->foamedBubbles, b2));
    EXPECT_EQ(b1->getOpacity(), 250) << "a foamed bubble is not foamed further";
}

// The step ends on a release, however long after the last bubble.
TEST_F(CarWashFoamTest, TheSpongeStepEndsOnlyWhenTheFingerIsLifted) {
    holdTool(CarWashScene::SpongeStep);
    for (engine::Sprite* bubble : bubbles(*wash)) {
        rubUntil(CarWashScene::SpongeStep, bubble->getPosition(),
                 [&] { return bubble->getOpacity() > 249; });
    }
    ASSERT_EQ(wash->hiddenBubbles->count(), 0u);
    // An empty hidden list is not enough: 50 more moves and 3 s pass with the sponge still held,
    // and the shower button must stay locked through both.
    rub(CarWashScene::SpongeStep, {480, 600}, 50);
    advance(3);
    EXPECT_FALSE(wash->spongeDone);
    EXPECT_FALSE(wash->toolButtons[CarWashScene::ShowerStep]->isEnabled());
    lift();
    EXPECT_TRUE(wash->spongeDone);
    EXPECT_TRUE(wash->toolButtons[CarWashScene::ShowerStep]->isEnabled());
}

TEST_F(CarWashFoamTest, TheFirstRinsedBubbleTakesTheBodyMudAlong) {
    holdTool(CarWashScene::ShowerStep);
    ASSERT_EQ(wash->foamedBubbles->count(), 42u);
    engine::Sprite* b1 = bubbles(*wash)[0];
    // The shower takes 5 a move from a foamed bubble's 250: 250 - 48 * 5 = 10 still counts as
    // foam, and move 49 leaves 5, which does not.
    rub(CarWashScene::ShowerStep, b1->getPosition(), 48);
    EXPECT_EQ(b1->getOpacity(), 10);
    EXPECT_TRUE(wash->bodyMud->isVisible());
    rub(CarWashScene::ShowerStep, b1->getPosition(), 1);
    EXPECT_EQ(b1->getOpacity(), 5);
    EXPECT_FALSE(holds(*wash->foamedBubbles, b1));
    EXPECT_FALSE(wash->bodyMud->isVisible());
    EXPECT_GT(wash->foamedBubbles->count(), 0u);
    EXPECT_FALSE(wash->showerDone);
}

TEST_F(CarWashFoamTest, TheShowerShowsOnlyTheDropsItSpraysOn) {
    holdTool(CarWashScene::ShowerStep);
    const auto drops = dropSprites(*wash);
    // A single move is enough to show a drop. The expected set is worked out from the boxes after
    // that move; drops 9 and 1 are also checked by themselves, so the test cannot pass with every
    // drop shown or every drop hidden.
    rub(CarWashScene::ShowerStep, drops[8]->getPosition(), 1);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const bool sprayed =
            drops[i]->getBoundingBox().intersectsRect(wash->shower->getBoundingBox());
        EXPECT_EQ(drops[i]->isVisible(), sprayed);
    }
    EXPECT_TRUE(drops[8]->isVisible());
    EXPECT_FALSE(drops[0]->isVisible());
    // Once shown a drop stays shown after the shower has moved on.
    rub(CarWashScene::ShowerStep, {100, 600}, 1);
    EXPECT_TRUE(drops[8]->isVisible());
}

TEST_F(CarWashFoamTest, TheShowerStepEndsWithTheLastFoamedBubble) {
    holdTool(CarWashScene::ShowerStep);
    const auto all = bubbles(*wash);
    // The condition watches the whole list, not the bubble being rubbed, because one spray can
    // rinse its neighbours too. Stopping at one bubble leaves a moment in which showerDone must
    // still be false.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        rubUntil(CarWashScene::ShowerStep, all[i]->getPosition(),
                 [&] { return wash->foamedBubbles->count() <= 1; });
    }
    ASSERT_EQ(wash->foamedBubbles->count(), 1u);
    EXPECT_FALSE(wash->showerDone);
    // Which bubble remains depends on how the sprays overlapped, so it is read from the list and
    // not assumed to be the last in number.
    engine::Sprite* last = static_cast<engine::Sprite*>(wash->foamedBubbles->objectAtIndex(0));
    rubUntil(CarWashScene::ShowerStep, last->getPosition(), [&] { return wash->showerDone; });
    EXPECT_TRUE(wash->showerDone);
    EXPECT_TRUE(wash->toolButtons[CarWashScene::ClothStep]->isEnabled());
}

TEST_F(CarWashFoamTest, ADropIsWipedAfterTwentyFiveMovesAndStaysFaintOnTheLayer) {
    holdTool(CarWashScene::ClothStep);
    engine::Sprite* drop = dropSprites(*wash)[0];
    // The cloth takes 10 a move: 255 - 240 = 15 is still a drop to wipe, and the 25th move leaves
    // 5. Off the list, the drop is out of the cloth's reach, so five more moves change nothing.
    rub(CarWashScene::ClothStep, drop->getPosition(), 24);
    EXPECT_EQ(drop->getOpacity(), 15);
    EXPECT_TRUE(holds(*wash->drops, drop));
    rub(CarWashScene::ClothStep, drop->getPosition(), 1);
    EXPECT_EQ(drop->getOpacity(), 5);
    EXPECT_FALSE(holds(*wash->drops, drop));
    EXPECT_EQ(drop->getParent(), wash);
    rub(CarWashScene::ClothStep, drop->getPosition(), 5);
    EXPECT_EQ(drop->getOpacity(), 5);
}

// A drop the shower never reached stays invisible, and still has to be wiped.
TEST_F(CarWashFoamTest, TheClothStepNeedsEveryDropEvenTheUnseenOnes) {
    holdTool(CarWashScene::ClothStep);
    const auto drops = dropSprites(*wash);
    drops[0]->setVisible(false);  // as if the shower had missed it
    for (std::size_t i = 1; i < drops.size(); ++i) {
        rubUntil(CarWashScene::ClothStep, drops[i]->getPosition(),
                 [&] { return drops[i]->getOpacity() <= gone; });
    }
    ASSERT_EQ(wash->drops->count(), 1u) << "drop 1 lies clear of the cloth at the others";
    EXPECT_FALSE(wash->clothDone);
    EXPECT_FALSE(wash->nextButton->isVisible());
    // Wiping goes by opacity and the list, not by visibility, so the hidden drop fades like the
    // others. clothDone comes during the rubbing with no lift() before it, unlike the sponge step.
    rubUntil(CarWashScene::ClothStep, drops[0]->getPosition(), [&] { return wash->clothDone; });
    EXPECT_TRUE(wash->clothDone);
    EXPECT_TRUE(wash->nextButton->isVisible());
    EXPECT_FALSE(drops[0]->isVisible());
}

// The shower's spray: a new emitter at its head for every grab, gone with every release.
TEST_F(CarWashFoamTest, EveryGrabOfTheShowerBuildsANewEmitterAndEveryReleaseRemovesIt) {
    holdTool(CarWashScene::ShowerStep);
    // Read only up to lift(): the release takes the emitter off the shower, and the pointer must
    // not be relied on after that.
    engine::ParticleSystem* first = wash->waterEmitter;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), wash->shower);
    EXPECT_EQ(first->getLocalZOrder(), 3);
    EXPECT_EQ(first->getRotation(), -70);
    const engine::Size head = wash->shower->getContentSize();
    // The place is a fraction of the shower's own size, so it follows the picture: a head 200 wide
    // and 100 high would put the emitter at (10, 92).
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.05f * head.width);
    EXPECT_FLOAT_EQ(first->getPositionY(), 0.92f * head.height);
    EXPECT_EQ(first->getSourcePath(), "shower_particle.plist");
    EXPECT_TRUE(first->isActive());
    lift();
    EXPECT_EQ(wash->waterEmitter, nullptr);
    EXPECT_EQ(wash->shower->getChildrenCount(), 0u);

    grab(*wash, CarWashScene::ShowerStep);
    ASSERT_NE(wash->waterEmitter, nullptr);
    EXPECT_EQ(wash->shower->getChildrenCount(), 1u);
    EXPECT_TRUE(wash->waterEmitter->isActive());
    lift();
}

// Only release removes the spray, and a finished shower is never released.
TEST_F(CarWashFoamTest, AFinishedShowerFliesOffSpraying) {
    playUpTo(*wash, CarWashScene::ShowerStep);
    // No lift() follows: the last rinsed bubble ends the step while the shower is still held,
    // which is why the emitter outlives it.
    rinse(*wash);
    ASSERT_TRUE(wash->showerDone);
    ASSERT_NE(wash->waterEmitter, nullptr);
    EXPECT_EQ(wash->waterEmitter->getParent(), wash->shower);
    EXPECT_TRUE(wash->waterEmitter->isActive());
}

}  // namespace
