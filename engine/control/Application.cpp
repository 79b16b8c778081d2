// The one application instance and the library-load hook that starts the game.
#include "engine/control/Application.h"

#include <utility>

#include "engine/control/LibraryLoadHook.h"
#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"

// Weak, so that programs without the game (the engine's own tests) link; the hook then
// reports that no start-up function is there.
#pragma weak engine_app_init

namespace engine {

namespace {
Application* current = nullptr;
StartupFunction startup = nullptr;
bool started = false;
}  // namespace

Application::Application() {
    if (current) log("app: a second application object replaces the first");
    current = this;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::instance() {
    return current;
}

void Application::setAnimationInterval(float seconds) {
    SceneControl::instance().setAnimationInterval(seconds);
}

void Application::initGLContextAttrs() {}

bool Application::openURL(const std::string& url) {
    log("app: openURL('" + url + "') is not offered on this platform");
    return false;
}

void Application::applicationScreenSizeChanged(int, int) {}

void runLibraryLoadHook(void* javaEnvironment) {
    if (started) return;
    started = true;
    if (StartupFunction fn = startup ? startup : engine_app_init)
        fn(javaEnvironment);
    else
        log("app: no start-up function is linked; nothing starts");
}

StartupFunction setStartupFunction(StartupFunction fn) {
    started = false;
    return std::exchange(startup, fn);
}

}  // namespace engine
