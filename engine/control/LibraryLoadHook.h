// Lets a test put its own start-up function behind the library-load hook.
#pragma once

namespace engine {

using StartupFunction = void (*)(void* javaEnvironment);

// Replaces the function the hook runs (null: the game's engine_app_init) and re-arms the hook
// so that it runs once more; returns the previous replacement.
StartupFunction setStartupFunction(StartupFunction fn);

}  // namespace engine
