// Start-up order, the frame loop on a real or a virtual clock, the exit confirm, and what a
// script's commands do to the running game.
#include "host/desktop/Host.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "engine/control/LibraryLoadHook.h"
#include "engine/control/SceneControl.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Audio.h"
#include "engine/media/FontCache.h"
#include "engine/media/PictureMemory.h"
#include "engine/media/SdlAudio.h"
#include "engine/media/TextureCache.h"
#include "engine/media/TextureWarmUp.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "host/desktop/AssetFinder.h"
#include "host/desktop/EventMapper.h"
#include "host/desktop/FrameLog.h"
#include "host/desktop/GameWindow.h"
#include "host/desktop/SceneDump.h"

namespace desktop {

namespace {

constexpr double kHeadlessStep = 1.0 / 60;

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

// Ctrl-C and SIGTERM end the run between two frames; SDL's own handlers would only queue a
// quit event, which a headless run never reads.
class StopSignals {
  public:
    StopSignals() {
        stopSignal = 0;
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInterrupt);
        sigaction(SIGTERM, &action, &oldTerminate);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInterrupt, nullptr);
        sigaction(SIGTERM, &oldTerminate, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    struct sigaction oldInterrupt = {};
    struct sigaction oldTerminate = {};
};

// SDL shows a message box from a child process it forks; that child must go when the game
// goes, not stay on screen as an orphan. PDEATHSIG follows the forking thread, which waits in
// the dialogue until the box closes or the process ends.
extern "C" void dieWithParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void forkedChildrenDieWithTheGame() {
    static const bool registered = pthread_atfork(nullptr, nullptr, dieWithParent) == 0;
    (void)registered;
}

// Drivers that SDL falls back to when there is no display: a window there is never seen.
bool isInvisibleVideoDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

engine::SceneControl& control() {
    return engine::SceneControl::instance();
}

// A picture the renderer cannot hold is refused at loading, not found out while drawing.
void limitPicturesToRenderer(const engine::SdlRenderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.sdlRenderer(), &info) != 0) return;
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    if (side > 0) engine::TextureCache::instance().setMaxPictureSide(side);
}

