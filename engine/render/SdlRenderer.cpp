// SDL drawing: design coordinates mapped over the whole output (exact fit, y up), textures
// uploaded once per renderer, a fading scene drawn through a render target.
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/control/Transition.h"
#include "engine/core/Log.h"
#include "engine/media/Texture.h"
#include "engine/render/QuadFill.h"
#include "engine/scene/Scene.h"

namespace engine {

// One texture's copies, one per renderer that drew it; owned by the Texture.
struct SdlRenderer::Handle {
    std::vector<std::pair<SdlRenderer*, SDL_Texture*>> copies;

    static void release(void* h) {
        auto* handle = static_cast<Handle*>(h);
        for (auto& [owner, texture] : handle->copies) {
            owner->forget(handle);
            if (texture) SDL_DestroyTexture(texture);
        }
        delete handle;
    }
};

namespace {

constexpr int kFadeUpBands = 16;
// SDL's software triangle filler faults on some large textured triangles, so big quads are cut
// into tiles no longer than this many pixels a side before they reach it.
constexpr float kSoftwareTile = 256;
constexpr float kFadeUpSoftness = 0.35f;

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// What a renderer without custom modes can do: anything that adds onto the destination is
// additive, everything else is normal alpha blending.
SDL_BlendMode standardMode(BlendFunc blend) {
    return blend.dst == BlendFactor::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool isStandard(BlendFunc blend) {
    return blend == BlendFunc::alphaBlend() || blend == BlendFunc::additive();
}

// Whether the picture's axes lie across the screen's in the triangle p, q, r (output pixels and
// uv), as after a quarter turn: the uv-to-screen map, scaled by the uv area, then weighs more off
// its diagonal than on it.
bool turnedAcross(const float* p, const float* q, const float* r, Vec2 tp, Vec2 tq, Vec2 tr) {
    const float e = q[0] - p[0], f = q[1] - p[1], g = r[0] - p[0], h = r[1] - p[1];
    const float a = tq.x - tp.x, b = tq.y - tp.y, c = tr.x - tp.x, d = tr.y - tp.y;
    return std::abs(e * d - g * b) + std::abs(h * a - f * c) <
           std::abs(g * a - e * c) + std::abs(f * d - h * b);
}

bool turnedAcross(const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r) {
    return turnedAcross(&p.position.x, &q.position.x, &r.position.x,
                        Vec2(p.tex_coord.x, p.tex_coord.y), Vec2(q.tex_coord.x, q.tex_coord.y),
                        Vec2(r.tex_coord.x, r.tex_coord.y));
}

// SDL's software renderer (2.26) draws two triangles in a row that share two corners and fill an
// axis-aligned rectangle as a plain rectangle copy, which keeps flips but loses a quarter turn of
// the picture. It pairs triangles by their vertex indices (or, unindexed, by equal vertices), so
// each turned triangle gets corners of its own and goes through the triangle filler like any
// other angle; the rest keep their shared corners.
void drawApart(SDL_Renderer* renderer, SDL_Texture* texture, std::vector<SDL_Vertex>& vertices,
               std::span<const int> indices) {
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    std::vector<int> apart;
    apart.reserve(count);
    vertices.reserve(vertices.size() + count);
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        int k[3];
        for (int j = 0; j < 3; ++j) k[j] = indices.empty() ? int(i) + j : indices[i + j];
        const bool turned = turnedAcross(vertices[k[0]], vertices[k[1]], vertices[k[2]]);
        for (int j = 0; j < 3; ++j) {
            if (turned) {
                vertices.push_back(vertices[k[j]]);
                k[j] = int(vertices.size() - 1);
            }
            apart.push_back(k[j]);
        }
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), apart.data(),
                       int(apart.size()));
}

constexpr int kQuadCorners[6] = {0, 1, 2, 0, 2, 3};

// Whether the batch is quads of four corners each, as drawQuad and particles give them.
bool isQuadList(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] != int(i / 6 * 4) + kQuadCorners[i % 6]) return false;
    return true;
}

