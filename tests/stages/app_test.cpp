// The start-up function and the application object: the start-up line, the context
// attributes, the launch values and background / foreground.
#include <gtest/gtest.h>

#include "engine/actions/Action.h"
#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "tests/support/StageFixture.h"

namespace {

class AppTest : public StageFixture {
  protected:
    // A fresh application object, made by the start-up function as the platform would.
    engine::Application& startUp() {
        delete engine::Application::instance();
        engine_app_init(nullptr);
        return *engine::Application::instance();
    }
};

TEST_F(AppTest, StartUpWritesOneDebugLineTaggedMainAndMakesTheApplication) {
    const std::size_t before = logLines().size();
    engine::Application& app = startUp();
    ASSERT_EQ(logLines().size(), before + 1);
    const LogLine& line = logLines().back();
    EXPECT_EQ(line.priority, engine::LogPriority::Debug);
    EXPECT_EQ(line.tag, "main");
    EXPECT_EQ(line.text, "engine_app_init");
    EXPECT_EQ(engine::Application::instance(), &app);
}

TEST_F(AppTest, ContextAttributesAreEightBitColourDepth24Stencil8) {
    engine::GLView::setContextAttributes({1, 1, 1, 1, 1, 1});
    startUp().initGLContextAttrs();
    EXPECT_EQ(engine::GLView::getContextAttributes(),
              (engine::ContextAttributes{8, 8, 8, 8, 24, 8}));
}

TEST_F(AppTest, LaunchWithoutAViewMakesSudsburyAndRunsTheTitleScene) {
    auto& control = engine::SceneControl::instance();
    control.setOpenGLView(nullptr);
    control.setAnimationInterval(0.5f);
    control.setProjection(engine::Projection::ThreeD);

    EXPECT_TRUE(startUp().applicationDidFinishLaunching());

    ASSERT_NE(control.getOpenGLView(), nullptr);
    EXPECT_EQ(control.getOpenGLView()->getViewName(), "Sudsbury");
    EXPECT_EQ(control.getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(control.getOpenGLView()->getDesignResolutionSize(), engine::Size(960, 640));
    EXPECT_EQ(control.getVisibleSize(), engine::Size(960, 640));
    EXPECT_EQ(control.getProjection(), engine::Projection::TwoD);
    EXPECT_EQ(runningStageName(), "MainScene");
}

// The view the platform made is kept, and the launch still sets it up; a window of another
// shape is stretched, so the visible size stays the design size.
TEST_F(AppTest, LaunchKeepsAnExistingViewAndStillSetsItUp) {
    auto& control = engine::SceneControl::instance();
    engine::GLView* existing = engine::GLView::create("Platform view");
    existing->setFrameSize(1280, 1024);
    existing->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::ExactFit);
    control.setOpenGLView(existing);

    EXPECT_TRUE(startUp().applicationDidFinishLaunching());

    EXPECT_EQ(control.getOpenGLView(), existing);
    EXPECT_EQ(existing->getViewName(), "Platform view");
    EXPECT_EQ(control.getVisibleSize(), engine::Size(960, 640));
    EXPECT_EQ(control.getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(control.getProjection(), engine::Projection::TwoD);
    // The bottom-left corner of the screen is the design origin, the top right (960, 640).
    EXPECT_EQ(control.convertToGL(existing->frameToView({0, 1024})), engine::Vec2(0, 0));
    EXPECT_EQ(control.convertToGL(existing->frameToView({1280, 0})), engine::Vec2(960, 640));
}

TEST_F(AppTest, BackgroundAndForegroundLeaveTimersAndActionsWhereTheyWere) {
    engine::Application& app = startUp();
    app.applicationDidFinishLaunching();
    engine::Scene* title = engine::SceneControl::instance().getRunningScene();
    auto* mover = engine::Node::create();
    title->addChild(mover);
    mover->runAction(engine::MoveTo::create(10, {600, 0}));
    int ticks = 0;
    mover->schedule([&](float) { ++ticks; }, 0.1f, "probe");
    advance(1);
    audio().clear();

    for (int round = 0; round < 3; ++round) {
        const engine::Vec2 at = mover->getPosition();
        const int ticksBefore = ticks;
        app.applicationDidEnterBackground();
        advance(2);
        EXPECT_EQ(mover->getPosition(), at);
        EXPECT_EQ(ticks, ticksBefore);
        app.applicationWillEnterForeground();
        advance(1);
        EXPECT_NEAR(mover->getPosition().x, at.x + 60, 0.5f);  // one second on, no catch-up
        EXPECT_NEAR(ticks, ticksBefore + 10, 1);
    }
    EXPECT_EQ(engine::SceneControl::instance().getRunningScene(), title);
    EXPECT_TRUE(audio().log().empty());
}

}  // namespace