void applyContextAttributes() {
    engine::ContextAttributes a = engine::GLView::getContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The exit confirm runs on its own thread so the game's clock goes on while it is open.
struct Host::Dialogue {
    std::atomic<bool> open{false};
    std::atomic<bool> quitChosen{false};
};

Host::Host(Options o, void (*start)(void*))
    : options(std::move(o)),
      startup(start),
      dialogue(std::make_shared<Dialogue>()),
      events({[this] { return sizes(); }, [this] { return dialogue->open.load(); },
              [this] { updateFrameSize(); },
              [this] {
                  if (window) toggleFullscreen(window);
              }}) {}

EventMapper::Sizes Host::sizes() const {
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return {engine::Size(float(w), float(h)),
            engine::Size(float(renderer->outputWidth()), float(renderer->outputHeight()))};
}

Host::~Host() {
    finish();
}

int Host::run() {
    const StopSignals signals;
    const bool started = prepare() && launch();
    if (started && !stopped()) {
        if (options.headless)
            playHeadless();
        else
            playWindowed();
    }
    if (stopSignal) {
        engine::log(std::string("host: stopped by ") +
                    (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
        finish();
        return stopSignal == SIGINT ? kExitInterrupted : kExitTerminated;
    }
    if (started) {
        if (!options.dump.empty()) dump(options.dump);
        if (!options.screenshot.empty()) screenshot(options.screenshot);
    }
    finish();
    return started && !failed ? kExitDone : kExitFailed;
}

bool Host::stopped() const {
    return quit || stopSignal != 0;
}

bool Host::prepare() {
    AssetLocation assets = findAssets(defaultAssetSearch(options.assets));
    if (!assets.root) {
        std::fprintf(stderr, "sudsbury: no asset folder found (one holding %s). Looked in:\n",
                     kAssetMarker);
        for (const std::string& dir : assets.looked) std::fprintf(stderr, "  %s\n", dir.c_str());
        std::fprintf(stderr, "Give the folder with --assets DIR or SUDSBURY_ASSETS.\n");
        return false;
    }
    engine::setAssetRoot(*assets.root);
    if (!options.script.empty()) {
        auto text = readText(options.script);
        Script script = text ? parseScript(*text) : Script{{}, "cannot read the file"};
        if (!script.ok()) {
            std::fprintf(stderr, "sudsbury: script '%s': %s\n", options.script.c_str(),
                         script.error.c_str());
            return false;
        }
        player.emplace(std::move(script.commands), *this);
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        std::fprintf(stderr, "sudsbury: cannot start SDL: %s%s\n", SDL_GetError(),
                     options.headless ? "" : " (--headless runs without a display)");
        return false;
    }
    sdlStarted = true;
    if (!options.headless && isInvisibleVideoDriver(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr,
                     "sudsbury: no display to open a window on (SDL video driver '%s'); use "
                     "--headless to run without one\n",
                     SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none");
        return false;
    }
    if (!options.headless) forkedChildrenDieWithTheGame();
    const std::uint32_t seed = options.seed.value_or(engine::freshSeed());
    engine::seedRandom(seed);
    const std::string n = std::to_string(seed);
    engine::log(engine::LogPriority::Info, "random",
                "seed " + n + " (repeat with --seed " + n + ")");

    // Headless runs are faster than real time; their sound would be noise, so they stay silent.
    if (!options.headless && !options.mute)
        engine::Audio::install(std::make_unique<engine::SdlAudio>());

    JavaSide::Hooks hooks;
    hooks.exitDialogue = [this] { askToQuit(); };
    hooks.openLink = [this](const std::string& url) {
        if (options.headless) {
            engine::log("host: headless, not opening '" + url + "'");
            return true;
        }
        return SDL_OpenURL(url.c_str()) == 0;
    };
    hooks.clock = [] { return control().elapsedTime(); };
    java = std::make_unique<JavaSide>(options.interstitial, std::move(hooks));
    return true;
}

bool Host::openWindow() {
    applyContextAttributes();
    window =
        openGameWindow("Sudsbury", options.windowWidth, options.windowHeight, options.fullscreen);
    if (!window) {
        std::fprintf(stderr, "sudsbury: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    renderer = engine::SdlRenderer::forWindow(window, engine::Size(960, 640));
    return renderer != nullptr;
}

bool Host::launch() {
    if (startup) engine::setStartupFunction(startup);
    engine::runLibraryLoadHook(nullptr);
    engine::Application* app = engine::Application::instance();
    if (!app) {
        std::fprintf(stderr, "sudsbury: the game did not create its application object\n");
        return false;
    }
    app->initGLContextAttrs();
    if (options.headless)
        renderer = engine::SdlRenderer::offscreen(options.windowWidth, options.windowHeight,
                                                  engine::Size(960, 640));
    else if (!openWindow())
        return false;
    if (!renderer) return false;
    // The host draws with one renderer, and nothing reads a picture's pixels once it has them.
    engine::TextureCache::instance().setDropPixelsOnceUploaded(true);
    limitPicturesToRenderer(*renderer);
    frameLog = FrameLog::fromEnvironment(*renderer);
    // A headless frame is drawn only when its picture is kept (see screenshot).
    if (!options.headless || options.drawEveryFrame)
        control().setRenderer(frameLog ? static_cast<engine::Renderer*>(frameLog.get())
                                       : renderer.get());
    if (control().getOpenGLView()) updateFrameSize();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "sudsbury: the game's launch failed\n");
        return false;
    }
    // The title is up. In a window only the pictures of the stage on screen and of the next
    // one are kept, and the next one's are decoded off the frames, so that no hand-over waits
    // for them. A headless run keeps no time and no GPU copies: it keeps all, decoded on demand.
    if (!options.headless) {
        engine::TextureCache::instance().setReleaseUnused(true);
        engine::TextureCache::instance().setDecodeAhead(true);
    }
    engine::GLView* view = control().getOpenGLView();
    if (!view) {
        view = engine::GLView::create("Sudsbury");
        control().setOpenGLView(view);
    }
    renderer->setDesignSize(view->getDesignResolutionSize());
    updateFrameSize();
    if (window) {
        // The title drawn once out of sight: its first frame in view then finds its pictures
        // uploaded and the driver's programs for them made. Drawing steps nothing.
        renderer->beginFrame();
        control().drawScenes(*renderer);
        renderer->endFrame();
        SDL_SetWindowTitle(window, view->getViewName().c_str());
        SDL_ShowWindow(window);
    }
    return true;
}

void Host::updateFrameSize() {
    engine::GLView* view = control().getOpenGLView();
    if (!view || !renderer) return;
    float w = float(renderer->outputWidth()), h = float(renderer->outputHeight());
    engine::Size before = view->getFrameSize();
    view->setFrameSize(w, h);
    if (before != engine::Size(w, h) && engine::Application::instance())
        engine::Application::instance()->applicationScreenSizeChanged(int(w), int(h));
}

bool Host::limitReached(long frames, double seconds) const {
    if (options.frames) return frames >= *options.frames;
    if (options.seconds) return seconds >= *options.seconds - 1e-9;
    return false;
}

void Host::playHeadless() {
    const bool limited = options.frames || options.seconds;
    long frames = 0;
    while (!stopped()) {
        if (frameLog) frameLog->frameStarts();
        if (player) player->advance(frames == 0 ? 0.0f : float(kHeadlessStep));
        step(float(kHeadlessStep));
        ++frames;
        if (limited ? limitReached(frames, frames * kHeadlessStep)
                    : (!player || player->finished()))
            break;
    }
}

void Host::playWindowed() {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start, next = start;
    long frames = 0;
    double scriptClock = control().elapsedTime();
    while (!stopped()) {
        if (frameLog) frameLog->frameStarts();
        pollEvents();
        if (stopped()) break;
        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // The script runs on the game's clock: the time the frames so far ran, stalls clamped
        // as the game clamps them, so a wait never ends before the game has lived through it.
        if (player) {
            const double gameClock = control().elapsedTime();
            player->advance(float(gameClock - scriptClock));
            scriptClock = gameClock;
        }
        step(dt);
        ++frames;
        if (limitReached(frames, std::chrono::duration<double>(clock::now() - start).count()))
            break;
        if (player && player->finished() && !options.frames && !options.seconds) break;
        if (dialogue->quitChosen) break;
        auto interval = std::chrono::duration_cast<clock::duration>(
            std::chrono::duration<double>(control().getAnimationInterval()));
        next += interval;
        // After a stall, pace from now instead of racing to catch up.
        if (next < clock::now() - interval) next = clock::now();
        std::this_thread::sleep_until(next);
    }
}

void Host::step(float dt) {
    if (frameLog) frameLog->engineStarts();
    control().mainLoop(dt);
    if (frameLog) frameLog->frameEnds();
}

void Host::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.handle(event);
    if (events.quitRequested()) quit = true;
}

void Host::askToQuit() {
    if (options.headless) {
        engine::log("host: exit dialogue asked for; headless runs keep playing");
        return;
    }
    if (dialogue->open.exchange(true)) return;  // one confirm at a time
    // No parent window: this thread must not touch the one the game draws into.
    std::thread([state = dialogue] {
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Keep playing"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
        };
        SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                               nullptr,
                               "Sudsbury",
                               "Do you want to stop playing?",
                               2,
                               buttons,
                               nullptr};
        int chosen = 0;
        if (SDL_ShowMessageBox(&box, &chosen) == 0 && chosen == 1) state->quitChosen = true;
        state->open = false;
    }).detach();
}

void Host::touch(engine::TouchPhase phase, std::intptr_t id, engine::Vec2 p) {
    engine::GLView* view = control().getOpenGLView();
    if (!view) return;
    engine::Size frame = view->getFrameSize(), design = view->getDesignResolutionSize();
    view->handleTouch(phase, id,
                      engine::Vec2(p.x / design.width * frame.width,
                                   (design.height - p.y) / design.height * frame.height));
}

void Host::backKey() {
    if (engine::GLView* view = control().getOpenGLView())
        view->handleKeyReleased(engine::KeyCode::Back);
}

// The game as it is at this moment, as a dump would see it: drawn now and read back before
// anything is presented (a window's picture is only readable then). The window's next frame
// is drawn and shown as usual.
void Host::screenshot(const std::string& file) {
    if (!renderer) return;
    renderer->beginFrame();
    control().drawScenes(*renderer);
    if (!renderer->saveScreenshot(file)) failed = true;
}

void Host::dump(const std::string& file) {
    if (!writeDump(control().getRunningScene(), file)) failed = true;
}

void Host::finish() {
    if (!sdlStarted) return;
    sdlStarted = false;
    engine::TextureWarmUp::instance().cancel();
    control().end();
    control().setRenderer(nullptr);
    frameLog.reset();
    java.reset();
    engine::Audio::install(std::make_unique<engine::RecordingAudio>());
    engine::FontCache::instance().removeAll();
    renderer.reset();
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_Quit();
}

int runMain(int argc, char** argv, void (*startup)(void*)) {
    engine::returnPictureMemoryToTheSystem();
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    ParsedOptions parsed = parseOptions(arguments);
    if (parsed.outcome == ParsedOptions::Outcome::UsageError) {
        std::fprintf(stderr, "sudsbury: %s\nRun with --help for more information.\n",
                     parsed.message.c_str());
        return parsed.exitCode();
    }
    if (!parsed.runs()) {
        std::fputs(parsed.message.c_str(), stdout);
        return parsed.exitCode();
    }
    Host host(std::move(parsed.options), startup);
    return host.run();
}

}  // namespace desktop
