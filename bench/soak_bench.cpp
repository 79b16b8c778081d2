// The soak: ten whole roads in one process, from the launch and then on from the title scene
// where each road ends, played by touches as the road tests play it, with the real sound backend
// (on SDL's dummy driver) as a player's process has it. After each road: the live-object count
// and the resident memory; both should stay flat after the first road. Every picture is in the
// cache before the first road, as the windowed program's warm-up puts it there, so that what
// the cache keeps of the loading scene's random picks does not count as growth.
//
// WholeRoadsInAWindow plays the roads as the windowed program does: every frame drawn by SDL's
// renderer into a 960x640 window, the cache giving pictures back and decoding the next stage's
// ahead. Run it under Xvfb (xvfb-run -a bench/soak_bench) for Mesa's llvmpipe; it is skipped
// without a display. After each road it prints the resident memory, split into the process's
// own (anonymous) pages and the pages of the files it maps, and the heap in use.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/java/JavaBridge.h"
#include "engine/media/PictureMemory.h"
#include "engine/media/SdlAudio.h"
#include "engine/media/TextureCache.h"
#include "engine/media/TextureWarmUp.h"
#include "engine/render/SdlRenderer.h"
#include "tests/road/road_player.h"

namespace {

long residentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Kilobytes of one of /proc/self/status's lines ("RssAnon", "RssFile").
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kB = 0;
    while (status >> name) {
        if (name == key + ":") {
            status >> kB;
            return kB;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

class Soak : public RoadPlayer {
  public:
    void TestBody() override {}
    void begin() {
        SetUp();
        freshRun();
        // The recording backend keeps every call for the tests to read; a player's process
        // keeps nothing of a sound once it has played.
        auto sdl = std::make_unique<engine::SdlAudio>();
        if (sdl->isOpen()) recording = engine::Audio::install(std::move(sdl));
        // Likewise the Java side: the fixture's records every call (the loading scene asks for
        // the interstitial a hundred times a second); this one answers and forgets.
        auto& bridge = engine::JavaBridge::instance();
        bridge.unregisterAll();
        for (const char* name : {"showExitDialogue", "showAddBanner", "requestNewInterstitial",
                                 "showAdmobInterstitial"})
            bridge.registerStaticMethod(
                SUDSBURY_APP_ACTIVITY_CLASS, name, "()V",
                [](const std::vector<engine::JavaValue>&) { return false; });
        bridge.registerStaticMethod(SUDSBURY_APP_ACTIVITY_CLASS, "isInterstialClosed", "()Z",
                                    [](const std::vector<engine::JavaValue>&) { return false; });
        bridge.registerStaticMethod(SUDSBURY_ENGINE_ACTIVITY_CLASS, "openURL",
                                    "(Ljava/lang/String;)V",
                                    [](const std::vector<engine::JavaValue>&) { return false; });
    }
    void end() {
        if (recording) engine::Audio::install(std::move(recording));
        freshRun();
        TearDown();
    }
    void cacheEveryPicture() {
        for (const std::string& path : engine::listAssets(".png"))
            engine::TextureCache::instance().addImage(path);
    }
    void afterEachFrameDo(std::function<void()> what) { afterEachFrame = std::move(what); }
    bool firstRoad() { return playWholeRoad(); }
    bool nextRoad() { return playRoadFromTitle(); }

  private:
    std::unique_ptr<engine::Audio> recording;
};

double growthPercent(const std::vector<long>& v) {
    return 100.0 * double(v.back() - v.front()) / double(v.front());
}

void TenWholeRoads(benchmark::State& state) {
    constexpr int roads = 10;
    for (auto _ : state) {
        Soak soak;
        soak.begin();
        soak.cacheEveryPicture();
        std::vector<long> live, resident;
        for (int road = 0; road < roads; ++road) {
            if (!(road == 0 ? soak.firstRoad() : soak.nextRoad())) {
                state.SkipWithError("a road did not come round to the title scene");
                break;
            }
            engine::AutoreleasePool::instance().drain();
            live.push_back(long(engine::Ref::liveCount()));
            resident.push_back(residentKilobytes());
            std::fprintf(stderr, "road %2d: %6ld live objects, %7ld KB resident\n", road + 1,
                         live.back(), resident.back());
        }
        soak.end();
        if (live.size() < roads) continue;
        state.counters["live_after_road_1"] = double(live.front());
        state.counters["live_after_road_10"] = double(live.back());
        state.counters["live_growth_pct"] = growthPercent(live);
        state.counters["rss_kb_after_road_1"] = double(resident.front());
        state.counters["rss_kb_after_road_10"] = double(resident.back());
        state.counters["rss_growth_pct"] = growthPercent(resident);
    }
}
BENCHMARK(TenWholeRoads)->Iterations(1)->Unit(benchmark::kSecond);

void WholeRoadsInAWindow(benchmark::State& state) {
    const int roads = int(state.range(0));
    engine::returnPictureMemoryToTheSystem();  // as the program does
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("soak", 0, 0, 960, 640, 0);
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (window) renderer = engine::SdlRenderer::forWindow(window, engine::Size(960, 640));
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.SkipWithError("no renderer for a window");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
    std::fprintf(stderr, "drawing with SDL's '%s' renderer\n", info.name);
    auto& cache = engine::TextureCache::instance();
    for (auto _ : state) {
        Soak soak;
        soak.begin();
        engine::SceneControl::instance().setRenderer(renderer.get());
        cache.setDropPixelsOnceUploaded(true);
        cache.setReleaseUnused(true);
        cache.setDecodeAhead(true);
        std::vector<long> resident, peaks;
        long peak = 0;
        soak.afterEachFrameDo([&] { peak = std::max(peak, residentKilobytes()); });
        unsigned decoded = cache.decodeCount();
        for (int road = 0; road < roads; ++road) {
            peak = 0;
            if (!(road == 0 ? soak.firstRoad() : soak.nextRoad())) {
                state.SkipWithError("a road did not come round to the title scene");
                break;
            }
            engine::AutoreleasePool::instance().drain();
            resident.push_back(residentKilobytes());
            peaks.push_back(peak);
            std::fprintf(stderr,
                         "road %2d: peak %7ld KB; at the end %7ld KB resident (%ld own, %ld of "
                         "files), %zu KB of heap in use, %6zu live objects, %u pictures decoded\n",
                         road + 1, peak, resident.back(), statusKilobytes("RssAnon"),
                         statusKilobytes("RssFile"), mallinfo2().uordblks / 1024,
                         engine::Ref::liveCount(), cache.decodeCount() - decoded);
            decoded = cache.decodeCount();
        }
        soak.afterEachFrameDo(nullptr);
        engine::TextureWarmUp::instance().cancel();
        cache.setDecodeAhead(false);
        cache.setReleaseUnused(false);
        cache.setDropPixelsOnceUploaded(false);
        engine::SceneControl::instance().setRenderer(nullptr);
        soak.end();
        if (resident.size() < std::size_t(roads)) continue;
        state.counters["rss_kb_after_road_1"] = double(resident.front());
        state.counters["rss_kb_after_last_road"] = double(resident.back());
        state.counters["rss_growth_pct"] = growthPercent(resident);
        state.counters["peak_rss_kb"] = double(*std::max_element(peaks.begin(), peaks.end()));
        state.counters["peak_rss_kb_last_road"] = double(peaks.back());
    }
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(WholeRoadsInAWindow)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
