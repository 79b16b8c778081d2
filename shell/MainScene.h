// The title scene: the title character, the washing machine whose door turns with the play
// button on it over the tumbling garments, the bubbles, the title text and the store buttons.
#pragma once
#include "engine/scene/ParticleSystem.h"
#include "laundry/ClothesPile.h"
#include "shell/Companion.h"
#include "shell/StageLayer.h"

class MainScene : public StageLayer {
  public:
    SUDSBURY_STAGE(MainScene)

    // The store links, fixed when the game is built.
    static constexpr const char* moreGamesLink =
        "https://" SUDSBURY_STORE_HOST "/store/search?q=quillmoor&hl=en";
    static constexpr const char* rateUsLink =
        "https://" SUDSBURY_STORE_HOST "/store/apps/details?id=" SUDSBURY_PACKAGE_ID;

    // The play, more-games and rate-us tests, each on every touch, in that order.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    Companion titleCharacter;  // the title face set: no lips of its own
    engine::Sprite* lips = nullptr;
    engine::Sprite* titleText = nullptr;
    engine::Sprite* machineBody = nullptr;
    engine::Sprite* machineDoor = nullptr;
    engine::Sprite* playButton = nullptr;  // a child of the door, turning with it
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* rateUsButton = nullptr;
    GarmentSprites garments{};
    engine::ParticleSystem* bubbles = nullptr;

  private:
    void afterTouchListener() override;  // the title music
    bool buildStage() override;
    void buildMachine();
    void buildButtons();
    void buildLips();
    void buildTitleText();
    void buildGarments();
};
