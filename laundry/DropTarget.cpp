// The invisible drop square.
#include "laundry/DropTarget.h"

// Gives dragged items something to hit: a hidden sprite sized by its texture rectangle alone,
// tested by overlapping bounding boxes, which need no visible picture.
engine::Sprite* DropTarget::build(engine::Node* parent, engine::Vec2 at, float side) {
    auto* target = engine::Sprite::create();
    target->setTextureRect(engine::Rect(0, 0, side, side));
    target->setPosition(at);
    parent->addChild(target, 10);
    target->setVisible(false);
    return target;
}

bool DropTarget::reached(const engine::Node* item, const engine::Node* target) {
    return item->getBoundingBox().intersectsRect(target->getBoundingBox());
}
