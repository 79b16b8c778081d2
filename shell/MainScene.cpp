// The title scene's layout, its loops and its three buttons.
#include "shell/MainScene.h"

#include "engine/actions/Action.h"
#include "engine/media/Audio.h"
#include "laundry/Bubbles.h"
#include "shell/Picture.h"
#include "shell/Road.h"

namespace {

constexpr const char* popSound = "Sounds/bubble_pop-01.mp3";
constexpr const char* lipsPicture = "main page/character/lips.png";
constexpr engine::Vec2 drumCentre{500.56342f, 202.00002f};

void playPop() {
    engine::Audio::instance().playEffect(popSound, false, 1.0f, 0.0f, 1.0f);
}

engine::Action* forever(std::initializer_list<engine::FiniteTimeAction*> steps) {
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

// A box that breathes: one second wide, one second tall.
engine::Action* storePulse() {
    return forever({engine::ScaleTo::create(1, 1, 1.1f), engine::ScaleTo::create(1, 1.1f, 1)});
}

}  // namespace

void MainScene::afterTouchListener() {
    auto& audio = engine::Audio::instance();
    audio.stopAllEffects();
    audio.playBackgroundMusic("Sounds/bg.mp3", true);
    audio.setBackgroundMusicVolume(1.0f);
}

bool MainScene::buildStage() {
    background = placePicture(this, "main page/bg.png", {480, 320}, 3);
    CompanionOptions character;
    character.body = "main page/character/character.png";
    character.position = {189.29626f, 141.99998f};
    character.face = FaceSet::Title;
    titleCharacter = Companion::build(this, character);
    buildMachine();
    buildButtons();
    buildLips();
    buildTitleText();
    machineDoor->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 40)));
    bubbles = Bubbles::buildFullScreen(this, visibleSize);
    buildGarments();
    return true;
}

void MainScene::buildMachine() {
    machineBody = placePicture(this, "main page/machine/1.png", {567.3238f, 208.99997f}, 4);
    machineDoor = placePicture(this, "main page/machine/2.png", {503.0987f, 204.99991f}, 10);
    playButton = placePicture(machineDoor, "main page/play.png", {90.704315f, 76.999954f}, 11);
}

void MainScene::buildButtons() {
    moreGamesButton = placePicture(this, "main page/more-games.png", {708.16907f, 228.00014f}, 10);
    moreGamesButton->runAction(storePulse());
    rateUsButton = placePicture(this, "main page/rate-us.png", {770.70416f, 225.99988f}, 10);
    rateUsButton->runAction(storePulse());
}

// Re-applies the same picture every 3 s, so nothing changes on screen.
void MainScene::buildLips() {
    auto* reapply = engine::CallbackStep::create([this] { changetexture(lips, lipsPicture); });
    auto* reapplyAgain = engine::CallbackStep::create([this] { changetexture(lips, lipsPicture); });
    lips = placePicture(this, lipsPicture, {177.4647f, 409.9998f}, 10);
    lips->runAction(
        forever({engine::Delay::create(3), reapply, engine::Delay::create(3), reapplyAgain}));
}

// Starts closed (x scale 0), opens in the first second, then breathes between 1 and 0.8.
void MainScene::buildTitleText() {
    titleText = engine::Sprite::create("main page/text.png");
    titleText->setPosition(760.56323f, 497.99976f);
    titleText->setScaleX(0);
    addChild(titleText, 20);
    titleText->runAction(forever({
        engine::ScaleTo::create(1, 1, 1),
        engine::ScaleTo::create(1, 0.8f, 1),
        engine::ScaleTo::create(1, 1, 1),
        engine::ScaleTo::create(1, 0.8f, 1),
    }));
}

// The colour set tumbling behind the door, each keeping its pile tilt as a phase offset.
void MainScene::buildGarments() {
    PileSlots drum;
    drum.fill(drumCentre);
    garments = ClothesPile::build(this, GarmentSet::Colour, drum, 8);
    for (engine::Sprite* garment : garments) {
        garment->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 20)));
    }
}

bool MainScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    // Tested in the door's own space, so the hit area turns with the button.
    if (playButton->getBoundingBox().containsPoint(machineDoor->convertToNodeSpace(p))) {
        playPop();
        road::handOver(Stage::MainScene);  // stage number 1, then the loading scene
    }
    if (moreGamesButton->getBoundingBox().containsPoint(p)) {
        playPop();
        openURL(moreGamesLink);
    }
    if (rateUsButton->getBoundingBox().containsPoint(p)) {
        playPop();
        openURL(rateUsLink);
    }
    return true;
}

void MainScene::onTouchMoved(engine::Touch*, engine::Event*) {}

void MainScene::onTouchEnded(engine::Touch*, engine::Event*) {}
