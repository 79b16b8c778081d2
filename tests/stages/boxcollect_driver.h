// Plays the box-collecting stage the way a child does: waits for the van at each customer and
// drags the box onto the open back door. Mixed into a stage fixture by the stage and road tests.
//
//   class BoxCollectTest : public BoxCollectDriver<StageFixture> {};
//   auto* street = start<BoxCollectingScene>();
//   playThrough(street);
#pragma once
#include "errands/BoxCollectingScene.h"

template <class Fixture>
class BoxCollectDriver : public Fixture {
  protected:
    // From the start to the van standing at customer 1: its 3-s drive-in.
    static constexpr float driveInSeconds = 3.05f;
    // From a loading to the van standing at the next customer: a 1.5-s wait and a 6-s drive.
    static constexpr float nextStopSeconds = 7.55f;

    // Where box k stands on the layer now.
    static engine::Vec2 boxPoint(const BoxCollectingScene* s, int k) {
        const engine::Sprite* box = s->box(k);
        return box->getParent()->convertToWorldSpace(box->getPosition());
    }
    static engine::Vec2 customerPoint(const BoxCollectingScene* s, int k) {
        const engine::Sprite* customer = s->customer(k);
        return customer->getParent()->convertToWorldSpace(customer->getPosition());
    }

    // Box k from its place onto the door.
    void carryIntoVan(const BoxCollectingScene* s, int k) {
        this->drag(boxPoint(s, k), s->doorPoint());
    }
    // The whole stage, from its start to the next button.
    void playThrough(const BoxCollectingScene* s) {
        this->advance(driveInSeconds);
        for (int k = 1; k <= 4; ++k) {
            carryIntoVan(s, k);
            if (k < 4) this->advance(nextStopSeconds);
        }
    }
};
