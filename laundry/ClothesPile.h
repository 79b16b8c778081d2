// The twelve garments of one set lying in a basket, and the order in which they are taken.
//
//   garments = ClothesPile::build(this, GarmentSet::Colour, ClothesPile::washLeftSlots, 8);
//   if (ClothesPile::mayTake(garmentPlaced, i, doorOpen)) ...   // 12 first, then 11, ...
#pragma once
#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"
#include "laundry/Garment.h"

using PileSlots = std::array<engine::Vec2, Garment::count>;
using GarmentSprites = std::array<engine::Sprite*, Garment::count>;

class ClothesPile {
  public:
    // The washing and dryer stages' piles: colour set on the left, white set on the right.
    static const PileSlots washLeftSlots;
    static const PileSlots washRightSlots;

    // For i = 0..11: the dress picture of garment i + 1 at slot i, added to parent at z,
    // scale 0.5, turned by the pile tilt of i. Index 11 is the top of the pile.
    static GarmentSprites build(engine::Node* parent, GarmentSet set, const PileSlots& slots,
                                int z);
    // Whether garment i may be taken now: the top (i = 11) when the stage opens the pile
    // (topOpen), any other once the one above it is placed.
    static bool mayTake(std::span<const bool, Garment::count> placed, int i, bool topOpen);
};
