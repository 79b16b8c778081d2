// Mouse as touch 0, each finger as its own touch, Escape and AC Back as the back key, minimised
// or unfocused as the background (with the sound held meanwhile).
#include "host/desktop/EventMapper.h"

#include <SDL.h>

#include <algorithm>

#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "engine/control/SceneControl.h"
#include "engine/media/Audio.h"
#include "host/desktop/GameWindow.h"

namespace desktop {

namespace {

// Routes each SDL event to the engine's view, the application or a host hook. Pointer positions
// are converted to frame pixels on the way, since the window may be measured in other units. The
// mouseDown flag ties moves and releases to a press that was passed on, and the background flag
// pairs each return to the foreground with an earlier departure.
engine::KeyCode keyCodeFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::KeyCode::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::KeyCode::Enter;
        case SDLK_SPACE:
            return engine::KeyCode::Space;
        default:
            return engine::KeyCode::Other;
    }
}

// Mouse is touch 0; fingers follow, so a finger never shares an id with the mouse.
std::intptr_t fingerTouchId(SDL_FingerID finger) {
    // SDL's finger 0 becomes touch 1, which leaves 0 free for the mouse.
    return std::intptr_t(finger) + 1;
}

engine::TouchPhase fingerPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return engine::TouchPhase::Began;
    // handle() passes only the three finger events, so what is left here is a finger going up.
    return type == SDL_FINGERMOTION ? engine::TouchPhase::Moved : engine::TouchPhase::Ended;
}

}  // namespace

// In a window 800 points wide with 1600 frame pixels, x = 100 becomes 200. The floor of 1 keeps a
// window reporting zero size from causing a division by zero.
engine::Vec2 EventMapper::mouseToFrame(int x, int y) const {
    Sizes s = hooks.sizes();
    return engine::Vec2(float(x) * s.framePixels.width / std::max(s.windowPoints.width, 1.0f),
                        float(y) * s.framePixels.height / std::max(s.windowPoints.height, 1.0f));
}

void EventMapper::handle(const SDL_Event& e) {
    using engine::TouchPhase;
    // This may be null; touches and keys are then dropped, while quit, window and background
    // events still work.
    engine::GLView* view = engine::SceneControl::instance().getOpenGLView();
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            toBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            toForeground();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from a finger are skipped, or one finger would arrive
            // as two touches.
            if (view && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown = true;
                view->handleTouch(TouchPhase::Began, 0, mouseToFrame(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement without a held button is hovering, which a touch has no equivalent for.
            if (view && mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
                view->handleTouch(TouchPhase::Moved, 0, mouseToFrame(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (view && mouseDown && e.button.button == SDL_BUTTON_LEFT) {
                mouseDown = false;
                view->handleTouch(TouchPhase::Ended, 0, mouseToFrame(e.button.x, e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (view) {
                engine::Size frame = hooks.sizes().framePixels;
                // SDL gives finger positions as fractions of the window, so 0.5 on a frame 960
                // wide is 480.
                view->handleTouch(
                    fingerPhase(e.type), fingerTouchId(e.tfinger.fingerId),
                    engine::Vec2(e.tfinger.x * frame.width, e.tfinger.y * frame.height));
            }
            break;
        case SDL_KEYDOWN:
            // Repeats are ignored, or holding F11 would keep switching back and forth.
            if (!e.key.repeat && isFullscreenToggle(e.key.keysym) && hooks.toggleFullscreen)
                hooks.toggleFullscreen();
            break;
        case SDL_KEYUP:
            if (view && !e.key.repeat && !isFullscreenToggle(e.key.keysym))
                view->handleKeyReleased(keyCodeFor(e.key.keysym.sym));
            break;
    }
}

void EventMapper::handleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            toBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // An unset hook counts as no confirm open. Minimising has no such exception.
            if (!hooks.confirmOpen || !hooks.confirmOpen()) toBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            toForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // On a screen of another pixel density the drawable changes and the window may not.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            if (hooks.resized) hooks.resized();
            break;
    }
}

void EventMapper::toBackground() {
    // Minimising can also bring a focus loss, so the second call must do nothing.
    if (background) return;
    background = true;
    if (auto* app = engine::Application::instance()) app->applicationDidEnterBackground();
    // The game stops only its frames; the platform is what holds the sound of an app away.
    engine::Audio::instance().pauseAll();
}

void EventMapper::toForeground() {
    if (!background) return;
    background = false;
    // The sound resumes before the application is told, the reverse of toBackground(), so whatever
    // the application then does to the sound is not undone by the resume.
    engine::Audio::instance().resumeAll();
    if (auto* app = engine::Application::instance()) app->applicationWillEnterForeground();
}

}  // namespace desktop
