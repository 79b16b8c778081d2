// The box-collecting stage's play: the drive-in, which box may be taken when, carrying a box into
// the van or dropping it short, the customers' faces, the celebration and the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "shell/LoadingScene.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/stages/street_table.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

using AudioKind = engine::RecordingAudio::Entry::Kind;

constexpr const char* clickSound = "Sounds/click.mp3";
constexpr const char* celebrationSound = "Sounds/bigstars.mp3";
// A loaded box slides in the van from the door to its place in 1 s.
constexpr engine::Vec2 loadFrom{-13.521088f, 212.00002f};
constexpr engine::Vec2 loadTo{190.98596f, 246};
// Right of the van and its open door: carrying a box there loads nothing.
constexpr engine::Vec2 awayFromTheDoor{140, 560};

class BoxCollectTest : public BoxCollectDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        street = start<BoxCollectingScene>();
    }

    std::size_t fireworks() const {
        std::size_t n = 0;
        for (const engine::Node* child : street->getChildren()) {
            n += dynamic_cast<const engine::ParticleSystem*>(child) != nullptr;
        }
        return n;
    }
    bool turning(const engine::Sprite* tyre) const { return tyre->getNumberOfRunningActions() > 0; }
    const std::string& face(int k) const { return street->customer(k)->getPicturePath(); }
    std::string picture(int k, int n) const { return customerRows[k - 1].pictures[n - 1]; }
    engine::Vec2 home(int k) const { return customerRows[k - 1].boxHome; }

    ScopedValue<int> chapter{LoadingScene::sceneNum, 1};
    BoxCollectingScene* street = nullptr;
};

TEST_F(BoxCollectTest, TheVanDrivesInWithItsTyresTurningAndOpensItsDoorAtCustomerOne) {
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    advance(1.5f);
    EXPECT_NEAR(street->van->getPositionX(), 30.380096f + 250, 1);
    EXPECT_TRUE(turning(street->frontTyre));
    EXPECT_TRUE(turning(street->backTyre));
    EXPECT_FALSE(street->door->isVisible());
    EXPECT_FALSE(street->hintArrow->isVisible());
    // While the van drives in, box 1 cannot be taken.
    tap(boxPoint(street, 1));
    EXPECT_EQ(audio().countEffect(clickSound), 0u);

    advance(1.55f);
    EXPECT_FLOAT_EQ(street->van->getPositionX(), 530.3801f);
    EXPECT_FALSE(turning(street->frontTyre));
    EXPECT_FALSE(turning(street->backTyre));
    EXPECT_TRUE(street->door->isVisible());
    EXPECT_TRUE(street->hintArrow->isVisible());
    EXPECT_EQ(street->hintArrow->getPosition(), customerRows[0].arrowAt);
    EXPECT_FALSE(street->boxLocked[0]);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(face(k), picture(k, 2));
    EXPECT_TRUE(street->customer1Normal->isVisible());
}

TEST_F(BoxCollectTest, BoxesWaitingForTheVanCannotBeTakenOrMoved) {
    advance(driveInSeconds);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Boxes 3 and 4 stand off the screen; a touch there finds them all the same.
        const engine::Vec2 at = boxPoint(street, k);
        drag(at, street->doorPoint());
        EXPECT_FALSE(street->boxPicked[k - 1]);
        EXPECT_EQ(street->box(k)->getParent(), street->street);
        EXPECT_EQ(street->box(k)->getPosition(), home(k));
        EXPECT_EQ(face(k), picture(k, 2));
    }
    EXPECT_EQ(audio().countEffect(clickSound), 0u);
    EXPECT_TRUE(street->hintArrow->isVisible());
}

TEST_F(BoxCollectTest, ATapOnTheBoxClicksAndLeavesEverythingAsItWas) {
    advance(driveInSeconds);
    tap(boxPoint(street, 1));
    sounds::expectPlayed(audio(), {{clickSound}});
    EXPECT_TRUE(street->boxPicked[0]);
    EXPECT_EQ(street->box1->getParent(), street->street);
    EXPECT_EQ(street->box1->getPosition(), home(1));
    EXPECT_EQ(face(1), picture(1, 2));
    EXPECT_TRUE(street->hintArrow->isVisible()) << "no move, so the arrow stays";
}

