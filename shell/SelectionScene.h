// The character choice: a landscape with drifting clouds and a passing boat, and the two
// characters; the first tap on one chooses it for the whole story.
#pragma once
#include "shell/Companion.h"
#include "shell/StageLayer.h"

class SelectionScene : public StageLayer {
  public:
    SUDSBURY_STAGE(SelectionScene)

    // The chosen character for the rest of the story: 1 = left, 2 = right.
    static int GirlSelected;

    // The left test, then the right one; only the first hit counts.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    engine::Sprite* sky = nullptr;
    engine::Sprite* clouds[3]{};
    engine::Sprite* boat = nullptr;
    engine::Sprite* tree = nullptr;
    engine::Sprite* clothes = nullptr;
    Companion leftCharacter;
    Companion rightCharacter;
    bool characterChosen = false;

  private:
    bool buildStage() override;
    void buildLandscape();
    void buildClouds();
    void buildCharacters();
    void choose(int character);
};
