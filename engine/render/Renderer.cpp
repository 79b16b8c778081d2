// The renderer's shared part: quads as two triangles, and the default scene and transition.
#include "engine/render/Renderer.h"

#include <array>
#include <utility>

#include "engine/scene/Scene.h"

namespace engine {

void Renderer::drawScene(Scene& scene) {
    scene.visit(*this, AffineTransform::identity(), 255);
}

void Renderer::drawTransition(TransitionKind, float progress, Scene* outgoing, Scene* incoming) {
    // Without an incoming scene the outgoing one is drawn at any progress; with neither, nothing
    // is.
    Scene* shown = (progress <= 0 && outgoing) || !incoming ? outgoing : incoming;
    if (shown) drawScene(*shown);
}

void Renderer::drawQuad(const Texture* texture, const Vec2 corners[4], Color4B color,
                        BlendFunc blend, Rect uv, bool flipX, bool flipY) {
    float left = uv.minX(), right = uv.maxX(), top = uv.minY(), bottom = uv.maxY();
    // Flips swap only texture coordinates, the corners stay put: with the default uv, flipX gives
    // the left corners u = 1 and the right ones u = 0.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    const std::array<Vertex, 4> vertices = {Vertex{corners[0], color, Vec2(left, bottom)},
                                            Vertex{corners[1], color, Vec2(right, bottom)},
                                            Vertex{corners[2], color, Vec2(right, top)},
                                            Vertex{corners[3], color, Vec2(left, top)}};
    // SdlRenderer's isQuadList matches exactly this index order, so changing it here alone would
    // keep these quads off its per-quad software path.
    static constexpr std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, vertices, indices, blend);
}

}  // namespace engine
