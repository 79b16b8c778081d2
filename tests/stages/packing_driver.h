// Plays the folding-rack stages by touches: waits for a garment's hanger and drags the garment
// from its rack spot onto it.
//
//   class PackingTest : public PackingDriver<StageFixture> {};
//   auto* rack = start<Packing2Scene>();
//   hangGarment(rack, 0);
//   playThrough(rack);   // every garment still on the rack
#pragma once
#include <gtest/gtest.h>

#include "finishing/FoldingRackStage.h"

template <class Fixture>
class PackingDriver : public Fixture {
  protected:
    // Where garment i + 1 hangs on the rack: three rows of four from the bottom, right to left.
    static constexpr engine::Vec2 rackSpot[Garment::count] = {
        {807.8874f, 226.00008f},  {606.76056f, 236.00003f}, {414.0845f, 226.00006f},
        {189.29575f, 230.00003f}, {796.05646f, 354.00003f}, {598.3099f, 354.00003f},
        {395.493f, 356},          {189.29572f, 353.99997f}, {792.67596f, 476},
        {588.16895f, 471.99997f}, {381.97174f, 469.99988f}, {184.22531f, 473.99994f},
    };
    // Where a hanger waits in the middle of the belt.
    static constexpr engine::Vec2 hangerStop{480, 145.99998f};

    // Runs the frames until garment i may be taken (its hanger waits in the middle).
    void waitForGarment(FoldingRackStage* rack, int i) {
        for (int f = 0; f < 6 * 60 && rack->garmentLocked[std::size_t(i)]; ++f) this->frames(1);
        ASSERT_FALSE(rack->garmentLocked[std::size_t(i)]) << "garment " << i + 1 << " never ready";
    }

    void hangGarment(FoldingRackStage* rack, int i) {
        waitForGarment(rack, i);
        this->drag(rackSpot[i], hangerStop);
        ASSERT_EQ(rack->garments[std::size_t(i)]->getParent(), rack->belt.hangers[i])
            << "garment " << i + 1 << " not hung";
    }

    void playThrough(FoldingRackStage* rack) {
        for (int i = 0; i < Garment::count; ++i) {
            if (rack->garments[std::size_t(i)]->getParent() != rack) continue;
            hangGarment(rack, i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};
