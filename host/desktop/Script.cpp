// The script format: wait, down/move/up, tap, drag, key back, screenshot, dump; # comments.
#include "host/desktop/Script.h"

#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace desktop {

namespace {

using Kind = ScriptCommand::Kind;

// Parses script text into commands and plays them against a ScriptTarget as game time passes.
// parseScript strips comments, looks up the first word in grammar and lets readArguments read the
// rest through a LineReader, stopping at the first bad line. ScriptPlayer is a small state
// machine: advance first lets continueActivity finish what is under way, then calls runNext until
// a command has to wait for a later frame.
std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Each reader consumes the words it takes, so the calls have to follow the order in the usage
// text.
struct LineReader {
    std::istringstream in;
    bool number(double& out) {
        std::string word;
        if (!(in >> word)) return false;
        std::size_t used = 0;
        try {
            out = std::stod(word, &used);
        } catch (...) {
            return false;
        }
        // The whole word has to be a number: 12px fails although stod reads the 12. The limit
        // keeps the cast to float in range and turns away infinity and NaN, for which the
        // comparison is false.
        return used == word.size() && std::abs(out) <= std::numeric_limits<float>::max();
    }
    bool number(float& out) {
        double d = 0;
        if (!number(d)) return false;
        out = float(d);
        return true;
    }
    bool point(engine::Vec2& p) { return number(p.x) && number(p.y); }
    bool optionalId(std::intptr_t& id) {
        double v = 0;
        // Skipping blanks first tells a missing id from a bad one: with nothing left, id keeps its
        // default and the line is still valid.
        if (!(in >> std::ws) || in.eof()) return true;
        // Whole numbers from 0 to 1000: 2 and 2.0 pass, 1.5 and -1 fail.
        if (!number(v) || v < 0 || v > 1000 || v != std::floor(v)) return false;
        id = std::intptr_t(v);
        return true;
    }
    // Rejects surplus words: in tap 1 2 3 4 the 3 is the id and the 4 fails the line.
    bool atEnd() {
        std::string more;
        return !(in >> more);
    }
};

// The usage of each command, shown when a line does not match it.
const std::map<std::string, std::pair<Kind, const char*>>& grammar() {
    static const std::map<std::string, std::pair<Kind, const char*>> g = {
        {"wait", {Kind::Wait, "wait SECONDS"}},
        {"down", {Kind::Down, "down X Y [TOUCH]"}},
        {"move", {Kind::Move, "move X Y [TOUCH]"}},
        {"up", {Kind::Up, "up X Y [TOUCH]"}},
        {"tap", {Kind::Tap, "tap X Y [TOUCH]"}},
        {"drag", {Kind::Drag, "drag X1 Y1 X2 Y2 SECONDS [TOUCH]"}},
        {"key", {Kind::KeyBack, "key back"}},
        {"screenshot", {Kind::Screenshot, "screenshot FILE"}},
        {"dump", {Kind::Dump, "dump FILE"}},
    };
    return g;
}

bool readArguments(ScriptCommand& c, LineReader& r, const std::string& rest) {
    switch (c.kind) {
        case Kind::Wait:
            return r.number(c.seconds) && c.seconds >= 0 && r.atEnd();
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Tap:
            return r.point(c.from) && r.optionalId(c.touchId) && r.atEnd();
        case Kind::Drag:
            return r.point(c.from) && r.point(c.to) && r.number(c.seconds) && c.seconds >= 0 &&
                   r.optionalId(c.touchId) && r.atEnd();
        case Kind::KeyBack: {
            std::string which;
            return (r.in >> which) && which == "back" && r.atEnd();
        }
        case Kind::Screenshot:
        case Kind::Dump:
            // The name is the whole rest of the line, so it may contain spaces.
            c.file = rest;
            return !c.file.empty();
    }
    return false;
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream lines(text);
    std::string raw;
    // Skipped lines still advance the number, so errors name the real line.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // The cut is at the first #, so a file name cannot contain one.
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::string word = line.substr(0, line.find_first_of(" \t"));
        std::string rest = trim(line.substr(word.size()));
        auto known = grammar().find(word);
        if (known == grammar().end()) {
            script.error = "line " + std::to_string(number) + ": unknown command '" + word + "'";
            return script;
        }
        ScriptCommand c{known->second.first, {}, {}, 0, 0, {}, number};
        LineReader reader{std::istringstream(rest)};
        if (!readArguments(c, reader, rest)) {
            script.error = "line " + std::to_string(number) + ": cannot read '" + line +
                           "', expected " + known->second.second;
            return script;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

// True means nothing is under way and new commands may run in this same frame.
bool ScriptPlayer::continueActivity(float dt) {
    using engine::TouchPhase;
    switch (activity) {
        case Activity::None:
            return true;
        case Activity::Wait:
            // Wait 0.05 with a dt of 0.02 ends on the third call, at 0.06; the surplus is not
            // carried into the next command.
            elapsed += dt;
            // Only the rounding of a written time is forgiven: ending a wait a little early lets
            // a touch arrive a frame before what it waits for.
            if (current.seconds - elapsed > 1e-6) return false;
            break;
        case Activity::TapUp:
            target.touch(TouchPhase::Ended, current.touchId, current.from);
            break;
        case Activity::Drag:
            elapsed += dt;
            // A drag from x 0 to 100 over 2 seconds reports x 25 at 0.5 seconds. With zero seconds
            // this test fails, so nothing is divided by zero.
            if (elapsed < current.seconds) {
                float t = float(elapsed / current.seconds);
                target.touch(TouchPhase::Moved, current.touchId,
                             current.from + (current.to - current.from) * t);
                return false;
            }
            // The last move lands exactly on the end point, so the release does not depend on how
            // the frames fell.
            target.touch(TouchPhase::Moved, current.touchId, current.to);
            target.touch(TouchPhase::Ended, current.touchId, current.to);
            break;
    }
    activity = Activity::None;
    return true;
}

// Runs one command; false when it leaves something under way for later frames.
bool ScriptPlayer::runNext() {
    using engine::TouchPhase;
    // The copy is read again over later frames. next moves on at once, which is why finished also
    // checks the activity.
    current = commands[next++];
    elapsed = 0;
    switch (current.kind) {
        case Kind::Wait:
            activity = Activity::Wait;
            return current.seconds <= 0 && continueActivity(0);
        case Kind::Down:
            target.touch(TouchPhase::Began, current.touchId, current.from);
            break;
        case Kind::Move:
            target.touch(TouchPhase::Moved, current.touchId, current.from);
            break;
        case Kind::Up:
            target.touch(TouchPhase::Ended, current.touchId, current.from);
            break;
        case Kind::Tap:
            target.touch(TouchPhase::Began, current.touchId, current.from);
            activity = Activity::TapUp;
            return false;
        case Kind::Drag:
            target.touch(TouchPhase::Began, current.touchId, current.from);
            activity = Activity::Drag;
            // A drag of zero seconds ends here, and the next command runs in the same frame.
            return current.seconds <= 0 && continueActivity(0);
        case Kind::KeyBack:
            target.backKey();
            break;
        case Kind::Screenshot:
            target.screenshot(current.file);
            break;
        case Kind::Dump:
            target.dump(current.file);
            break;
    }
    return true;
}

void ScriptPlayer::advance(float dt) {
    // Only the activity carried over gets this dt; a command started below begins at zero and gets
    // its first time on the next call.
    if (!continueActivity(dt)) return;
    while (next < commands.size())
        if (!runNext()) return;
}

}  // namespace desktop
