// The one scene control: runs and replaces scenes, pauses, and steps one frame at a time.
#pragma once
#include <cstdint>

#include "engine/control/Transition.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

enum class Projection { TwoD, ThreeD };

class SceneControl {
  public:
    static SceneControl& instance();

    void setOpenGLView(GLView* view);  // holds a reference
    GLView* getOpenGLView() const { return view.get(); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    // View coordinates (origin top left) to GL coordinates (origin bottom left).
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    void runWithScene(Scene* scene);
    // The replacement happens in the next frame's scene step, so it is safe from any callback.
    // Replacing with null or with the running scene is logged and ignored.
    void replaceScene(Scene* scene, Transition transition = Transition::none());
    Scene* getRunningScene() const { return running.get(); }
    // The scene being brought in by a transition, or null.
    Scene* getIncomingScene() const { return incoming.get(); }
    bool isInTransition() const { return transitionActive; }
    // The transition that runs now (kind None when there is none).
    Transition currentTransition() const {
        return transitionActive ? activeTransition : Transition::none();
    }
    float transitionProgress() const;

    // Stops timers and actions of everything; input still arrives.
    void pause();
    void resume();
    bool isPaused() const { return paused; }
    // The frame loop: stopped, a frame does nothing at all (not even drawing).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating; }
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return interval; }
    void setProjection(Projection p) { projection = p; }
    Projection getProjection() const { return projection; }

    // One frame: scheduler (unless paused), scene replacement or transition step, drawing
    // (when a renderer is set), autorelease pool drained. A dt above 0.25 s counts as one
    // frame interval.
    void mainLoop(float dt);
    // Draws the scene, or both under a transition, as they are now, between the renderer's
    // beginFrame and endFrame; steps nothing, so a picture can be taken at any moment.
    void drawScenes(Renderer& r);
    // Without a renderer frames run the same and draw nothing: nothing may depend on drawing.
    void setRenderer(Renderer* r) { renderer = r; }  // not owned
    Renderer* getRenderer() const { return renderer; }
    unsigned long frameCount() const { return frames; }
    double elapsedTime() const { return elapsed; }  // of frames run, after the stall clamp

    Scheduler& getScheduler();
    ActionManager& getActionManager();
    EventDispatcher& getEventDispatcher();

    // Ends the running scenes, drops all timers, actions and listeners and drains the pool;
    // the control is then as new (tests call it between cases).
    void end();

  private:
    SceneControl();
    void stepTransition(float dt);
    void finishReplacement();

    RefPtr<GLView> view;
    RefPtr<Scene> running, incoming, pendingNext;
    Transition pendingTransition, activeTransition;
    bool transitionActive = false;
    float transitionElapsed = 0;
    bool paused = false, animating = true;
    float interval = 1.0f / 60;
    Projection projection = Projection::ThreeD;
    Renderer* renderer = nullptr;
    unsigned long frames = 0;
    double elapsed = 0;
    std::uint64_t releaseSince = 0;  // the texture cache's tick the pending scene was built in
};

}  // namespace engine
