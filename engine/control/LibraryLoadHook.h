// Lets a host or a test name the start-up function behind the library-load hook. The engine
// refers to engine_app_init only weakly, so a program that links the game as a static library
// passes it here (or refers to it otherwise) to have it linked in.
#pragma once

namespace engine {

using StartupFunction = void (*)(void* javaEnvironment);

// Replaces the function the hook runs (null: the game's engine_app_init) and re-arms the hook
// so that it runs once more; returns the previous replacement.
StartupFunction setStartupFunction(StartupFunction fn);

}  // namespace engine
