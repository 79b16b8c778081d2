// The script recorder: touches and keys as they are sent, the frames between them as one wait.
#include "tests/support/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// An unset and an empty variable both mean off. The paths are made absolute because they are
// written into the script's own commands, which then don't depend on the folder a replay is
// started in. Without a folder for the pictures they go beside the script.
std::unique_ptr<ScriptRecorder> ScriptRecorder::fromEnvironment() {
    const char* script = std::getenv("SUDSBURY_RECORD_SCRIPT");
    if (!script || !*script) return nullptr;
    const std::filesystem::path file = std::filesystem::absolute(script);
    const char* shots = std::getenv("SUDSBURY_RECORD_SHOTS");
    const char* exact = std::getenv("SUDSBURY_RECORD_EXACT");
    return std::unique_ptr<ScriptRecorder>(new ScriptRecorder(
        file, shots && *shots ? std::filesystem::absolute(shots) : file.parent_path(),
        exact && *exact));
}

ScriptRecorder::ScriptRecorder(const std::filesystem::path& script, std::filesystem::path folder,
                               bool exact)
    : out(script), shots(std::move(folder)), exact(exact) {
    std::error_code ignored;
    std::filesystem::create_directories(shots, ignored);
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        out << "# Recorded from " << test->test_suite_name() << '.' << test->name() << '\n';
}

// The frames since the last line become one wait, which is then used up. Two frames of 1/60 s with
// the margin give "wait 0.050000". When no time has passed there is no wait and no margin either,
// so a down and up of the same frame stay together.
void ScriptRecorder::write(const std::string& text, bool withMargin) {
    if (waitingSeconds > 0) {
        char wait[32];
        std::snprintf(wait, sizeof wait, "wait %.6f",
                      waitingSeconds + (withMargin && !exact ? marginSeconds : 0));
        out << wait << '\n';
        waitingSeconds = 0;
    }
    out << text << '\n';
}

void ScriptRecorder::input(const std::string& command) {
    settle();
    write(command, true);
}

void ScriptRecorder::comment(const std::string& text) {
    write(text, false);
}

void ScriptRecorder::touch(engine::TouchPhase phase, engine::Vec2 p, std::intptr_t id) {
    // Indexed by the phase, so the order must follow the enum; Cancelled has no entry and has to
    // return before the lookup.
    static constexpr const char* commands[] = {"down", "move", "up"};
    if (phase == engine::TouchPhase::Cancelled) {
        comment("# a touch was cancelled here, which a script cannot do");
        return;
    }
    char text[96];
    // Nine significant digits bring a float back exactly.
    std::snprintf(text, sizeof text, "%s %.9g %.9g %ld", commands[int(phase)], double(p.x),
                  double(p.y), long(id));
    input(text);
}

void ScriptRecorder::key(engine::KeyCode key) {
    if (key == engine::KeyCode::Back)
        input("key back");
    else
        comment("# a key other than back was sent here, which a script cannot do");
}

void ScriptRecorder::frame(float dt, const std::string& running) {
    waitingSeconds += double(dt);
    if (settling) {
        settledFor += double(dt);
        // Six frames of 1/60 s may add up to a hair under 0.1, and the 1e-6 keeps that from
        // costing a seventh.
        if (settledFor > settleSeconds - 1e-6) takePictures();
    }
    // Exact mode leaves here before settling is ever set, which is what keeps pictures out of its
    // script.
    if (running == stage || exact) return;
    // A stage replaced before its 0.1 s is over is pictured now, while its name is still there for
    // the file names.
    if (settling) takePictures();
    stage = running;
    settling = !stage.empty();
    settledFor = 0;
}

// The pictures of a new stage now, the settling time waited out first.
void ScriptRecorder::settle() {
    if (!settling) return;
    // A touch 0.04 s after a new stage adds the other 0.06 s to the wait, so the pictures come
    // first and the touch follows them.
    waitingSeconds += settleSeconds - settledFor;
    takePictures();
}

void ScriptRecorder::takePictures() {
    settling = false;
    const std::string number = std::to_string(++stageCount);
    const std::filesystem::path base =
        shots / ((number.size() < 2 ? "0" : "") + number + "-" + stage);
    // This line uses up the wait, so the dump below shows the same moment as the screenshot.
    write("screenshot " + base.string() + ".png", true);
    write("dump " + base.string() + ".json", true);
}

void ScriptRecorder::finish() {
    settle();
    // The frames the test ran after its last touch, then the state it ended in.
    write("dump " + (shots / "final.json").string(), !exact);
    out.flush();
}
