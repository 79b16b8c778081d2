// Drawing 300 sprites through the engine against a plain SDL_RenderGeometry loop of the same
// quads on the same offscreen renderer, and what finished particle systems add to a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Fifteen rows of twenty: the last sprite's centre is at (936, 612), still inside 960x640.
constexpr int kSprites = 300;

Texture* picture() {
    std::vector<std::uint8_t> px(48 * 48 * 4);
    // The product wraps at 256 (byte 40 is 280, stored as 24), so colour and alpha both vary from
    // pixel to pixel and blending has real work to do.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = std::uint8_t(i * 7);
    return Texture::create(48, 48, std::move(px));
}

// A stage-like frame: a parent layer of sprites at many places, turns and scales.
RefPtr<Scene> spriteScene(Texture* texture) {
    RefPtr<Scene> scene(Scene::create());
    Node* layer = Node::create();
    scene->addChild(layer);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i % 20) * 48 + 24, float(i / 20) * 42 + 24);
        s->setRotation(float(i * 17 % 360));
        s->setScale(0.8f + float(i % 5) * 0.1f);
        // Opacity runs from 155 to 254 and never reaches 255, so no sprite can be drawn as fully
        // opaque.
        s->setOpacity(std::uint8_t(155 + i % 100));
        // Three z-orders, so the drawing order differs from the order of adding; the recorder
        // receives the quads as the engine orders them.
        layer->addChild(s, i % 3);
    }
    return scene;
}

// Keeps what the engine drew, in output pixels, for the plain loop to draw again.
struct Recorder : Renderer {
    std::vector<SDL_Vertex> vertices;
    void beginFrame() override {}
    void endFrame() override {}
    // The indices are dropped: plainFrame supplies its own, which relies on each sprite arriving
    // as four vertices in order round the quad.
    void drawTriangles(const Texture*, std::span<const Vertex> v, std::span<const int>,
                       BlendFunc) override {
        // The engine's y grows upwards and SDL's downwards, hence 640 - y: a vertex at y 24 is
        // stored at 616.
        for (const Vertex& x : v)
            vertices.push_back({{x.position.x, 640 - x.position.y},
                                {x.color.r, x.color.g, x.color.b, x.color.a},
                                {x.uv.x, x.uv.y}});
    }
};

// Members are built in the order declared and destroyed in reverse: the scene needs the texture,
// and the renderer, declared first, goes last.
struct Setup {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(960, 640, Size(960, 640));
    RefPtr<Texture> texture{picture()};
    RefPtr<Scene> scene = spriteScene(texture.get());
    SDL_Texture* plainTexture = nullptr;
    std::vector<SDL_Vertex> quads;

    Setup() {
        Recorder r;
        // The base class's drawScene walks the scene and hands its triangles to drawTriangles, so
        // the recorded quads have the engine's final positions and colours: 1200 vertices for 300
        // sprites.
        r.drawScene(*scene);
        quads = std::move(r.vertices);
        SDL_Renderer* sdl = renderer->sdlRenderer();
        // RGBA32 means the bytes r, g, b, a in memory on any machine, the layout of the engine's
        // pixels; a row is 48 * 4 = 192 bytes.
        plainTexture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 48, 48);
        SDL_UpdateTexture(plainTexture, nullptr, texture->pixels().data(), 48 * 4);
        // Blending and linear filtering make up much of the cost per pixel, so they are set
        // explicitly rather than left to SDL's defaults.
        SDL_SetTextureBlendMode(plainTexture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(plainTexture, SDL_ScaleModeLinear);
    }
    ~Setup() {
        // The body runs before the members are destroyed, so the renderer that owns this texture
        // still exists. Draining the pool here also lets go of waiting objects before the renderer
        // is gone.
        SDL_DestroyTexture(plainTexture);
        scene.reset();
        AutoreleasePool::instance().drain();
    }
    void engineFrame() {
        renderer->beginFrame();
        renderer->drawScene(*scene);
        renderer->endFrame();
    }
    void plainFrame() {
        // Two triangles that share the diagonal from corner 0 to corner 2.
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_Renderer* sdl = renderer->sdlRenderer();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        // One call per quad, 300 in a frame; the bound q + 4 keeps an incomplete quad from being
        // read past the end.
        for (std::size_t q = 0; q + 4 <= quads.size(); q += 4)
            SDL_RenderGeometry(sdl, plainTexture, &quads[q], 4, indices, 6);
    }
};

void BM_EngineFrame300Sprites(benchmark::State& state) {
    // Built outside the loop, so making the scene and recording the quads are not timed.
    Setup s;
    for (auto _ : state) s.engineFrame();
}
BENCHMARK(BM_EngineFrame300Sprites)->Unit(benchmark::kMicrosecond);

