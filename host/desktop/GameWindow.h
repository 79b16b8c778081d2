// The game's window as desktop players expect it: sharp on a high-DPI screen, never squashed
// below a playable size, with the game's icon, and switched to fullscreen by F11 or Alt+Enter.
#pragma once

struct SDL_Surface;
struct SDL_Window;
struct SDL_Keysym;

namespace desktop {

inline constexpr int kMinimumWindowWidth = 480;
inline constexpr int kMinimumWindowHeight = 320;

// A hidden, resizable window at least the minimum size; null (SDL says why) when none opens.
SDL_Window* openGameWindow(const char* title, int width, int height, bool fullscreen);

// F11, or Enter with Alt held.
bool isFullscreenToggle(const SDL_Keysym& key);
bool isFullscreen(SDL_Window* window);
// Switches between the window and the desktop's fullscreen; whether it is fullscreen now.
bool toggleFullscreen(SDL_Window* window);

// The built-in icon as a new surface (the caller frees it), or null when it does not decode.
SDL_Surface* loadWindowIcon();

}  // namespace desktop
