// The view: context attributes for the host, the design resolution and input entry points.
#include "engine/control/GLView.h"

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
ContextAttributes& attributes() {
    static ContextAttributes a;
    return a;
}
}  // namespace

GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView(viewName);
    view->autorelease();
    return view;
}

void GLView::setContextAttributes(ContextAttributes a) {
    attributes() = a;
}

ContextAttributes GLView::getContextAttributes() {
    return attributes();
}

void GLView::setFrameSize(float width, float height) {
    if (width > 0 && height > 0)
        frameSize = Size(width, height);
    else
        log("view: frame size must be above 0; it stays as it was");
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width > 0 && height > 0)
        designSize = Size(width, height);
    else
        log("view: design resolution must be above 0; it stays as it was");
}

Vec2 GLView::frameToView(Vec2 framePixel) const {
    // Exact fit stretches each axis on its own.
    return {framePixel.x * designSize.width / frameSize.width,
            framePixel.y * designSize.height / frameSize.height};
}

void GLView::handleTouch(TouchPhase phase, std::intptr_t id, Vec2 framePixel) {
    SceneControl::instance().getEventDispatcher().dispatchTouch(phase, id, frameToView(framePixel));
}

void GLView::handleKeyReleased(KeyCode key) {
    SceneControl& control = SceneControl::instance();
    // All input waits out a scene change; the back key is the one a player may miss.
    if (key == KeyCode::Back && control.isInTransition()) {
        log("input: back key during a scene change, dropped: input returns when the new scene "
            "is in");
        return;
    }
    control.getEventDispatcher().dispatchKey(key, false);
}

}  // namespace engine
