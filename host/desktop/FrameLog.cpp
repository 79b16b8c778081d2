// The frame-timing log, written as tab-separated lines with a header.
#include "host/desktop/FrameLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/control/SceneControl.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {

// Stands between the engine and the renderer that draws, reading the clock as it forwards calls.
// The host calls frameStarts() before input, engineStarts() before the engine's loop and
// frameEnds() after it; beginFrame() and endFrame() supply the marks in between. frameEnds() then
// turns the marks into one line of the log.
double millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

std::size_t batchesOf(const engine::Renderer& r) {
    auto* sdl = dynamic_cast<const engine::SdlRenderer*>(&r);
    // A renderer of another kind has no batch count to ask for, so the column shows 0.
    return sdl ? sdl->batchCount() : 0;
}

}  // namespace

std::string stageOf(const engine::Scene* scene) {
    // The first child that is a layer names the stage; layers after it are not looked at.
    if (scene)
        for (const engine::Node* child : scene->getChildren())
            if (dynamic_cast<const engine::Layer*>(child)) return child->className();
    return "-";
}

std::unique_ptr<FrameLog> FrameLog::fromEnvironment(engine::Renderer& drawer) {
    const char* path = std::getenv("SUDSBURY_FRAME_LOG");
    // A variable set to nothing means no log, like an unset one.
    if (!path || !*path) return nullptr;
    std::FILE* file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "sudsbury: cannot write the frame log '%s'\n", path);
        return nullptr;
    }
    std::fputs(
        "frame\tstage\tinput_ms\tupdate_ms\tdraw_ms\tpresent_ms\ttotal_ms\tbatches\tresident_kB\n",
        file);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<FrameLog>(new FrameLog(file, drawer));
}

FrameLog::FrameLog(std::FILE* file, engine::Renderer& r)
    : out(file), drawer(r), statm(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {}

// Resident memory now, from the kernel's page count (0 where it cannot be read).
long FrameLog::residentKilobytes() const {
    char text[128];
    // The file stays open between frames, and reading at offset 0 gets fresh figures without a
    // seek. One byte is kept back for the terminator.
    const ssize_t got = statm < 0 ? -1 : pread(statm, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    text[got] = 0;
    long size = 0, pages = 0;
    if (std::sscanf(text, "%ld %ld", &size, &pages) != 2) return 0;
    // The second figure is the resident pages: 2500 pages of 4096 bytes give 10000 kB.
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

FrameLog::~FrameLog() {
    // The process's peak resident memory so far, as the kernel counts it.
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kB = 0;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &kB) == 1)
                std::fprintf(out, "# peak resident %ld kB\n", kB);
        std::fclose(status);
    }
    std::fclose(out);
    if (statm >= 0) close(statm);
}

void FrameLog::frameStarts() {
    // Every mark starts at the same instant, so none keeps a time from the frame before.
    started = inputDone = updated = drawn = presented = Clock::now();
    drew = false;
}

void FrameLog::frameEnds() {
    // Read first, so that building the line and reading the memory do not count towards this
    // frame.
    const Clock::time_point ended = Clock::now();
    // A frame that drew nothing (a stopped loop) spent all of its time before drawing.
    if (!drew) updated = drawn = presented = ended;
    auto& control = engine::SceneControl::instance();
    std::string stage = stageOf(control.getRunningScene());
    // While one scene gives way to another, both stages are named, as in "A>B".
    if (control.getIncomingScene()) {
        stage += '>';
        stage += stageOf(control.getIncomingScene());
    }
    // Input is what the host did before the engine's frame began: events and script touches,
    // which is where a touch builds the next stage.
    std::fprintf(out, "%ld\t%s\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%zu\t%ld\n", ++frame, stage.c_str(),
                 millis(inputDone - started), millis(updated - inputDone), millis(drawn - updated),
                 millis(presented - drawn), millis(ended - started), drew ? batchesOf(drawer) : 0,
                 residentKilobytes());
}

void FrameLog::beginFrame() {
    // Read before forwarding, so the drawer's own start of frame counts as drawing.
    updated = Clock::now();
    drew = true;
    drawer.beginFrame();
}

void FrameLog::drawTriangles(const engine::Texture* texture,
                             std::span<const engine::Vertex> vertices, std::span<const int> indices,
                             engine::BlendFunc blend) {
    drawer.drawTriangles(texture, vertices, indices, blend);
}

void FrameLog::endFrame() {
    // Presenting is the time spent inside the drawer's endFrame(). With marks at 0, 1, 4, 9 and 15
    // ms and the end at 16, the line shows 1, 3, 5, 6 and a total of 16.
    drawn = Clock::now();
    drawer.endFrame();
    presented = Clock::now();
}

void FrameLog::prepare(const engine::Texture& texture) {
    // Not timed by itself; the cost falls into whichever span is running.
    drawer.prepare(texture);
}

void FrameLog::drawScene(engine::Scene& scene) {
    drawer.drawScene(scene);
}

void FrameLog::drawTransition(engine::TransitionKind kind, float progress, engine::Scene* outgoing,
                              engine::Scene* incoming) {
    drawer.drawTransition(kind, progress, outgoing, incoming);
}

}  // namespace desktop
