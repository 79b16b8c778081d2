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
    static constexpr int strokesToIron = 50;
    static constexpr engine::Vec2 ironHome{838.3098f, 60.000015f};
    static constexpr engine::Vec2 boardPoint{481.6902f, 381.99994f};
    static constexpr const char* clickSound = "Sounds/click.mp3";
    static constexpr const char* putBackSound = "Sounds/tool_back_to_place.mp3";
    static constexpr const char* bigStars = "Sounds/bigstars.mp3";
    // Basket A's pile slots, garment n at index n - 1; basket B's lie 500 to the left.
    static constexpr engine::Vec2 slotA[Garment::count] = {
        {187.88727f, 150.00005f}, {187.88727f, 150.00005f}, {179.15494f, 175.99998f},
        {194.36609f, 141.99997f}, {194.36609f, 141.99997f}, {221.69016f, 186.00003f},
        {179.43661f, 131.99998f}, {163.80276f, 148.00003f}, {204.7887f, 184.00008f},
        {189.57748f, 183.99997f}, {196.05615f, 179.99995f}, {182.25351f, 170.00003f},
    };
    static constexpr float slotBX[Garment::count] = {
        -312.11273f, -312.11273f, -320.84506f, -305.6339f,  -305.6339f,  -278.30984f,
        -320.5634f,  -336.19724f, -295.2113f,  -310.42252f, -303.94385f, -317.7465f,
    };
    static constexpr float pileTilt[Garment::count] = {0,  0,    -50, 40,  100, -10,
                                                       10, -100, -20, -50, 40,  100};
    // The hint arrow 70 above basket A's back (where basket B's stands after the swap), the
    // board target and the belt target, and 300 above the iron at home.
    static constexpr engine::Vec2 arrowOverBasket{184.225f, 214.00002f};
    static constexpr engine::Vec2 arrowOverBoard{460.9861f, 456.00006f};
    static constexpr engine::Vec2 arrowOverBelt{721.2678f, 190.00006f};
    static constexpr engine::Vec2 arrowOverIron{838.3098f, 360.000015f};
    // Where every delivered garment of a phase comes to rest: 20 right of the belt target.
    static constexpr engine::Vec2 onBelt{741.2678f, 120.00006f};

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
        rub(strokesToIron);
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