// Tiles the filler needs along the edge from (x0, y0) to (x1, y1).
int tilesAlong(float x0, float y0, float x1, float y1) {
    return std::max(int(std::ceil(std::hypot(x1 - x0, y1 - y0) / kSoftwareTile)), 1);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* s, Size designSize, bool sw)
    : renderer(r), surface(s), design(designSize), software(sw) {}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, Size designSize,
                                                    bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // Left to itself, SDL shows a software renderer's frame through a GL texture wherever there
    // is GL, software GL too, which costs a software frame more than drawing it; the window
    // system's own image path shows the same pixels (the environment may still ask otherwise).
    const auto plainFramebuffer = [] {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    };
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) plainFramebuffer();
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        plainFramebuffer();
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log(std::string("render: cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    log(std::string("render: drawing with SDL's '") + info.name + "' renderer");
    bool sw = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(r, nullptr, designSize, sw));
    if (!sw) made->warmUp();
    return made;
}

// A GL driver that compiles its programs on first use (Mesa's software GL does) would otherwise
// spend the first frame on it: every way the engine draws is drawn once here, into a throwaway
// target and into the frame (cleared when the first frame begins), and finished.
void SdlRenderer::warmUp() {
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 4, 4);
    // Pictures of a power-of-two side and of another: the driver's samplers tell them apart.
    SDL_Texture* pictures[2] = {};
    for (int side : {2, 3}) {
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, side, side);
        if (picture) {
            const std::vector<std::uint8_t> pixels(std::size_t(side) * side * 4, 200);
            SDL_UpdateTexture(picture, nullptr, pixels.data(), side * 4);
            SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        }
        pictures[side - 2] = picture;
    }
    std::vector<SDL_BlendMode> modes = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    for (BlendFactor src : {BlendFactor::One, BlendFactor::SrcAlpha, BlendFactor::DstColor})
        for (BlendFactor dst : {BlendFactor::One, BlendFactor::OneMinusSrcAlpha,
                                BlendFactor::OneMinusSrcColor, BlendFactor::Zero})
            if (!isStandard({src, dst})) modes.push_back(SDL_BlendMode(blendModeFor({src, dst})));
    for (SDL_Texture* into : {scratch, static_cast<SDL_Texture*>(nullptr)}) {
        if (into == nullptr && scratch == nullptr) continue;
        SDL_SetRenderTarget(renderer, into);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Whole, and cut to rows as a transition cuts its scenes.
        const SDL_Rect rows{0, 0, 4, 2};
        for (const SDL_Rect* clip : {static_cast<const SDL_Rect*>(nullptr), &rows}) {
            SDL_RenderSetClipRect(renderer, clip);
            for (SDL_BlendMode mode : modes)
                for (SDL_Color tint :
                     {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 100, 50, 128}}) {
                    const SDL_Vertex corners[4] = {{{0, 0}, tint, {0, 0}},
                                                   {{3, 0}, tint, {1, 0}},
                                                   {{3, 3}, tint, {1, 1}},
                                                   {{0, 3}, tint, {0, 1}}};
                    for (SDL_Texture* with :
                         {pictures[0], pictures[1], static_cast<SDL_Texture*>(nullptr)}) {
                        if (with)
                            SDL_SetTextureBlendMode(with, mode);
                        else
                            SDL_SetRenderDrawBlendMode(renderer, mode);
                        SDL_RenderGeometry(renderer, with, corners, 4, kQuadCorners, 6);
                    }
                }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        // A fade's copy of its target, cut to rows.
        if (scratch && into == nullptr) {
            const SDL_Rect rows{0, 0, 4, 2};
            SDL_RenderSetClipRect(renderer, &rows);
            SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(scratch, 128);
            SDL_RenderCopy(renderer, scratch, nullptr, nullptr);
            SDL_SetTextureAlphaMod(scratch, 255);
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        (void)pixelAt(0, 0);
    }
    // Back to the state a new renderer has.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
    (void)pixelAt(0, 0);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    for (SDL_Texture* picture : pictures)
        if (picture) SDL_DestroyTexture(picture);
    if (scratch) SDL_DestroyTexture(scratch);
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height, Size designSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        log(std::string("render: cannot create an offscreen surface: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, designSize, true));
}

SdlRenderer::~SdlRenderer() {
    for (Handle* handle : handles) {
        auto& copies = handle->copies;
        for (auto it = copies.begin(); it != copies.end();)
            if (it->first == this) {
                if (it->second) SDL_DestroyTexture(it->second);
                it = copies.erase(it);
            } else {
                ++it;
            }
    }
    if (fadeTarget) SDL_DestroyTexture(fadeTarget);
    if (snapshot) SDL_DestroyTexture(snapshot);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

int SdlRenderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void SdlRenderer::beginFrame() {
    batches = 0;
    // A transition's frame-sized copy goes once a frame has passed without one: it is a
    // picture's worth of memory that most frames never need.
    if (!transitionCopyUsed) {
        if (fadeTarget) SDL_DestroyTexture(std::exchange(fadeTarget, nullptr));
        if (snapshot) SDL_DestroyTexture(std::exchange(snapshot, nullptr));
    }
    transitionCopyUsed = false;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::endFrame() {
    if (!surface) SDL_RenderPresent(renderer);
}

void SdlRenderer::prepare(const Texture& texture) {
    if (texture.width() > 0 && texture.height() > 0) textureFor(texture);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
    auto* handle = static_cast<Handle*>(texture.rendererHandle());
    if (handle)
        for (auto& [owner, copy] : handle->copies)
            if (owner == this) return copy;
    SDL_Texture* copy = nullptr;
    if (texture.pixelsDropped())
        log("render: '" + texture.sourcePath() +
            "' dropped its pixels in another renderer; keep them to draw it in two");
    else
        // Streaming on the software renderer, whose quads are filled from the pixels directly.
        copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                 software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                 texture.width(), texture.height());
    // A picture that cannot be uploaded is remembered as such, so it is logged once.
    if (copy) {
        SDL_UpdateTexture(copy, nullptr, texture.pixels().data(), texture.width() * 4);
        texture.pixelsUploaded();
        // The software triangle filler samples the nearest pixel; its rectangle copies do too,
        // so that both draw a scaled picture alike.
        SDL_SetTextureScaleMode(copy, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else if (!texture.pixelsDropped()) {
        log("render: cannot upload '" + texture.sourcePath() + "': " + SDL_GetError());
    }
    if (!handle) {
        handle = new Handle;
        texture.setRendererHandle(handle, &Handle::release);
    }
    handle->copies.emplace_back(this, copy);
    handles.insert(handle);
    return copy;
}

int SdlRenderer::blendModeFor(BlendFunc blend) {
    if (isStandard(blend) || !customBlendWorks) return standardMode(blend);
    // The alpha channel composes as "over" so render targets keep a sensible coverage.
    return SDL_ComposeCustomBlendMode(sdlFactor(blend.src), sdlFactor(blend.dst),
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void SdlRenderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendFunc blend) {
    if (vertices.empty()) return;
    ++batches;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        if (texture->width() <= 0 || texture->height() <= 0) return;
        sdlTexture = textureFor(*texture);
        if (!sdlTexture) return;
    }
    auto mode = SDL_BlendMode(blendModeFor(blend));
    int set = sdlTexture ? SDL_SetTextureBlendMode(sdlTexture, mode)
                         : SDL_SetRenderDrawBlendMode(renderer, mode);
    if (set != 0 && !isStandard(blend)) {
        customBlendWorks = false;
        mode = standardMode(blend);
        if (sdlTexture)
            SDL_SetTextureBlendMode(sdlTexture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
    }

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (SDL_GetRenderTarget(renderer)) w = targetWidth, h = targetHeight;
    const float sx = float(w) / design.width, sy = float(h) / design.height;
    scratchXY.resize(vertices.size() * 2);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        scratchXY[2 * i] = vertices[i].position.x * sx;
        scratchXY[2 * i + 1] = (design.height - vertices[i].position.y) * sy;
    }
    if (software && sdlTexture && rectangleCopies && isQuadList(vertices, indices)) {
        for (std::size_t q = 0; q < vertices.size() / 4; ++q)
            drawSoftwareQuad(sdlTexture, vertices.subspan(4 * q, 4), &scratchXY[8 * q], mode);
        return;
    }
    if (software && vertices.size() == 4 && indices.size() == 6) {
        const int cols = tilesAlong(scratchXY[0], scratchXY[1], scratchXY[2], scratchXY[3]);
        const int rows = tilesAlong(scratchXY[0], scratchXY[1], scratchXY[6], scratchXY[7]);
        if (cols > 1 || rows > 1) {
            drawTiled(sdlTexture, vertices, scratchXY.data(), cols, rows);
            return;
        }
    }
    if (software && sdlTexture && anyTurnedAcross(vertices, indices)) {
        std::vector<SDL_Vertex> copies(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            copies[i] = {{scratchXY[2 * i], scratchXY[2 * i + 1]},
                         {v.color.r, v.color.g, v.color.b, v.color.a},
                         {v.uv.x, v.uv.y}};
        }
        drawApart(renderer, sdlTexture, copies, indices);
        return;
    }
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, sdlTexture, scratchXY.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                          reinterpret_cast<const float*>(&first.uv), sizeof(Vertex),
                          int(vertices.size()), indices.empty() ? nullptr : indices.data(),
                          int(indices.size()), sizeof(int));
}

// SDL's software renderer (2.26) copies two triangles that fill a screen-aligned rectangle as one
// rectangle, many times faster than its triangle filler, but only when their shared edge runs
// from the top-left corner to the bottom-right one; the quad is given to it that way. Such a quad
// is not cut into tiles either: only the filler needs them, and rectangles rounded one by one
// would leave seams between them. False (nothing drawn) when the quad is not screen-aligned, in
// its position or in its picture.
bool SdlRenderer::drawAsRectangle(SDL_Texture* texture, std::span<const Vertex> quad,
                                  const float* xy) {
    const float left = std::min({xy[0], xy[2], xy[4], xy[6]});
    const float right = std::max({xy[0], xy[2], xy[4], xy[6]});
    const float top = std::min({xy[1], xy[3], xy[5], xy[7]});
    const float bottom = std::max({xy[1], xy[3], xy[5], xy[7]});
    if (left == right || top == bottom) return false;
    int corner[4] = {-1, -1, -1, -1};  // top left, bottom left, bottom right, top right
    for (int i = 0; i < 4; ++i) {
        const float x = xy[2 * i], y = xy[2 * i + 1];
        if ((x != left && x != right) || (y != top && y != bottom)) return false;
        int& slot = corner[x == left ? (y == top ? 0 : 1) : (y == top ? 3 : 2)];
        if (slot >= 0) return false;
        slot = i;
    }
    const Vec2 tl = quad[corner[0]].uv, bl = quad[corner[1]].uv, br = quad[corner[2]].uv,
               tr = quad[corner[3]].uv;
    // The picture's rows along the screen's (flips allowed, a quarter turn not).
    if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y) return false;
    // SDL cuts a rectangle's corners down to whole pixels; rounded first, it covers the pixels
    // whose centres lie inside, as the triangle filler does.
    const float x0 = std::round(left), x1 = std::round(right);
    const float y0 = std::round(top), y1 = std::round(bottom);
    if (x0 == x1 || y0 == y1) return true;
    const float at[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    SDL_Vertex corners[4];
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = quad[corner[k]];
        corners[k] = {
            {at[k][0], at[k][1]}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer, texture, corners, 4, kQuadCorners, 6);
    return true;
}

// One quad of a batch on the software renderer, by the fastest way that draws it as the triangle
// filler would.
void SdlRenderer::drawSoftwareQuad(SDL_Texture* texture, std::span<const Vertex> quad,
                                   const float* xy, int blendMode) {
    // SDL copies a plain picture faster than the fill, a tinted or faded one far slower.
    const Color4B c = quad[0].color;
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (plain && drawAsRectangle(texture, quad, xy)) return;
    if (fillDirectly(texture, quad, xy, blendMode)) return;
    if (!plain && drawAsRectangle(texture, quad, xy)) return;
    const int cols = tilesAlong(xy[0], xy[1], xy[2], xy[3]);
    const int rows = tilesAlong(xy[0], xy[1], xy[6], xy[7]);
    if (cols > 1 || rows > 1) {
        drawTiled(texture, quad, xy, cols, rows);
        return;
    }
    std::vector<SDL_Vertex> corners(4);
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = quad[k];
        corners[k] = {{xy[2 * k], xy[2 * k + 1]},
                      {v.color.r, v.color.g, v.color.b, v.color.a},
                      {v.uv.x, v.uv.y}};
    }
    drawApart(renderer, texture, corners, kQuadCorners);
}

// A quad turned, scaled or tinted in one colour, filled straight into the frame's pixels; false
// (nothing drawn) for a render target, a blending the fill does not know, or colours that vary.
bool SdlRenderer::fillDirectly(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy,
                               int blendMode) {
    if (blendMode != SDL_BLENDMODE_BLEND && blendMode != SDL_BLENDMODE_ADD) return false;
    for (int k = 1; k < 4; ++k)
        if (quad[k].color.r != quad[0].color.r || quad[k].color.g != quad[0].color.g ||
            quad[k].color.b != quad[0].color.b || quad[k].color.a != quad[0].color.a)
            return false;
    if (SDL_GetRenderTarget(renderer)) return false;
    SDL_Surface* out = frameSurface();
    if (!out) return false;
    int w = 0, h = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 ||
        format != SDL_PIXELFORMAT_RGBA32)
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    // What SDL has queued lies underneath.
    SDL_RenderFlush(renderer);
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    FillTarget target;
    target.pixels = static_cast<std::uint8_t*>(out->pixels);
    target.pitch = out->pitch;
    target.width = out->w;
    target.height = out->h;
    target.redShift = out->format->Rshift;
    target.greenShift = out->format->Gshift;
    target.blueShift = out->format->Bshift;
    target.alphaShift = out->format->Ashift;
    target.hasAlpha = out->format->Amask != 0;
    SDL_Rect clip{0, 0, out->w, out->h};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    target.clipX = clip.x;
    target.clipY = clip.y;
    target.clipW = clip.w;
    target.clipH = clip.h;
    const FillPicture picture{static_cast<const std::uint8_t*>(pixels), pitch, w, h};
    const Vec2 corners[4] = {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}, {xy[6], xy[7]}};
    const Vec2 uv[4] = {quad[0].uv, quad[1].uv, quad[2].uv, quad[3].uv};
    const bool filled =
        fillQuad(target, picture, corners, uv, quad[0].color,
                 blendMode == SDL_BLENDMODE_ADD ? FillBlend::Add : FillBlend::Alpha);
    SDL_UnlockTexture(texture);
    return filled;
}

// The quad as a grid of cols × rows tiles.
void SdlRenderer::drawTiled(SDL_Texture* texture, std::span<const Vertex> quad, const float* xy,
                            int cols, int rows) {
    std::vector<SDL_Vertex> grid;
    grid.reserve(std::size_t(cols + 1) * (rows + 1));
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    const Vertex& c = quad[0];
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            float s = float(i) / cols, t = float(j) / rows;
            // Bilinear over the corners: exact for the parallelograms that nodes make.
            auto at = [&](float v0, float v1, float v2, float v3) {
                return mix(mix(v0, v1, s), mix(v3, v2, s), t);
            };
            SDL_Vertex v{};
            v.position.x = at(xy[0], xy[2], xy[4], xy[6]);
            v.position.y = at(xy[1], xy[3], xy[5], xy[7]);
            v.tex_coord.x = at(quad[0].uv.x, quad[1].uv.x, quad[2].uv.x, quad[3].uv.x);
            v.tex_coord.y = at(quad[0].uv.y, quad[1].uv.y, quad[2].uv.y, quad[3].uv.y);
            v.color = SDL_Color{c.color.r, c.color.g, c.color.b, c.color.a};
            grid.push_back(v);
        }
    std::vector<int> cells;
    cells.reserve(std::size_t(cols) * rows * 6);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            int a = j * (cols + 1) + i, b = a + 1, d = a + cols + 1, e = d + 1;
            for (int k : {a, b, e, a, e, d}) cells.push_back(k);
        }
    drawApart(renderer, texture, grid, cells);
}

