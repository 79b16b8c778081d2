// The scene control: the frame, the running scene and its replacement, pause and the loop.
#include "engine/control/SceneControl.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/control/GLView.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/TextureCache.h"
#include "engine/media/TextureWarmUp.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

namespace {

// A frame longer than this was a stall (a debugger, a blocked window), not play time.
constexpr float kLongestFrame = 0.25f;
// Frame steps summed in float fall a hair short of the duration they add up to.
constexpr float kTimeTolerance = 1e-5f;
// What the visible size is before any view exists; the view's own default.
constexpr Size kDefaultVisibleSize{960, 640};

// The managers outlive every node: nodes call into them from their destructors.
Scheduler& theScheduler() {
    static auto* s = new Scheduler;
    return *s;
}
ActionManager& theActionManager() {
    static auto* a = new ActionManager;
    return *a;
}
EventDispatcher& theDispatcher() {
    static auto* d = new EventDispatcher;
    return *d;
}

void leave(Scene& scene) {
    if (scene.isRunning()) scene.onExit();
    scene.cleanup();
}

void drainCompletely() {
    // Releasing may hand more objects to the pool; a few rounds settle it.
    for (int round = 0; round < 16 && AutoreleasePool::instance().size() > 0; ++round)
        AutoreleasePool::instance().drain();
}

}  // namespace

SceneControl::SceneControl() = default;

SceneControl& SceneControl::instance() {
    static auto* control = new SceneControl;
    return *control;
}

void SceneControl::setOpenGLView(GLView* v) {
    view = v;
}

Size SceneControl::getVisibleSize() const {
    return view ? view->getVisibleSize() : kDefaultVisibleSize;
}

Vec2 SceneControl::convertToGL(Vec2 viewPoint) const {
    return {viewPoint.x, getVisibleSize().height - viewPoint.y};
}

Vec2 SceneControl::convertToUI(Vec2 glPoint) const {
    return {glPoint.x, getVisibleSize().height - glPoint.y};
}

void SceneControl::runWithScene(Scene* scene) {
    if (!scene) {
        log("scene: runWithScene with null; nothing runs");
        return;
    }
    if (running) {
        log("scene: runWithScene while a scene runs; replacing it instead");
        replaceScene(scene);
        return;
    }
    running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void SceneControl::replaceScene(Scene* scene, Transition transition) {
    if (!scene) {
        log("scene: replaceScene with null; the running scene stays");
        return;
    }
    if (scene == running.get() || scene == incoming.get()) {
        log("scene: replaceScene with the scene already running; nothing changes");
        return;
    }
    if (!running && !incoming) {
        runWithScene(scene);
        return;
    }
    pendingNext = scene;
    pendingTransition = transition;
    // The scene was built in this tick: what it asked for stays once the old scene is gone.
    releaseSince = TextureCache::instance().currentTick();
}

float SceneControl::transitionProgress() const {
    if (!transitionActive) return 0;
    return std::min(1.0f, transitionElapsed / activeTransition.duration);
}

void SceneControl::pause() {
    paused = true;
}

void SceneControl::resume() {
    paused = false;
}

void SceneControl::stopAnimation() {
    animating = false;
}

void SceneControl::startAnimation() {
    animating = true;
}

void SceneControl::setAnimationInterval(float seconds) {
    if (seconds > 0)
        interval = seconds;
    else
        log("scene: frame interval must be above 0; it stays as it was");
}

void SceneControl::mainLoop(float dt) {
    if (!animating) return;
    if (dt > kLongestFrame) dt = interval;
    if (dt < 0) dt = 0;
    ++frames;
    TextureCache::instance().nextTick();
    elapsed += dt;
    if (!paused) {
        theScheduler().update(dt);
        theActionManager().update(dt);
    }
    if (transitionActive) {
        if (!paused) stepTransition(dt);
    } else if (pendingNext) {
        finishReplacement();
    }
    if (renderer) {
        renderer->beginFrame();
        drawScenes(*renderer);
        renderer->endFrame();
    }
    // One picture decoded ahead a frame, so that warming up never makes a frame slow.
    if (Texture* warmed = TextureWarmUp::instance().takeReady(); warmed && renderer)
        renderer->prepare(*warmed);
    AutoreleasePool::instance().drain();
}

void SceneControl::drawScenes(Renderer& r) {
    if (transitionActive)
        r.drawTransition(activeTransition.kind, transitionProgress(), running.get(),
                         incoming.get());
    else if (running)
        r.drawScene(*running);
}

// Starts the pending replacement: at once, or by bringing the new scene in under a transition.
void SceneControl::finishReplacement() {
    RefPtr<Scene> next = std::exchange(pendingNext, nullptr);
    const Transition transition = pendingTransition;
    if (transition.kind == TransitionKind::None || transition.duration <= 0) {
        RefPtr<Scene> old = std::exchange(running, next);
        if (old) leave(*old);
        next->onEnter();
        next->onEnterTransitionDidFinish();
        old.reset();
        TextureCache::instance().releaseUnused(releaseSince);
        return;
    }
    // Both scenes run from the start of the transition; input waits until it ends.
    theDispatcher().setEnabled(false);
    incoming = next;
    activeTransition = transition;
    transitionElapsed = 0;
    transitionActive = true;
    incoming->onEnter();
}

void SceneControl::stepTransition(float dt) {
    transitionElapsed += dt;
    if (transitionElapsed < activeTransition.duration - kTimeTolerance) return;
    transitionActive = false;
    RefPtr<Scene> old = std::exchange(running, std::exchange(incoming, nullptr));
    if (old) leave(*old);
    theDispatcher().setEnabled(true);
    running->onEnterTransitionDidFinish();
    old.reset();
    TextureCache::instance().releaseUnused(releaseSince);
}

Scheduler& SceneControl::getScheduler() {
    return theScheduler();
}

ActionManager& SceneControl::getActionManager() {
    return theActionManager();
}

EventDispatcher& SceneControl::getEventDispatcher() {
    return theDispatcher();
}

void SceneControl::end() {
    RefPtr<Scene> old = std::exchange(running, nullptr);
    RefPtr<Scene> in = std::exchange(incoming, nullptr);
    pendingNext.reset();
    if (old) leave(*old);
    if (in) leave(*in);
    old.reset();
    in.reset();
    theScheduler().unscheduleAll();
    theActionManager().removeAll();
    theDispatcher().removeAllEventListeners();
    theDispatcher().setEnabled(true);
    pendingTransition = activeTransition = Transition::none();
    transitionActive = false;
    transitionElapsed = 0;
    paused = false;
    animating = true;
    interval = 1.0f / 60;
    projection = Projection::ThreeD;
    view.reset();
    renderer = nullptr;
    frames = 0;
    elapsed = 0;
    drainCompletely();
}

}  // namespace engine
