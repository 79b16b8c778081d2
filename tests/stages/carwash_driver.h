// Plays the van wash the way a child does: presses a tool button, takes the tool where it is
// parked and rubs it over the dirt. Mixed into a stage fixture by the stage and road tests.
//
//   class CarWashRoadTest : public CarWashDriver<StageFixture> {};
//   auto* wash = start<CarWashScene>();
//   playUpTo(*wash, CarWashScene::ClothStep);   // every step before the cloth's
//
// The stage tests use CarWashTest (below), which opens the stage as `wash`.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "errands/CarWashScene.h"
#include "tests/support/StageFixture.h"

// Each step's tool as the stage should place and move it, in step order.
struct ToolRow {
    const char* name;
    const char* picture;
    int z;
    bool mirrored;
    engine::Vec2 start;    // off-screen, where it waits for its button
    engine::Vec2 parking;  // where the button slides it in 1 s, and where a release puts it
    engine::Vec2 held;     // its offset from the finger
    engine::Vec2 leaveTo;  // where it flies once its step is done
    float leaveSeconds;
    const char* buttonPicture;
    engine::Vec2 button;
};
inline constexpr ToolRow toolRows[] = {
    {"blowDryer",
     "spa scene/tools/dryer.png",
     10,
     true,
     {1532.9576f, 6},
     {932.95764f, 6},
     {250, -200},
     {1532.9576f, 6},
     2,
     "spa scene/buttons/1.png",
     {52.876022f, 457.3299f}},
    {"tyreCleaner",
     "spa scene/tools/tyre-cleaner.png",
     10,
     false,
     {1532.9576f, 161},
     {870.95764f, 161},
     {0, 0},
     {1232.9576f, 161},
     2,
     "spa scene/buttons/4.png",
     {52.566177f, 353.3299f}},
    {"sponge",
     "spa scene/tools/sponge.png",
     15,
     false,
     {1532.9576f, 161},
     {870.95764f, 161},
     {0, 0},
     {1170.9576f, 161},
     1,
     "spa scene/buttons/2.png",
     {54.566147f, 249.32991f}},
    {"shower",
     "spa scene/tools/shawer.png",
     10,
     true,
     {1532.9576f, 6},
     {932.95764f, 106},
     {200, -200},
     {1570.9576f, 61},
     1,
     "spa scene/buttons/3.png",
     {54.566177f, 149.32991f}},
    {"cloth",
     "spa scene/tools/clothe.png",
     15,
     false,
     {1532.9576f, 161},
     {870.95764f, 161},
     {0, 0},
     {1170.9576f, 161},
     1,
     "spa scene/buttons/5.png",
     {54.566177f, 45.329895f}},
};

template <class Fixture>
class CarWashDriver : public Fixture {
  protected:
    using Scene = CarWashScene;
    static constexpr std::uint8_t gone = 5;

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    // The finger point that holds tool k with its centre at c.
    static engine::Vec2 holding(int k, engine::Vec2 c) { return c - toolRows[k].held; }

    // The stage's sprites showing a picture, in drawing order (bubbles, drops).
    static std::vector<engine::Sprite*> spritesShowing(const Scene& s, const std::string& path) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : s.getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getPicturePath() == path) found.push_back(sprite);
        }
        return found;
    }
    static std::vector<engine::Sprite*> bubbles(const Scene& s) {
        return spritesShowing(s, "bubbles.png");
    }
    static std::vector<engine::Sprite*> dropSprites(const Scene& s) {
        return spritesShowing(s, "drop.png");
    }

    // The button, then the 1-s slide to the parking spot.
    void bringIn(Scene& s, int k) {
        this->press(s.toolButtons[k]);
        this->advance(1.1f);
    }
    void grab(Scene& s, int k) {
        finger = centreOf(s.tool(k));
        this->down(finger);
    }
    // n moves of the held tool k with its centre at c, a unit to and fro so each is a move.
    void rub(int k, engine::Vec2 c, int n) {
        for (int i = 0; i < n; ++i) {
            finger = holding(k, c + engine::Vec2(float(i % 2), 0));
            this->move(finger);
        }
    }
    // Rubs until done() holds, at most limit moves; the moves it took.
    template <class Done>
    int rubUntil(int k, engine::Vec2 c, Done done, int limit = 400) {
        int n = 0;
        while (!done() && n < limit) {
            rub(k, c, 1);
            ++n;
        }
        return n;
    }
    void lift() { this->up(finger); }

    // Brings tool k in and rubs it over each target in turn until doneWith(target) holds.
    template <class DoneWith>
    void workOver(Scene& s, int k, const std::vector<engine::Sprite*>& targets, DoneWith doneWith) {
        bringIn(s, k);
        grab(s, k);
        for (engine::Sprite* target : targets) {
            rubUntil(k, target->getPosition(), [&] { return doneWith(target); });
        }
        lift();
    }
    void blowDust(Scene& s) {
        workOver(s, Scene::BlowDryerStep, {s.dust}, [&](auto*) { return s.blowDryerDone; });
    }
    void scrubTyres(Scene& s) {
        workOver(s, Scene::TyreCleanerStep, {s.rightTyreMud, s.leftTyreMud},
                 [](engine::Sprite* mud) { return mud->getOpacity() <= gone; });
    }
    // Ends on the release that finishes the step.
    void foam(Scene& s) {
        workOver(s, Scene::SpongeStep, bubbles(s),
                 [](engine::Sprite* bubble) { return bubble->getOpacity() > 249; });
    }
    void rinse(Scene& s) {
        workOver(s, Scene::ShowerStep, bubbles(s), [&](engine::Sprite* bubble) {
            return s.showerDone || bubble->getOpacity() <= gone;
        });
    }
    void wipe(Scene& s) {
        workOver(s, Scene::ClothStep, dropSprites(s),
                 [&](engine::Sprite* drop) { return s.clothDone || drop->getOpacity() <= gone; });
    }
    void playStep(Scene& s, int k) {
        switch (k) {
            case Scene::BlowDryerStep:
                return blowDust(s);
            case Scene::TyreCleanerStep:
                return scrubTyres(s);
            case Scene::SpongeStep:
                return foam(s);
            case Scene::ShowerStep:
                return rinse(s);
            case Scene::ClothStep:
                return wipe(s);
        }
    }
    // Every step before step k, each tool gone off-screen after it.
    void playUpTo(Scene& s, int k) {
        for (int i = 0; i < k; ++i) {
            playStep(s, i);
            this->advance(2.1f);
        }
    }
    void playThrough(Scene& s) { playUpTo(s, Scene::toolCount); }
    // Every step before step k played, then tool k brought in and held.
    void holdTool(Scene& s, int k) {
        playUpTo(s, k);
        bringIn(s, k);
        grab(s, k);
    }

    engine::Vec2 finger;
};

// The stage tests' fixture: the van wash open as `wash`.
class CarWashTest : public CarWashDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        restart();
    }
    // A fresh van wash, for a table of cases in one test.
    void restart() {
        resetControl();
        wash = start<CarWashScene>();
        ASSERT_NE(wash, nullptr);
    }
    void holdTool(int k) { CarWashDriver::holdTool(*wash, k); }

    CarWashScene* wash = nullptr;
};
