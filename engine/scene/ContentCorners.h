// The four corners of a node's content rectangle in world space, in drawQuad's order.
#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

inline std::array<Vec2, 4> contentCorners(const AffineTransform& nodeToWorld, Size size) {
    return {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(size.width, 0)),
            nodeToWorld.apply(Vec2(size.width, size.height)),
            nodeToWorld.apply(Vec2(0, size.height))};
}

}  // namespace engine
