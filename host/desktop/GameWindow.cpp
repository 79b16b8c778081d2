// Window flags, minimum size, icon and the fullscreen switch.
#include "host/desktop/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"

namespace desktop {

// Opens the window hidden, so the host can draw a first frame before showing it, and handles its
// icon and fullscreen state. The icon is decoded from bytes built into the program, so it needs no
// asset folder.
extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;

SDL_Window* openGameWindow(const char* title, int width, int height, bool fullscreen) {
    // High DPI: the drawable gets the screen's own pixels and the host takes its size as the
    // frame size, while mouse positions stay in window points.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A request for 300 by 200 opens at 480 by 320; the minimum set below holds for later
    // resizing.
    width = std::max(width, kMinimumWindowWidth);
    height = std::max(height, kMinimumWindowHeight);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window, kMinimumWindowWidth, kMinimumWindowHeight);
    // A missing icon is only logged, and the window opens without it.
    if (SDL_Surface* icon = loadWindowIcon()) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    return window;
}

bool isFullscreenToggle(const SDL_Keysym& key) {
    if (key.sym == SDLK_F11) return true;
    return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
}

bool isFullscreen(SDL_Window* window) {
    // SDL's desktop fullscreen flag includes this bit, so one test covers both kinds of
    // fullscreen.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool toggleFullscreen(SDL_Window* window) {
    const bool wanted = !isFullscreen(window);
    if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::log(std::string("host: cannot switch ") + (wanted ? "to" : "from") +
                    " fullscreen: " + SDL_GetError());
    // Asked of the window again, so a failed switch reports the state it is really in.
    return isFullscreen(window);
}

SDL_Surface* loadWindowIcon() {
    SDL_RWops* bytes = SDL_RWFromConstMem(kWindowIconPng, int(kWindowIconPngSize));
    // The 1 makes SDL_image close the stream, even when decoding fails.
    SDL_Surface* icon = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
    if (!icon) engine::log(std::string("host: cannot decode the window icon: ") + IMG_GetError());
    return icon;
}

}  // namespace desktop
