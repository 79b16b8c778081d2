// The hint arrow and its pulse.
#include "laundry/HintArrow.h"

#include "engine/actions/Action.h"

// Builds an endlessly pulsing arrow that squeezes in width and height by turns, and places it
// above a target by copying the position once, so arrow and target must share one coordinate
// space.
engine::Sprite* HintArrow::build(engine::Node* parent, engine::Vec2 start, float rotation) {
    auto* arrow = engine::Sprite::create("arrow.png");
    arrow->setPosition(start);
    if (rotation != 0) arrow->setRotation(rotation);
    parent->addChild(arrow, 20);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.5f, 0.8f, 1),
        engine::ScaleTo::create(0.5f, 1, 0.8f),
    })));
    return arrow;
}

void HintArrow::point(engine::Sprite* arrow, const engine::Node* target, float offset) {
    const engine::Vec2 at = target->getPosition();
    arrow->setPosition(at.x, at.y + offset);
}