// Whether any triangle shows its picture turned across the output (positions in scratchXY).
bool SdlRenderer::anyTurnedAcross(std::span<const Vertex> vertices,
                                  std::span<const int> indices) const {
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    for (std::size_t i = 0; i + 3 <= count; i += 3) {
        const std::size_t p = indices.empty() ? i : std::size_t(indices[i]);
        const std::size_t q = indices.empty() ? i + 1 : std::size_t(indices[i + 1]);
        const std::size_t r = indices.empty() ? i + 2 : std::size_t(indices[i + 2]);
        if (turnedAcross(&scratchXY[2 * p], &scratchXY[2 * q], &scratchXY[2 * r], vertices[p].uv,
                         vertices[q].uv, vertices[r].uv))
            return true;
    }
    return false;
}

SDL_Texture* SdlRenderer::target() {
    transitionCopyUsed = true;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w != targetWidth || h != targetHeight) {
        if (fadeTarget) SDL_DestroyTexture(std::exchange(fadeTarget, nullptr));
        targetWidth = w;
        targetHeight = h;
    }
    if (!fadeTarget) {
        fadeTarget =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!fadeTarget)
            log(std::string("render: cannot make a transition target: ") + SDL_GetError());
    }
    return fadeTarget;
}

// Draws the scene into the target (null: the frame) over the clear colour, only within rows
// (y, height) of the output when given.
void SdlRenderer::drawSceneInto(Scene& scene, SDL_Texture* texture, const SDL_Rect* rows) {
    if (texture) {
        SDL_SetRenderTarget(renderer, texture);
        SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(renderer);
    }
    if (rows && rows->h <= 0) {
        if (texture) SDL_SetRenderTarget(renderer, nullptr);
        return;
    }
    if (rows) SDL_RenderSetClipRect(renderer, rows);
    drawScene(scene);
    if (rows) SDL_RenderSetClipRect(renderer, nullptr);
    if (texture) SDL_SetRenderTarget(renderer, nullptr);
}

