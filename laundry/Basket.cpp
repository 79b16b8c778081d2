// The basket's two pictures.
#include "laundry/Basket.h"

#include "shell/Picture.h"

// Places the basket's back and front as separate pictures, so that garments can be drawn between
// their z values.
engine::Sprite* Basket::addBack(engine::Node* parent, engine::Vec2 at, int z) {
    return placePicture(parent, "washing scene/baskit/1.png", at, z);
}

engine::Sprite* Basket::addFront(engine::Node* parent, engine::Vec2 at, int z) {
    return placePicture(parent, "washing scene/baskit/2.png", at, z);
}
