// The application object the platform drives, and the library-load hook that creates it.
#pragma once
#include <string>

namespace engine {

class Application {
public:
    // Registers this object as the one application instance.
    Application();
    virtual ~Application();
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float seconds);
    // Called before the drawing surface exists.
    virtual void initGLContextAttrs();
    virtual std::string getCurrentLanguage() const { return "english"; }
    virtual std::string getCurrentLanguageCode() const { return "en"; }
    virtual std::string getTargetPlatform() const { return "linux"; }
    virtual std::string getVersion() const { return ""; }
    virtual bool openURL(const std::string& url);
    virtual void applicationScreenSizeChanged(int width, int height);
};

// Runs the game's start-up function once per process (later calls do nothing); the platform
// calls it when it loads the game. javaEnvironment is passed through unread.
void runLibraryLoadHook(void* javaEnvironment);

}  // namespace engine

// The game's start-up function, defined by the game and called by the library-load hook.
extern "C" void engine_app_init(void* javaEnvironment);
