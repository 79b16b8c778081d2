// The conveyor belt along the bottom of the packing stages: base, two scrolling strips, four
// turning rollers, the hangers with their clips and the red firework burst of a good drop.
//
// A stage owns one belt as a plain member and builds it in its set-up, putting its own items
// between the belt's steps where its layout needs them. The scrolling is the stage's own
// per-frame update, which the belt switches on and off (BeltStage gives a stage both):
//
//   class PackingScene : public StageLayer {
//       void update(float) override { belt.scrollStep(); }   // the frame time is not used
//       ConveyorBelt belt;
//   };
//   bool PackingScene::buildStage() {
//       belt.RunParalaxing(this);           // strips, per-frame update on
//       ...background...
//       belt.buildBase();                   // base and rollers 1..4, z 1
//       ...garments...
//       belt.buildHangers(12, 3, 5);        // all waiting off-screen, clip on each
//       ...hint arrow...
//       belt.startRollers();                // the rollers turn from the first frame
//       belt.rideInFirst([this] { belt.stopScrolling(); ...; belt.stopRollers(); ... });
//       belt.buildFireworkBurst();          // stopped: nothing shows until a drop
//       ...
//   }
//   ...a good drop of hanger i (0-based):
//       belt.startBar();
//       belt.rideIn(i + 1, [this, i] { onHangerArrived(i + 1); });   // stopBelt follows itself
//       belt.restartFirework();
//   ...a full hanger leaving on a folding rack:  belt.rideOut(i);
//   ...a garment riding a hanger:  garment->setPosition(ConveyorBelt::garmentOnHanger)
//
// Hanger indices are 0-based (i = n - 1). Every node belongs to the stage's scene graph; the
// pointers here are non-owning and valid for the stage's lifetime.
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

class StageLayer;

class ConveyorBelt {
  public:
    static constexpr int maxHangers = 24;
    static constexpr int rollerCount = 4;
    static constexpr float rideSeconds = 4;
    // Per frame, not per second: the belt runs at whatever speed the frame rate gives.
    static constexpr float scrollStepX = 4;
    static constexpr float hangerLineY = 145.99998f;
    static constexpr engine::Vec2 stripStart{469.8598f, 79.99991f};
    // Strip A goes back to its start in the first frame its x lies strictly above this.
    static constexpr double stripResetAboveX = 1516.056885;
    static constexpr engine::Vec2 stripBInA{-485.07016f, 36.000076f};
    static constexpr engine::Vec2 basePosition{480.00006f, 20.00003f};
    static constexpr engine::Vec2 rollerPositions[rollerCount] = {
        {169.01416f, 18.00003f},
        {395.493f, 18.00003f},
        {618.59155f, 18.00003f},
        {826.47894f, 18.00003f},
    };
    // In the hanger's node space.
    static constexpr engine::Vec2 clipOnHanger{74.36618f, 87.999985f};
    static constexpr engine::Vec2 garmentOnHanger{74.36633f, 62.000015f};

    static constexpr const char* stripPicture = "paking scene/belt/1.png";
    static constexpr const char* basePicture = "paking scene/belt/2.png";
    static constexpr const char* rollerPicture = "paking scene/belt/3.png";
    static constexpr const char* hangerPicture = "paking scene/2.png";
    static constexpr const char* clipPicture = "paking scene/1.png";
    static constexpr const char* fireworkFile = "Sounds/fW_Red.plist";

    // The build steps, in the order a stage calls them.
    // Strip A on the stage at z 2, strip B inside it at z 2, then the per-frame update on.
    void RunParalaxing(StageLayer* stage);
    // Rollers 1..3, the base, roller 4, each on the stage at z 1.
    void buildBase();
    // count hangers at the waiting point off the left edge, each with its clip made before the
    // next hanger.
    void buildHangers(int count, int hangerZ, int clipZ);
    // The endless turn startBar gives (30 degrees every 0.3 s), without touching the update.
    void startRollers();
    // Hanger 0 rides to the middle, then `arrived` runs; that closure stops the belt itself
    // (stopScrolling, stopRollers) in the order its stage wants.
    void rideInFirst(std::function<void()> arrived);
    // From Sounds/fW_Red.plist at (W/2 + 30, hanger line + 10), scale 0.5, stopped, z 10.
    void buildFireworkBurst();

    // Running the belt.
    void startBar();       // per-frame update on, then each roller a new endless turn
    void stopBelt();       // stopScrolling, then stopRollers
    void stopScrolling();  // per-frame update off: the strips freeze where they are
    void stopRollers();    // every action of each roller stopped: they freeze at their angle
    // One step of the per-frame update: strip A back to its start once past the threshold,
    // then 4 units right. Strip B rides along as its child.
    void scrollStep();
    // Hanger i rides to the middle in 4 s, then `arrived`, then stopBelt, in one frame.
    void rideIn(int i, std::function<void()> arrived);
    // Hanger i rides off the right edge in 4 s and stays there.
    void rideOut(int i);
    // Emission starts again from the beginning, also while an earlier burst still plays.
    void restartFirework();

    // Whether the per-frame update is switched on.
    bool isRunning() const { return running; }
    // The off-screen point the hangers wait at, the middle where one stops, the right-hand
    // point a full hanger leaves to: (W/2 - 600 | W/2 | W/2 + 600, hanger line).
    engine::Vec2 waitingPoint() const;
    engine::Vec2 middle() const;
    engine::Vec2 leavingPoint() const;

    // In the member order of the stages.
    engine::Sprite* beltStripA = nullptr;
    engine::Sprite* beltStripB = nullptr;
    engine::Sprite* rollers[rollerCount]{};
    engine::Sprite* beltBase = nullptr;
    engine::Sprite* hangers[maxHangers]{};
    engine::Sprite* clips[maxHangers]{};
    int hangerCount = 0;
    engine::ParticleSystem* fireworkBurst = nullptr;

  private:
    StageLayer* stage = nullptr;
    float width = 0;
    bool running = false;
};
