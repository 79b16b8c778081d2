// SDL events as the game sees them: mouse and fingers as touches in design coordinates, keys,
// the window's moves to the background and back with the sound held meanwhile, and the keys
// that are the host's own.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "engine/control/SceneControl.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/Audio.h"
#include "engine/scene/Scene.h"
#include "host/desktop/EventMapper.h"

using namespace engine;
using desktop::EventMapper;

namespace {

// Feeds hand-built SDL events to an event mapper and compares what comes out at the other end, in
// order. The fixture starts the shared scene control afresh for each test and runs a scene whose
// listeners write touches and key releases into the fixture's lists. The mapper's hooks read or
// count in fields of the same fixture, so a test steers the mapper by setting a field and then
// sending an event. Background and foreground calls are caught by an application object that a
// test makes for itself.
struct Seen {
    std::string what;
    std::intptr_t id = 0;
    Vec2 at;
};

// Tests only construct one as a local and never hand it to the mapper; the callbacks find it all
// the same. It has to be alive before the first window event whose call is to be recorded.
class RecordingApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

class EventMapperTest : public testing::Test {
  protected:
    void SetUp() override {
        SceneControl& control = SceneControl::instance();
        // The scene control is shared by the whole process, so whatever an earlier test left
        // running is ended before the new view and scene go in.
        control.end();
        GLView* view = GLView::create("test");
        // The design is twice the frame set below in both directions, so ExactFit scales x and y
        // alike and distorts nothing.
        view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
        view->setFrameSize(480, 320);
        control.setOpenGLView(view);
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* touches = TouchListener::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            seen.push_back({"began", t->getId(), t->getLocation()});
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) {
            seen.push_back({"moved", t->getId(), t->getLocation()});
        };
        touches->onTouchEnded = [this](Touch* t, Event*) {
            seen.push_back({"ended", t->getId(), t->getLocation()});
        };
        auto* keys = KeyListener::create();
        // Codes are kept as plain ints so that a test can list bare numbers beside named key
        // codes.
        keys->onKeyReleased = [this](KeyCode k, Event*) { released.push_back(int(k)); };
        control.getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, layer);
        control.getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, layer);
        control.runWithScene(scene);
        // One frame has run before a test sends its first event.
        control.mainLoop(1.0f / 60);
    }
    // The listeners hold a pointer to this fixture, so the scene must go before the fixture does.
    void TearDown() override { SceneControl::instance().end(); }

    // A HiDPI window: 240 × 160 points over 480 × 320 pixels.
    EventMapper mapper{{[] {
                            // Mouse positions come in points, so one point is 960 / 240 = 4 design
                            // units across and 640 / 160 = 4 up.
                            return EventMapper::Sizes{Size(240, 160), Size(480, 320)};
                        },
                        [this] { return confirmOpen; }, [this] { ++resizes; },
                        [this] { ++fullscreenToggles; }}};

    // SDL_Event is a union, so only the member that belongs to the type is filled in. For a motion
    // the button argument is ignored. SDL_TOUCH_MOUSEID as the last argument marks a mouse event
    // that SDL made from a finger.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in points: (0.25,
    // 0.5) is (240, 320) in the design.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // The default is a key going up, because the game is told of releases; the host's own keys act
    // on the way down.
    static SDL_Event key(SDL_Keycode code, bool repeat = false, Uint32 type = SDL_KEYUP,
                         Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    // Down and up, as a player presses it.
    void press(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        mapper.handle(key(code, false, SDL_KEYDOWN, mod));
        mapper.handle(key(code, false, SDL_KEYUP, mod));
    }
    // SDL sends the window's changes under one event type, and the kind of change sits in a field
    // of its own.
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::vector<Seen> seen;
    std::vector<int> released;
    // The mapper asks for this through its hook, so a change in the middle of a test counts from
    // the next event on.
    bool confirmOpen = false;
    int resizes = 0;
    int fullscreenToggles = 0;
};

TEST_F(EventMapperTest, TheLeftButtonIsTouchZeroInDesignCoordinates) {
    mapper.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // no button down: not a touch
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // Halfway across and a quarter down: x is 120 × 4 = 480, and y is 640 - 40 × 4 = 480, since
    // SDL counts y downwards and the design counts it upwards.
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 120, 40));
    mapper.handle(mouse(SDL_MOUSEMOTION, 60, 120));
    mapper.handle(mouse(SDL_MOUSEMOTION, 70, 120, 0, SDL_TOUCH_MOUSEID));  // a finger's echo
    mapper.handle(mouse(SDL_MOUSEBUTTONUP, 240, 160));
    // Six events went in. The motion without a button, the right button and the finger's echo must
    // leave no trace. The check is an ASSERT because the lines below index the list.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "began");
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_EQ(seen[0].at, Vec2(480, 480)) << "a quarter down the window is 3/4 up the design";
    EXPECT_EQ(seen[1].what, "moved");
    EXPECT_EQ(seen[1].at, Vec2(240, 160));
    EXPECT_EQ(seen[2].what, "ended");
    EXPECT_EQ(seen[2].at, Vec2(960, 0));
}

