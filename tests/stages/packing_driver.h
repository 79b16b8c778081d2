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
    // Runs the frames until garment i may be taken (its hanger waits in the middle).
    void waitForGarment(FoldingRackStage* rack, int i) {
        for (int f = 0; f < 6 * 60 && rack->garmentLocked[std::size_t(i)]; ++f) this->frames(1);
        ASSERT_FALSE(rack->garmentLocked[std::size_t(i)]) << "garment " << i + 1 << " never ready";
    }

    void hangGarment(FoldingRackStage* rack, int i) {
        waitForGarment(rack, i);
        this->drag(FoldingRackStage::rackSpots[std::size_t(i)], rack->belt.middle());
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
