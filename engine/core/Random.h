// Uniform random integers from one seedable generator.
#pragma once
#include <cstdint>

namespace engine {

// A uniform integer in [low, high]; low > high is swapped.
int randomInt(int low, int high);
void seedRandom(std::uint32_t seed);

}  // namespace engine
