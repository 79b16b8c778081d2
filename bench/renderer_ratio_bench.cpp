// The busiest frame of every stage, and of every kind of transition, on SDL's software renderer
// and on its opengl renderer, each drawing into a 960x640 window: run it under Xvfb
// (xvfb-run -a bench/renderer_ratio_bench) so that the opengl one is Mesa's llvmpipe. The road is
// played once as the road tests play it and every frame's draw calls are kept; of each stage's
// heaviest frames by covered area, the one the software renderer takes longest over is the
// busiest, and both renderers draw that same frame. Each timing ends with a one-pixel read, so
// what a GL driver defers is counted. A table of software ms, opengl ms and their ratio follows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/control/Transition.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/road/road_player.h"

namespace {

using namespace engine;

// One drawTriangles call, copied because its spans need not outlive the call. The reference keeps
// the picture alive after the stage that used it has gone.
struct Batch {
    RefPtr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    BlendFunc blend;
};

struct RecordedFrame {
    std::string stage;  // the stage, or the transition's kind
    TransitionKind kind = TransitionKind::None;
    float progress = 0;
    std::vector<Batch> outgoing, incoming;  // a plain frame uses incoming
    double area = 0;                        // pixels covered, counted once per triangle
};

// These names are keys in Recorder::heaviest and row labels in the table, so each kind must have
// its own.
const char* kindName(TransitionKind kind) {
    switch (kind) {
        case TransitionKind::VerticalProgress:
            return "transition:vertical-wipe";
        case TransitionKind::FadeUp:
            return "transition:fade-up";
        case TransitionKind::CrossFade:
            return "transition:cross-fade";
        case TransitionKind::None:
            break;
    }
    return "transition:none";
}

// A scene goes by the class name of its first child that is a Layer. "-" stands for no scene or no
// such child, and main passes over that entry.
std::string stageOf(const Scene* scene) {
    if (scene)
        for (const Node* child : scene->getChildren())
            if (dynamic_cast<const Layer*>(child)) return child->className();
    return "-";
}

// Keeps each stage's heaviest frames by covered area.
class Recorder : public Renderer {
  public:
    // Area is only a rough guide to cost, so several candidates are kept for main to time.
    static constexpr std::size_t kKept = 4;
    std::map<std::string, std::vector<RecordedFrame>> heaviest;

    void beginFrame() override {
        // endFrame moved the last frame out, so a fresh one is needed. into points at a member of
        // current, and that address stays the same through the assignment.
        current = RecordedFrame{};
        into = &current.incoming;
    }
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices, BlendFunc blend) override {
        // Two renderers will upload this picture later, each for itself, so its pixels must
        // survive the first upload.
        if (texture) const_cast<Texture*>(texture)->setDropPixelsOnceUploaded(false);
        into->push_back({RefPtr<Texture>(const_cast<Texture*>(texture)),
                         {vertices.begin(), vertices.end()},
                         {indices.begin(), indices.end()},
                         blend});
        // Without indices the vertices are taken three by three; with them, six indices make two
        // triangles.
        const std::size_t count = indices.empty() ? vertices.size() : indices.size();
        for (std::size_t i = 0; i + 3 <= count; i += 3) {
            auto at = [&](std::size_t k) {
                return vertices[indices.empty() ? i + k : std::size_t(indices[i + k])].position;
            };
            // Half the cross product of two edges: (0,0), (48,0), (0,48) gives 48 * 48 / 2 = 1152.
            // The absolute value makes the winding irrelevant. Overlapping triangles add up, as
            // each of them has to be drawn.
            const Vec2 p = at(0), q = at(1), r = at(2);
            current.area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
    }
    void drawScene(Scene& scene) override {
        // The first scene drawn names the frame; later ones leave the name alone.
        if (current.stage.empty()) current.stage = stageOf(&scene);
        Renderer::drawScene(scene);
    }
    void drawTransition(TransitionKind kind, float progress, Scene* outgoing,
                        Scene* incoming) override {
        // A transition lacking a kind or one of its scenes cannot be replayed as one, so the base
        // class handles it.
        if (kind == TransitionKind::None || !outgoing || !incoming) {
            Renderer::drawTransition(kind, progress, outgoing, incoming);
            return;
        }
        current.stage = kindName(kind);
        current.kind = kind;
        current.progress = progress;
        // Both scenes are recorded whole and apart, with the progress beside them, so that each
        // renderer performs the transition itself on replay. Calling the base drawScene directly
        // skips the naming by stage.
        into = &current.outgoing;
        Renderer::drawScene(*outgoing);
        into = &current.incoming;
        Renderer::drawScene(*incoming);
    }
    void endFrame() override {
        // Insert, sort by falling area, drop the smallest: with four kept, a fifth frame stays
        // only if it covers more than one of them.
        auto& kept = heaviest[current.stage];
        kept.push_back(std::move(current));
        std::sort(kept.begin(), kept.end(),
                  [](const RecordedFrame& a, const RecordedFrame& b) { return a.area > b.area; });
        if (kept.size() > kKept) kept.pop_back();
    }

  private:
    RecordedFrame current;
    std::vector<Batch>* into = &current.incoming;
};

// Draws recorded calls again.
class Replay : public Node {
  public:
    // Only a reference to the batches is kept, so the recorded frame must outlive the node.
    explicit Replay(const std::vector<Batch>& batches) : batches(batches) { init(); }
    // The transform and opacity passed in are ignored because the recorded vertices already
    // contain both.
    void draw(Renderer& renderer, const AffineTransform&, std::uint8_t) override {
        for (const Batch& b : batches)
            renderer.drawTriangles(b.texture.get(), b.vertices, b.indices, b.blend);
    }

