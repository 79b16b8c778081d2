// The character choice's landscape, its two characters and the guarded choice.
#include "shell/SelectionScene.h"

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "shell/Picture.h"
#include "shell/Road.h"

// Builds the landscape and both characters, then turns the first touch on a character into the
// choice and leaves the stage. StageLayer::init calls buildStage once visibleSize is set, which
// the centring relies on. The choice is kept in a static, so it outlives this scene; it reads 1
// until someone chooses.
int SelectionScene::GirlSelected = 1;

namespace {

// Drifts to `there`, then to `back`, for good.
engine::Action* drift(float seconds, engine::Vec2 there, engine::Vec2 back) {
    // Each leg has a fixed time, whatever its length. The first cloud covers about 883 units in
    // its first 30 seconds, from 782.5 to -100, and 1100 in each later leg, so it then moves
    // faster.
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(seconds, there), engine::MoveTo::create(seconds, back)}));
}

}  // namespace

bool SelectionScene::buildStage() {
    buildLandscape();
    buildCharacters();
    return true;
}

void SelectionScene::buildLandscape() {
    const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    // The background is at z 1, in front of the sky and the clouds, which share z 0.
    background = placePicture(this, "selection scene/bg.png", centre, 1);
    sky = placePicture(this, "selection scene/clouds/sky.png", centre, 0);
    buildClouds();
    // The first crossing starts on screen; every later one from off the right edge.
    boat = placePicture(this, "selection scene/boat.png", {897.46484f, 514}, 2);
    // The move of 0 seconds puts the boat back on the right without a visible return trip.
    boat->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(50, {-84.50687f, 518}),
                                  engine::MoveTo::create(0, {1297.4648f, 514})})));
    tree = placePicture(this, "selection scene/character 2/tree.png", {829.85925f, 444}, 3);
    clothes =
        placePicture(this, "selection scene/character 2/clothes.png", {480.00018f, 431.99997f}, 4);
}

void SelectionScene::buildClouds() {
    struct Cloud {
        const char* picture;
        engine::Vec2 start;
        float seconds;
        engine::Vec2 there, back;
    };
    static constexpr Cloud drifts[] = {
        {"selection scene/clouds/1.png", {782.53516f, 608}, 30, {-100, 608}, {1000, 608}},
        {"selection scene/clouds/2.png", {100.53516f, 598}, 40, {1100, 598}, {-100, 598}},
        {"selection scene/clouds/3.png", {782.53516f, 598}, 50, {-100, 608}, {1000, 608}},
    };
    // The count must match both the table above and the size of the clouds member.
    for (int i = 0; i < 3; ++i) {
        const Cloud& c = drifts[i];
        clouds[i] = placePicture(this, c.picture, c.start, 0);
        clouds[i]->setScale(0.7f);
        clouds[i]->runAction(drift(c.seconds, c.there, c.back));
    }
}

// Both wear the face of character 1; the right one blinks out of step and glances the other way.
void SelectionScene::buildCharacters() {
    CompanionOptions left;
    left.body = "selection scene/character 1/character.png";
    left.position = {211.26804f, 277.99997f};
    leftCharacter = Companion::build(this, left);

    CompanionOptions right;
    right.body = "selection scene/character 2/1.png";
    right.position = {669.29614f, 276};
    right.blink = Blink::StartingClosed;
    right.look = Look::Mirrored;
    rightCharacter = Companion::build(this, right);
}

bool SelectionScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    if (leftCharacter.body->getBoundingBox().containsPoint(p) && !characterChosen) choose(1);
    if (rightCharacter.body->getBoundingBox().containsPoint(p) && !characterChosen) choose(2);
    // The touch is claimed even when it hits neither character.
    return true;
}

void SelectionScene::choose(int character) {
    // Set before leaving, so that touches during the half-second transition, or a point inside
    // both boxes, cannot choose again.
    characterChosen = true;
    // Must precede handOver, which builds the next scene before it returns.
    GirlSelected = character;
    engine::Audio::instance().playEffect("Sounds/bubble_pop-01.mp3", false, 1.0f, 0.0f, 1.0f);
    road::handOver(Stage::SelectionScene);  // on to the van wash
}

void SelectionScene::onTouchMoved(engine::Touch*, engine::Event*) {}

void SelectionScene::onTouchEnded(engine::Touch*, engine::Event*) {}
