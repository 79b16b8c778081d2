// The full-screen bubbles, alike on the title scene and the washing stage: one table of both.
#include <gtest/gtest.h>

#include "laundry/WashScene.h"
#include "shell/MainScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/StageFixture.h"

namespace {

class FullScreenBubblesTest : public StageFixture {
  public:
    engine::ParticleSystem* title() { return start<MainScene>()->bubbles; }
    engine::ParticleSystem* washing() { return start<WashScene>()->fullScreenBubbles; }
};

// Always on over the title; on the washing stage hidden until a wash starts.
TEST_F(FullScreenBubblesTest, SameSettingsOnBothStages) {
    const struct {
        const char* stage;
        engine::ParticleSystem* (FullScreenBubblesTest::*build)();
        bool visible;
    } cases[] = {
        {"title", &FullScreenBubblesTest::title, true},
        {"washing", &FullScreenBubblesTest::washing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        resetControl();
        const engine::ParticleSystem* bubbles = (this->*c.build)();
        ASSERT_NE(bubbles, nullptr);
        layout::expectRow({.name = "bubbles",
                           .node = bubbles,
                           .position = {480, 90},
                           .z = 10,
                           .visible = c.visible,
                           .parent = runningLayer()});
        EXPECT_EQ(bubbles->getSourcePath(), "bubbleparticle.plist");
        EXPECT_EQ(bubbles->getTotalParticles(), 80);
        EXPECT_EQ(bubbles->getPosVar(), engine::Vec2(1500, 400));
    }
}

}  // namespace