// The pixels the software renderer draws the frame into; null on any other renderer.
SDL_Surface* SdlRenderer::frameSurface() const {
    if (!software) return nullptr;
    SDL_Surface* out = surface ? surface : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer));
    return out && out->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(out) ? out : nullptr;
}

// On the software renderer, a streaming texture as large as the frame and in its format, made
// once; null elsewhere.
SDL_Texture* SdlRenderer::snapshotTexture() {
    SDL_Surface* out = rectangleCopies ? frameSurface() : nullptr;
    if (!out) return nullptr;
    transitionCopyUsed = true;
    Uint32 format = 0;
    int w = 0, h = 0;
    if (snapshot && (SDL_QueryTexture(snapshot, &format, nullptr, &w, &h) != 0 ||
                     format != out->format->format || w != out->w || h != out->h))
        SDL_DestroyTexture(std::exchange(snapshot, nullptr));
    if (!snapshot)
        snapshot = SDL_CreateTexture(renderer, out->format->format, SDL_TEXTUREACCESS_STREAMING,
                                     out->w, out->h);
    return snapshot;
}

// Draws the outgoing scene of a fade (within rows when given) into the texture to fade it by:
// into the target, or inFrame into the frame itself, whose rows are then copied into the texture
// and cleared again. A target would keep every draw of the scene from the fill.
void SdlRenderer::drawOutgoing(Scene& scene, SDL_Texture* texture, bool inFrame,
                               const SDL_Rect* rows) {
    SDL_Surface* out = inFrame ? frameSurface() : nullptr;
    if (!out) {
        drawSceneInto(scene, texture, rows);
        return;
    }
    const SDL_Rect part = rows ? *rows : SDL_Rect{0, 0, out->w, out->h};
    if (part.h <= 0) return;
    drawSceneInto(scene, nullptr, &part);
    SDL_RenderFlush(renderer);
    SDL_UpdateTexture(
        texture, &part,
        static_cast<const std::uint8_t*>(out->pixels) + std::ptrdiff_t(part.y) * out->pitch,
        out->pitch);
    SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &part);
}

