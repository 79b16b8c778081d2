// The full-screen bubbles.
#include "laundry/Bubbles.h"

// Creates the bubble particle system from its plist, overrides its position, count and spread,
// then attaches it to the parent.
engine::ParticleSystem* Bubbles::buildFullScreen(engine::Node* parent, engine::Size screen) {
    auto* bubbles = engine::ParticleSystem::create("bubbleparticle.plist");
    bubbles->setPosition(screen.width / 2, screen.height / 2 - 230);
    bubbles->setTotalParticles(80);
    bubbles->setPosVar({1500, 400});
    parent->addChild(bubbles, 10);
    return bubbles;
}
