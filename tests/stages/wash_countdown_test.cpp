// The machine countdown: the number on the panel, the turning, the drum sound and the zero
// actions, for the washing machines' 10 s and the dryers' 5 s.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "laundry/DrierScene.h"
#include "laundry/MachineCountdown.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// One machine on a bare layer: just the parts the countdown acts on.
struct BareMachine {
    // The slots and the point are the same for both start values; only the seconds differ between
    // the washers' and the dryers' case.
    explicit BareMachine(int start) : machine(ClothesPile::washLeftSlots, {223, 218}, start) {}

    // Has to come before MachineCountdown::start, since the turning and the zero actions work on
    // these nodes. The arrow starts hidden and the drum counts as full, 12 garments, so that the
    // tests can see zero show the one and reset the other.
    void buildOn(engine::Layer* layer) {
        machine.doorWindow = engine::Sprite::create();
        machine.doorWindow->setPosition(223, 222);
        layer->addChild(machine.doorWindow);
        for (engine::Sprite*& garment : machine.garments) {
            garment = engine::Sprite::create();
            layer->addChild(garment);
        }
        machine.hintArrow = engine::Sprite::create();
        machine.hintArrow->setVisible(false);
        layer->addChild(machine.hintArrow);
        machine.countdownLabel =
            MachineCountdown::buildLabel(layer, {228, 378}, machine.secondsLeft);
        machine.placedCount = 12;
    }

    LaundryMachine machine;
};

class MachineCountdownTest : public StageFixture, public ::testing::WithParamInterface<int> {
  protected:
    // The base fixture comes first, then the scene runs, then the parts are built on its layer.
    // One frame passes before the countdown starts, so the tests count their frames from the start
    // itself.
    void SetUp() override {
        StageFixture::SetUp();
        auto* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        run(scene);
        bare.buildOn(layer);
        frames(1);
        MachineCountdown::start(
            bare.machine, layer, [this](float) { MachineCountdown::tick(bare.machine); }, "tick");
    }

    std::string label() const { return bare.machine.countdownLabel->getString(); }

    engine::Layer* layer = nullptr;
    // gtest sets the parameter before it constructs the fixture, so GetParam may be used in this
    // initialiser.
    BareMachine bare{GetParam()};
};

TEST_P(MachineCountdownTest, LabelCountsDownOncePerSecondToZeroAndStaysThere) {
    const int start = GetParam();
    EXPECT_EQ(label(), std::to_string(start));
    // Moves the readings to the middle of each second, away from the ticks. From 5 the label is
    // read as 5 at 0.5 s, 4 at 1.5 s, down to 1 at 4.5 s, and as 0 at 5.5 s.
    advance(0.5f);
    for (int shown = start; shown > 0; --shown) {
        EXPECT_EQ(label(), std::to_string(shown));
        advance(1);
    }
    EXPECT_EQ(label(), "0");
    advance(5);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(bare.machine.secondsLeft, 0);
    // The tick stays scheduled after zero, so it is the tick itself that must hold the number at 0
    // and not go on to -1.
    EXPECT_TRUE(layer->isScheduled("tick"));
}

TEST_P(MachineCountdownTest, MachineTurnsWithItsDrumSoundUntilZero) {
    const int start = GetParam();
    LaundryMachine& m = bare.machine;
    sounds::expectPlayed(audio(), {{"wahmachine.mp3", true}});
    const engine::EffectId drum = m.drumSoundId;
    EXPECT_EQ(drum, sounds::lastIdOf(audio(), "wahmachine.mp3"));
    EXPECT_TRUE(audio().isEffectPlaying(drum));

    // 20 degrees every 0.1 s, clockwise, frame by frame, until the tick that reads 0.
    const int framesToZero = start * 60;
    // Runs to the frame before zero, frame 299 of 300 for the dryer. The expected angle is not
    // wrapped at 360: it is 100 at frame 30 and about 996.7 at frame 299. A frame is worth 3.3
    // degrees, so the 0.05 allowed leaves no room for a late step.
    for (int f = 1; f < framesToZero; ++f) {
        frames(1);
        const float turned = 200.0f * float(f) / 60;
        ASSERT_NEAR(m.doorWindow->getRotation(), turned, 0.05f) << "frame " << f;
        ASSERT_NEAR(m.garments[5]->getRotation(), turned, 0.05f) << "frame " << f;
    }
    EXPECT_EQ(m.phase, 1);
    EXPECT_TRUE(m.doorLocked);
    EXPECT_TRUE(sounds::effectsStopped(audio()).empty());

    // Empties the record so that what follows is the work of the one frame that reaches zero.
    audio().clear();
    frames(1);
    EXPECT_EQ(m.phase, 2);
    EXPECT_FALSE(m.doorLocked);
    EXPECT_TRUE(m.countdownDone);
    EXPECT_EQ(m.placedCount, 0);
    EXPECT_TRUE(m.hintArrow->isVisible());
    EXPECT_FLOAT_EQ(m.hintArrow->getPositionX(), 223);
    EXPECT_FLOAT_EQ(m.hintArrow->getPositionY(), 282);
    sounds::expectPlayed(audio(), {{"game start.mp3"}});
    // The drum is stopped by its own id and no stop-all is made, so the sounds of a neighbouring
    // machine go on.
    EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{drum});
    EXPECT_EQ(sounds::stopAllCount(audio()), 0u);
    EXPECT_FALSE(audio().isEffectPlaying(drum));

    const float doorAngle = m.doorWindow->getRotation();
    const float garmentAngle = m.garments[11]->getRotation();
    advance(3);
    EXPECT_FLOAT_EQ(m.doorWindow->getRotation(), doorAngle);
    EXPECT_FLOAT_EQ(m.garments[11]->getRotation(), garmentAngle);
    // Still one sound three seconds later: the ticks after zero do not repeat the zero actions.
    sounds::expectPlayed(audio(), {{"game start.mp3"}});
}

