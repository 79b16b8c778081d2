// The five tools of the van wash in turn: each button slides its tool in, each finished step
// celebrates, sends its tool away and unlocks the next button; the next button comes last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/ParticleSystem.h"
#include "tests/stages/carwash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr bool CarWashScene::*doneFlags[] = {
    &CarWashScene::blowDryerDone, &CarWashScene::tyreCleanerDone, &CarWashScene::spongeDone,
    &CarWashScene::showerDone,    &CarWashScene::clothDone,
};

class CarWashStepsTest : public CarWashTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        CarWashTest::SetUp();
        advance(0.1f);
    }

    int fireworks() const {
        int n = 0;
        for (engine::Node* child : wash->getChildren()) {
            n += dynamic_cast<engine::ParticleSystem*>(child) && child->getLocalZOrder() == 30;
        }
        return n;
    }
    static bool pulsing(const engine::Node* item) { return item->getNumberOfRunningActions() > 0; }
};

TEST_P(CarWashStepsTest, EachStepUnlocksOnlyTheNext) {
    const int k = GetParam();
    const ToolRow& places = toolRows[k];
    playUpTo(*wash, k);

    for (int j = 0; j < CarWashScene::toolCount; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(wash->toolButtons[j]->isEnabled(), j == k);
        EXPECT_EQ(pulsing(wash->toolButtons[j]), j == k);
        EXPECT_EQ(wash->*doneFlags[j], j < k);
    }
    EXPECT_EQ(wash->tool(k)->getPosition(), places.start);
    EXPECT_FALSE(wash->nextButton->isVisible());

    // The button stops pulsing at once; the tool takes a second to reach its spot.
    press(wash->toolButtons[k]);
    EXPECT_FALSE(wash->toolButtons[k]->isEnabled());
    EXPECT_FALSE(pulsing(wash->toolButtons[k]));
    EXPECT_EQ(wash->toolButtons[k]->getScaleX(), 1.0f);
    advance(0.5f);
    EXPECT_GT(wash->tool(k)->getPositionX(), places.parking.x);
    advance(0.6f);
    EXPECT_EQ(wash->tool(k)->getPosition(), places.parking);

    const int before = fireworks();
    const std::size_t stars = audio().countEffect("Sounds/bigstars.mp3");
    playStep(*wash, k);  // its press of the button again does nothing: the button is disabled
    EXPECT_TRUE(wash->*doneFlags[k]);
    EXPECT_EQ(fireworks(), before + 4);
    EXPECT_EQ(audio().countEffect("Sounds/bigstars.mp3"), stars + 1);
    EXPECT_EQ(wash->nextButton->isVisible(), k == CarWashScene::ClothStep);
    for (int j = 0; j < CarWashScene::toolCount; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(wash->toolButtons[j]->isEnabled(), j == k + 1);
        EXPECT_EQ(pulsing(wash->toolButtons[j]), j == k + 1);
    }

    advance(places.leaveSeconds + 0.05f);
    EXPECT_EQ(wash->tool(k)->getPosition(), places.leaveTo);
    EXPECT_GT(wash->tool(k)->getBoundingBox().minX(), 960) << "gone off-screen";
}

INSTANTIATE_TEST_SUITE_P(Steps, CarWashStepsTest, ::testing::Range(0, CarWashScene::toolCount),
                         [](const auto& info) { return std::string(toolRows[info.param].name); });

class CarWashStepTest : public CarWashStepsTest {};

// A tool whose button has not been pressed waits off-screen: nothing there can be touched.
TEST_F(CarWashStepTest, AToolIsTakenOnlyOnceItsButtonHasBroughtItIn) {
    for (float y : {6.0f, 106.0f, 161.0f}) tap({930, y});
    EXPECT_EQ(audio().countEffect("Sounds/click.mp3"), 0u);
    bringIn(*wash, CarWashScene::BlowDryerStep);
    grab(*wash, CarWashScene::BlowDryerStep);
    EXPECT_TRUE(wash->blowDryerPicked);
    EXPECT_FALSE(wash->tyreCleanerPicked || wash->spongePicked || wash->showerPicked ||
                 wash->clothPicked);
    EXPECT_EQ(audio().countEffect("Sounds/click.mp3"), 1u);
}

TEST_F(CarWashStepTest, ADirtyPatchGoesAfterTheMovesItTakes) {
    struct Case {
        int step;
        engine::Sprite* CarWashScene::*dirt;
        int moves;  // in contact; one fewer leaves it just above the last opacity that counts
        std::uint8_t left;
    } cases[] = {
        {CarWashScene::BlowDryerStep, &CarWashScene::dust, 84, 3},
        {CarWashScene::TyreCleanerStep, &CarWashScene::rightTyreMud, 63, 3},
        {CarWashScene::TyreCleanerStep, &CarWashScene::leftTyreMud, 63, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toolRows[c.step].name);
        restart();
        holdTool(c.step);
        engine::Sprite* dirt = wash->*c.dirt;
        rub(c.step, dirt->getPosition(), c.moves - 1);
        EXPECT_EQ(dirt->getOpacity(), c.left + (255 - c.left) / c.moves);
        EXPECT_FALSE(wash->*doneFlags[c.step]);
        rub(c.step, dirt->getPosition(), 1);
        EXPECT_EQ(dirt->getOpacity(), c.left);
        // More contact takes nothing more off.
        if (!(wash->*doneFlags[c.step])) {
            rub(c.step, dirt->getPosition(), 5);
            EXPECT_EQ(dirt->getOpacity(), c.left);
        }
    }
}

