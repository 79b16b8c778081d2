// The sudsbury executable: the desktop host around the game's start-up function.
#include "engine/control/Application.h"
#include "host/desktop/Host.h"

// Naming the start-up function here is what links the game in: the engine only refers to it
// weakly.
int main(int argc, char** argv) {
    return desktop::runMain(argc, argv, &engine_app_init);
}
