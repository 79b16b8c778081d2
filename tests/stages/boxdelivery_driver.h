// Watches the box-delivery stage the way a child does: the van hands the boxes back on its own,
// so the only touch is the next button once it shows. Mixed into a stage fixture by the stage
// and road tests.
//
//   class DeliveryTest : public BoxDeliveryDriver<StageFixture> {};
//   auto* delivery = start<BoxDeliveryScene>();
//   watchThrough(delivery);   // the next button now shows
#pragma once
#include <gtest/gtest.h>

#include "errands/BoxDeliveryScene.h"

template <class Fixture>
class BoxDeliveryDriver : public Fixture {
  protected:
    // The van stands at customer 4 this long after set-up.
    static constexpr float lastStopSeconds = 29.5f;

    // From set-up to the fourth stop, which shows the next button.
    void watchThrough(const BoxDeliveryScene* s) {
        this->advance(lastStopSeconds + 0.05f);
        ASSERT_TRUE(s->nextButton->isVisible()) << "no next button after the fourth stop";
    }
};
