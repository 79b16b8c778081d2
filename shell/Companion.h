// The character companion: a body whose eyes blink and glance left and right, built once in a
// stage's set-up and never touched again.
//
//   CompanionOptions o;
//   o.body = "selection scene/character 1/character.png";
//   o.position = {211.26804f, 277.99997f};
//   companion = Companion::build(this, o);
//   companion = Companion::build(this, Companion::chosen({67.60608f, 124}));  // later stages
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Sprite.h"

// Title: the "main page/character/" parts without lips (the title scene places its own).
// Choice: the "selection scene/character 1/" parts, lips included, worn by every other body.
enum class FaceSet { Title, Choice };
enum class Blink { Normal, StartingClosed };  // open 3 s / closed 0.3 s, or the closed part first
enum class Look { Normal, Mirrored };         // first glance to the left, or to the right

struct CompanionOptions {
    std::string body;
    engine::Vec2 position;
    int z = 8;
    float scale = 1;
    FaceSet face = FaceSet::Choice;
    float eyeBallScale = 1;
    Blink blink = Blink::Normal;
    Look look = Look::Normal;
};

struct Companion {
    engine::Sprite* body = nullptr;  // child of the layer; the face parts are its children
    engine::Sprite* eyeBall = nullptr;
    engine::Sprite* lens = nullptr;
    engine::Sprite* closedEyes = nullptr;
    engine::Sprite* lips = nullptr;  // null for the title face set

    static Companion build(engine::Node* layer, const CompanionOptions& options);
    // The chosen character (SelectionScene::GirlSelected) as the washing, dryer and clothes-line
    // stages show it: z 20, scale 0.8, eye ball 1.05, the choice face set.
    static CompanionOptions chosen(engine::Vec2 position);
    // "selection scene/character <n>/character.png".
    static std::string chosenBody(int character);
};
