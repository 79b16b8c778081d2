// The monkey: a seeded random stream of touches, keys and frames started at each of the fourteen
// stages as the road reaches it, with the stage's invariants checked after every event, and the
// objects of the stages gone once the stage is replaced.
//
// CI runs 2,000 events per stage and seed for seeds 1 and 2; tools/monkey runs any number (the
// environment variables below) and prints the seed and event index of a failure.
//   MONKEY_EVENTS   events per stage and seed (default 2000)
//   MONKEY_SEEDS    seeds, "1,2" or a range "1-100" (default "1,2")
//   MONKEY_TRACE_FROM  prints every event from this index on
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/Road.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/StageInvariants.h"
#include "tests/road/road_player.h"

namespace {

struct MonkeyCase {
    Stage stage;
    std::uint32_t seed;
};

long eventsPerRun() {
    const char* text = std::getenv("MONKEY_EVENTS");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : 2000;
}

std::vector<std::uint32_t> seeds() {
    const char* text = std::getenv("MONKEY_SEEDS");
    std::string list = text && *text ? text : "1,2";
    std::vector<std::uint32_t> out;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const auto dash = item.find('-');
        const unsigned long first = std::strtoul(item.c_str(), nullptr, 10);
        const unsigned long last =
            dash == std::string::npos ? first : std::strtoul(item.c_str() + dash + 1, nullptr, 10);
        for (unsigned long s = first; s <= last && out.size() < 100000; ++s)
            out.push_back(std::uint32_t(s));
    }
    return out;
}

std::vector<MonkeyCase> cases() {
    std::vector<MonkeyCase> out;
    for (std::uint32_t seed : seeds())
        for (int s = int(Stage::MainScene); s <= int(Stage::BoxDeliveryScene); ++s)
            out.push_back({Stage(s), seed});
    return out;
}

class MonkeyTest : public RoadPlayer, public ::testing::WithParamInterface<MonkeyCase> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        freshRun();
        engine::TextureCache::instance().removeAll();
        engine::AutoreleasePool::instance().drain();
        liveAtStart = engine::Ref::liveCount();
    }
    void TearDown() override {
        freshRun();
        StageFixture::TearDown();
    }

    void apply(const MonkeyEvent& e) {
        using Kind = MonkeyEvent::Kind;
        switch (e.kind) {
            case Kind::Down:
                return down(e.at, e.finger);
            case Kind::Move:
                return move(e.at, e.finger);
            case Kind::Up:
                return up(e.at, e.finger);
            case Kind::Cancel:
                return cancel(e.at, e.finger);
            case Kind::Tap:
                return tap(e.at, e.finger);
            case Kind::BackKey:
                return pressBackKey();
            case Kind::Frames:
                return frames(e.frames);
        }
    }

    // Every celebration plays the big-stars sound once; its fireworks leave the stage once faded,
    // so the sound is what counts them.
    std::size_t celebrationsPlayed() const { return audio().countEffect("Sounds/bigstars.mp3"); }

    // Objects alive once the running stage has been replaced by an empty scene and the
    // pictures let go, beyond those alive before the road began (the empty scene itself).
    long objectsLeftBehind() {
        auto& control = engine::SceneControl::instance();
        engine::Scene* empty = engine::Scene::create();
        control.replaceScene(empty);
        // A transition under way finishes first.
        for (int n = 0; n < 120 && control.getRunningScene() != empty; ++n) frames(1);
        frames(1);
        engine::TextureCache::instance().removeAll();
        engine::AutoreleasePool::instance().drain();
        return long(engine::Ref::liveCount()) - long(liveAtStart) - 1;
    }

    std::size_t liveAtStart = 0;
};

TEST_P(MonkeyTest, KeepsEveryStageInvariantUnderRandomTouches) {
    const MonkeyCase c = GetParam();
    const std::string start = road::stageName(c.stage);
    ASSERT_TRUE(playUntil(start)) << "the road did not reach " << start;
    const std::string replay =
        "tools/monkey --seeds " + std::to_string(c.seed) + " --stage " + start + " --events ";

    Monkey monkey(c.seed);
    InvariantCheck check;
    engine::Node* layer = nullptr;
    const StageInvariants* row = nullptr;
    std::size_t starsBefore = 0;
    const long events = eventsPerRun();
    const char* trace = std::getenv("MONKEY_TRACE_FROM");
    const long traceFrom = trace ? std::atol(trace) : events;
    for (long i = 0; i < events; ++i) {
        const MonkeyEvent e = monkey.next(engine::SceneControl::instance().getRunningScene());
        if (i >= traceFrom) std::cerr << "event " << i << ": " << e.describe() << "\n";
        apply(e);
        engine::Node* now = runningLayer();
        if (now != layer) {
            // A new stage: its own row, and nothing remembered of the last one.
            layer = now;
            row = now ? invariantsOf(now->className()) : nullptr;
            check = InvariantCheck();
            starsBefore = celebrationsPlayed();
        }
        const std::size_t stars = celebrationsPlayed() - starsBefore;
        check.begin(monkey.fingersHeld(), stars);
        std::vector<std::string> broken;
        if (!layer || !row) {
            broken.push_back("no stage of the road runs (" + runningStageName() + ")");
        } else {
            row->check(check, *layer);
            broken = check.failures();
            if (stars > row->celebrations)
                broken.push_back(std::to_string(stars) + " celebrations, more than " +
                                 std::to_string(row->celebrations));
        }
        if (leakedJavaRefs() != 0) broken.push_back("a Java local reference was left");
        if (!broken.empty()) {
            std::ostringstream why;
            for (const std::string& b : broken) why << "\n  " << b;
            FAIL() << "monkey seed " << c.seed << ", started at " << start << ", event " << i
                   << " (" << e.describe() << ") in " << runningStageName() << ":" << why.str()
                   << "\nreplay: " << replay << i + 1 << " [--script FILE]";
        }
    }
    EXPECT_EQ(objectsLeftBehind(), 0)
        << "objects outlived their stage; replay: " << replay << events;
}

std::string caseName(const ::testing::TestParamInfo<MonkeyCase>& info) {
    return std::string(road::stageName(info.param.stage)) + "_seed" +
           std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Road, MonkeyTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
