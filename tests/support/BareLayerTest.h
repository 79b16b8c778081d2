// A stage fixture with a running scene holding one bare layer, for the pieces that stages build
// from: they are built on it as a stage would, without a stage's own content around them.
//
//   class VanTest : public BareLayerTest {};
//   const Van van = Van::build(layer(), {485, 264}, 4);
#pragma once
#include "engine/scene/Scene.h"
#include "tests/support/StageFixture.h"

class BareLayerTest : public StageFixture {
  protected:
    // Made and run, one frame in, at the first call.
    engine::Layer* layer() {
        if (!layer_) {
            engine::Scene* scene = engine::Scene::create();
            layer_ = engine::Layer::create();
            scene->addChild(layer_);
            run(scene);
            frames(1);
        }
        return layer_;
    }

  private:
    engine::Layer* layer_ = nullptr;
};
