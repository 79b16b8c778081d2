// The soak: ten whole roads in one process, from the launch and then on from the title scene
// where each road ends, played by touches as the road tests play it, with the real sound backend
// (on SDL's dummy driver) as a player's process has it. After each road: the live-object count
// and the resident memory; both should stay flat after the first road. Every picture is in the
// cache before the first road, as the windowed program's warm-up puts it there, so that what
// the cache keeps of the loading scene's random picks does not count as growth.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/java/JavaBridge.h"
#include "engine/media/SdlAudio.h"
#include "engine/media/TextureCache.h"
#include "tests/road/road_player.h"

namespace {

long residentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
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

}  // namespace

BENCHMARK_MAIN();
