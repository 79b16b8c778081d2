// Plays the van wash the way a child does: presses a tool button, takes the tool where it is
// parked and rubs it over the dirt. Mixed into a stage fixture by the stage and road tests.
//
//   class CarWashTest : public CarWashDriver<StageFixture> {};
//   auto* wash = start<CarWashScene>();
//   playUpTo(*wash, CarWashScene::ClothStep);   // every step before the cloth's
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "errands/CarWashScene.h"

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
    static engine::Vec2 holding(int k, engine::Vec2 c) { return c - Scene::tools[k].held; }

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

    void blowDust(Scene& s) {
        bringIn(s, Scene::BlowDryerStep);
        grab(s, Scene::BlowDryerStep);
        rubUntil(Scene::BlowDryerStep, s.dust->getPosition(), [&] { return s.blowDryerDone; });
        lift();
    }
    void scrubTyres(Scene& s) {
        bringIn(s, Scene::TyreCleanerStep);
        grab(s, Scene::TyreCleanerStep);
        for (engine::Sprite* mud : {s.rightTyreMud, s.leftTyreMud}) {
            rubUntil(Scene::TyreCleanerStep, mud->getPosition(),
                     [&] { return mud->getOpacity() <= gone; });
        }
        lift();
    }
    // Ends on the release that finishes the step.
    void foam(Scene& s) {
        bringIn(s, Scene::SpongeStep);
        grab(s, Scene::SpongeStep);
        for (engine::Sprite* bubble : bubbles(s)) {
            rubUntil(Scene::SpongeStep, bubble->getPosition(),
                     [&] { return bubble->getOpacity() > 249; });
        }
        lift();
    }
    void rinse(Scene& s) {
        bringIn(s, Scene::ShowerStep);
        grab(s, Scene::ShowerStep);
        for (engine::Sprite* bubble : bubbles(s)) {
            rubUntil(Scene::ShowerStep, bubble->getPosition(),
                     [&] { return s.showerDone || bubble->getOpacity() <= gone; });
        }
        lift();
    }
    void wipe(Scene& s) {
        bringIn(s, Scene::ClothStep);
        grab(s, Scene::ClothStep);
        for (engine::Sprite* drop : dropSprites(s)) {
            rubUntil(Scene::ClothStep, drop->getPosition(),
                     [&] { return s.clothDone || drop->getOpacity() <= gone; });
        }
        lift();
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

    engine::Vec2 finger;
};
