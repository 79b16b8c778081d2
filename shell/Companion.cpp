// Building the character companion and its blink and look loops.
#include "shell/Companion.h"

#include "engine/actions/Action.h"
#include "shell/Picture.h"
#include "shell/SelectionScene.h"

namespace {

// Assembles a character from a body sprite and a table of face pictures, then leaves it to two
// endless actions. Each table row pairs a picture with its place inside the body. The build step
// picks a table, hangs the parts on the body, and starts the blink on the closed eyes and the
// glance on the lens, so no per-frame code is needed here.
struct FacePart {
    const char* picture;
    engine::Vec2 at;
};

struct Face {
    FacePart eyeBall, lens, closedEyes, lips;
};

const Face titleFace{
    {"main page/character/eye-ball.png", {190.98654f, 835.9999f}},
    {"main page/character/lense.png", {189.29633f, 836}},
    {"main page/character/close-eyes.png", {189.29626f, 837.9999f}},
    {nullptr, {}},
};

const Face choiceFace{
    {"selection scene/character 1/eye-ball1.png", {101.40918f, 467.9999f}},
    {"selection scene/character 1/lense.png", {101.408966f, 468}},
    {"selection scene/character 1/close-eyes.png", {101.409f, 465.99988f}},
    {"selection scene/character 1/lips.png", {101.4084f, 431.99976f}},
};

engine::Sprite* addPart(engine::Sprite* body, const FacePart& part, int z) {
    return placePicture(body, part.picture, part.at, z);
}

// Zero-length fades switch the closed-eyes picture at once and the delays hold each state, so one
// round lasts 3.3 seconds in either order.
engine::Action* blinkLoop(Blink blink) {
    auto open = [] { return engine::FadeOut::create(0); };
    auto closed = [] { return engine::FadeIn::create(0); };
    if (blink == Blink::StartingClosed) {
        return engine::RepeatForever::create(engine::Sequence::create(
            {closed(), engine::Delay::create(0.3f), open(), engine::Delay::create(3)}));
    }
    return engine::RepeatForever::create(engine::Sequence::create(
        {open(), engine::Delay::create(3), closed(), engine::Delay::create(0.3f)}));
}

// The targets are fixed from the start position, so the moves are absolute and never drift.
engine::Action* lookLoop(engine::Vec2 start, Look look) {
    // A normal look from x 101.4 goes to 96.4, back, to 106.4 and back; mirrored swaps the two
    // sides.
    const float first = look == Look::Mirrored ? 5.0f : -5.0f;
    const engine::Vec2 side1(start.x + first, start.y);
    const engine::Vec2 side2(start.x - first, start.y);
    auto move = [](engine::Vec2 to) { return engine::MoveTo::create(1, to); };
    auto rest = [] { return engine::Delay::create(3); };
    // Five one-second moves and five three-second rests make a 20-second round. The last move
    // covers no distance, so the lens stays centred for 7 seconds before the round restarts.
    return engine::RepeatForever::create(engine::Sequence::create({
        move(side1),
        rest(),
        move(start),
        rest(),  //
        move(side2),
        rest(),
        move(start),
        rest(),  //
        move(start),
        rest(),
    }));
}

}  // namespace

Companion Companion::build(engine::Node* layer, const CompanionOptions& options) {
    const Face& face = options.face == FaceSet::Title ? titleFace : choiceFace;
    Companion c;
    c.body = engine::Sprite::create(options.body);
    c.body->setPosition(options.position);
    layer->addChild(c.body, options.z);
    if (options.scale != 1) c.body->setScale(options.scale);

    c.eyeBall = addPart(c.body, face.eyeBall, -8);
    if (options.eyeBallScale != 1) c.eyeBall->setScale(options.eyeBallScale);
    c.lens = addPart(c.body, face.lens, -8);
    c.closedEyes = addPart(c.body, face.closedEyes, 8);
    c.closedEyes->runAction(blinkLoop(options.blink));
    // The lens must already be placed, because its position at this moment becomes the centre of
    // the glance.
    c.lens->runAction(lookLoop(c.lens->getPosition(), options.look));
    // A null picture marks a face without lips, and the pointer then stays null.
    if (face.lips.picture) c.lips = addPart(c.body, face.lips, 10);
    return c;
}

CompanionOptions Companion::chosen(engine::Vec2 position) {
    CompanionOptions o;
    o.body = chosenBody(SelectionScene::GirlSelected);
    o.position = position;
    o.z = 20;
    o.scale = 0.8f;
    o.face = FaceSet::Choice;
    o.eyeBallScale = 1.05f;
    return o;
}

std::string Companion::chosenBody(int character) {
    return "selection scene/character " + std::to_string(character) + "/character.png";
}
