// The step every layout repeats: a picture at a point, added to its parent at a z order.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

inline engine::Sprite* placePicture(engine::Node* parent, const std::string& path, engine::Vec2 at,
                                    int z) {
    auto* sprite = engine::Sprite::create(path);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}
