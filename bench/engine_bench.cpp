// One frame of update for 200 sprites running repeat-forever sequences plus 20 interval timers;
// a counting operator new shows whether a steady frame touches the heap.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/control/SceneControl.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {
// Constant-initialised, so what static constructors allocate before main is counted too. Atomic
// because operator new may run on any thread.
std::atomic<std::size_t> allocations{0};
}

// GCC pairs the inlined free() with the new-expression it came from and warns, although this
// operator new is malloc underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace engine;

// The actions and timers keep a reference to callbacks, so the caller's variable must outlive the
// scene.
void buildScene(int sprites, int timers, int& callbacks) {
    SceneControl& control = SceneControl::instance();
    control.end();
    TextureCache::instance().addTexture(
        "bench.png", Texture::create(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)));
    Scene* scene = Scene::create();
    control.runWithScene(scene);
    for (int i = 0; i < sprites; ++i) {
        Sprite* s = Sprite::create("bench.png");
        // Rows of twenty, by integer division: sprite 47 is in column 7 of row 2, at (336, 128).
        s->setPosition(float(i % 20) * 48, float(i / 20) * 64);
        scene->addChild(s, i % 5);
        // One pass lasts 1.9 s, the sum of the step times, which is about 114 frames.
        s->runAction(RepeatForever::create(Sequence::create(
            {MoveTo::create(0.4f, Vec2(float(i), 300)), ScaleTo::create(0.3f, 1.5f, 0.5f),
             RotateBy::create(0.2f, 45), FadeTo::create(0.25f, 100), Delay::create(0.1f),
             CallbackStep::create([&callbacks] { ++callbacks; }), FadeIn::create(0.15f),
             MoveTo::create(0.5f, Vec2(0, 0))})));
    }
    for (int i = 0; i < timers; ++i) {
        Node* holder = Node::create();
        scene->addChild(holder);
        // Intervals run from 0.01 s, shorter than a frame, to 0.2 s, twelve frames.
        holder->schedule([&callbacks](float) { ++callbacks; }, 0.01f * float(i + 1), "tick");
    }
}

void BM_UpdateFrame(benchmark::State& state) {
    int callbacks = 0;
    buildScene(200, 20, callbacks);
    SceneControl& control = SceneControl::instance();
    for (int i = 0; i < 600; ++i) control.mainLoop(1.0f / 60);  // every loop has cycled
    // Read after the 10 s of warm-up, five full passes of each sequence, so that containers
    // growing on first use are not counted.
    const std::size_t before = allocations.load();
    std::size_t frames = 0;
    for (auto _ : state) {
        control.mainLoop(1.0f / 60);
        ++frames;
    }
    // Taken before the counters are written, since adding an entry to that map allocates.
    const std::size_t allocated = allocations.load() - before;
    state.counters["allocs_per_frame"] = double(allocated) / double(frames);
    benchmark::DoNotOptimize(callbacks);
    if (allocated != 0) state.SkipWithError("a steady frame allocated on the heap");
    // Ends the scene while callbacks, which its actions and timers write to, is still alive.
    control.end();
}
BENCHMARK(BM_UpdateFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
