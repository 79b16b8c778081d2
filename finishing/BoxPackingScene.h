// The box-packing stage: the belt brings the 24 folded garments on their hangers, colour set
// first, and each is dragged into the one of four boxes it belongs to; then on to the loading
// scene's fourth chapter.
#pragma once
#include <array>

#include "engine/scene/Menu.h"
#include "finishing/BeltStage.h"

class BoxPackingScene : public BeltStage {
  public:
    SUDSBURY_STAGE(BoxPackingScene)

    static constexpr int hangerCount = 24;
    static constexpr int boxCount = 4;
    using Flags = std::array<bool, hangerCount>;

    static constexpr const char* backgroundPicture = "boxes/bg.png";
    static constexpr const char* clickSound = "Sounds/click.mp3";
    static constexpr int boxBackZ = 1, packedHangerZ = 2, boxFrontZ = 3, hangerZ = 4,
                         garmentOnHangerZ = 5, clipZ = 6;
    static constexpr float packedScale = 0.7f;
    // The hint arrow above the waiting hanger, and above a box while its hanger is dragged.
    static constexpr float arrowOverHanger = 70, arrowOverBox = 100;

    // Boxes left to right. The drop-above point and the in-box x lie a few units beside the
    // box's own position, so they are given rather than derived.
    struct Box {
        const char* back;
        const char* front;
        engine::Vec2 position;
        engine::Vec2 dropAbove;
        float inBoxX, firstInBoxY;
    };
    static const std::array<Box, boxCount> boxes;
    static constexpr float inBoxStepY = 10;

    // Hanger i (0-based): three coloured garments to each box in turn, then three white ones.
    static int boxOf(int i);
    // Where hanger i settles: the k-th garment a box receives lies 10 k below its first.
    static engine::Vec2 inBoxPoint(int i);

    // The end of hanger k's ride-in (k = 1..23, 0-based): hanger k may be taken.
    void onHangerArrived(int k);
    // The next button, the stage's only item.
    void menuNextBack(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* background = nullptr;
    // Garment i hangs on hanger i from the start: 0..11 the colour set, 12..23 the white set.
    std::array<engine::Sprite*, hangerCount> garments{};
    engine::Sprite* hintArrow = nullptr;
    std::array<engine::Sprite*, boxCount> boxBacks{};
    std::array<engine::Sprite*, boxCount> boxFronts{};
    Flags hangerPicked{};
    Flags hangerLocked =
        lockedFlags();  // until the hanger waits in the middle; for good once packed
    engine::ImageMenuItem* nextButton = nullptr;

  private:
    static constexpr Flags lockedFlags() {
        Flags all{};
        all.fill(true);
        return all;
    }

    bool buildStage() override;
    void buildGarments();
    void buildBoxes();
    void onFirstHangerArrived();
    void pack(int i);
    // Where the hint arrow rests while no hanger is dragged.
    engine::Vec2 arrowRest() const;
};
