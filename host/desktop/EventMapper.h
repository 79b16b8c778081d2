// SDL events turned into the engine's touches and keys and the application's background and
// foreground calls; the window's own keys go to the host.
#pragma once
#include <functional>

#include "engine/core/Math.h"

union SDL_Event;

namespace desktop {

class EventMapper {
  public:
    struct Sizes {
        engine::Size windowPoints;  // what mouse coordinates are in
        engine::Size framePixels;   // what the view's touches are in
    };
    struct Hooks {
        std::function<Sizes()> sizes;
        // True while the host's own exit confirm is open: the focus it takes is not the app
        // leaving the foreground.
        std::function<bool()> confirmOpen;
        std::function<void()> resized;
        // F11 or Alt+Enter; the game never sees these keys.
        std::function<void()> toggleFullscreen;
    };

    explicit EventMapper(Hooks hooks) : hooks(std::move(hooks)) {}

    void handle(const SDL_Event& event);
    bool quitRequested() const { return quit; }
    bool isInBackground() const { return background; }

  private:
    void handleWindow(const SDL_Event& event);
    void toBackground();
    void toForeground();
    engine::Vec2 mouseToFrame(int x, int y) const;

    Hooks hooks;
    bool quit = false;
    bool background = false;
    bool mouseDown = false;
};

}  // namespace desktop
