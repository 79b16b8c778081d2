// The monkey's one generator: a seeded stream of touches, keys and frames, aimed half the time
// at what the running scene shows, with up to five fingers, fingers that never lift, cancels,
// points far off the screen and pauses that let actions run while fingers move.
#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

struct MonkeyEvent {
    enum class Kind { Down, Move, Up, Cancel, Tap, BackKey, Frames } kind = Kind::Frames;
    int finger = 0;
    engine::Vec2 at;
    int frames = 0;

    std::string describe() const;
};

class Monkey {
  public:
    static constexpr int fingers = 5;

    explicit Monkey(std::uint32_t seed) : rng(seed) {}

    // The next event, aimed at what is under `scene` now; the monkey tracks its own fingers.
    MonkeyEvent next(const engine::Node* scene);
    // Fingers that went down and never came up, and one for each cancel since the last release:
    // a cancelled touch leaves the stage as it was, what it held included.
    int fingersHeld() const;

  private:
    enum class Finger { Up, Down, Cancelled };

    engine::Vec2 point(const engine::Node* scene);
    static engine::Vec2 onScreen(engine::Vec2 p);
    engine::Vec2 onSomething(const engine::Node* scene);
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    float uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(rng);
    }
    int fingerIn(Finger state, bool negate = false);

    std::mt19937 rng;
    std::array<Finger, fingers> state{};
    std::array<engine::Vec2, fingers> lastAt{};
    int ghosts = 0;
};