TEST_F(CarWashStepTest, TheTyreCleanerIsDoneOnlyWithBothTyresClean) {
    holdTool(CarWashScene::TyreCleanerStep);
    rub(CarWashScene::TyreCleanerStep, wash->rightTyreMud->getPosition(), 100);
    EXPECT_FALSE(wash->tyreCleanerDone);
    EXPECT_EQ(wash->leftTyreMud->getOpacity(), 255);
    rub(CarWashScene::TyreCleanerStep, wash->leftTyreMud->getPosition(), 63);
    EXPECT_TRUE(wash->tyreCleanerDone);
}

// Letting go short of the end puts the tool back on its spot at once; the work done stays.
TEST_F(CarWashStepTest, AReleaseShortOfTheEndPutsTheToolBackAndKeepsTheWorkDone) {
    bringIn(*wash, CarWashScene::BlowDryerStep);
    grab(*wash, CarWashScene::BlowDryerStep);
    rub(CarWashScene::BlowDryerStep, wash->dust->getPosition(), 40);
    const engine::Vec2 held = wash->blowDryer->getPosition();
    EXPECT_EQ(held, finger + toolRows[CarWashScene::BlowDryerStep].held);
    lift();
    EXPECT_FALSE(wash->blowDryerPicked);
    EXPECT_EQ(wash->blowDryer->getPosition(), toolRows[CarWashScene::BlowDryerStep].parking);
    EXPECT_EQ(wash->dust->getOpacity(), 255 - 3 * 40);
    // A touch that misses the tool moves nothing.
    down({480, 600});
    move({400, 500});
    EXPECT_EQ(wash->blowDryer->getPosition(), toolRows[CarWashScene::BlowDryerStep].parking);
    up({400, 500});
    grab(*wash, CarWashScene::BlowDryerStep);
    rub(CarWashScene::BlowDryerStep, wash->dust->getPosition(), 44);
    EXPECT_TRUE(wash->blowDryerDone);
}

// A finished tool keeps its picked flag: lifting the finger leaves it flying away.
TEST_F(CarWashStepTest, LiftingTheFingerFromAFinishedToolChangesNothing) {
    bringIn(*wash, CarWashScene::BlowDryerStep);
    grab(*wash, CarWashScene::BlowDryerStep);
    rub(CarWashScene::BlowDryerStep, wash->dust->getPosition(), 84);
    ASSERT_TRUE(wash->blowDryerDone);
    audio().clear();
    lift();
    EXPECT_TRUE(wash->blowDryerPicked);
    EXPECT_TRUE(audio().effectPaths().empty());
    rub(CarWashScene::BlowDryerStep, {480, 320}, 3);
    advance(2.1f);
    EXPECT_EQ(wash->blowDryer->getPosition(), toolRows[CarWashScene::BlowDryerStep].leaveTo);
}

}  // namespace

namespace {

// A tool taken on its way in stops there and follows the finger from the first move on; the
// slide never pulls it back. Each tool early (soon after its edge comes on screen) and late.
TEST_F(CarWashStepTest, AToolTakenWhileItSlidesInFollowsTheFinger) {
    struct Case {
        int step;
        float takenAfter;      // seconds after its button
        engine::Vec2 heldAt;   // at the finger's move to (500, 300)
        engine::Vec2 laterAt;  // at its move to (400, 350)
    } cases[] = {
        {CarWashScene::BlowDryerStep, 0.72f, {750, 100}, {650, 150}},
        {CarWashScene::BlowDryerStep, 0.95f, {750, 100}, {650, 150}},
        {CarWashScene::TyreCleanerStep, 0.8f, {500, 300}, {400, 350}},
        {CarWashScene::TyreCleanerStep, 0.95f, {500, 300}, {400, 350}},
        {CarWashScene::SpongeStep, 0.8f, {500, 300}, {400, 350}},
        {CarWashScene::SpongeStep, 0.95f, {500, 300}, {400, 350}},
        {CarWashScene::ShowerStep, 0.72f, {700, 100}, {600, 150}},
        {CarWashScene::ShowerStep, 0.95f, {700, 100}, {600, 150}},
        {CarWashScene::ClothStep, 0.8f, {500, 300}, {400, 350}},
        {CarWashScene::ClothStep, 0.95f, {500, 300}, {400, 350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toolRows[c.step].name) + " after " + std::to_string(c.takenAfter) +
                     " s");
        restart();
        playUpTo(*wash, c.step);
        press(wash->toolButtons[c.step]);
        advance(c.takenAfter);
        engine::Sprite* tool = wash->tool(c.step);
        const engine::Rect box = tool->getBoundingBox();
        ASSERT_LT(box.minX(), 955) << "still off the screen";
        ASSERT_GT(tool->getPositionX(), toolRows[c.step].parking.x + 1) << "already parked";
        finger = {box.minX() + 5, std::max(box.midY(), 10.0f)};
        down(finger);
        move({500, 300});
        EXPECT_EQ(tool->getPosition(), c.heldAt);
        advance(0.1f);
        EXPECT_EQ(tool->getPosition(), c.heldAt) << "the slide pulled it on";
        advance(1);
        EXPECT_EQ(tool->getPosition(), c.heldAt) << "parked under no finger";
        move({400, 350});
        EXPECT_EQ(tool->getPosition(), c.laterAt);
        up({400, 350});
        EXPECT_EQ(tool->getPosition(), toolRows[c.step].parking);
    }
}

}  // namespace
