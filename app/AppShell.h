// The application object the engine drives: context attributes, launch, background, foreground.
#pragma once
#include "engine/control/Application.h"

// Private: only the engine reaches it, through its one application instance.
class AppShell : private engine::Application {
  public:
    AppShell() = default;
    ~AppShell() override = default;

  private:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
