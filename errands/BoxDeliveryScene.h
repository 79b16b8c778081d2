// The box-delivery stage: the van drives the four packed boxes back along the street on its own,
// hands each one over with a celebration, and the last button returns to the title scene.
#pragma once
#include "errands/StreetStage.h"

class BoxDeliveryScene : public StreetStage {
  public:
    SUDSBURY_STAGE(BoxDeliveryScene)

    static constexpr const char* nextPicture = "button/1.png";
    // The script, fixed at set-up: the van stands at each customer for a while, then the street
    // (or, after the last stop, the van) drives on.
    static constexpr float firstWaitSeconds = 0.5f;  // after the drive-in, before the street moves
    static constexpr float waitSeconds = 2;          // at customers 2 and 3
    static constexpr float lastWaitSeconds = 28;     // from stop 1 on the van's own clock
    // The drive that brings the van to customer k: its own drive-in, then the street's.
    static constexpr float driveSeconds[customerCount] = {driveInSeconds, 8, 8, 6};
    static constexpr float leaveSeconds = 3;
    static constexpr float leaveX = 1500;

    void menuNextBack(engine::Ref* sender) override;

    // The player only watches: the touch is claimed and changes nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The van stands at customer k and hands box k over.
    void stopAt(int k);
    // The door closes and the tyres turn: the start of every drive.
    void driveOn();

  private:
    bool buildStage() override;
    void startDrive() override;
};
