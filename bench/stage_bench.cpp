// Whole stages on the software renderer, as headless screenshots draw them: a hand-over frame
// (the stage built and first drawn) with the texture cache cold and warm, and the busiest frame
// of three heavy stages drawn as rectangle copies, through the triangle filler as before, and by
// a plain SDL_RenderGeometry loop of the same triangles; and a transition frame of each kind.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "engine/control/GLView.h"
#include "engine/control/SceneControl.h"
#include "engine/control/Transition.h"
#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/Road.h"
#include "shell/SelectionScene.h"

namespace {

using namespace engine;

constexpr Stage kHeavy[] = {Stage::DrierScene, Stage::IronScene, Stage::BoxDeliveryScene};

struct Game {
    Game() {
        setLogSink([](LogPriority, std::string_view, std::string_view) {});
        setAssetRoot(SUDSBURY_ASSET_DIR);
        SelectionScene::GirlSelected = 2;
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(960, 640, Size(960, 640));

    // A fresh control running the stage, after `seconds` of play, drawn by the renderer.
    void open(Stage stage, float seconds = 0) {
        auto& control = SceneControl::instance();
        control.end();
        GLView* view = GLView::create("bench");
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        control.setOpenGLView(view);
        control.setRenderer(renderer.get());
        control.runWithScene(road::createScene(stage));
        for (int i = 0; i < int(seconds * 60); ++i) control.mainLoop(1.0f / 60);
    }
    void frame() { SceneControl::instance().mainLoop(1.0f / 60); }
};

Game& game() {
    static Game g;
    return g;
}

// Arg 0: every picture decoded and uploaded in the frame, as on the first road; 1: cached.
void BM_HandOverFrame(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    Game& g = game();
    for (auto _ : state) {
        state.PauseTiming();
        SceneControl::instance().end();
        AutoreleasePool::instance().drain();
        if (!warm) TextureCache::instance().removeAll();
        state.ResumeTiming();
        g.open(Stage::BoxCollectingScene);
        g.frame();
    }
    state.SetLabel(warm ? "warm" : "cold");
}
BENCHMARK(BM_HandOverFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: which heavy stage; the second whether rectangle copies are on.
void BM_BusiestFrame(benchmark::State& state) {
    Game& g = game();
    const Stage stage = kHeavy[state.range(0)];
    g.open(stage, 2);
    g.renderer->setRectangleCopies(state.range(1) == 1);
    for (auto _ : state) {
        g.renderer->beginFrame();
        g.renderer->drawScene(*SceneControl::instance().getRunningScene());
        g.renderer->endFrame();
    }
    g.renderer->setRectangleCopies(true);
    state.SetLabel(std::string(road::stageName(stage)) +
                   (state.range(1) ? " rectangles" : " triangles"));
}
BENCHMARK(BM_BusiestFrame)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// A transition frame halfway from the character choice to the van wash, each kind: the most
// fill work any frame asks of the renderer.
void BM_TransitionFrame(benchmark::State& state) {
    constexpr TransitionKind kinds[] = {TransitionKind::FadeUp, TransitionKind::VerticalProgress,
                                        TransitionKind::CrossFade};
    const TransitionKind kind = kinds[state.range(0)];
    Game& g = game();
    g.open(Stage::SelectionScene, 1);
    RefPtr<Scene> incoming(road::createScene(Stage::CarWashScene));
    incoming->onEnter();
    Scene* outgoing = SceneControl::instance().getRunningScene();
    for (auto _ : state) {
        g.renderer->beginFrame();
        g.renderer->drawTransition(kind, 0.5f, outgoing, incoming.get());
        g.renderer->endFrame();
    }
    incoming->onExit();
    state.SetLabel(kind == TransitionKind::FadeUp             ? "fade up"
                   : kind == TransitionKind::VerticalProgress ? "vertical wipe"
                                                              : "cross-fade");
}
BENCHMARK(BM_TransitionFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// What the engine drew, in output pixels, kept to be drawn again by a plain loop.
struct Recorder : Renderer {
    struct Batch {
        const Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Batch> batches;
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(const Texture* t, std::span<const Vertex> v, std::span<const int> idx,
                       BlendFunc) override {
        Batch b{t, {}, {idx.begin(), idx.end()}};
        for (const Vertex& x : v)
            b.vertices.push_back({{x.position.x, 640 - x.position.y},
                                  {x.color.r, x.color.g, x.color.b, x.color.a},
                                  {x.uv.x, x.uv.y}});
        batches.push_back(std::move(b));
    }
};

void BM_PlainSdlLoop(benchmark::State& state) {
    Game& g = game();
    const Stage stage = kHeavy[state.range(0)];
    g.open(stage, 2);
    Recorder recorder;
    recorder.drawScene(*SceneControl::instance().getRunningScene());
    SDL_Renderer* r = g.renderer->sdlRenderer();
    std::map<const Texture*, SDL_Texture*> textures;
    for (const auto& b : recorder.batches) {
        if (!b.texture || textures.count(b.texture) || b.texture->pixels().empty()) continue;
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           b.texture->width(), b.texture->height());
        SDL_UpdateTexture(t, nullptr, b.texture->pixels().data(), b.texture->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures[b.texture] = t;
    }
    for (auto _ : state) {
        SDL_RenderClear(r);
        for (const auto& b : recorder.batches)
            SDL_RenderGeometry(r, b.texture ? textures[b.texture] : nullptr, b.vertices.data(),
                               int(b.vertices.size()),
                               b.indices.empty() ? nullptr : b.indices.data(),
                               int(b.indices.size()));
        SDL_RenderFlush(r);
    }
    for (auto& [_, t] : textures) SDL_DestroyTexture(t);
    state.SetLabel(road::stageName(stage));
}
BENCHMARK(BM_PlainSdlLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