  private:
    const std::vector<Batch>& batches;
};

RefPtr<Scene> sceneOf(const std::vector<Batch>& batches) {
    RefPtr<Scene> scene(Scene::create());
    auto* node = new Replay(batches);
    scene->addChild(node);
    // new gave one reference and addChild took another; releasing the first leaves the scene as
    // the owner.
    node->release();
    return scene;
}

// A null renderer after construction means that the wanted driver is not to be had; main checks
// for it.
struct Window {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    Window(const char* driver) {
        // SDL reads the hint when a renderer is created, so it is set just for that and reset for
        // whoever creates the next one.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        window = SDL_CreateWindow(driver, 0, 0, 960, 640, 0);
        if (window) renderer = SdlRenderer::forWindow(window, Size(960, 640));
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // The hint is only a preference and SDL may fall back to another driver. The name is
        // compared so that a fallback is not timed under the wrong label.
        SDL_RendererInfo info{};
        if (renderer && (SDL_GetRendererInfo(renderer->sdlRenderer(), &info) != 0 ||
                         std::string(info.name) != driver))
            renderer.reset();
    }
    ~Window() {
        // The renderer draws into the window, so it has to go first; left to the member
        // destructors it would go after the window.
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
};

// One frame drawn and finished.
void draw(SdlRenderer& renderer, const RecordedFrame& frame, Scene& outgoing, Scene& incoming) {
    renderer.beginFrame();
    // A plain frame has all its batches in incoming; its outgoing scene is empty and not drawn.
    if (frame.kind == TransitionKind::None)
        renderer.drawScene(incoming);
    else
        renderer.drawTransition(frame.kind, frame.progress, &outgoing, &incoming);
    (void)renderer.pixelAt(0, 0);
}

// frame points into Recorder::heaviest, and the scenes refer to its batches, so that map must stay
// unchanged while a Chosen exists.
struct Chosen {
    const RecordedFrame* frame;
    RefPtr<Scene> outgoing, incoming;
};

class Road : public RoadPlayer {
  public:
    // Test declares this pure virtual; the empty body lets main create the fixture itself and call
    // its steps by hand, outside a test run.
    void TestBody() override {}
    bool record(Recorder& recorder) {
        SetUp();
        freshRun();
        SceneControl::instance().setRenderer(&recorder);
        const bool whole = playWholeRoad();
        // Detached whether or not the road was completed, so that no later frame reaches the
        // recorder.
        SceneControl::instance().setRenderer(nullptr);
        return whole;
    }
    void finish() { TearDown(); }
};

// ReportRuns fills one half of a pair per benchmark, and Finalize reads them once all have run.
std::map<std::string, std::pair<double, double>> results;  // stage: software, opengl ms

// Prints the usual lines, then the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the stage.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // BusiestFrame/<stage>/<renderer>
            const std::string& name = run.run_name.function_name;
            // In BusiestFrame/transition:fade-up/opengl the slashes are at 12 and 31, so the stage
            // is the 18 characters from 13.
            const std::size_t first = name.find('/'), last = name.rfind('/');
            // The time comes in the run's own unit: milliseconds are taken as they are, anything
            // else as nanoseconds, so 2,500,000 becomes 2.5.
            const double ms =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1 : 1e-6);
            auto& [software, opengl] = results[name.substr(first + 1, last - first - 1)];
            (name.substr(last + 1) == "software" ? software : opengl) = ms;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s%12s%12s%8s\n", "busiest frame (ms)", "software", "opengl", "ratio");
        // Software over opengl: 6 ms against 4 ms prints 1.50. A stage without an opengl time, as
        // when a filter left it out, prints 0 instead of dividing by zero.
        for (const auto& [stage, times] : results)
            std::printf("%-34s%12.2f%12.2f%8.2f\n", stage.c_str(), times.first, times.second,
                        times.second > 0 ? times.first / times.second : 0.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    testing::InitGoogleTest(&argc, argv);
    setLogSink([](LogPriority, std::string_view, std::string_view) {});
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    Recorder recorder;
    Road road;
    if (!road.record(recorder)) {
        std::fprintf(stderr, "the road did not come round to the title scene\n");
        return 1;
    }
    auto software = std::make_unique<Window>("software");
    auto opengl = std::make_unique<Window>("opengl");
    if (!software->renderer || !opengl->renderer) {
        std::fprintf(stderr, "needs a display with both renderers (run under xvfb-run)\n");
        return 1;
    }

    std::vector<std::unique_ptr<Chosen>> chosen;
    for (auto& [stage, frames] : recorder.heaviest) {
        if (stage == "-") continue;
        Chosen* slowest = nullptr;
        // Below any real time, so the first candidate is always taken and slowest is set for each
        // stage that has a frame.
        double slowestTime = -1;
        for (const RecordedFrame& frame : frames) {
            auto c = std::make_unique<Chosen>(
                Chosen{&frame, sceneOf(frame.outgoing), sceneOf(frame.incoming)});
            draw(*software->renderer, frame, *c->outgoing, *c->incoming);  // uploads
            // The best of three draws counts, since interruptions can only make a draw longer.
            double best = 1e9;
            for (int i = 0; i < 3; ++i) {
                const auto start = std::chrono::steady_clock::now();
                draw(*software->renderer, frame, *c->outgoing, *c->incoming);
                best = std::min(
                    best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                              .count());
            }
            // With times of 5, 7 and 6 ms the first two are stored and slowest ends at the second.
            // The vector holds pointers, so its growth does not move the Chosen that slowest
            // points to.
            if (best > slowestTime) {
                slowestTime = best;
                chosen.push_back(std::move(c));
                slowest = chosen.back().get();
            }
        }
        for (auto [name, window] :
             {std::pair{"software", software.get()}, std::pair{"opengl", opengl.get()}}) {
            // The lambda runs only in RunSpecifiedBenchmarks and holds plain pointers, so chosen
            // and both windows must live until then.
            benchmark::RegisterBenchmark(("BusiestFrame/" + stage + "/" + name).c_str(),
                                         [slowest, window](benchmark::State& state) {
                                             // An untimed draw first, so that this renderer's
                                             // texture uploads stay out of the measurement.
                                             draw(*window->renderer, *slowest->frame,
                                                  *slowest->outgoing, *slowest->incoming);
                                             for (auto _ : state)
                                                 draw(*window->renderer, *slowest->frame,
                                                      *slowest->outgoing, *slowest->incoming);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The order matters: the scenes go before the batches they refer to, the renderers and windows
    // while SDL is still running, and the recorded pictures before the fixture is torn down.
    chosen.clear();
    software.reset();
    opengl.reset();
    recorder.heaviest.clear();
    road.finish();
    SDL_Quit();
    return 0;
}
