// The box-collecting stage: the van drives along the street to the four customers in turn, and
// at each stop the player carries the customer's box through the van's open back door.
#pragma once
#include "errands/StreetStage.h"

class BoxCollectingScene : public StreetStage {
  public:
    SUDSBURY_STAGE(BoxCollectingScene)

    // A loaded box is put here in the van and slides in behind the body, under the door.
    static constexpr engine::Vec2 loadFrom{-13.521088f, 212.00002f};
    static constexpr engine::Vec2 loadTo{190.98596f, 246};
    static constexpr float slideSeconds = 1;
    static constexpr int loadedBoxZ = -7;
    // After a loading: a wait, then the drive to the next customer (or the van's way out).
    static constexpr float waitSeconds = 1.5f;
    static constexpr float driveSeconds = 6;
    static constexpr float leaveSeconds = 5;
    static constexpr float leaveDistance = 800;

    void menuNextBack(engine::Ref* sender) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The van stands at customer k: box k may be taken.
    void stopAt(int k);
    // The door's position point on the layer, which a carried box must cover.
    engine::Vec2 doorPoint() const;

  private:
    bool buildStage() override;
    void startDrive() override;
    void carry(int k, engine::Vec2 at);
    void load(int k);
    void putBack(int k);
};
