// Timed input from a text file: one command a line, played frame by frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/EventDispatcher.h"

namespace desktop {

struct ScriptCommand {
    enum class Kind { Wait, Down, Move, Up, Tap, Drag, KeyBack, Screenshot, Dump } kind;
    engine::Vec2 from, to;  // design coordinates, origin bottom left
    double seconds = 0;
    std::intptr_t touchId = 0;
    std::string file;
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when a line cannot be read
    bool ok() const { return error.empty(); }
};

Script parseScript(const std::string& text);

// What a script does to the running game.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual void touch(engine::TouchPhase phase, std::intptr_t id, engine::Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    virtual void screenshot(const std::string& file) = 0;
    virtual void dump(const std::string& file) = 0;
};

class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<ScriptCommand> commands, ScriptTarget& target)
        : commands(std::move(commands)), target(target) {}

    // Called before every frame with the game time since the last call: finishes what is under
    // way and runs commands until one needs time to pass.
    void advance(float dt);
    bool finished() const { return next == commands.size() && activity == Activity::None; }

  private:
    enum class Activity { None, Wait, TapUp, Drag };
    bool runNext();
    bool continueActivity(float dt);

    std::vector<ScriptCommand> commands;
    ScriptTarget& target;
    std::size_t next = 0;
    Activity activity = Activity::None;
    ScriptCommand current{};
    double elapsed = 0;  // summed in double so long waits end on the frame they should
};

}  // namespace desktop
