// The van's body and its two tyres.
#include "errands/Van.h"

#include "shell/Picture.h"

// Builds the body first and then hangs both tyres on it as children, so they move and scale with
// it; addTyres needs van.body to be set.
Van Van::build(engine::Node* parent, engine::Vec2 at, int z) {
    Van van;
    van.body = buildBody(parent, at, z);
    addTyres(van);
    return van;
}

engine::Sprite* Van::buildBody(engine::Node* parent, engine::Vec2 at, int z) {
    return placePicture(parent, bodyPicture, at, z);
}

void Van::addTyres(Van& van) {
    van.frontTyre = placePicture(van.body, frontTyrePicture, frontTyreAt, tyreZ);
    van.backTyre = placePicture(van.body, backTyrePicture, backTyreAt, tyreZ);
}
