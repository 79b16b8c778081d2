// The box-delivery stage's timed drive: what set-up shows, each stop's hand-over (box, door,
// the customer's face, celebration), the tyres and the door over the whole script, and that
// touches change nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "shell/LoadingScene.h"
#include "shell/SelectionScene.h"
#include "tests/stages/boxdelivery_driver.h"
#include "tests/stages/street_table.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/RoadSteps.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

class BoxDeliveryTest : public BoxDeliveryDriver<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        delivery = start<BoxDeliveryScene>();
        ASSERT_NE(delivery, nullptr);
    }

    int fireworks() const {
        int n = 0;
        for (engine::Node* child : delivery->getChildren()) {
            n += dynamic_cast<engine::ParticleSystem*>(child) && child->getLocalZOrder() == 30;
        }
        return n;
    }
    std::size_t stars() const { return audio().countEffect("Sounds/bigstars.mp3"); }
    // Up to time t, seconds from set-up (whole frames).
    void advanceTo(float t) { advance(t - float(engine::SceneControl::instance().elapsedTime())); }

    ScopedValue<int> character{SelectionScene::GirlSelected};
    ScopedValue<int> chapter{LoadingScene::sceneNum, 4};  // as the box-packing stage leaves it
    BoxDeliveryScene* delivery = nullptr;
};

TEST_F(BoxDeliveryTest, TheVanSetsOutWithNothingHandedOverYet) {
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const CustomerRow& c = customerRows[k - 1];
        EXPECT_EQ(delivery->customer(k)->getPicturePath(), c.pictures[0]);
        EXPECT_FALSE(delivery->box(k)->isVisible());
        EXPECT_EQ(delivery->box(k)->getParent(), delivery->street);
        EXPECT_EQ(delivery->box(k)->getPosition(), c.boxHome);
        EXPECT_FLOAT_EQ(delivery->box(k)->getScale(), 0.7f);
    }
    EXPECT_TRUE(delivery->customer1Normal->isVisible());
    EXPECT_FALSE(delivery->door->isVisible());
    EXPECT_FALSE(delivery->hintArrow->isVisible());
    EXPECT_FALSE(delivery->nextButton->isVisible());
    EXPECT_EQ(delivery->nextButton->getNormalImage()->getPicturePath(), "button/1.png");
    EXPECT_EQ(delivery->nextButton->getSelectedImage()->getPicturePath(), "button/1.png");
    EXPECT_EQ(delivery->street->getPosition(), streetStart);
    EXPECT_EQ(delivery->van->getPosition(), vanStart);
    EXPECT_GT(delivery->frontTyre->getNumberOfRunningActions(), 0u) << "the van drives in";
    EXPECT_GT(delivery->backTyre->getNumberOfRunningActions(), 0u);
    // Nothing of the collecting stage's touch rules runs here.
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(delivery->boxPicked[k]);
        EXPECT_TRUE(delivery->boxLocked[k]);
    }
}

struct StopCase {
    int k;
    float at;       // seconds from set-up
    float streetX;  // where the street stands while the van waits
    const char* face;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << "stop " << c.k << " at " << c.at << " s";
}

class BoxDeliveryStopTest : public BoxDeliveryTest,
                            public ::testing::WithParamInterface<StopCase> {};

