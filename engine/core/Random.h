// Uniform random integers from one seedable generator.
#pragma once
#include <cstdint>

namespace engine {

// A uniform integer in [low, high]; low > high is swapped.
int randomInt(int low, int high);
// Until seeded the generator starts from a fixed default seed, so tests repeat.
void seedRandom(std::uint32_t seed);
// A seed from the system's source of randomness, for a run that is not meant to repeat.
std::uint32_t freshSeed();

}  // namespace engine
