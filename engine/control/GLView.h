// The view the game draws into: name, context attributes, design resolution, coordinates.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

struct ContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    bool operator==(const ContextAttributes&) const = default;
};

enum class ResolutionPolicy { ExactFit };

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);

    // Read by the host before it creates the drawing surface.
    static void setContextAttributes(ContextAttributes attributes);
    static ContextAttributes getContextAttributes();

    const std::string& getViewName() const { return viewName; }
    // The window's drawable size in pixels (the host keeps it current).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize; }
    // Exact fit: the design area stretched over the whole frame, so this is the design size.
    Size getVisibleSize() const { return designSize; }
    // Frame pixels (origin top left) to view coordinates (design units, origin top left).
    Vec2 frameToView(Vec2 framePixel) const;

    // The host's input entry points, in frame pixels.
    void handleTouch(TouchPhase phase, std::intptr_t id, Vec2 framePixel);
    void handleKeyReleased(KeyCode key);

private:
    explicit GLView(std::string name) : viewName(std::move(name)) {}
    std::string viewName;
    Size frameSize{960, 640};
    Size designSize{960, 640};
};

}  // namespace engine
