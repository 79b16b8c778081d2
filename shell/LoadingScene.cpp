// The loading scene: layout, the 0.01-s tick in single precision, the hold, the router.
#include "shell/LoadingScene.h"

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Random.h"
#include "shell/JavaCalls.h"
#include "shell/Road.h"

// Runs a timed wait with a filling bar while an interstitial is requested, shown and polled.
// Set-up resets the count and schedules the tick; each tick moves the bar and asks whether the
// advertisement has closed. Either a yes or the end of the count stops the timer and opens the
// chapter held in the static scene number, which must therefore be set beforehand.
int LoadingScene::sceneNum = 1;
float LoadingScene::currentTime = 12.0f;

namespace {

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n) + ".png";
}

}  // namespace

StageLayer::Opening LoadingScene::opening() const {
    return {.swallowTouches = false, .banner = false, .keysLast = true};
}

bool LoadingScene::buildStage() {
    interstitialClosed = false;
    java::requestNewInterstitial();

    background = engine::Sprite::create(numbered("loading scene/bg/", engine::randomInt(1, 6)));
    background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(background);

    titleText = engine::Sprite::create("main page/text.png");
    titleText->setPosition(477.46893f, 347.9541f);
    addChild(titleText);
    titleText->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 1.0f), engine::ScaleTo::create(0.5f, 0.95f)})));

    barFrame = engine::Sprite::create("loading scene/bar/bgBar.png");
    barFrame->setPosition(visibleSize.width / 2, 131.3103f);
    addChild(barFrame);

    barFill = engine::Sprite::create(numbered("loading scene/bar/", engine::randomInt(1, 6)));
    barFill->setPosition(274.14133f, 131.3103f);
    // Anchored at its left edge, the bar grows to the right as its x scale rises from 0.
    barFill->setAnchorPoint({0, 0.5f});
    barFill->setScaleX(0);
    addChild(barFill);

    progress = 0;
    tickInterval = 0.01f;
    totalTime = 12.0f;
    currentTime = totalTime;
    schedule([this](float dt) { changeTime(dt); }, tickInterval, "changeTime");
    return true;
}

// Single precision throughout: with it the count runs exactly 1200 ticks with time left.
void LoadingScene::changeTime(float) {
    if (currentTime >= 0) {
        barFill->setScaleX(progress);
        // Each tick adds 0.01 / 12, about 0.00083, so the bar nears full width as the 12 seconds
        // run out.
        progress += (1 / totalTime) * tickInterval;
        currentTime -= tickInterval;
        java::showAdmobInterstitial();
        std::optional<bool> closed = java::isInterstialClosed();
        // Without an answer the flag keeps its value, but the count has already moved on, so the
        // wait still ends.
        if (!closed) return;
        interstitialClosed = *closed;
        if (interstitialClosed) stopAndRoute();
    } else if (!interstitialClosed) {
        // Reached once the count is below zero with no closing reported.
        stopAndRoute();
    }
}

void LoadingScene::stopAndRoute() {
    // Stopping the tick first keeps a later one from routing a second time.
    unscheduleAllCallbacks();
    goToNextScene();
}

void LoadingScene::goToNextScene() {
    road::openChapter(sceneNum);
}

bool LoadingScene::onTouchBegan(engine::Touch*, engine::Event*) {
    engine::SceneControl::instance().pause();
    return true;
}

void LoadingScene::onTouchMoved(engine::Touch*, engine::Event*) {}

void LoadingScene::onTouchEnded(engine::Touch*, engine::Event*) {
    engine::SceneControl::instance().resume();
}
