// The play both folding-rack stages share: the twelve folded garments of one set hang on a rack
// above the conveyor belt and are hung, in the order 1 to 12, on the empty hangers it brings.
// A stage class derives from it and names its set and its place on the road:
//
//   class PackingScene : public FoldingRackStage {
//   public:
//       SUDSBURY_STAGE(PackingScene)
//       PackingScene() : FoldingRackStage(GarmentSet::Colour, Stage::PackingScene) {}
//   };
#pragma once
#include <array>

#include "engine/scene/Menu.h"
#include "finishing/BeltStage.h"
#include "laundry/Garment.h"
#include "shell/Road.h"

class FoldingRackStage : public BeltStage {
  public:
    using Flags = std::array<bool, Garment::count>;

    static constexpr const char* backgroundPicture = "paking scene/bg.png";
    static constexpr const char* clickSound = "Sounds/click.mp3";
    static constexpr int garmentZ = 1, hangerZ = 3, garmentOnHangerZ = 4, clipZ = 5;
    // The hint arrow stands this far above a garment on the rack, and above the waiting hanger
    // while a garment is dragged.
    static constexpr float arrowOverGarment = 70, arrowOverHanger = 100;
    // Three rows of four from the bottom, right to left in each row.
    static const std::array<engine::Vec2, Garment::count> rackSpots;

    // The end of hanger k's ride-in (k = 1..11, 0-based): garment k may be taken.
    void onHangerArrived(int k);
    // The next button, the stage's only item.
    void menuNextBack(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, Garment::count> garments{};
    engine::Sprite* hintArrow = nullptr;
    Flags garmentPicked{};
    Flags garmentLocked = lockedFlags();  // until the garment's hanger waits in the middle
    engine::ImageMenuItem* nextButton = nullptr;

  protected:
    FoldingRackStage(GarmentSet set, Stage self) : set(set), self(self) {}

  private:
    static constexpr Flags lockedFlags() {
        Flags all{};
        all.fill(true);
        return all;
    }

    // The white stage starts its belt right after the touch listener, the coloured one at the
    // start of its content; nothing visible tells them apart.
    void afterTouchListener() override;
    bool buildStage() override;
    void buildGarments();
    void onFirstHangerArrived();
    void hang(int i);

    GarmentSet set;
    Stage self;
};
