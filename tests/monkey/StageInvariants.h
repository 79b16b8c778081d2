// What must hold in each stage after every event, whatever the player does: one row a stage.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class ImageMenuItem;
}  // namespace engine

// Collects broken invariants of one stage as they are checked; remembers what may only go one
// way for as long as the stage runs.
class InvariantCheck {
  public:
    void begin(int fingersHeld, std::size_t celebrations);
    const std::vector<std::string>& failures() const { return broken; }

    std::size_t celebrations() const { return celebrationCount; }
    void range(const std::string& what, double value, double low, double high);
    // Once set, stays set.
    void staysSet(const std::string& what, bool value);
    // Never smaller than before.
    void neverFalls(const std::string& what, double value);
    void same(const std::string& what, double value, double expected);
    // How many items are held: one a finger at most.
    void held(const std::string& what, int count);
    void implies(const std::string& what, bool premise, bool conclusion);
    // The next button: shown once done (exactly when, if `exactly`) and never hidden again.
    void nextButton(const engine::ImageMenuItem* next, bool done, bool exactly = true);

  private:
    void fail(const std::string& text) { broken.push_back(text); }
    int fingers = 0;
    std::size_t celebrationCount = 0;
    std::map<std::string, double> memory;
    std::vector<std::string> broken;
};

struct StageInvariants {
    const char* stage;
    std::size_t celebrations;  // the most the stage ever shows
    std::function<void(InvariantCheck&, engine::Node& layer)> check;
};

// The row of the stage class `name`; null for one that has none.
const StageInvariants* invariantsOf(const std::string& name);
