// The start-up function and the application object's four callbacks.
#include "app/AppShell.h"

#include "engine/control/GLView.h"
#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "shell/MainScene.h"
#include "shell/StagePictures.h"

extern "C" void engine_app_init(void*) {
    engine::log(engine::LogPriority::Debug, "main", __func__);
    new AppShell;  // the engine's application instance from now on; lives until the process ends
}

void AppShell::initGLContextAttrs() {
    engine::GLView::setContextAttributes({.redBits = 8,
                                          .greenBits = 8,
                                          .blueBits = 8,
                                          .alphaBits = 8,
                                          .depthBits = 24,
                                          .stencilBits = 8});
}

bool AppShell::applicationDidFinishLaunching() {
    auto& control = engine::SceneControl::instance();
    engine::GLView* view = control.getOpenGLView();
    if (!view) {
        view = engine::GLView::create("Sudsbury");
        control.setOpenGLView(view);
    }
    control.setAnimationInterval(1.0f / 60);
    view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
    control.setProjection(engine::Projection::TwoD);
    control.runWithScene(MainScene::createScene());
    road::wantPicturesFor(Stage::MainScene);
    return true;
}

// Only the frame loop stops: the stage, its timers and the sound stay as they are.
void AppShell::applicationDidEnterBackground() {
    engine::SceneControl::instance().stopAnimation();
}

void AppShell::applicationWillEnterForeground() {
    engine::SceneControl::instance().startAnimation();
}