TEST_F(BoxCollectTest, ABoxDroppedShortGoesHomeAndATakenBoxFollowsAnyLaterDrag) {
    advance(driveInSeconds);
    down(boxPoint(street, 1));
    move(awayFromTheDoor);
    EXPECT_EQ(street->box1->getParent(), street);
    EXPECT_EQ(street->box1->getPosition(), awayFromTheDoor);
    EXPECT_FLOAT_EQ(street->box1->getScale(), 0.7f);
    EXPECT_FALSE(street->hintArrow->isVisible());
    EXPECT_EQ(face(1), picture(1, 1)) << "the customer watches the box go";
    audio().clear();
    up(awayFromTheDoor);
    EXPECT_EQ(street->box1->getParent(), street->street);
    EXPECT_EQ(street->box1->getPosition(), home(1));
    EXPECT_EQ(street->box1->getLocalZOrder(), 4);
    EXPECT_EQ(face(1), picture(1, 2));
    EXPECT_TRUE(audio().log().empty()) << "going home makes no sound";
    EXPECT_FALSE(street->hintArrow->isVisible());

    // The box stays taken: a drag from far away brings it to the finger at the first move.
    down({900, 600});
    move({880, 580});
    EXPECT_EQ(street->box1->getParent(), street);
    EXPECT_EQ(street->box1->getPosition(), engine::Vec2(880, 580));
    up({880, 580});
    EXPECT_EQ(street->box1->getPosition(), home(1));
    EXPECT_EQ(audio().countEffect(clickSound), 0u);
}

TEST_F(BoxCollectTest, OnlyABoxCoveringTheDoorsPositionPointIsLoaded) {
    advance(driveInSeconds);
    const engine::Vec2 door = street->doorPoint();
    const engine::Rect doorPicture = street->door->getBoundingBox();
    const float doorHeight = doorPicture.size.height * 0.9f;
    // Low on the door's picture, far below its point: the pictures overlap, the point is out.
    const engine::Vec2 low{door.x, door.y - doorHeight * 0.45f};
    down(boxPoint(street, 1));
    move(low);
    ASSERT_TRUE(street->box1->getBoundingBox().intersectsRect(
        {street->van->convertToWorldSpace(doorPicture.origin),
         {doorPicture.size.width * 0.9f, doorHeight}}));
    EXPECT_FALSE(street->boxLocked[0]);
    EXPECT_EQ(street->box1->getParent(), street);
    move(door);
    EXPECT_TRUE(street->boxLocked[0]);
    EXPECT_EQ(street->box1->getParent(), street->van);
    up(door);
    EXPECT_EQ(street->box1->getParent(), street->van) << "a loaded box is not put back";
}

