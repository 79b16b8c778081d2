// The fixture every stage test uses: a headless scene control with a 960 x 640 view, recording
// audio, a recording Java side and captured log lines, plus touch and time helpers.
//
//   class WashTest : public StageFixture {};
//   TEST_F(WashTest, NextButtonOpensTheDryer) {
//       auto* wash = start<WashScene>();
//       advance(2);
//       drag({100, 200}, {480, 320});
//       press(wash->nextButton);
//       EXPECT_EQ(audio().effectPaths().back(), "Sounds/button_press 2.mp3");
//       EXPECT_EQ(javaCalls("showAddBanner"), 1u);
//   }
//
// Points are design coordinates (GL: origin bottom left), as the stages use them. With
// SUDSBURY_RECORD_SCRIPT set, every touch and frame is also written as a desktop-host script
// (see ScriptRecorder.h); record one test at a time.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/EventDispatcher.h"
#include "engine/java/JavaBridge.h"
#include "engine/media/Audio.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

class ScriptRecorder;

class StageFixture : public ::testing::Test {
  public:
    static constexpr float frame = 1.0f / 60;

    struct JavaCall {
        std::string classPath, name;
        std::vector<engine::JavaValue> args;
    };
    struct LogLine {
        engine::LogPriority priority;
        std::string tag, text;
    };

    StageFixture();
    ~StageFixture() override;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Ends every scene and sets up a fresh control with the test view (SetUp does this).
    void resetControl();
    // Runs scene as the first scene (no frame is stepped).
    void run(engine::Scene* scene);
    // Runs T::createScene() and returns its stage.
    template <class T>
    T* start() {
        run(T::createScene());
        return stage<T>();
    }
    // The running scene's first child as a T, or null.
    template <class T>
    T* stage() const {
        return dynamic_cast<T*>(runningLayer());
    }
    engine::Node* runningLayer() const;
    // The name of the running stage ("" when there is none).
    std::string runningStageName() const;
    // The name of the stage a scene holds ("" for none).
    static std::string stageNameOf(const engine::Scene* scene);

    // Time: whole frames of 1/60 s (seconds rounded to the nearest frame), or one frame of dt.
    void advance(float seconds);
    void frames(int count);
    void step(float dt);

    // Touches at design coordinates; id tells fingers apart.
    void down(engine::Vec2 p, std::intptr_t id = 0);
    void move(engine::Vec2 p, std::intptr_t id = 0);
    void up(engine::Vec2 p, std::intptr_t id = 0);
    void cancel(engine::Vec2 p, std::intptr_t id = 0);
    void tap(engine::Vec2 p, std::intptr_t id = 0);
    void tap(float x, float y) { tap(engine::Vec2(x, y)); }
    // Down at from, steps moves evenly on the way, up at to.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    // Taps the world centre of the item's bounding box.
    void press(const engine::ImageMenuItem* item);
    void pressBackKey() { releaseKey(engine::KeyCode::Back); }
    void releaseKey(engine::KeyCode key);

    engine::RecordingAudio& audio() const { return *recordingAudio; }

    // Called after every frame step, for tests that watch the whole run.
    std::function<void()> afterEachFrame;

    // A plain picture of the given size in the texture cache under path, unless the asset
    // exists: tests that tell pictures apart by path or size need no drawn assets.
    static void standInPicture(const std::string& path, int width = 4, int height = 4);

    // The Java side. Every method of both activity classes is registered and recorded; the
    // interstitial answer can change at any time.
    bool interstitialClosed = false;
    const std::vector<JavaCall>& javaLog() const { return javaCalls_; }
    // Local references made during this test and not released (TearDown expects none).
    std::size_t leakedJavaRefs() const;
    std::size_t javaCalls(const std::string& name) const;
    // Names of the calls in order.
    std::vector<std::string> javaCallNames() const;
    // Leaves the app activity class (or one method of either class) unregistered from now on.
    void withoutAppActivity();
    void withoutJavaMethod(const std::string& name);

    const std::vector<LogLine>& logLines() const { return logLines_; }
    std::size_t logCount(const std::string& text) const;

  private:
    void registerJava();
    void dispatch(engine::TouchPhase phase, engine::Vec2 designPoint, std::intptr_t id);

    engine::RecordingAudio* recordingAudio = nullptr;
    std::vector<JavaCall> javaCalls_;
    std::vector<LogLine> logLines_;
    std::set<std::string> missingMethods;
    bool appActivityMissing = false;
    std::size_t javaRefsAtStart = 0;
    engine::LogSink previousSink;
    std::unique_ptr<ScriptRecorder> recorder;
};
