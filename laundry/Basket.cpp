// The basket's two pictures.
#include "laundry/Basket.h"

namespace {

engine::Sprite* addPicture(engine::Node* parent, const char* path, engine::Vec2 at, int z) {
    auto* sprite = engine::Sprite::create(path);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

engine::Sprite* Basket::addBack(engine::Node* parent, engine::Vec2 at, int z) {
    return addPicture(parent, "washing scene/baskit/1.png", at, z);
}

engine::Sprite* Basket::addFront(engine::Node* parent, engine::Vec2 at, int z) {
    return addPicture(parent, "washing scene/baskit/2.png", at, z);
}