TEST_P(BoxDeliveryStopTest, TheVanStopsAndHandsTheCustomerTheirBox) {
    const StopCase& c = GetParam();
    const int k = c.k;
    advanceTo(c.at - 0.05f);
    EXPECT_FALSE(delivery->box(k)->isVisible());
    EXPECT_NE(delivery->customer(k)->getPicturePath(), c.face);
    EXPECT_EQ(stars(), std::size_t(k - 1));
    EXPECT_EQ(fireworks(), 0) << "the last stop's bursts have faded and gone";
    EXPECT_FALSE(delivery->nextButton->isVisible());

    advanceTo(c.at + 0.05f);
    EXPECT_FLOAT_EQ(delivery->street->getPositionX(), c.streetX);
    EXPECT_FLOAT_EQ(delivery->street->getPositionY(), 326.00003f);
    EXPECT_FLOAT_EQ(delivery->van->getPositionX(), vanStopX);
    EXPECT_FLOAT_EQ(delivery->van->getPositionY(), 195.99997f);
    // The box appears where it has stood since set-up, on the street beside its customer.
    const CustomerRow& row = customerRows[k - 1];
    layout::expectLayout({
        {.name = "box",
         .node = delivery->box(k),
         .picture = row.boxPicture,
         .position = row.boxHome,
         .z = 4,
         .scale = 0.7f,
         .parent = delivery->street},
        {.name = "customer",
         .node = delivery->customer(k),
         .picture = c.face,
         .position = row.at,
         .z = 4,
         .parent = delivery->street},
        {.name = "door",
         .node = delivery->door,
         .picture = "door.png",
         .position = {-30.746674f, 227.99998f},
         .z = -6,
         .parent = delivery->van},
    });
    EXPECT_EQ(delivery->customer1Normal->isVisible(), false) << "gone from stop 1 on";
    EXPECT_EQ(stars(), std::size_t(k));
    EXPECT_EQ(fireworks(), 4);
    EXPECT_EQ(delivery->frontTyre->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(delivery->backTyre->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(delivery->nextButton->isVisible(), k == 4);
    // The others keep their faces: the later customers still wait, the earlier ones have theirs.
    for (int other = 1; other <= 4; ++other) {
        if (other == k) continue;
        SCOPED_TRACE(other);
        EXPECT_EQ(delivery->customer(other)->getPicturePath(),
                  customerRows[other - 1].pictures[other < k ? 1 : 0]);
        EXPECT_EQ(delivery->box(other)->isVisible(), other < k);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourStops, BoxDeliveryStopTest,
    ::testing::Values(StopCase{1, 3, 958.3098f, "characters/character1/boy2.png"},
                      StopCase{2, 11.5f, 135.49338f, "characters/character2/boy2.png"},
                      StopCase{3, 21.5f, -1231.8298f, "characters/character3/girl2.png"},
                      StopCase{4, 29.5f, -1904.5068f, "characters/character4/boy2.png"}),
    [](const auto& info) { return "stop" + std::to_string(info.param.k); });

// Over the whole script, frame by frame: the door opens at each stop and shuts when the next
// drive starts, the tyres turn exactly while it is shut, and the hint arrow never shows.
TEST_F(BoxDeliveryTest, TheDoorOpensAtEachStopAndTheTyresTurnOnlyWhileItIsShut) {
    std::vector<std::pair<float, float>> opened;  // (opened, shut), seconds from set-up
    float rotation = delivery->frontTyre->getRotation();
    bool wasOpen = false;
    for (int f = 1; f <= 36 * 60; ++f) {
        frames(1);
        const float t = float(f) * frame;
        const bool open = delivery->door->isVisible();
        if (open && !wasOpen) opened.emplace_back(t, -1);
        if (!open && wasOpen) opened.back().second = t;
        const float turned = delivery->frontTyre->getRotation() - rotation;
        rotation = delivery->frontTyre->getRotation();
        // A frame in which the door opens or shuts may still have turned them a little.
        if (open && wasOpen) {
            ASSERT_EQ(turned, 0) << "the tyres turn at a stop, t = " << t;
        }
        if (!open && !wasOpen) {
            ASSERT_GT(turned, 0) << "the tyres stand in a drive, t = " << t;
        }
        ASSERT_FALSE(delivery->hintArrow->isVisible()) << "t = " << t;
        wasOpen = open;
    }
    const std::vector<std::pair<float, float>> expected = {
        {3, 3.5f}, {11.5f, 13.5f}, {21.5f, 23.5f}, {29.5f, 31}};
    ASSERT_EQ(opened.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(opened[i].first, expected[i].first, 1.5f * frame);
        EXPECT_NEAR(opened[i].second, expected[i].second, 1.5f * frame);
    }
    // The van has left to the right; its tyres go on turning where nobody sees them.
    EXPECT_FLOAT_EQ(delivery->van->getPositionX(), 1500);
    EXPECT_FLOAT_EQ(delivery->van->getPositionY(), 195.99997f);
    EXPECT_GT(delivery->frontTyre->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(delivery->street->getPositionX(), -1904.5068f);
    EXPECT_EQ(stars(), 4u);
    EXPECT_EQ(fireworks(), 0) << "every burst has faded and gone";
}

// Where the street and the van stand over the script: the van's 3-s drive-in and 3-s way out
// from 31 s, the street's drives of 8, 8 and 6 s from 3.5, 13.5 and 23.5 s. Half way through
// a drive each stands half way, within a frame's travel.
TEST_F(BoxDeliveryTest, TheStreetAndTheVanDriveOnTheirTimetable) {
    const struct {
        float at;
        float streetX, vanX, within;
    } moments[] = {
        {1.5f, 958.3098f, 30.380096f + 250, 3},
        {3.4f, 958.3098f, vanStopX, 0.01f},
        {7.5f, (958.3098f + 135.49338f) / 2, vanStopX, 2},
        {13.4f, 135.49338f, vanStopX, 0.01f},
        {17.5f, (135.49338f - 1231.8298f) / 2, vanStopX, 2.5f},
        {23.4f, -1231.8298f, vanStopX, 0.01f},
        {26.5f, (-1231.8298f - 1904.5068f) / 2, vanStopX, 2},
        {30.9f, -1904.5068f, vanStopX, 0.01f},
        {32.5f, -1904.5068f, (vanStopX + 1500) / 2, 5.5f},
        {34.1f, -1904.5068f, 1500, 0.01f},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        advanceTo(m.at);
        EXPECT_NEAR(delivery->street->getPositionX(), m.streetX, m.within);
        EXPECT_NEAR(delivery->van->getPositionX(), m.vanX, m.within);
        EXPECT_FLOAT_EQ(delivery->street->getPositionY(), streetStart.y);
        EXPECT_FLOAT_EQ(delivery->van->getPositionY(), vanStart.y);
    }
}

// The boxes stay on the street and scroll away with it: they are handed over, not carried.
TEST_F(BoxDeliveryTest, HandedOverBoxesScrollAwayWithTheStreet) {
    advanceTo(3.05f);
    const engine::Vec2 onScreen =
        delivery->street->convertToWorldSpace(delivery->box1->getPosition());
    advanceTo(11.55f);
    const engine::Vec2 later = delivery->street->convertToWorldSpace(delivery->box1->getPosition());
    EXPECT_FLOAT_EQ(later.x - onScreen.x, 135.49338f - 958.3098f);
    EXPECT_EQ(delivery->box1->getPosition(), customerRows[0].boxHome);
}

// A child who taps and drags everywhere, the boxes, the van and the button's corner included,
// changes nothing: the script runs as if untouched and only its own sounds play.
TEST_F(BoxDeliveryTest, TouchesBeforeDuringAndAfterTheDriveChangeNothing) {
    const engine::Vec2 button =
        delivery->nextButton->getParent()->convertToWorldSpace(delivery->nextButton->getPosition());
    auto scribble = [&] {
        for (int k = 1; k <= 4; ++k) {
            const engine::Sprite* b = delivery->box(k);
            const engine::Vec2 at = b->getParent()->convertToWorldSpace(b->getPosition());
            drag(at, delivery->van->getPosition());
        }
        drag({100, 100}, {900, 500});
        tap(button);
        tap(delivery->van->getPosition());
    };
    for (float t : {0.5f, 3.2f, 7.0f, 12.0f, 22.0f, 29.0f}) {
        advanceTo(t);
        scribble();
        ASSERT_EQ(runningStageName(), "BoxDeliveryScene") << "t = " << t;
    }
    advanceTo(29.55f);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(delivery->box(k)->getParent(), delivery->street);
        EXPECT_EQ(delivery->box(k)->getPosition(), customerRows[k - 1].boxHome);
        EXPECT_TRUE(delivery->box(k)->isVisible());
        EXPECT_EQ(delivery->customer(k)->getPicturePath(), customerRows[k - 1].pictures[1]);
    }
    EXPECT_FLOAT_EQ(delivery->street->getPositionX(), -1904.5068f);
    sounds::expectPlayed(audio(), {{"Sounds/bigstars.mp3"},
                                   {"Sounds/bigstars.mp3"},
                                   {"Sounds/bigstars.mp3"},
                                   {"Sounds/bigstars.mp3"}});
    EXPECT_EQ(LoadingScene::sceneNum, 4);
}

struct PressCase {
    const char* name;
    float at;  // seconds from set-up
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name << " at " << c.at << " s";
}

class BoxDeliveryNextTest : public RoadSteps<BoxDeliveryTest>,
                            public ::testing::WithParamInterface<PressCase> {};

// The button works from the fourth stop on, with the van still standing, driving off or gone.
TEST_P(BoxDeliveryNextTest, TheButtonStopsTheSoundsAndReturnsToTheTitleScene) {
    watchThrough(delivery);
    advanceTo(GetParam().at);
    pressNextInto(delivery->nextButton, "BoxDeliveryScene", "MainScene");
    // Every effect is stopped first, a celebration's stars included.
    const auto& log = audio().log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(log[1].path, "Sounds/button_press 2.mp3");
    EXPECT_EQ(LoadingScene::sceneNum, 4) << "the title scene's play button writes it";
}

INSTANTIATE_TEST_SUITE_P(Moments, BoxDeliveryNextTest,
                         ::testing::Values(PressCase{"VanStanding", 29.6f},
                                           PressCase{"VanDrivingOff", 32},
                                           PressCase{"VanGone", 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxDeliveryTest, TheButtonCannotBePressedBeforeTheFourthStop) {
    advanceTo(29.4f);
    ASSERT_FALSE(delivery->nextButton->isVisible());
    audio().clear();
    press(delivery->nextButton);
    advance(1);
    EXPECT_EQ(runningStageName(), "BoxDeliveryScene");
    EXPECT_EQ(audio().countEffect("Sounds/button_press 2.mp3"), 0u);
}

}  // namespace
