// The game's window under SDL's dummy video driver: its flags and minimum size, the built-in
// icon, and F11 switching fullscreen through the event mapper as the host wires it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "host/desktop/EventMapper.h"
#include "host/desktop/GameWindow.h"

using namespace desktop;

namespace {

// Opens the game's window and reads its flags, size and fullscreen state back from SDL, then looks
// at the pixels of the built-in icon. The fixture owns the video subsystem and the one window a
// test opens, and gives both back even when a check ends the test early.
class GameWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // GoogleTest runs TearDown even after a skip in SetUp, so the flag is set only once SDL
        // has started, and a failed start is not matched by a quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        videoStarted = true;
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The window is kept in the fixture for TearDown to destroy. Call it once a test, as a second
    // call would overwrite the pointer to the first window.
    SDL_Window* open(int w, int h, bool fullscreen = false) {
        window = openGameWindow("test", w, h, fullscreen);
        return window;
    }
    std::pair<int, int> size() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {w, h};
    }
    static SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        return e;
    }

    SDL_Window* window = nullptr;
    bool videoStarted = false;
};

TEST_F(GameWindowTest, OpensResizableAndHighDpiAndNeverSmallerThan480By320) {
    ASSERT_TRUE(open(200, 100)) << SDL_GetError();
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_ALLOW_HIGHDPI);
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN) << "shown once the game has launched";
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(size(), std::make_pair(480, 320)) << "a smaller request opens at the minimum";
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    EXPECT_EQ(minW, 480);
    EXPECT_EQ(minH, 320);
    // Only the width is below its minimum: 300 becomes 480, while 900 stays.
    SDL_SetWindowSize(window, 300, 900);
    EXPECT_EQ(size(), std::make_pair(480, 900)) << "each side keeps its own minimum";
    SDL_SetWindowSize(window, 1280, 720);
    EXPECT_EQ(size(), std::make_pair(1280, 720));
}

TEST_F(GameWindowTest, F11AndAltEnterSwitchBetweenTheWindowAndFullscreen) {
    ASSERT_TRUE(open(960, 640)) << SDL_GetError();
    // Only the fullscreen hook has work to do here; no pointer or window event is sent, so empty
    // sizes will do.
    EventMapper mapper({[] { return EventMapper::Sizes{}; }, [] { return false; }, [] {},
                        [this] { toggleFullscreen(window); }});
    EXPECT_FALSE(isFullscreen(window));
    // Each flag is the state after its event, and the state carries over. Enter alone comes while
    // the window is fullscreen, so a wrong toggle would show.
    const std::pair<SDL_Event, bool> steps[] = {
        {keyDown(SDLK_F11), true},
        {keyDown(SDLK_F11), false},
        {keyDown(SDLK_RETURN, KMOD_LALT), true},
        {keyDown(SDLK_RETURN), true},  // Enter alone is the game's
        {keyDown(SDLK_KP_ENTER, KMOD_RALT), false},
    };
    for (const auto& [event, fullscreenAfter] : steps) {
        mapper.handle(event);
        EXPECT_EQ(isFullscreen(window), fullscreenAfter)
            << SDL_GetKeyName(event.key.keysym.sym) << " mod " << event.key.keysym.mod;
        if (fullscreenAfter) {
            // The desktop mode's constant contains the plain fullscreen bit, so the masked value
            // is compared whole; a test for nonzero would accept a real mode change too.
            EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
                      Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP))
                << "the desktop's own mode, no mode change";
        }
    }
}

TEST_F(GameWindowTest, FullscreenFromTheStartSwitchesBackToAWindow) {
    ASSERT_TRUE(open(960, 640, true)) << SDL_GetError();
    EXPECT_TRUE(isFullscreen(window));
    EXPECT_FALSE(toggleFullscreen(window));
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

TEST(WindowIcon, TheBuiltInIconIsTheSquare64PixelOneWithARoundedOutline) {
    SDL_Surface* loaded = loadWindowIcon();
    ASSERT_TRUE(loaded);
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which is why alpha can be read
    // at offset 3.
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so the loaded one is freed before the check that
    // may end the test.
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
    auto alpha = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        return static_cast<const Uint8*>(icon->pixels)[y * icon->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alpha(0, 0), 0) << "rounded corners";
    EXPECT_EQ(alpha(32, 40), 255) << "the door in the middle";
    SDL_FreeSurface(icon);
}

}  // namespace
