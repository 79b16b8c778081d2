// The machine countdown: the number on the panel, the turning, the drum sound and the zero
// actions, for the washing machines' 10 s and the dryers' 5 s.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "laundry/MachineCountdown.h"
#include "tests/stages/wash_driver.h"
#include "tests/support/StageFixture.h"

namespace {

// One machine on a bare layer: just the parts the countdown acts on.
struct BareMachine {
    explicit BareMachine(int start) : machine(ClothesPile::washLeftSlots, {223, 218}, start) {}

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
    BareMachine bare{GetParam()};
};

TEST_P(MachineCountdownTest, LabelCountsDownOncePerSecondToZeroAndStaysThere) {
    const int start = GetParam();
    EXPECT_EQ(label(), std::to_string(start));
    advance(0.5f);
    for (int shown = start; shown > 0; --shown) {
        EXPECT_EQ(label(), std::to_string(shown));
        advance(1);
    }
    EXPECT_EQ(label(), "0");
    advance(5);
    EXPECT_EQ(label(), "0");
    EXPECT_EQ(bare.machine.secondsLeft, 0);
    EXPECT_TRUE(layer->isScheduled("tick"));
}

TEST_P(MachineCountdownTest, MachineTurnsWithItsDrumSoundUntilZero) {
    const int start = GetParam();
    LaundryMachine& m = bare.machine;
    const engine::EffectId drum = m.drumSoundId;
    EXPECT_TRUE(audio().isEffectPlaying(drum));
    EXPECT_TRUE(audio().log().back().loop);
    EXPECT_EQ(audio().log().back().path, MachineCountdown::drumSound);
    advance(0.5f);
    EXPECT_NEAR(m.doorWindow->getRotation(), 100, 4);
    EXPECT_NEAR(m.garments[5]->getRotation(), 100, 4);

    advance(float(start) - 0.6f);
    EXPECT_EQ(m.phase, 1);
    EXPECT_TRUE(m.doorLocked);
    EXPECT_EQ(audio().countEffect(MachineCountdown::endSound), 0u);

    advance(0.2f);
    EXPECT_EQ(m.phase, 2);
    EXPECT_FALSE(m.doorLocked);
    EXPECT_TRUE(m.countdownDone);
    EXPECT_EQ(m.placedCount, 0);
    EXPECT_TRUE(m.hintArrow->isVisible());
    EXPECT_FLOAT_EQ(m.hintArrow->getPositionX(), 223);
    EXPECT_FLOAT_EQ(m.hintArrow->getPositionY(), 282);
    EXPECT_FALSE(audio().isEffectPlaying(drum));
    EXPECT_EQ(audio().countEffect(MachineCountdown::endSound), 1u);

    const float doorAngle = m.doorWindow->getRotation();
    const float garmentAngle = m.garments[11]->getRotation();
    advance(3);
    EXPECT_FLOAT_EQ(m.doorWindow->getRotation(), doorAngle);
    EXPECT_FLOAT_EQ(m.garments[11]->getRotation(), garmentAngle);
    EXPECT_EQ(audio().countEffect(MachineCountdown::endSound), 1u);
}

INSTANTIATE_TEST_SUITE_P(WasherAndDryer, MachineCountdownTest, ::testing::Values(10, 5));

class WashCountdownTest : public WashDriver<StageFixture> {};

TEST_F(WashCountdownTest, BothMachinesWashAtOnceAndEachStopsOnlyItself) {
    auto* wash = start<WashScene>();
    advance(0.1f);
    for (Washer* m : {&wash->left, &wash->right}) {
        prepare(*m);
        openDoor(*m);
        carryAll(*m);
    }
    closeDoor(wash->left);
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
