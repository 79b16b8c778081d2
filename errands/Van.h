// The delivery van: the body "car/car.png" with its front and back tyre as children. The van
// wash parks it still; the street stages scale it, add the door and the driver, and spin the
// tyres themselves.
//
//   van = Van::build(this, {485.0703f, 264}, 4);          // body and both tyres at once
//
//   // Street stages, whose driver and door come between the body and the tyres (equal z keeps
//   // insertion order, so the tyres are drawn over the driver):
//   van.body = Van::buildBody(this, {30.380096f, 195.99997f}, 6);
//   van.body->setScale(0.9f);
//   ...driver, door...
//   Van::addTyres(van);
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

struct Van {
    static constexpr const char* bodyPicture = "car/car.png";
    static constexpr const char* frontTyrePicture = "spa scene/car/fron-tyre.png";
    static constexpr const char* backTyrePicture = "spa scene/car/back-tyre.png";
    // In the body's own node space (origin at the picture's bottom-left corner).
    static constexpr engine::Vec2 frontTyreAt{539.71814f, 43.99997f};
    static constexpr engine::Vec2 backTyreAt{134.08441f, 44};
    static constexpr int tyreZ = 4;

    engine::Sprite* body = nullptr;
    engine::Sprite* frontTyre = nullptr;
    engine::Sprite* backTyre = nullptr;

    // The body at `at` on parent, z order z, scale 1, and then its two tyres.
    static Van build(engine::Node* parent, engine::Vec2 at, int z);
    // The body alone; its tyres follow with addTyres().
    static engine::Sprite* buildBody(engine::Node* parent, engine::Vec2 at, int z);
    // The front tyre, then the back tyre, as children of van.body at z 4.
    static void addTyres(Van& van);
};