// Each box in turn, with L the moment it is loaded: the celebration; the slide into the van
// until L + 1 s, when the door shuts; the drive from L + 1.5 s, 6 s to the next customer (for
// box 4 the van's own 5 s, 800 to the right).
TEST_F(BoxCollectTest, EachBoxLoadedCelebratesSlidesInAndSendsTheVanOn) {
    advance(driveInSeconds);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        engine::Sprite* box = street->box(k);
        const CustomerRow& c = customerRows[k - 1];
        const std::size_t burstsBefore = fireworks();
        audio().clear();
        EXPECT_FALSE(street->nextButton->isVisible());
        EXPECT_EQ(street->customer1Normal->isVisible(), k == 1);
        carryIntoVan(street, k);
        EXPECT_EQ(fireworks(), burstsBefore + 4);
        sounds::expectPlayed(audio(), {{clickSound}, {celebrationSound}});
        auto boxRow = [&](const char* moment, engine::Vec2 at) {
            return layout::Row{.name = moment,
                               .node = box,
                               .picture = c.boxPicture,
                               .position = at,
                               .z = -7,
                               .scale = 0.7f,
                               .parent = street->van};
        };
        layout::expectLayout({
            boxRow("loaded", loadFrom),
            // The customer keeps the face of the box leaving; box 1 takes customer 1's overlay
            // with it, the others leave their customers whole.
            {.name = "customer",
             .node = street->customer(k),
             .picture = c.pictures[0],
             .position = c.at,
             .z = 4,
             .parent = street->street},
            {.name = "customer1Normal", .node = street->customer1Normal, .z = 4, .visible = false},
            {.name = "door", .node = street->door, .position = {-30.746674f, 227.99998f}, .z = -6},
            {.name = "street",
             .node = street->street,
             .position = {c.streetX, streetStart.y},
             .z = 2},
            {.name = "van",
             .node = street->van,
             .position = {vanStopX, vanStart.y},
             .z = 6,
             .scale = 0.9f},
        });
        EXPECT_EQ(street->nextButton->isVisible(), k == 4);
        EXPECT_FALSE(street->hintArrow->isVisible());

        advance(0.5f);
        layout::expectRow(boxRow("half way in", (loadFrom + loadTo) * 0.5f));
        EXPECT_TRUE(street->door->isVisible());
        advance(0.55f);
        layout::expectRow(boxRow("in", loadTo));
        EXPECT_FALSE(street->door->isVisible());
        EXPECT_FALSE(turning(street->frontTyre)) << "the van waits a moment";
        if (k < 4) {
            // Nothing can be taken while the van drives on.
            tap(boxPoint(street, k + 1));
            EXPECT_EQ(audio().countEffect(clickSound), 1u);
        }
        advance(0.4f);
        EXPECT_FALSE(turning(street->frontTyre)) << "L + 1.45 s";
        EXPECT_FLOAT_EQ(street->street->getPositionX(), c.streetX);
        advance(0.1f);
        EXPECT_TRUE(turning(street->frontTyre)) << "L + 1.55 s";
        EXPECT_TRUE(turning(street->backTyre));
        if (k < 4) {
            const float next = customerRows[k].streetX;
            advance(2.95f);
            EXPECT_NEAR(street->street->getPositionX(), (c.streetX + next) / 2, 3) << "L + 4.5 s";
            EXPECT_FLOAT_EQ(street->street->getPositionY(), streetStart.y);
            EXPECT_FALSE(street->door->isVisible());
            advance(3.05f);
            EXPECT_FLOAT_EQ(street->street->getPositionX(), next) << "L + 7.55 s";
            EXPECT_FALSE(turning(street->frontTyre));
            EXPECT_FALSE(turning(street->backTyre));
            EXPECT_TRUE(street->door->isVisible());
            layout::expectRow({.name = "hintArrow at the next box",
                               .node = street->hintArrow,
                               .picture = "arrow.png",
                               .position = customerRows[k].arrowAt,
                               .z = 20,
                               .scale = street->hintArrow->getScaleX(),
                               .scaleY = street->hintArrow->getScaleY()});
            EXPECT_FALSE(street->boxLocked[k]);
            EXPECT_TRUE(street->boxLocked[k - 1]);
            EXPECT_TRUE(street->boxPicked[k - 1]) << "a loaded box stays picked and locked";
        }
    }
    // The van leaves 800 to the right in 5 s; the street stays at the last customer.
    advance(2.45f);
    EXPECT_NEAR(street->van->getPositionX(), vanStopX + 400, 3) << "L + 4 s";
    advance(2.55f);
    EXPECT_FLOAT_EQ(street->van->getPositionX(), vanStopX + 800) << "L + 6.55 s";
    EXPECT_FLOAT_EQ(street->van->getPositionY(), vanStart.y);
    EXPECT_FLOAT_EQ(street->street->getPositionX(), -1904.5068f);
    EXPECT_TRUE(turning(street->frontTyre)) << "the tyres turn on off the screen";
    EXPECT_FALSE(street->door->isVisible());
    EXPECT_TRUE(street->nextButton->isVisible());
}

// A carried box leaves the street for the layer at z 4, at the finger, scale 0.7; its
// customer watches it go.
TEST_F(BoxCollectTest, ACarriedBoxIsOnTheLayerAtTheFinger) {
    advance(driveInSeconds);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        if (k > 1) {
            carryIntoVan(street, k - 1);
            advance(nextStopSeconds);
        }
        const CustomerRow& c = customerRows[k - 1];
        down(boxPoint(street, k));
        move(awayFromTheDoor);
        layout::expectLayout({
            {.name = "carried",
             .node = street->box(k),
             .picture = c.boxPicture,
             .position = awayFromTheDoor,
             .z = 4,
             .scale = 0.7f,
             .parent = street},
            {.name = "customer",
             .node = street->customer(k),
             .picture = c.pictures[0],
             .position = c.at,
             .z = 4},
        });
        up(awayFromTheDoor);
        layout::expectLayout({
            {.name = "back home",
             .node = street->box(k),
             .picture = c.boxPicture,
             .position = c.boxHome,
             .z = 4,
             .scale = 0.7f,
             .parent = street->street},
            {.name = "customer",
             .node = street->customer(k),
             .picture = c.pictures[1],
             .position = c.at,
             .z = 4},
        });
    }
}

TEST_F(BoxCollectTest, TheNextButtonCanBePressedAsSoonAsTheFourthBoxIsInAndOpensTheLoadingScene) {
    playThrough(street);
    ASSERT_TRUE(street->nextButton->isVisible());
    EXPECT_GT(audio().countEffect(celebrationSound), 0u);
    audio().clear();
    press(street->nextButton);
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log().front().kind, AudioKind::StopAll);
    sounds::expectPlayed(audio(), {{"Sounds/button_press 2.mp3"}});
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    // The wipe into the loading scene is followed on the road.
    frames(1);
    const engine::Scene* next = engine::SceneControl::instance().getIncomingScene();
    ASSERT_NE(next, nullptr);
    EXPECT_STREQ(next->getChildren().front()->className(), "LoadingScene");
}

}  // namespace
