// The play both clothes-line stages share: twelve garments hung out from the basket onto a line
// that runs across a background twice the screen's width, dried in the sun and taken in again.
// A stage class derives from it and names its set and its own place on the road:
//
//   class ClotheswhiteDryScene : public ClothesLineStage {
//   public:
//       SUDSBURY_STAGE(ClotheswhiteDryScene)
//       ClotheswhiteDryScene() : ClothesLineStage(GarmentSet::White, Stage::ClotheswhiteDryScene)
//       {}
//   };
#pragma once
#include <array>

#include "engine/scene/Menu.h"
#include "laundry/ClothesPile.h"
#include "laundry/DriftingClouds.h"
#include "shell/Companion.h"
#include "shell/Road.h"
#include "shell/StageLayer.h"

class ClothesLineStage : public StageLayer {
  public:
    using Points = std::array<engine::Vec2, Garment::count>;
    using Flags = std::array<bool, Garment::count>;
    using Sprites = std::array<engine::Sprite*, Garment::count>;

    static constexpr const char* clickSound = "Sounds/click.mp3";
    static constexpr engine::Vec2 backgroundHome{958.3098f, 319.99994f};
    // Brings the right half of the line (line spots 0 to 5) onto the screen.
    static constexpr engine::Vec2 backgroundRightHalf{1.690125f, 319.99994f};
    static constexpr float scrollSeconds = 5;
    // The sun's sequence after the line is full: up, stay, down; then phase 2.
    static constexpr float sunWaitSeconds = 6, sunMoveSeconds = 3, sunStaySeconds = 5;
    static constexpr float dryingSeconds =
        sunWaitSeconds + sunMoveSeconds + sunStaySeconds + sunMoveSeconds;

    // In the background's space.
    static const Points pegPositions;
    static const Points lineSpots;  // garment i hangs under peg 11 - i
    // In the layer's space.
    static const PileSlots pileSlots;

    // The next button, the stage's only item.
    void menuNextBack(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Whether a touch at `location` (layer space) lands on garment i, wherever it hangs now.
    bool hitsGarment(int i, engine::Vec2 location) const;

    Companion companion;
    engine::Sprite* background = nullptr;  // scrolls; carries the line and the hanging garments
    engine::Sprite* sky = nullptr;
    DriftingClouds clouds;
    engine::Sprite* rope = nullptr;
    Sprites pegsBack{};
    Sprites pegsFront{};
    engine::Sprite* basketBack = nullptr;
    engine::Sprite* basketFront = nullptr;
    engine::Sprite* sun = nullptr;
    engine::Sprite* hintArrow = nullptr;  // on the background
    engine::Sprite* sunshine = nullptr;   // on the background
    GarmentSprites garments{};
    Sprites guides{};     // where each garment goes on the line, until the sun has dried them
    int placedCount = 0;  // in the current phase
    bool halfScrollDone = false;
    bool sunSequenceDone = false;
    int phase = 1;  // 1 while hanging out, 2 while taking in
    Flags garmentPicked{};
    Flags garmentPlaced{};  // hung in phase 1, back in the basket in phase 2
    engine::ImageMenuItem* nextButton = nullptr;

  protected:
    ClothesLineStage(GarmentSet set, Stage self) : set(set), self(self) {}

  private:
    bool buildStage() override;
    void buildLine();
    void hangOut(int i, engine::Vec2 location);
    void takeIn(int i, engine::Vec2 location);
    void scrollHalfWay();
    void dryWhenFull();
    void startPhase2();

    GarmentSet set;
    Stage self;
};
