// What a stage test sends, written as a desktop-host script so the real window can replay it:
// on only when SUDSBURY_RECORD_SCRIPT names the file (SUDSBURY_RECORD_SHOTS the pictures' folder).
//
// The game's timelines start a frame after what started them (a stage's actions and its
// transition begin in the frame after the request), and in a window that frame is seldom 1/60 s,
// while a script only counts game time. So every wait before a touch or a picture is written a
// frame longer than the test waited, and around a new stage, which passes through several such
// frames, its screenshot and dump, and any touch the test made sooner, come 0.1 s after it.
// With SUDSBURY_RECORD_EXACT set the script is for a headless replay instead, which keeps the
// test's frames exactly: no margins, no pictures.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

class ScriptRecorder {
  public:
    // Null unless the environment asks for a recording.
    static std::unique_ptr<ScriptRecorder> fromEnvironment();

    void touch(engine::TouchPhase phase, engine::Vec2 designPoint, std::intptr_t id);
    void key(engine::KeyCode key);
    void comment(const std::string& text);
    // After each frame: its time, and the stage then running.
    void frame(float dt, const std::string& stage);
    // The frames since the last input, and the final dump.
    void finish();

  private:
    static constexpr double marginSeconds = 1.0 / 60;
    static constexpr double settleSeconds = 0.1;

    ScriptRecorder(const std::filesystem::path& script, std::filesystem::path shots, bool exact);
    // The wait so far (with the margin when something waits for it), then the line.
    void write(const std::string& text, bool withMargin);
    void input(const std::string& command);
    void settle();
    void takePictures();

    std::ofstream out;
    std::filesystem::path shots;
    double waitingSeconds = 0;
    std::string stage;
    bool settling = false;
    double settledFor = 0;
    int stageCount = 0;
    bool exact = false;
};
