// The ironing stage: each garment of the colour set and then of the white set is taken from the
// basket, laid on the board, ironed with 50 strokes, folded and carried onto the belt.
#pragma once
#include <array>

#include "engine/scene/Menu.h"
#include "laundry/ClothesPile.h"
#include "shell/StageLayer.h"

// One value per garment set, reached by the set.
template <class T>
struct PerSet {
    T colour{};
    T white{};
    T& operator[](GarmentSet set) { return set == GarmentSet::Colour ? colour : white; }
    const T& operator[](GarmentSet set) const { return set == GarmentSet::Colour ? colour : white; }
};

class IronScene : public StageLayer {
  public:
    SUDSBURY_STAGE(IronScene)

    using Flags = std::array<bool, Garment::count>;

    static constexpr int strokesToIron = 50;
    static constexpr float ironBelowFinger = 400;
    static constexpr engine::Vec2 ironHome{838.3098f, 60.000015f};
    static constexpr engine::Vec2 boardPoint{481.6902f, 381.99994f};
    static constexpr const char* clickSound = "Sounds/click.mp3";
    static constexpr const char* putBackSound = "Sounds/tool_back_to_place.mp3";
    static constexpr GarmentSet sets[] = {GarmentSet::Colour, GarmentSet::White};
    static const PileSlots pileSlotsA;

    // Garment n's picture once it is folded; 11 and 12 show each other's.
    static const char* foldedPicture(GarmentSet set, int n);
    // Whether ironing garment n is celebrated (not for white 5 and 11).
    static bool celebratedWhenIroned(GarmentSet set, int n);

    void menuNextBack(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    GarmentSprites& garments(GarmentSet set) {
        return set == GarmentSet::Colour ? colourGarments : whiteGarments;
    }
    engine::Sprite* basketBack(GarmentSet set) const {
        return set == GarmentSet::Colour ? basketBackA : basketBackB;
    }
    int& delivered(GarmentSet set) {
        return set == GarmentSet::Colour ? colourDelivered : whiteDelivered;
    }

    engine::Sprite* background = nullptr;
    engine::Sprite* iron = nullptr;
    engine::Sprite* ironingBelt = nullptr;
    engine::Sprite* ironingBeltCopy = nullptr;
    engine::Sprite* basketBackA = nullptr;
    engine::Sprite* basketFrontA = nullptr;
    engine::Sprite* basketBackB = nullptr;
    engine::Sprite* basketFrontB = nullptr;
    engine::Sprite* boardTarget = nullptr;
    engine::Sprite* beltTarget = nullptr;
    engine::Sprite* arrow = nullptr;
    GarmentSprites colourGarments{};
    GarmentSprites whiteGarments{};
    engine::ImageMenuItem* nextItem = nullptr;

    PileSlots pileSlotsB{};
    PerSet<Flags> garmentPicked{};
    PerSet<Flags> garmentLocked{};
    PerSet<Flags> garmentIroned{};
    PerSet<Flags> garmentDelivered{};
    int colourDelivered = 0;
    int whiteDelivered = 0;
    int ironStrokes = 0;
    bool ironHeld = false;
    bool ironLocked = true;
    bool whitePhase = false;
    bool colourDone = false;
    bool whiteDone = false;  // the closing celebration has run

  private:
    bool buildStage() override;
    void buildPiles();

    // Whether garment n (1..12) of the set may be touched now: the top of its pile.
    bool isTurn(GarmentSet set, int n) const;
    void moveIron(engine::Vec2 at);
    void ironGarmentOnBoard();
    void carryToBoard(GarmentSet set, int i, engine::Vec2 at);
    void carryToBelt(GarmentSet set, int i, engine::Vec2 at);
    void basketSwap();
    void afterIroning(GarmentSet set, int i);
    void ironUnlock();
    void whiteBatchArrived();
    void pointArrow(const engine::Node* target, float offset);
};