TEST_F(EventMapperTest, EachFingerIsATouchOfItsOwn) {
    mapper.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    mapper.handle(finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f));
    mapper.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    // The finger that came second leaves first, so an end has to be matched by its finger and not
    // by the order of arrival.
    mapper.handle(finger(SDL_FINGERUP, 9, 1.0f, 1.0f));
    mapper.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    ASSERT_EQ(seen.size(), 5u);
    // Only equality between ids is checked; the mapper is free to number the touches as it likes,
    // as long as it avoids the mouse's 0.
    EXPECT_NE(seen[0].id, seen[1].id);
    EXPECT_NE(seen[0].id, 0) << "never the mouse's id";
    EXPECT_EQ(seen[0].at, Vec2(240, 320));
    EXPECT_EQ(seen[2].id, seen[0].id);
    EXPECT_EQ(seen[2].at, Vec2(480, 480));
    EXPECT_EQ(seen[3].id, seen[1].id);
    EXPECT_EQ(seen[3].what, "ended");
    EXPECT_EQ(seen[4].id, seen[0].id);
}

TEST_F(EventMapperTest, EscapeAndAcBackAreTheBackKey) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a, SDLK_RETURN}) mapper.handle(key(k));
    mapper.handle(key(SDLK_ESCAPE, true));  // auto-repeat is no new release
    // Five events give four releases: Escape and AC Back both arrive as 6, the letter has no code
    // of its own here, and the repeated Escape is dropped.
    EXPECT_EQ(released, (std::vector<int>{6, 6, int(KeyCode::Other), int(KeyCode::Enter)}));
}

TEST_F(EventMapperTest, F11AndAltEnterSwitchFullscreenAndTheGameNeverSeesThem) {
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        int toggles;            // after the press
        std::vector<int> keys;  // released to the game so far
    } presses[] = {
        {SDLK_F11, KMOD_NONE, 1, {}},
        {SDLK_RETURN, KMOD_LALT, 2, {}},
        {SDLK_KP_ENTER, KMOD_RALT, 3, {}},
        {SDLK_RETURN, KMOD_NONE, 3, {int(KeyCode::Enter)}},
        {SDLK_RETURN, KMOD_LCTRL, 3, {int(KeyCode::Enter), int(KeyCode::Enter)}},
        {SDLK_ESCAPE, KMOD_LALT, 3, {int(KeyCode::Enter), int(KeyCode::Enter), 6}},
    };
    // Toggles and releases add up from row to row, so each row states the totals so far and the
    // rows cannot be reordered alone.
    for (const auto& p : presses) {
        // Both halves of the press matter: the release after Alt+Enter must be swallowed as well,
        // or the second row would find an Enter in the list.
        press(p.key, p.mod);
        EXPECT_EQ(fullscreenToggles, p.toggles) << SDL_GetKeyName(p.key) << " mod " << p.mod;
        EXPECT_EQ(released, p.keys) << SDL_GetKeyName(p.key) << " mod " << p.mod;
    }
    mapper.handle(key(SDLK_F11, true, SDL_KEYDOWN));  // holding F11 does not flicker
    EXPECT_EQ(fullscreenToggles, 3);
}

TEST_F(EventMapperTest, SoundIsHeldWhileTheGameIsAwayAndGoesOnWhenItReturns) {
    using Kind = RecordingAudio::Entry::Kind;
    // The audio is shared by the process, so the one in place before is kept and put back at the
    // end.
    auto previous = Audio::install(std::make_unique<RecordingAudio>());
    auto& audio = static_cast<RecordingAudio&>(Audio::instance());
    RecordingApp app;
    audio.playBackgroundMusic("Sounds/bg.mp3", true);
    EffectId effect = Audio::instance().playEffect("Sounds/water.mp3", true);
    // The log also holds the play calls, so only the entries for holding and resuming everything
    // are picked out.
    auto kinds = [&] {
        std::vector<Kind> k;
        for (const auto& e : audio.log())
            if (e.kind == Kind::PauseAll || e.kind == Kind::ResumeAll) k.push_back(e.kind);
        return k;
    };

    mapper.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(audio.isPaused());
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));  // still away: no second pause
    mapper.handle(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(audio.isPaused());
    EXPECT_TRUE(audio.isEffectPlaying(effect)) << "held and resumed, not stopped";
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(audio.isPaused()) << "unfocused is away too";
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    confirmOpen = true;  // the host's own confirm keeps the game, and its sound, going
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(audio.isPaused());
    // Six window events give four entries: losing focus while minimised and losing it to the
    // confirm add nothing.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PauseAll, Kind::ResumeAll, Kind::PauseAll,
                                          Kind::ResumeAll}));
    EXPECT_EQ(app.calls,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}))
        << "the game's own callbacks as before";
    // This replaces the recording audio, so the reference taken above must not be used after it.
    Audio::install(std::move(previous));
}

TEST_F(EventMapperTest, MinimisedOrUnfocusedIsTheBackgroundOnceUntilRestored) {
    RecordingApp app;
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already in the foreground
    mapper.handle(window(SDL_WINDOWEVENT_MINIMIZED));
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(mapper.isInBackground());
    mapper.handle(window(SDL_WINDOWEVENT_RESTORED));
    // Being restored already brought the game back, so this focus event must not send a second
    // foreground call.
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The host's own exit confirm takes the focus without sending the game away.
    confirmOpen = true;
    mapper.handle(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(mapper.isInBackground());
    // Eight window events leave two round trips. The first and fifth find the game in front
    // already, the third finds it away, and the last is covered by the confirm.
    EXPECT_EQ(app.calls,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    mapper.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(resizes, 1);
    mapper.handle(window(SDL_WINDOWEVENT_DISPLAY_CHANGED));
    EXPECT_EQ(resizes, 2) << "another screen may have another density";
    // No window event so far may count as a wish to quit; only SDL_QUIT does.
    EXPECT_FALSE(mapper.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    mapper.handle(quit);
    EXPECT_TRUE(mapper.quitRequested());
}

}  // namespace
