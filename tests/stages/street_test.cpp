// The street that both street stages build: the chosen driver, what travels with the street and
// what does not, where each stop puts its customer and box, the tyres and the drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "errands/BoxDeliveryScene.h"
#include "shell/SelectionScene.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/stages/street_table.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

// Some tests below assign SelectionScene::GirlSelected directly. That variable is static and
// outlives a test, so the fixture ties a ScopedValue to it for the life of the test; gtest builds
// a new fixture for each one.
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
    // The choice goes in before start builds the stage, because the picture is checked straight
    // afterwards with nothing in between that could change it.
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
                             // Gives the cases the names character1 and character2; gtest needs
                             // them unique and made of letters, digits or underscores.
                             return "character" + std::to_string(info.param.chosen);
                         });

struct LookCase {
    const char* name;
    bool collecting;
    int customerPicture;  // what the customers show at the start
    const char* nextPicture;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of LookCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

class StreetLayoutTest : public StreetTest, public ::testing::WithParamInterface<LookCase> {};

// Both stages' layout as set-up leaves it, before the first frame; they differ only in the
// customers' pictures, the boxes shown and the next button's picture.
TEST_P(StreetLayoutTest, TheSetUpLaysOutTheStreetTheVanAndTheCustomers) {
    const LookCase& look = GetParam();
    SelectionScene::GirlSelected = 1;
    // The two starts give pointers to different classes, and a conditional expression needs one
    // common type, so the first is cast to the shared base and the second converts to it.
    StreetStage* s = look.collecting ? static_cast<StreetStage*>(start<BoxCollectingScene>())
                                     : start<BoxDeliveryScene>();
    ASSERT_NE(s, nullptr);
    // From the 1-based picture number to the index into CustomerRow::pictures: 2 in the collecting
    // stage becomes 1, and 1 in the delivery stage becomes 0.
    const int pic = look.customerPicture - 1;
    // Positions are relative to the node's parent, so the numbers of the street's or the van's
    // children are not screen positions. The button's row leaves its parent out; the next menu row
    // reaches the menu through the button and ties it to the stage.
    std::vector<layout::Row> rows = {
        {.name = "sky",
         .node = s->sky,
         .picture = "last scene/clouds/sky.png",
         .position = {480, 648},
         .parent = s},
        {.name = "cloud1",
         .node = s->cloud1,
         .picture = "last scene/clouds/1.png",
         .position = {-50.87326f, 592},
         .z = 1,
         .scale = 0.8f,
         .parent = s},
        {.name = "cloud2",
         .node = s->cloud2,
         .picture = "last scene/clouds/2.png",
         .position = {-250.9155f, 570},
         .z = 1,
         .scale = 0.8f,
         .parent = s},
        {.name = "cloud3",
         .node = s->cloud3,
         .picture = "last scene/clouds/3.png",
         .position = {-300.7887f, 580},
         .z = 1,
         .scale = 0.8f,
         .parent = s},
        {.name = "street",
         .node = s->street,
         .picture = "last scene/1.png",
         .position = streetStart,
         .z = 2,
         .parent = s},
        {.name = "streetEnd",
         .node = s->streetEnd,
         .picture = "last scene/2.png",
         .position = {2878.3093f, 319.99988f},
         .z = 2,
         .parent = s->street},
        {.name = "van",
         .node = s->van,
         .picture = "car/car.png",
         .position = vanStart,
         .z = 6,
         .scale = 0.9f,
         .parent = s},
        {.name = "driver",
         .node = s->driver,
         .picture = "characterincar/1.png",
         .position = {379.15475f, 223.99995f},
         .z = 4,
         .parent = s->van},
        {.name = "door",
         .node = s->door,
         .picture = "door.png",
         .position = {-30.746674f, 227.99998f},
         .z = -6,
         .visible = false,
         .parent = s->van},
        {.name = "frontTyre",
         .node = s->frontTyre,
         .picture = "spa scene/car/fron-tyre.png",
         .position = {539.71814f, 43.99997f},
         .z = 4,
         .parent = s->van},
        {.name = "backTyre",
         .node = s->backTyre,
         .picture = "spa scene/car/back-tyre.png",
         .position = {134.08441f, 44},
         .z = 4,
         .parent = s->van},
        {.name = "customer1EyeBall",
         .node = s->customer1EyeBall,
         .picture = "characters/character1/eyeBall.png",
         .position = {100.28143f, 269.99994f},
         .z = -4,
         .parent = s->customer1},
        {.name = "customer1Lens",
         .node = s->customer1Lens,
         .picture = "characters/character1/lense.png",
         .position = {100.281555f, 267.99994f},
         .z = -4,
         .parent = s->customer1},
        {.name = "customer1Normal",
         .node = s->customer1Normal,
         .picture = "characters/character1/normal.png",
         .position = {100.281555f, 239.99995f},
         .z = 4,
         .parent = s->customer1},
        {.name = "hintArrow",
         .node = s->hintArrow,
         .picture = "arrow.png",
         .position = customerRows[0].arrowAt,
         .z = 20,
         .visible = false,
         .parent = s->street},
        {.name = "customer4EyeBall",
         .node = s->customer4EyeBall,
         .picture = "characters/character4/eyeBall.png",
         .position = {79.999756f, 223.99991f},
         .z = -4,
         .parent = s->customer4},
        {.name = "customer4Lens",
         .node = s->customer4Lens,
         .picture = "characters/character4/lense.png",
         .position = {79.999756f, 223.99991f},
         .z = -4,
         .parent = s->customer4},
        {.name = "nextButton",
         .node = s->nextButton,
         .picture = look.nextPicture,
         .position = {908.1691f, 531.9999f},
         .scale = 1.3f,
         .visible = false,
         .selectedPicture = look.nextPicture},
        {.name = "next menu",
         .node = s->nextButton->getParent(),
         .position = {0, 0},
         .z = 20,
         .parent = s},
    };
    for (int k = 1; k <= 4; ++k) {
        const CustomerRow& c = customerRows[k - 1];
        rows.push_back({.name = c.pictures[pic],
                        .node = s->customer(k),
                        .picture = c.pictures[pic],
                        .position = c.at,
                        .z = 4,
                        .parent = s->street});
        rows.push_back({.name = c.boxPicture,
                        .node = s->box(k),
                        .picture = c.boxPicture,
                        .position = c.boxHome,
                        .z = 4,
                        .scale = 0.7f,
                        .visible = look.collecting,
                        .parent = s->street});
    }
    layout::expectLayout(rows);
    // Nothing more: the street's two pictures, four customers, four boxes and the arrow; the
    // van's driver, door and tyres; the customers' eye parts.
    EXPECT_EQ(s->street->getChildrenCount(), 10u);
    EXPECT_EQ(s->van->getChildrenCount(), 4u);
    EXPECT_EQ(s->customer1->getChildrenCount(), 3u);
    EXPECT_EQ(s->customer4->getChildrenCount(), 2u);
    for (int k : {2, 3}) EXPECT_EQ(s->customer(k)->getChildrenCount(), 0u);
    // Drawn in the van: the door behind the body, then the driver under the tyres.
    const auto& inVan = s->van->getChildren();
    // Stops here on a wrong count, since the next lines index the list. The driver and the tyres
    // share z 4, so only their order in it can show that the driver comes first.
    ASSERT_EQ(inVan.size(), 4u);
    EXPECT_EQ(inVan[0], s->door);
    EXPECT_EQ(inVan[1], s->driver);
    for (int k = 0; k < 4; ++k) {
        // The arrays count from 0, so k is the box number less one. At the start no box is held
        // and all four are locked.
        EXPECT_FALSE(s->boxPicked[k]);
        EXPECT_TRUE(s->boxLocked[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StreetLayoutTest,
                         ::testing::Values(LookCase{"Collecting", true, 2, "button/next.png"},
                                           LookCase{"Delivery", false, 1, "button/1.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreetTest, CustomersBoxesAndArrowTravelWithTheStreetWhileSkyCloudsAndVanStay) {
    auto* street = start<BoxCollectingScene>();
    for (int k = 1; k <= 4; ++k) {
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
    // The second picture is a child of the first, so its box is in the street's own coordinates.
    // It is therefore compared with the street's content width, not with the right edge of first,
    // which is in the layer's coordinates.
    const engine::Rect second = street->streetEnd->getBoundingBox();
    const float firstRight = street->street->getContentSize().width;
    // The second picture may begin at the edge or overlap it, but must reach past it; a start
    // beyond the edge would leave a gap.
    EXPECT_LE(second.minX(), firstRight);
    EXPECT_GT(second.maxX(), firstRight);
    EXPECT_LT(first.minY(), 0.5f) << "the street reaches the bottom of the screen";
}

// At every stop the customer stands on screen behind the van, with the box within reach.
TEST_F(StreetTest, EveryStopPutsItsCustomerAndBoxOnScreenBehindTheOpenDoor) {
    auto* street = start<BoxCollectingScene>();
    // The drive-in has to be over first: the door moves with the van, and the point read next
    // serves for all four stops.
    advance(driveInSeconds);
    const engine::Vec2 door = street->doorPoint();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Puts the street where it should be at this stop instead of driving there. The street's x
        // and the customer's x on the street add up to about the same each time, 958.3 + 147.6 =
        // 1105.9 for customer 1 and 135.5 + 950.4 = 1085.9 for customer 2, so each customer ends
        // up in nearly the same place on the screen.
        street->street->setPosition(customerRows[k - 1].streetX, streetStart.y);
        const engine::Vec2 customer = customerPoint(street, k);
        const engine::Vec2 box = boxPoint(street, k);
        EXPECT_GT(customer.x, 0);
        EXPECT_LT(customer.x, door.x);
        EXPECT_GT(box.x, 0);
        EXPECT_LT(box.x, door.x);
        EXPECT_LT(box.y, 640);
        // The arrow is pointed 50 above the box where it stands on the street.
        street->pointArrowAt(k);
        // The arrow's position is on the street, not on the screen, so the shift above does not
        // enter: box 2 is at height 346 and its arrow at 396.
        EXPECT_EQ(street->hintArrow->getPosition(), customerRows[k - 1].arrowAt);
        // No other customer waits at the back of the van.
        for (int other = 1; other <= 4; ++other) {
            if (other == k) continue;
            // The others may be off the left edge or beyond the door, but not between. With
            // customer 1 at the van, customer 2 is 950.4 - 147.6 = 802.8 further right.
            const engine::Vec2 at = customerPoint(street, other);
            EXPECT_FALSE(at.x > 0 && at.x < door.x) << "customer " << other;
        }
    }
}

TEST_F(StreetTest, TyresTurnAHundredAndFiftyDegreesASecondAndStopWhereTheyAre) {
    auto* street = start<BoxCollectingScene>();
    advance(1);
    // The tolerance of half a degree is below the 2.5 degrees a tyre turns in one frame of 1/60 s,
    // so a single frame too many or too few shows.
    EXPECT_NEAR(street->frontTyre->getRotation(), 150, 0.5f);
    EXPECT_NEAR(street->backTyre->getRotation(), 150, 0.5f);
    street->tyreStop();
    const float stoppedAt = street->frontTyre->getRotation();
    advance(1);
    EXPECT_FLOAT_EQ(street->frontTyre->getRotation(), stoppedAt);
    // The front tyre is checked by its angle and the back one by its running actions: none may be
    // left after the stop.
    EXPECT_EQ(street->backTyre->getNumberOfRunningActions(), 0u);
    street->tyreSpin();
    advance(0.5f);
    // Spinning again goes on from the angle of the stop, not from zero: half a second adds 75,
    // from about 150 to about 225.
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
    // A node that is not directly on the layer gets the index past the last child. A box still
    // hanging on the street would thus come after the van and fail the second check.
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
