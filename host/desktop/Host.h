// The desktop host: the platform's part around the game (window, input, clock, Java side).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "host/desktop/EventMapper.h"
#include "host/desktop/JavaSide.h"
#include "host/desktop/Options.h"
#include "host/desktop/Script.h"

struct SDL_Window;

namespace engine {
class SdlRenderer;
}

namespace desktop {

class FrameLog;

class Host : public ScriptTarget {
  public:
    // startup: the game's start-up function, run by the engine's library-load hook.
    Host(Options options, void (*startup)(void*));
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Launches the game and plays it until the window closes, a limit is reached or SIGINT or
    // SIGTERM arrives; the process's exit code (kExitDone, kExitFailed, kExitInterrupted,
    // kExitTerminated).
    int run();

    void touch(engine::TouchPhase phase, std::intptr_t id, engine::Vec2 designPoint) override;
    void backKey() override;
    void screenshot(const std::string& file) override;
    void dump(const std::string& file) override;

  private:
    struct Dialogue;

    bool prepare();
    bool openWindow();
    bool launch();
    void playHeadless();
    void playWindowed();
    bool limitReached(long frames, double seconds) const;
    bool stopped() const;
    void pollEvents();
    void step(float dt);
    EventMapper::Sizes sizes() const;
    void updateFrameSize();
    void askToQuit();
    void finish();

    Options options;
    void (*startup)(void*) = nullptr;
    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<FrameLog> frameLog;
    std::unique_ptr<JavaSide> java;
    std::optional<ScriptPlayer> player;
    std::shared_ptr<Dialogue> dialogue;
    EventMapper events;
    bool quit = false;
    bool failed = false;
    bool sdlStarted = false;
};

// Parses the command line and runs the host.
int runMain(int argc, char** argv, void (*startup)(void*));

}  // namespace desktop
