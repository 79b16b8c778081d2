// The host's script reader, and a bounded play of whatever it accepts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/desktop/Script.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Parses the input as a script and plays what is accepted against a target that only checks its
// arguments: finite touch points and file names that are not empty. A refused script must name a
// line.
struct NoGame : desktop::ScriptTarget {
    void touch(engine::TouchPhase, std::intptr_t, engine::Vec2 p) override {
        FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
    }
    void backKey() override {}
    void screenshot(const std::string& file) override { FUZZ_CHECK(!file.empty()); }
    void dump(const std::string& file) override { FUZZ_CHECK(!file.empty()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    desktop::Script script = desktop::parseScript(text);
    if (!script.ok()) {
        FUZZ_CHECK(script.error.rfind("line ", 0) == 0);
        return 0;
    }
    int previousLine = 0;
    for (const desktop::ScriptCommand& c : script.commands) {
        // Lines count from 1 and must rise strictly, so no two commands may come from one line.
        FUZZ_CHECK(c.line > previousLine);
        previousLine = c.line;
        FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0);
    }
    NoGame game;
    desktop::ScriptPlayer player(std::move(script.commands), game);
    // The cap of 600 frames, ten seconds of game time, is needed because a script may ask for any
    // finite wait.
    for (int frame = 0; frame < 600 && !player.finished(); ++frame) player.advance(1.0f / 60);
    return 0;
}
