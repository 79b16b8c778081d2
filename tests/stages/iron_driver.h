// Plays the ironing stage the way a child does: drags a garment onto the board, rubs the iron
// over it, picks up the folded garment and drags it onto the belt. Mixed into a stage fixture by
// the ironing tests and the road test.
//
//   class IronTest : public IronDriver<StageFixture> {};
//   auto* stage = start<IronScene>();
//   playGarment(stage, GarmentSet::Colour, 12);
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "finishing/IronScene.h"

// Where an action ends, up to the rounding of its last step.
inline ::testing::AssertionResult samePlace(engine::Vec2 a, engine::Vec2 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

inline std::string setName(GarmentSet set) {
    return set == GarmentSet::Colour ? "colour" : "white";
}

template <class Fixture>
class IronDriver : public Fixture {
  protected:
    // The iron's handle at home, and two finger points that rub the iron over the board.
    static constexpr engine::Vec2 ironGrip{838, 250};
    static constexpr engine::Vec2 rubLeft{440, 600};
    static constexpr engine::Vec2 rubRight{520, 620};
    static constexpr float snapSeconds = 0.15f;  // a little over the 0.1-s glides
    static constexpr float popSeconds = 0.45f;   // a little over the 0.4-s pop after ironing
    static constexpr float swapSeconds = 8.6f;   // a little over the 8.5-s basket swap

    static engine::Vec2 at(const engine::Node* node) { return node->getPosition(); }
    static engine::Sprite* garment(IronScene* s, GarmentSet set, int n) {
        return s->garments(set)[n - 1];
    }

    // Garment n from where it lies onto the board; the iron is free afterwards.
    void layOnBoard(IronScene* s, GarmentSet set, int n) {
        this->drag(at(garment(s, set, n)), at(s->boardTarget));
        this->advance(snapSeconds);
    }
    // Takes the iron and makes that many moves over the board; lifts the finger when asked.
    void rub(int strokes, bool lift = true) {
        this->down(ironGrip);
        for (int k = 0; k < strokes; ++k) this->move(k % 2 ? rubRight : rubLeft);
        if (lift) this->up(rubLeft);
    }
    // After the pop: the folded garment from the board onto the belt.
    void deliver(IronScene* s, GarmentSet set, int n) {
        this->advance(popSeconds);
        this->drag(at(garment(s, set, n)), at(s->beltTarget));
        this->advance(snapSeconds);
    }
    void playGarment(IronScene* s, GarmentSet set, int n) {
        layOnBoard(s, set, n);
        rub(IronScene::strokesToIron);
        deliver(s, set, n);
    }
    // Garments 12 down to 1; the colour set ends with the basket swap waited out.
    void playSet(IronScene* s, GarmentSet set) {
        for (int n = Garment::count; n >= 1; --n) playGarment(s, set, n);
        if (set == GarmentSet::Colour) this->advance(swapSeconds);
    }
    void playThrough(IronScene* s) {
        playSet(s, GarmentSet::Colour);
        playSet(s, GarmentSet::White);
    }
};
