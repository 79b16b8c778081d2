// The street that both street stages build: the chosen driver, what travels with the street and
// what does not, where each stop puts its customer and box, the tyres and the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/SelectionScene.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

class StreetTest : public BoxCollectDriver<StageFixture> {
  protected:
    ScopedValue<int> character{SelectionScene::GirlSelected};
};

struct DriverCase {
    int chosen;
    const char* picture;
};

class StreetDriverTest : public StreetTest, public ::testing::WithParamInterface<DriverCase> {};

TEST_P(StreetDriverTest, TheChosenCharacterDrivesTheVan) {
    SelectionScene::GirlSelected = GetParam().chosen;
    auto* street = start<BoxCollectingScene>();
    EXPECT_EQ(street->driver->getParent(), street->van);
    EXPECT_EQ(street->driver->getPicturePath(), GetParam().picture);
    EXPECT_TRUE(street->driver->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Characters, StreetDriverTest,
                         ::testing::Values(DriverCase{1, "characterincar/1.png"},
                                           DriverCase{2, "characterincar/2.png"}),
                         [](const auto& info) {
                             return "character" + std::to_string(info.param.chosen);
                         });

TEST_F(StreetTest, CustomersBoxesAndArrowTravelWithTheStreetWhileSkyCloudsAndVanStay) {
    auto* street = start<BoxCollectingScene>();
    for (int k = 1; k <= StreetStage::customerCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(street->customer(k)->getParent(), street->street);
        EXPECT_EQ(street->box(k)->getParent(), street->street);
    }
    EXPECT_EQ(street->hintArrow->getParent(), street->street);
    EXPECT_EQ(street->streetEnd->getParent(), street->street);
    for (engine::Sprite* still :
         {street->sky, street->cloud1, street->cloud2, street->cloud3, street->van}) {
        EXPECT_EQ(still->getParent(), street);
    }
    // The clouds drift over the sky and under the street.
    EXPECT_EQ(street->cloud1->getLocalZOrder(), 1);
    EXPECT_GT(street->street->getLocalZOrder(), street->cloud3->getLocalZOrder());
    EXPECT_GT(street->street->getLocalZOrder(), street->sky->getLocalZOrder());

    // The two street pictures meet without a gap.
    const engine::Rect first = street->street->getBoundingBox();
    const engine::Rect second = street->streetEnd->getBoundingBox();
    const float firstRight = street->street->getContentSize().width;
    EXPECT_LE(second.minX(), firstRight);
    EXPECT_GT(second.maxX(), firstRight);
    EXPECT_LT(first.minY(), 0.5f) << "the street reaches the bottom of the screen";
}

// At every stop the customer stands on screen behind the van, with the box within reach.
TEST_F(StreetTest, EveryStopPutsItsCustomerAndBoxOnScreenBehindTheOpenDoor) {
    auto* street = start<BoxCollectingScene>();
    advance(driveInSeconds);
    const engine::Vec2 door = street->doorPoint();
    for (int k = 1; k <= StreetStage::customerCount; ++k) {
        SCOPED_TRACE(k);
        street->street->setPosition(StreetStage::customers[k - 1].streetX,
                                    street->street->getPositionY());
        const engine::Vec2 customer = customerPoint(street, k);
        const engine::Vec2 box = boxPoint(street, k);
        EXPECT_GT(customer.x, 0);
        EXPECT_LT(customer.x, door.x);
        EXPECT_GT(box.x, 0);
        EXPECT_LT(box.x, door.x);
        EXPECT_LT(box.y, 640);
        // The arrow is pointed at the box where it stands on the street.
        street->pointArrowAt(k);
        EXPECT_FLOAT_EQ(street->hintArrow->getPositionX(), street->box(k)->getPositionX());
        EXPECT_FLOAT_EQ(street->hintArrow->getPositionY(), street->box(k)->getPositionY() + 50);
        // No other customer waits at the back of the van.
        for (int other = 1; other <= StreetStage::customerCount; ++other) {
            if (other == k) continue;
            const engine::Vec2 at = customerPoint(street, other);
            EXPECT_FALSE(at.x > 0 && at.x < door.x) << "customer " << other;
        }
    }
}

TEST_F(StreetTest, TyresTurnAHundredAndFiftyDegreesASecondAndStopWhereTheyAre) {
    auto* street = start<BoxCollectingScene>();
    advance(1);
    EXPECT_NEAR(street->frontTyre->getRotation(), 150, 0.5f);
    EXPECT_NEAR(street->backTyre->getRotation(), 150, 0.5f);
    street->tyreStop();
    const float stoppedAt = street->frontTyre->getRotation();
    advance(1);
    EXPECT_FLOAT_EQ(street->frontTyre->getRotation(), stoppedAt);
    EXPECT_EQ(street->backTyre->getNumberOfRunningActions(), 0u);
    street->tyreSpin();
    advance(0.5f);
    EXPECT_NEAR(street->frontTyre->getRotation(), stoppedAt + 75, 0.5f);
}

// Layer: sky 0, clouds 1, street 2, a carried box 4, van 6, next button 20. In the van: a loaded
// box, the door, the body, then the driver and the tyres.
TEST_F(StreetTest, ACarriedBoxIsDrawnOverTheStreetAndUnderTheVan) {
    auto* street = start<BoxCollectingScene>();
    advance(driveInSeconds);
    down(boxPoint(street, 1));
    move({300, 300});
    const auto& layer = street->getChildren();
    auto indexOf = [&](const engine::Node* node) {
        return std::find(layer.begin(), layer.end(), node) - layer.begin();
    };
    EXPECT_LT(indexOf(street->street), indexOf(street->box1));
    EXPECT_LT(indexOf(street->box1), indexOf(street->van));
    EXPECT_LT(indexOf(street->van), indexOf(street->nextButton->getParent()));
    EXPECT_LT(street->door->getLocalZOrder(), 0) << "the door stands behind the van's back";
    EXPECT_GT(street->driver->getLocalZOrder(), 0);
    EXPECT_GT(street->frontTyre->getLocalZOrder(), 0);
}

}  // namespace
