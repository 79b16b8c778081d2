// The bubbles "bubbleparticle.plist" that rise over the whole screen: always on the title scene,
// on the washing stage once a wash starts.
//
//   bubbles = Bubbles::buildFullScreen(this, visibleSize);
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/ParticleSystem.h"

class Bubbles {
  public:
    // 80 particles spread (1500, 400) either way around a point 230 below the screen's centre,
    // added to parent at z 10 and visible.
    static engine::ParticleSystem* buildFullScreen(engine::Node* parent, engine::Size screen);
};
