// One seedable generator for the whole run, so a seed replays a run exactly.
#include "engine/core/Random.h"

#include <sys/random.h>

#include <chrono>
#include <random>
#include <utility>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 gen;
    return gen;
}
}  // namespace

int randomInt(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(generator());
}

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t freshSeed() {
    std::uint32_t seed = 0;
    if (getrandom(&seed, sizeof seed, 0) == sizeof seed) return seed;
    // No system source (a very old kernel, a sandbox): the clock still differs between runs.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
    return std::uint32_t(now ^ (now >> 32));
}

}  // namespace engine