void BM_PlainGeometryLoop300Quads(benchmark::State& state) {
    Setup s;
    for (auto _ : state) s.plainFrame();
}
BENCHMARK(BM_PlainGeometryLoop300Quads)->Unit(benchmark::kMicrosecond);

// Both in turn, so that the machine's state is shared; reports engine time / plain time.
void BM_EngineOverPlain(benchmark::State& state) {
    Setup s;
    double engine = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.engineFrame();
        // One reading ends the engine's share and starts the plain loop's, so nothing falls
        // between them.
        auto t1 = Clock::now();
        s.plainFrame();
        auto t2 = Clock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    // 1.3 would mean that the engine needs 30 percent more time than the plain loop.
    state.counters["ratio"] = engine / plain;
}
BENCHMARK(BM_EngineOverPlain)->Unit(benchmark::kMicrosecond)->MinTime(2);

// A whole frame (timers, actions, drawing) with and without four finished firework systems.
void BM_FinishedParticlesInAFrame(benchmark::State& state) {
    // 0 or 4, from the two Arg calls at the registration; 0 gives the baseline.
    const int systems = int(state.range(0));
    auto renderer = SdlRenderer::offscreen(960, 640, Size(960, 640));
    SceneControl& control = SceneControl::instance();
    control.end();
    RefPtr<Texture> texture(picture());
    RefPtr<Scene> scene = spriteScene(texture.get());
    // Emission stops after 0.1 s and a particle lives about 0.2 s, so the 60 frames run before
    // timing, one second, outlast the burst.
    ParticleConfig c;
    c.maxParticles = 200;
    c.duration = 0.1f;
    c.lifespan = 0.2f;
    c.startSize = 10;
    for (int i = 0; i < systems; ++i) {
        ParticleSystem* p = ParticleSystem::createWithConfig(c, texture.get());
        p->setPosition(480, 320);
        // The scene's first child is the layer that spriteScene made; z-order 30 puts the systems
        // after the sprites, which use 0 to 2.
        scene->getChildren().front()->addChild(p, 30);
    }
    control.setRenderer(renderer.get());
    control.runWithScene(scene.get());
    for (int i = 0; i < 60; ++i) control.mainLoop(1.0f / 60);  // the fireworks burn out
    for (auto _ : state) control.mainLoop(1.0f / 60);
    control.end();
    scene.reset();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_FinishedParticlesInAFrame)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond)->MinTime(2);

// The same two frames in turn; reports how much the finished systems add.
void BM_FinishedParticlesOverhead(benchmark::State& state) {
    auto renderer = SdlRenderer::offscreen(960, 640, Size(960, 640));
    RefPtr<Texture> texture(picture());
    // Two equal scenes sharing one picture, so the particle systems added to burnt are the only
    // difference between them.
    RefPtr<Scene> plain = spriteScene(texture.get()), burnt = spriteScene(texture.get());
    ParticleConfig c;
    c.maxParticles = 200;
    c.duration = 0.1f;
    c.lifespan = 0.2f;
    c.startSize = 10;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 4; ++i) {
        ParticleSystem* p = ParticleSystem::createWithConfig(c, texture.get());
        burnt->getChildren().front()->addChild(p, 30);
        systems.push_back(p);
    }
    // SceneControl does not run these scenes, so nothing else advances the systems; they are
    // stepped by hand for one second until burnt out.
    for (int i = 0; i < 60; ++i)
        for (ParticleSystem* p : systems) p->update(1.0f / 60);
    // The updates are inside the timed part: a finished system costs its update as well as its
    // visit while drawing, and both belong to the overhead.
    auto frame = [&](Scene& s, bool withSystems) {
        if (withSystems)
            for (ParticleSystem* p : systems) p->update(1.0f / 60);
        renderer->beginFrame();
        renderer->drawScene(s);
        renderer->endFrame();
    };
    double without = 0, with = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        frame(*plain, false);
        auto t1 = Clock::now();
        frame(*burnt, true);
        auto t2 = Clock::now();
        without += std::chrono::duration<double>(t1 - t0).count();
        with += std::chrono::duration<double>(t2 - t1).count();
    }
    // With 2.0 s without and 2.1 s with the systems, this gives 5 percent.
    state.counters["added_percent"] = (with / without - 1) * 100;
    // Both scenes and the pool are emptied while the renderer still exists; the pointers in
    // systems must not be used after this.
    plain.reset();
    burnt.reset();
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_FinishedParticlesOverhead)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
