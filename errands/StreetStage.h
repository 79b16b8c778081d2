// The street stages' common part: the sky with its drifting clouds, the long street with the four
// customers and their boxes, and the van with the chosen character at the wheel.
//
//   class BoxCollectingScene : public StreetStage {
//       bool buildStage() override { buildStreet(collectingLook); return true; }
//       void startDrive() override;               // called where the look says
//       void menuNextBack(engine::Ref* sender) override;
//   };
//
// Customers, boxes and the hint arrow live on `street` (its node space) and travel with it; the
// van lives on the layer. Customer k and box k are numbered 1 to 4.
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "shell/StageLayer.h"

class StreetStage : public StageLayer {
  public:
    static constexpr int customerCount = 4;
    static constexpr float vanScale = 0.9f;
    static constexpr float boxScale = 0.7f;
    static constexpr float arrowOffset = 50;
    // The van's drive-in at the start of both stages: this far to the right, in this time.
    static constexpr float driveInDistance = 500;
    static constexpr float driveInSeconds = 3;
    // Customers and boxes on the street; a carried box on the layer, between the street (2) and
    // the van (6).
    static constexpr int onStreetZ = 4;
    static constexpr int boxOnLayerZ = 4;

    struct Customer {
        const char* pictures[2];  // picture 1, picture 2
        engine::Vec2 at;          // on the street
        const char* boxPicture;
        engine::Vec2 boxHome;  // on the street
        float streetX;         // the street's x on the layer while the van stands here
    };
    static const Customer customers[customerCount];

    engine::Sprite* customer(int k) const;
    engine::Sprite* box(int k) const;

    // A new endless turn on each tyre; call it only while they stand still.
    void tyreSpin();
    // The tyres stop at whatever angle they have.
    void tyreStop();
    // The hint arrow 50 above box k where it stands now.
    void pointArrowAt(int k);
    // Customer k shows picture 1 or 2.
    void showCustomerPicture(int k, int picture);

    // Moves node to newParent at z, keeping it alive and running.
    static void reparent(engine::Node* node, engine::Node* newParent, int z);

    engine::Sprite* street = nullptr;
    engine::Sprite* sky = nullptr;
    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    engine::Sprite* streetEnd = nullptr;
    engine::Sprite* van = nullptr;
    engine::Sprite* frontTyre = nullptr;
    engine::Sprite* backTyre = nullptr;
    engine::Sprite* customer1 = nullptr;
    engine::Sprite* customer1EyeBall = nullptr;
    engine::Sprite* customer1Lens = nullptr;
    engine::Sprite* customer1Normal = nullptr;
    engine::Sprite* box1 = nullptr;
    engine::Sprite* box2 = nullptr;
    engine::Sprite* door = nullptr;
    engine::Sprite* hintArrow = nullptr;
    engine::Sprite* customer2 = nullptr;
    engine::Sprite* customer3 = nullptr;
    engine::Sprite* customer4 = nullptr;
    engine::Sprite* customer4EyeBall = nullptr;
    engine::Sprite* customer4Lens = nullptr;
    engine::Sprite* box3 = nullptr;
    engine::Sprite* box4 = nullptr;
    engine::Sprite* driver = nullptr;
    // Index k - 1. A box waits locked until the van stands at its customer.
    bool boxPicked[customerCount]{};
    bool boxLocked[customerCount]{true, true, true, true};
    engine::ImageMenuItem* nextButton = nullptr;

    // The next button's callback.
    virtual void menuNextBack(engine::Ref* sender) = 0;

  protected:
    // What tells the two street stages' layouts apart.
    struct Look {
        int customerPicture;  // what the customers show at the start
        bool boxesShown;
        const char* nextPicture;
        bool driveAfterArrow;  // startDrive() right after the hint arrow, else after the button
    };

    // Builds the whole layout in its order; startDrive() runs where look says.
    void buildStreet(const Look& look);
    virtual void startDrive() = 0;

  private:
    void buildSky();
    void buildVan();
    engine::Sprite* buildCustomer(int k, const Look& look);
    engine::Sprite* buildBox(int k);
};
