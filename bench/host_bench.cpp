// Game seconds per wall second of headless runs: the whole road replayed by the program, and a
// minute of frames with eight celebrations burning at once. And the peak resident memory of the
// program over the whole road, headless and in a window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

// The game time a script asks for: its waits and drags.
double scriptSeconds(const std::string& file) {
    std::ifstream in(file);
    double total = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        double a = 0, b = 0, c = 0, d = 0, s = 0;
        if (command == "wait" && words >> s) total += s;
        if (command == "drag" && words >> a >> b >> c >> d >> s) total += s;
    }
    return total;
}

void WholeRoadReplayedHeadless(benchmark::State& state) {
    const std::string script = SUDSBURY_ROAD_SCRIPT;
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") +
                            SUDSBURY_GAME + "' --headless --interstitial never --seed 1 " +
                            "--assets '" + SUDSBURY_SOURCE_ASSETS + "' --script '" + script +
                            "' > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("the replay failed");
            return;
        }
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(
        scriptSeconds(script) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeRoadReplayedHeadless)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// Each celebration is the game's four firework bursts, fired again as soon as it has burnt out.
void EightCelebrationsForAMinute(benchmark::State& state) {
    engine::setLogSink([](engine::LogPriority, std::string_view, std::string_view) {});
    engine::setAssetRoot(SUDSBURY_SOURCE_ASSETS);
    constexpr const char* fireworks[] = {"Sounds/fW_Green.plist", "Sounds/fW_Red.plist",
                                         "Sounds/fW_Yellow.plist", "Sounds/fW_Blue.plist"};
    constexpr int celebrations = 8, frames = 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneControl& control = engine::SceneControl::instance();
        control.end();
        engine::Scene* scene = engine::Scene::create();
        std::vector<engine::ParticleSystem*> bursts;
        for (int c = 0; c < celebrations; ++c)
            for (const char* file : fireworks) {
                engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
                burst->setPosition(120.0f * float(c + 1), 320);
                scene->addChild(burst, 30);
                bursts.push_back(burst);
            }
        control.runWithScene(scene);
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) {
            for (engine::ParticleSystem* burst : bursts)
                if (!burst->isActive() && burst->getParticleCount() == 0) burst->resetSystem();
            control.mainLoop(1.0f / 60);
        }
    }
    engine::SceneControl::instance().end();
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(EightCelebrationsForAMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the program on the road script with these extra arguments and gives its peak resident
// memory in bytes, as the kernel counted it; 0 when it failed.
double peakResidentOfARoad(const std::vector<std::string>& extra, bool headless) {
    std::vector<std::string> args = {SUDSBURY_GAME,
                                     "--interstitial",
                                     "never",
                                     "--seed",
                                     "1",
                                     "--assets",
                                     SUDSBURY_SOURCE_ASSETS,
                                     "--script",
                                     SUDSBURY_ROAD_SCRIPT};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return 0;
    if (child == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (headless)
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        if (std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr))
            execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 0;
    return double(usage.ru_maxrss) * 1024;  // kB
}

// Not a timing: one road per run, its peak resident memory as the counter.
void PeakMemoryOfARoad(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run for the window");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        peak = peakResidentOfARoad(window ? std::vector<std::string>{"--window", "960x640"}
                                          : std::vector<std::string>{"--headless"},
                                   !window);
        if (peak == 0) {
            state.SkipWithError("the replay failed");
            return;
        }
    }
    state.counters["peak_resident_MiB"] = peak / (1024 * 1024);
}
BENCHMARK_CAPTURE(PeakMemoryOfARoad, Headless, false)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(PeakMemoryOfARoad, InTheWindow, true)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
