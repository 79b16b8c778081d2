// One seedable generator for the whole run, so a seed replays a run exactly.
#include "engine/core/Random.h"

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

}  // namespace engine
