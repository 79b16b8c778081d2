// The pulsing arrow "arrow.png" that points at the next thing to do.
//
//   hintArrow = HintArrow::build(this, {173.66205f, 533.9999f}, -90);
//   HintArrow::point(hintArrow, boardButton, 40);   // 40 above the button, where it is now
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

class HintArrow {
  public:
    // Added to parent at z 20, visible, pulsing for as long as it lives.
    static engine::Sprite* build(engine::Node* parent, engine::Vec2 start, float rotation = 0);
    // Moves the arrow to the target's position at this moment raised by offset; visibility and
    // rotation stay as they are, and the arrow does not follow the target afterwards.
    static void point(engine::Sprite* arrow, const engine::Node* target, float offset);
};
