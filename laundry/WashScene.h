// The washing stage: two washing machines, the colour set on the left and the white set on the
// right, each worked from the water tap to the off switch; then on to the dryer stage.
#pragma once
#include "engine/scene/ParticleSystem.h"
#include "laundry/LaundryMachine.h"
#include "shell/Companion.h"
#include "shell/StageLayer.h"

class WashScene;

// Where the parts of one washing machine stand, and the values that differ between the two.
struct WasherPlaces {
    GarmentSet set;
    const PileSlots* pileSlots;
    void (WashScene::*tick)(float);
    const char* tickKey;

    engine::Vec2 machineBody, drumOpening, doorWindow, switches, board, tap;
    const char* bottlePicture;
    engine::Vec2 bottleHome, drawer, openDoor, basketBack, basketFront, dropTarget;
    float arrowBesideTap;  // the arrow starts this far right of the tap, turned towards it
    float arrowRotation;
    engine::Vec2 inflowWater, timerPanel, countdownLabel, pourStream;
    bool pourStreamFlipped;
    engine::Vec2 light;
    engine::Vec2 pourPoint;  // the bottle moves here first, then tilts by the pour angle
    float pourAngle;
    engine::Vec2 drumPoint;
};

class WashScene : public StageLayer {
  public:
    SUDSBURY_STAGE(WashScene)

    static constexpr int countdownStart = 10;
    static constexpr float lightFrameSeconds = 0.2f;
    static constexpr const char* waterSound = "Sounds/water.mp3";
    static constexpr const char* putBackSound = "Sounds/tool_back_to_place.mp3";
    static const WasherPlaces leftPlaces, rightPlaces;

    // A washing machine: the door, drum and pile it shares with the dryers, plus the tap, the
    // detergent and the bubbles.
    struct Washer : LaundryMachine {
        explicit Washer(const WasherPlaces& places)
            : LaundryMachine(*places.pileSlots, places.drumPoint, countdownStart), places(places) {}

        const WasherPlaces& places;
        engine::Sprite* drawer = nullptr;
        engine::Sprite* bottle = nullptr;
        engine::ImageMenuItem* tap = nullptr;
        engine::ImageMenuItem* boardButton = nullptr;
        engine::ImageMenuItem* boardDone = nullptr;  // shown in its place once pressed
        engine::Sprite* inflowWater = nullptr;
        engine::Sprite* pourStream = nullptr;
        engine::ParticleSystem* soapBubbles = nullptr;
        int tapPresses = 0;
        engine::EffectId waterSoundId = 0;
        bool bottlePicked = false;
        bool bottleLocked = true;
    };

    void menuNextBack(engine::Ref* sender);
    // The two machines' countdown ticks, every second once each door is closed on its load.
    void decreaseTime(float dt);
    void decreaseTime2(float dt);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    engine::Sprite* pipe = nullptr;
    engine::Sprite* detergentBoard = nullptr;
    engine::ParticleSystem* fullScreenBubbles = nullptr;
    engine::ImageMenuItem* nextButton = nullptr;
    Companion companion;
    int finishedMachines = 0;
    Washer left{leftPlaces};
    Washer right{rightPlaces};

  private:
    bool buildStage() override;
    void buildMachines();
    void buildMenuItems();
    void buildBottlesAndBaskets();
    void buildMarkers();
    void buildWater();
    void buildPanels();
    engine::ImageMenuItem* item(const char* picture, engine::Vec2 at);

    void pressTap(Washer& m);
    void openWater(Washer& m);
    void closeWater(Washer& m);
    void pressBoardButton(Washer& m);
    void touchBottle(Washer& m, engine::Vec2 at);
    void moveBottle(Washer& m, engine::Vec2 at);
    void releaseBottle(Washer& m);
    void pour(Washer& m);
    void endPour(Washer& m);
    void touchDoorWindow(Washer& m, engine::Vec2 at);
    void touchOpenDoor(Washer& m, engine::Vec2 at);
    void switchOff(Washer& m);
};
