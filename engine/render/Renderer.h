// What a frame is drawn through: textured triangles in design coordinates, and transitions.
#pragma once
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;
class Scene;
enum class TransitionKind;

struct Vertex {
    Vec2 position;  // design coordinates, origin bottom left
    Color4B color;  // multiplies the texture; alpha carries the node's opacity
    Vec2 uv;        // 0..1, v = 0 at the top row of the picture
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    // A null texture draws the colour alone.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendFunc blend) = 0;
    virtual void endFrame() = 0;
    // Makes the renderer's own copy of a picture ahead of its first draw (nothing by default).
    virtual void prepare(const Texture&) {}

    // Draws one scene, or two under a transition at progress 0..1. The default draws the
    // incoming scene alone (or the outgoing one before the transition has begun).
    virtual void drawScene(Scene& scene);
    virtual void drawTransition(TransitionKind kind, float progress, Scene* outgoing,
                                Scene* incoming);

    // Draws four corners (bottom left, bottom right, top right, top left) with the whole texture
    // or the given uv rectangle.
    void drawQuad(const Texture* texture, const Vec2 corners[4], Color4B color, BlendFunc blend,
                  Rect uv = Rect(0, 0, 1, 1), bool flipX = false, bool flipY = false);
};

// Draws nothing; counts what it was asked to draw.
class NullRenderer : public Renderer {
  public:
    void beginFrame() override { ++frames; }
    void drawTriangles(const Texture*, std::span<const Vertex> vertices, std::span<const int>,
                       BlendFunc) override {
        ++batches;
        vertexCount += vertices.size();
    }
    void endFrame() override {}

    unsigned frames = 0;
    std::size_t batches = 0;
    std::size_t vertexCount = 0;
};

}  // namespace engine
