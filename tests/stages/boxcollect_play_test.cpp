// The box-collecting stage's play: the drive-in, which box may be taken when, carrying a box into
// the van or dropping it short, the customers' faces, the celebration and the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "shell/LoadingScene.h"
#include "tests/stages/boxcollect_driver.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

using AudioKind = engine::RecordingAudio::Entry::Kind;

constexpr const char* clickSound = "Sounds/click.mp3";
constexpr const char* celebrationSound = "Sounds/bigstars.mp3";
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
    std::string picture(int k, int n) const {
        return StreetStage::customers[k - 1].pictures[n - 1];
    }
    engine::Vec2 home(int k) const { return StreetStage::customers[k - 1].boxHome; }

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
    EXPECT_EQ(street->hintArrow->getPosition(), home(1) + engine::Vec2(0, 50));
    EXPECT_FALSE(street->boxLocked[0]);
    for (int k = 1; k <= StreetStage::customerCount; ++k) EXPECT_EQ(face(k), picture(k, 2));
    EXPECT_TRUE(street->customer1Normal->isVisible());
}

TEST_F(BoxCollectTest, BoxesWaitingForTheVanCannotBeTakenOrMoved) {
    advance(driveInSeconds);
    for (int k = 2; k <= StreetStage::customerCount; ++k) {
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
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{clickSound});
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
    EXPECT_FLOAT_EQ(street->box1->getScale(), StreetStage::boxScale);
    EXPECT_FALSE(street->hintArrow->isVisible());
    EXPECT_EQ(face(1), picture(1, 1)) << "the customer watches the box go";
    audio().clear();
    up(awayFromTheDoor);
    EXPECT_EQ(street->box1->getParent(), street->street);
    EXPECT_EQ(street->box1->getPosition(), home(1));
    EXPECT_EQ(street->box1->getLocalZOrder(), StreetStage::onStreetZ);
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
    const float doorHeight = doorPicture.size.height * StreetStage::vanScale;
    // Low on the door's picture, far below its point: the pictures overlap, the point is out.
    const engine::Vec2 low{door.x, door.y - doorHeight * 0.45f};
    down(boxPoint(street, 1));
    move(low);
    ASSERT_TRUE(street->box1->getBoundingBox().intersectsRect(
        {street->van->convertToWorldSpace(doorPicture.origin),
         {doorPicture.size.width * StreetStage::vanScale, doorHeight}}));
    EXPECT_FALSE(street->boxLocked[0]);
    EXPECT_EQ(street->box1->getParent(), street);
    move(door);
    EXPECT_TRUE(street->boxLocked[0]);
    EXPECT_EQ(street->box1->getParent(), street->van);
    up(door);
    EXPECT_EQ(street->box1->getParent(), street->van) << "a loaded box is not put back";
}

struct LoadCase {
    int box;
    float streetXAfter;  // the next stop; the van leaves instead after box 4
};

constexpr LoadCase loadCases[] = {
    {1, 135.49338f},
    {2, -1231.8298f},
    {3, -1904.5068f},
    {4, -1904.5068f},
};

// Each box in turn: celebration, slide into the van, the wait, the drive and the next stop.
TEST_F(BoxCollectTest, EachBoxLoadedCelebratesSlidesInAndSendsTheVanOn) {
    advance(driveInSeconds);
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.box);
        const int k = c.box;
        const std::size_t burstsBefore = fireworks();
        audio().clear();
        EXPECT_FALSE(street->nextButton->isVisible());
        EXPECT_EQ(street->customer1Normal->isVisible(), k == 1);
        carryIntoVan(street, k);
        EXPECT_EQ(fireworks(), burstsBefore + 4);
        EXPECT_EQ(audio().effectPaths(), (std::vector<std::string>{clickSound, celebrationSound}));
        EXPECT_EQ(street->box(k)->getParent(), street->van);
        EXPECT_EQ(street->box(k)->getLocalZOrder(), BoxCollectingScene::loadedBoxZ);
        EXPECT_EQ(street->box(k)->getPosition(), BoxCollectingScene::loadFrom);
        EXPECT_EQ(face(k), picture(k, 1)) << "the customer keeps the face of the box leaving";
        // Box 1 takes customer 1's overlay with it; the others leave their customers whole.
        EXPECT_FALSE(street->customer1Normal->isVisible());
        EXPECT_TRUE(street->customer(k)->isVisible());
        EXPECT_EQ(street->nextButton->isVisible(), k == 4);

        advance(BoxCollectingScene::slideSeconds + 0.05f);
        EXPECT_EQ(street->box(k)->getPosition(), BoxCollectingScene::loadTo);
        EXPECT_FALSE(street->door->isVisible());
        EXPECT_FALSE(turning(street->frontTyre)) << "the van waits a moment";
        if (k < 4) {
            // Nothing can be taken while the van drives on.
            tap(boxPoint(street, k + 1));
            EXPECT_EQ(audio().countEffect(clickSound), 1u);
        }
        advance(0.5f);
        EXPECT_TRUE(turning(street->frontTyre));
        EXPECT_TRUE(turning(street->backTyre));
        if (k < 4) {
            advance(BoxCollectingScene::driveSeconds);
            EXPECT_FLOAT_EQ(street->street->getPositionX(), c.streetXAfter);
            EXPECT_FALSE(turning(street->frontTyre));
            EXPECT_TRUE(street->door->isVisible());
            EXPECT_TRUE(street->hintArrow->isVisible());
            EXPECT_EQ(street->hintArrow->getPosition(), home(k + 1) + engine::Vec2(0, 50));
            EXPECT_FALSE(street->boxLocked[k]);
        }
    }
    // The van leaves 800 to the right in 5 s; the street stays at the last customer.
    advance(BoxCollectingScene::leaveSeconds);
    EXPECT_FLOAT_EQ(street->van->getPositionX(), 530.3801f + 800);
    EXPECT_FLOAT_EQ(street->street->getPositionX(), -1904.5068f);
    EXPECT_TRUE(turning(street->frontTyre)) << "the tyres turn on off the screen";
    EXPECT_FALSE(street->door->isVisible());
}

TEST_F(BoxCollectTest, TheNextButtonCanBePressedAsSoonAsTheFourthBoxIsInAndOpensTheLoadingScene) {
    playThrough(street);
    ASSERT_TRUE(street->nextButton->isVisible());
    EXPECT_GT(audio().countEffect(celebrationSound), 0u);
    audio().clear();
    press(street->nextButton);
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log().front().kind, AudioKind::StopAll);
    EXPECT_EQ(audio().effectPaths(), std::vector<std::string>{"Sounds/button_press 2.mp3"});
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    // The wipe into the loading scene is followed on the road.
    frames(1);
    const engine::Scene* next = engine::SceneControl::instance().getIncomingScene();
    ASSERT_NE(next, nullptr);
    EXPECT_STREQ(next->getChildren().front()->className(), "LoadingScene");
}

}  // namespace
