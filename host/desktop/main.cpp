// The sudsbury executable.
#include "host/desktop/Host.h"

int main(int argc, char** argv) {
    return desktop::runMain(argc, argv);
}
