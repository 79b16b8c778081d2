// The SDL backend: draws triangles with SDL_RenderGeometry into a window or an offscreen surface.
#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
  public:
    // Draws into the window (which the caller keeps alive longer than the renderer); null when
    // SDL cannot make a renderer for it (one log line).
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, Size designSize,
                                                  bool vsync = false);
    // A software surface of width × height pixels; needs no display.
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height, Size designSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendFunc blend) override;
    // Presents the window. A picture of the window is read between beginFrame and this.
    void endFrame() override;
    void prepare(const Texture& texture) override;
    void drawTransition(TransitionKind kind, float progress, Scene* outgoing,
                        Scene* incoming) override;

    void setClearColor(Color4B c) { clearColor = c; }
    // The design area that is stretched over the whole output.
    void setDesignSize(Size size) { design = size; }
    Size designSize() const { return design; }
    // Pixels of the output, origin top left.
    int outputWidth() const;
    int outputHeight() const;
    // Reads what has been drawn so far in this frame (offscreen: also after endFrame).
    Color4B pixelAt(int x, int y) const;
    std::vector<std::uint8_t> readPixels() const;  // RGBA rows top to bottom
    bool saveScreenshot(const std::string& path) const;
    bool isSoftware() const { return software; }
    // Software drawing only: quads as rectangle copies or filled straight into the frame (on by
    // default) or, as before, through SDL's triangle filler; tests compare the two.
    void setRectangleCopies(bool on) { rectangleCopies = on; }
    SDL_Renderer* sdlRenderer() const { return renderer; }
    // Draws every way the engine draws once, out of sight, and waits for it: a window's GL
    // renderer does so when it is made. What is drawn after is drawn as without it.
    void warmUp();
    // Draw calls since the frame began.
    std::size_t batchCount() const { return batches; }
    // Whether it holds a frame-sized copy for a transition (kept only while transitions run).
    bool holdsTransitionCopy() const { return fadeTarget || snapshot; }
    // How many textures this renderer holds copies of.
    std::size_t textureCount() const { return handles.size(); }

    struct Handle;  // a texture's per-renderer copies

  private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Size designSize, bool software);
    SDL_Texture* textureFor(const Texture& texture);
    int blendModeFor(BlendFunc blend);
    // A quad in output pixels xy (bottom left, bottom right, top right, top left).
    void drawSoftwareQuad(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy,
                          int blendMode);
    bool drawAsRectangle(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy);
    bool fillDirectly(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy,
                      int blendMode);
    void drawTiled(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy, int cols,
                   int rows);
    bool anyTurnedAcross(std::span<const Vertex> vertices, std::span<const int> indices) const;
    SDL_Texture* target();
    void drawSceneInto(Scene& scene, SDL_Texture* texture, const SDL_Rect* rows);
    SDL_Surface* frameSurface() const;
    SDL_Texture* snapshotTexture();
    void drawOutgoing(Scene& scene, SDL_Texture* texture, bool inFrame, const SDL_Rect* rows);
    void forget(Handle* handle) { handles.erase(handle); }

    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // owned when offscreen
    Size design;
    bool software = false;
    bool customBlendWorks = true;
    bool rectangleCopies = true;
    Color4B clearColor{0, 0, 0, 255};
    std::unordered_set<Handle*> handles;
    SDL_Texture* fadeTarget = nullptr;  // the outgoing scene of a fade, made once
    SDL_Texture* snapshot = nullptr;    // the same on the software renderer
    bool transitionCopyUsed = false;    // one of the two was drawn with since the frame began
    int targetWidth = 0, targetHeight = 0;
    std::vector<float> scratchXY;
    std::size_t batches = 0;
};

}  // namespace engine
