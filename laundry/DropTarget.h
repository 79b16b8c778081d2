// An invisible square a dragged item must touch: an empty sprite with an s x s texture rectangle.
//
//   dropTarget = DropTarget::build(this, {219.29594f, 222.00005f}, 50);
//   if (DropTarget::reached(garment, dropTarget)) ...
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

class DropTarget {
  public:
    // Added to parent at z 10 and hidden; its bounding box is the side x side square centred
    // on `at`.
    static engine::Sprite* build(engine::Node* parent, engine::Vec2 at, float side);
    // Whether the item's bounding box meets the target's (both in the same parent's space);
    // the target's visibility does not matter.
    static bool reached(const engine::Node* item, const engine::Node* target);
};
