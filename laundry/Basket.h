// The laundry basket: its back drawn behind the pile's garments, its front over them.
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

class Basket {
  public:
    // "washing scene/baskit/1.png" at `at`, added to parent at z.
    static engine::Sprite* addBack(engine::Node* parent, engine::Vec2 at, int z);
    // "washing scene/baskit/2.png" at `at`, added to parent at z (10 in every stage).
    static engine::Sprite* addFront(engine::Node* parent, engine::Vec2 at, int z = 10);
};
