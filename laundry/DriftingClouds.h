// The three cloud sprites of "last scene/clouds/" that drift across the sky for good, over the
// clothes line and over the street alike. They belong to the layer, so they never scroll.
//
//   sky = placePicture(this, "dry/sky.png", {visibleSize.width / 2, 648}, 0);
//   clouds = DriftingClouds::build(this, 0);   // right after the sky; z 1 in the street stages
//   cloud1 = clouds.cloud1;   // ... or keep the struct as a member
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

struct DriftingClouds {
    static constexpr int count = 3;
    static constexpr float scale = 0.8f;
    static constexpr float passSeconds = 50;  // from where a cloud stands to its far point

    struct Path {
        const char* picture;
        engine::Vec2 start;    // the first pass starts here
        engine::Vec2 far;      // reached after passSeconds
        engine::Vec2 restart;  // every later pass starts here (cloud 3's lies 10 lower)
    };
    static const Path paths[count];

    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;

    // Adds clouds 1, 2 and 3 to layer at z, at their start points and scale 0.8; once all three
    // exist their drifts start, in the same order, and run for as long as the layer lives.
    static DriftingClouds build(engine::Node* layer, int z);
};