namespace {

// How far a band of the fade-up (0 at the bottom) has faded at this progress, 0..1.
float bandFaded(int band, float progress) {
    const float bottom = float(band) / kFadeUpBands;
    return std::clamp((progress * (1 + kFadeUpSoftness) - bottom) / kFadeUpSoftness, 0.0f, 1.0f);
}

// Rows of band (0 at the bottom) in an output h pixels high: top and one past the base.
std::pair<int, int> bandRows(int band, int h) {
    return {h - (band + 1) * h / kFadeUpBands, h - band * h / kFadeUpBands};
}

}  // namespace

// The incoming scene lies underneath as it is, so it is drawn straight into the frame, and only
// where the old one does not hide it; the old one goes through a target only where it fades.
// That keeps a transition frame's fill work, the most a software GL does in any frame, near an
// ordinary frame's.
void SdlRenderer::drawTransition(TransitionKind kind, float progress, Scene* outgoing,
                                 Scene* incoming) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (kind == TransitionKind::None || !outgoing || !incoming) {
        Renderer::drawTransition(kind, progress, outgoing, incoming);
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (kind == TransitionKind::VerticalProgress) {
        // What is left of the old scene shrinks towards the bottom edge.
        const int rows = std::clamp(int(std::lround((1 - progress) * h)), 0, h);
        const SDL_Rect above{0, 0, w, h - rows}, below{0, h - rows, w, rows};
        drawSceneInto(*incoming, nullptr, &above);
        drawSceneInto(*outgoing, nullptr, &below);
        return;
    }
    SDL_Texture* out = snapshotTexture();
    const bool inFrame = out != nullptr;
    if (!out && SDL_RenderTargetSupported(renderer)) out = target();
    if (!out) {
        Renderer::drawTransition(kind, progress, outgoing, incoming);
        return;
    }
    if (kind == TransitionKind::CrossFade) {
        drawOutgoing(*outgoing, out, inFrame, nullptr);
        drawScene(*incoming);
        SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(out, Uint8(std::lround((1 - progress) * 255)));
        SDL_RenderCopy(renderer, out, nullptr, nullptr);
        SDL_SetTextureAlphaMod(out, 255);
        return;
    }
    // Fade-up: the bottom bands fade first, so the bands still showing some of the old scene
    // are the top ones and those showing some of the new one the bottom ones.
    int showingOld = kFadeUpBands, showingNew = 0;  // first band not fully faded, bands faded
    for (int band = kFadeUpBands - 1; band >= 0; --band) {
        if (bandFaded(band, progress) < 1) showingOld = band;
        if (bandFaded(band, progress) > 0 && showingNew == 0) showingNew = band + 1;
    }
    const int oldBase = showingOld < kFadeUpBands ? bandRows(showingOld, h).second : 0;
    const int newTop = showingNew > 0 ? bandRows(showingNew - 1, h).first : h;
    const SDL_Rect oldRows{0, 0, w, oldBase}, newRows{0, newTop, w, h - newTop};
    drawOutgoing(*outgoing, out, inFrame, &oldRows);
    drawSceneInto(*incoming, nullptr, &newRows);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    for (int band = showingOld; band < kFadeUpBands; ++band) {
        const auto [top, base] = bandRows(band, h);
        const SDL_Rect part{0, top, w, base - top};
        SDL_SetTextureAlphaMod(out, Uint8(std::lround((1 - bandFaded(band, progress)) * 255)));
        SDL_RenderCopy(renderer, out, &part, &part);
    }
    SDL_SetTextureAlphaMod(out, 255);
}

std::vector<std::uint8_t> SdlRenderer::readPixels() const {
    int w = outputWidth(), h = outputHeight();
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        pixels.clear();
    return pixels;
}

Color4B SdlRenderer::pixelAt(int x, int y) const {
    SDL_Rect one{x, y, 1, 1};
    std::uint8_t p[4] = {};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

bool SdlRenderer::saveScreenshot(const std::string& path) const {
    int w = outputWidth(), h = outputHeight();
    std::vector<std::uint8_t> pixels = readPixels();
    // A screenshot shows the screen, which has no transparency.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    SDL_Surface* shot = pixels.empty()
                            ? nullptr
                            : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                                 SDL_PIXELFORMAT_RGBA32);
    bool saved = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) log("render: cannot save the screenshot '" + path + "': " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

}  // namespace engine
