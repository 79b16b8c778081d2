// The loading scene between the chapters: a random background, the pulsing title and a bar
// that fills while the interstitial advertisement is shown; then the router opens a chapter.
#pragma once
#include "shell/StageLayer.h"

class LoadingScene : public StageLayer {
  public:
    SUDSBURY_STAGE(LoadingScene)

    // The chapter the router opens (1 to 4), written by the stages that lead here.
    static int sceneNum;
    // Loading seconds left, reset by every visit.
    static float currentTime;

    // The tick, every tickInterval seconds; dt is not used.
    void changeTime(float dt);
    // The router: opens the first stage of chapter sceneNum.
    void goToNextScene();

    // A finger down holds the whole engine; lifting any finger lets it run on.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    engine::Sprite* titleText = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::Sprite* barFill = nullptr;
    bool interstitialClosed = false;
    float progress = 0;
    float tickInterval = 0;
    float totalTime = 0;

  private:
    Opening opening() const override;
    bool buildStage() override;
    void stopAndRoute();
};