INSTANTIATE_TEST_SUITE_P(WasherAndDryer, MachineCountdownTest, ::testing::Values(10, 5));

class WashCountdownTest : public WashDriver<StageFixture> {};

// The panel under each label and the label itself, on both stages' machines.
TEST_F(WashCountdownTest, EveryLabelIsPaleYellowMarkerFeltOnItsPanel) {
    // The panel and the label have separate points because they coincide on the washers but not on
    // the dryers, where the right label is 2 lower than its panel.
    struct Case {
        const char* name;
        const LaundryMachine* machine;
        const char* text;
        engine::Vec2 panel, label;
    };
    auto check = [](const Case& c) {
        SCOPED_TRACE(c.name);
        layout::expectLayout({
            {.name = "panel",
             .node = c.machine->timerPanel,
             .picture = "dryer scene/3.png",
             .position = c.panel,
             .z = 3},
            {.name = "label", .node = c.machine->countdownLabel, .position = c.label, .z = 5},
        });
        const engine::TextLabel* label = c.machine->countdownLabel;
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontPath(), "fonts/Marker Felt.ttf");
        EXPECT_FLOAT_EQ(label->getFontSize(), 25);
        EXPECT_EQ(label->getAlignment(), engine::TextAlignment::Left);
        const engine::Color4B colour = label->getTextColor();
        EXPECT_EQ(int(colour.r), 255);
        EXPECT_EQ(int(colour.g), 255);
        EXPECT_EQ(int(colour.b), 153);
    };
    auto* wash = start<WashScene>();
    for (const Case& c : {
             Case{"left washer",
                  &wash->left,
                  "10",
                  {228.73262f, 378.00006f},
                  {228.73262f, 378.00006f}},
             Case{"right washer",
                  &wash->right,
                  "10",
                  {756.0565f, 376.00006f},
                  {756.0565f, 376.00006f}},
         }) {
        check(c);
    }
    resetControl();
    auto* drier = start<DrierScene>();
    for (const Case& c : {
             Case{"left dryer",
                  &drier->left,
                  "5",
                  {341.97205f, 396.00006f},
                  {342.25354f, 395.99997f}},
             Case{"right dryer",
                  &drier->right,
                  "5",
                  {705.3523f, 394.00006f},
                  {705.6338f, 391.99997f}},
         }) {
        check(c);
    }
}

TEST_F(WashCountdownTest, BothMachinesWashAtOnceAndEachStopsOnlyItself) {
    auto* wash = start<WashScene>();
    advance(0.1f);
    for (Washer* m : {&wash->left, &wash->right}) {
        prepare(*m);
        openDoor(*m);
        carryAll(*m);
    }
    closeDoor(wash->left);
    // The left machine gets a head start of 3 s, so its label reads 7 when the right one still
    // reads 10. After 7.1 s more the left is at 10.1 s and done, the right only at 7.1 s.
    advance(3);
    closeDoor(wash->right);
    EXPECT_EQ(wash->left.countdownLabel->getString(), "7");
    EXPECT_EQ(wash->right.countdownLabel->getString(), "10");
    EXPECT_TRUE(wash->left.soapBubbles->isVisible());
    EXPECT_TRUE(wash->fullScreenBubbles->isVisible());

    advance(7.1f);
    EXPECT_EQ(wash->left.countdownLabel->getString(), "0");
    EXPECT_FALSE(audio().isEffectPlaying(wash->left.drumSoundId));
    EXPECT_TRUE(audio().isEffectPlaying(wash->right.drumSoundId));
    const float turned = wash->right.doorWindow->getRotation();
    advance(0.5f);
    EXPECT_NE(wash->right.doorWindow->getRotation(), turned);
    EXPECT_EQ(wash->left.phase, 2);
    EXPECT_EQ(wash->right.phase, 1);
}

}  // namespace
