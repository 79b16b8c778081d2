// The fixture of the engine tests: a fresh scene control, captured log lines, recording audio,
// and a check that every object a test made is gone when it ends.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/media/Audio.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Scene.h"

// Gives each engine test a clean start and compares the number of live objects before and after
// it. SetUp and TearDown both end the shared scene control and empty the texture cache, so that
// neither adds to the count. In between, tests drive the engine by hand through frames and touch,
// and read what it logged from logs. A derived SetUp has to call this one before it creates any
// objects.
class EngineFixture : public ::testing::Test {
  protected:
    static constexpr float frame = 1.0f / 60;

    void SetUp() override {
        engine::SceneControl::instance().end();
        engine::TextureCache::instance().removeAll();
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed.
        previousSink = engine::setLogSink(
            [this](engine::LogPriority, std::string_view tag, std::string_view text) {
                logs.push_back(std::string(tag) + ": " + std::string(text));
            });
        // Read after the clean-up above, so objects left from an earlier test are not part of the
        // baseline.
        liveAtStart = engine::Ref::liveCount();
    }

    void TearDown() override {
        engine::SceneControl::instance().end();
        engine::TextureCache::instance().removeAll();
        // Restored only after the shutdown above, so lines logged during it still land in logs.
        engine::setLogSink(previousSink);
        if (checkLeaks) {
            EXPECT_EQ(engine::Ref::liveCount(), liveAtStart) << "objects leaked";
        }
    }

    engine::SceneControl& control() { return engine::SceneControl::instance(); }
    engine::EventDispatcher& dispatcher() { return control().getEventDispatcher(); }

    void frames(int count, float dt = frame) {
        for (int i = 0; i < count; ++i) control().mainLoop(dt);
    }

    // A running scene to put nodes in.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        control().runWithScene(scene);
        return scene;
    }

    // Touches at design (GL) coordinates.
    void touch(engine::TouchPhase phase, engine::Vec2 p, std::intptr_t id = 0) {
        dispatcher().dispatchTouch(phase, id, control().convertToUI(p));
    }
    // Both phases are sent with no frame between them; call touch and frames separately to hold a
    // touch over time.
    void tap(engine::Vec2 p, std::intptr_t id = 0) {
        touch(engine::TouchPhase::Began, p, id);
        touch(engine::TouchPhase::Ended, p, id);
    }

    std::size_t logsContaining(const std::string& part) const {
        std::size_t n = 0;
        // Adds 1 for each line that contains part, however often it occurs there. Lines read "tag:
        // text", so part may match the tag as well.
        for (const std::string& line : logs) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> logs;
    // A test can set this to false to skip the comparison in TearDown.
    bool checkLeaks = true;

  private:
    engine::LogSink previousSink;
    std::size_t liveAtStart = 0;
};
