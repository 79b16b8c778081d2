// Plays the box-packing stage by touches: waits for a hanger to stop in the middle of the belt
// and drags it from there towards its box until it drops in.
//
//   class BoxPackingTest : public BoxPackingDriver<StageFixture> {};
//   auto* packing = start<BoxPackingScene>();
//   packHanger(packing, 0);
//   playThrough(packing);   // every hanger not yet in its box
#pragma once
#include <gtest/gtest.h>

#include "finishing/BoxPackingScene.h"

template <class Fixture>
class BoxPackingDriver : public Fixture {
  protected:
    // Where a hanger waits in the middle of the belt, and the box backs left to right.
    static constexpr engine::Vec2 beltMiddle{480, 145.99998f};
    static constexpr engine::Vec2 boxAt[4] = {
        {105.35225f, 204}, {360.56357f, 204}, {622.39453f, 202.00002f}, {873.803f, 204}};

    static bool packed(const BoxPackingScene* packing, int i) {
        return packing->hangerPicked[std::size_t(i)] && packing->hangerLocked[std::size_t(i)];
    }
    // Three coloured garments to each box in turn, then three white ones.
    static engine::Vec2 boxBackOf(int i) { return boxAt[(i % 12) / 3]; }

    // Runs the frames until hanger i may be taken (it waits in the middle of the belt).
    void waitForHanger(BoxPackingScene* packing, int i) {
        for (int f = 0; f < 6 * 60 && packing->hangerLocked[std::size_t(i)]; ++f) this->frames(1);
        ASSERT_FALSE(packing->hangerLocked[std::size_t(i)]) << "hanger " << i + 1 << " never ready";
    }

    void packHanger(BoxPackingScene* packing, int i) {
        waitForHanger(packing, i);
        this->drag(beltMiddle, boxBackOf(i));
        ASSERT_TRUE(packed(packing, i)) << "hanger " << i + 1 << " not in its box";
    }

    void playThrough(BoxPackingScene* packing) {
        for (int i = 0; i < BoxPackingScene::hangerCount; ++i) {
            if (packed(packing, i)) continue;
            packHanger(packing, i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};
