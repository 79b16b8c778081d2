// The van wash's sounds: the click and the put-back, the tools' loops (heard on contact for the
// blow-dryer and the tyre cleaner, until release for the others) and every button's press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/carwash_driver.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

using Kind = engine::RecordingAudio::Entry::Kind;

class CarWashSoundsTest : public CarWashTest {
  protected:
    // The ids of the effects started with this path, in order.
    std::vector<engine::EffectId> started(const std::string& path) const {
        std::vector<engine::EffectId> ids;
        for (const auto& e : audio().log()) {
            if (e.kind == Kind::Effect && e.path == path) ids.push_back(e.id);
        }
        return ids;
    }
    bool stopped(engine::EffectId id) const {
        for (const auto& e : audio().log()) {
            if (e.kind == Kind::StopEffect && e.id == id) return true;
        }
        return false;
    }
};

TEST_F(CarWashSoundsTest, TheSetUpIsSilentAndAsksForTheBanner) {
    advance(1);
    EXPECT_TRUE(audio().log().empty());
    EXPECT_EQ(javaCalls("showAddBanner"), 1u);
}

TEST_F(CarWashSoundsTest, TakingAToolClicksAndLettingGoPutsItBackWithASound) {
    bringIn(*wash, CarWashScene::BlowDryerStep);
    audio().clear();
    grab(*wash, CarWashScene::BlowDryerStep);
    sounds::expectPlayed(audio(), {{"Sounds/click.mp3"}});
    audio().clear();
    lift();
    sounds::expectPlayed(audio(), {{"Sounds/tool_back_to_place.mp3"}});
    EXPECT_EQ(sounds::effectsStopped(audio()), std::vector<engine::EffectId>{0})
        << "the machine loop, never started, is stopped by its id all the same";
}

// Off the dirt the blow-dryer and the tyre cleaner fall silent at once, and start afresh on it.
TEST_F(CarWashSoundsTest, ContactToolsAreHeardOnlyWhileTheyTouchTheirDirt) {
    struct Case {
        int step;
        engine::Sprite* CarWashScene::*dirt;
        const char* sound;
        std::size_t loopsAtOnce;  // the tyre cleaner has one loop per tyre
    } cases[] = {
        {CarWashScene::BlowDryerStep, &CarWashScene::dust, "Sounds/machine.mp3", 1},
        {CarWashScene::TyreCleanerStep, &CarWashScene::rightTyreMud, "Sounds/Rub 2.mp3", 1},
        {CarWashScene::TyreCleanerStep, &CarWashScene::leftTyreMud, "Sounds/Rub 2.mp3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        restart();
        holdTool(c.step);
        audio().clear();
        const engine::Vec2 dirt = (wash->*c.dirt)->getPosition();
        rub(c.step, dirt, 10);
        auto ids = started(c.sound);
        ASSERT_EQ(ids.size(), c.loopsAtOnce);
        sounds::expectPlayed(audio(), {{c.sound, true}});
        EXPECT_FALSE(stopped(ids[0]));

        rub(c.step, {480, 640}, 2);  // clear of every dirt patch
        EXPECT_TRUE(stopped(ids[0]));
        rub(c.step, dirt, 3);
        ids = started(c.sound);
        ASSERT_EQ(ids.size(), 2 * c.loopsAtOnce);
        EXPECT_FALSE(stopped(ids[1]));
        lift();
        EXPECT_TRUE(stopped(ids[1]));
        // Let go on the dirt, taken again and put straight back on it: heard afresh.
        grab(*wash, c.step);
        rub(c.step, dirt, 1);
        EXPECT_EQ(started(c.sound).size(), 3 * c.loopsAtOnce);
        lift();
    }
}

// The sponge, the shower and the cloth keep their loop off target until the finger lifts.
TEST_F(CarWashSoundsTest, RubbingToolsKeepTheirLoopUntilRelease) {
    struct Case {
        int step;
        const char* sound;
    } cases[] = {
        {CarWashScene::SpongeStep, "Sounds/soap rub.wav"},
        {CarWashScene::ShowerStep, "Sounds/shower.mp3"},
        {CarWashScene::ClothStep, "Sounds/Rub 2.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        restart();
        holdTool(c.step);
        audio().clear();
        // Over bubble 1, which is also drop 6's neighbour; nothing finishes in three moves.
        const engine::Vec2 target = c.step == CarWashScene::ClothStep
                                        ? dropSprites(*wash)[0]->getPosition()
                                        : bubbles(*wash)[0]->getPosition();
        rub(c.step, target, 3);
        auto ids = started(c.sound);
        ASSERT_EQ(ids.size(), 1u);
        sounds::expectPlayed(audio(), {{c.sound, true}});
        rub(c.step, {480, 620}, 5);
        EXPECT_FALSE(stopped(ids[0]));
        rub(c.step, target, 3);
        EXPECT_EQ(started(c.sound).size(), 1u);
        lift();
        EXPECT_TRUE(stopped(ids[0]));
    }
}

TEST_F(CarWashSoundsTest, TheReleaseThatEndsTheSpongeStepPutsBackTwice) {
    holdTool(CarWashScene::SpongeStep);
    for (engine::Sprite* bubble : bubbles(*wash)) {
        rubUntil(CarWashScene::SpongeStep, bubble->getPosition(),
                 [&] { return bubble->getOpacity() > 249; });
    }
    const engine::EffectId soap = started("Sounds/soap rub.wav").back();
    audio().clear();
    lift();
    sounds::expectPlayed(audio(), {{"Sounds/tool_back_to_place.mp3"},
                                   {"Sounds/bigstars.mp3"},
                                   {"Sounds/tool_back_to_place.mp3"}});
    EXPECT_EQ(sounds::effectsStopped(audio()), (std::vector<engine::EffectId>{soap, soap}))
        << "by the release, then by the step's end";
}

// Each finished step: the big stars first, then the step's loops stop by id (the tyre
// cleaner's left one first); the sponge's end then puts back once more.
TEST_F(CarWashSoundsTest, AFinishedStepStopsItsLoopsAfterTheCelebration) {
    struct Case {
        int step;
        const char* loop;
        std::vector<int> stops;  // indices of the loop's plays, in the order they are stopped
        bool putBack;
    } cases[] = {
        {CarWashScene::BlowDryerStep, "Sounds/machine.mp3", {0}, false},
        {CarWashScene::TyreCleanerStep, "Sounds/Rub 2.mp3", {1, 0}, false},  // played right, left
        {CarWashScene::SpongeStep, "Sounds/soap rub.wav", {0}, true},
        {CarWashScene::ShowerStep, "Sounds/shower.mp3", {0}, false},
        {CarWashScene::ClothStep, "Sounds/Rub 2.mp3", {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toolRows[c.step].name);
        restart();
        playUpTo(*wash, c.step);
        audio().clear();
        playStep(*wash, c.step);
        const auto ids = started(c.loop);
        const auto& log = audio().log();
        std::size_t at = log.size();
        while (at > 0 && log[at - 1].path != "Sounds/bigstars.mp3") --at;
        ASSERT_GT(at, 0u) << "no celebration";
        std::vector<engine::EffectId> stoppedAfter;
        std::vector<std::string> playedAfter;
        for (std::size_t i = at; i < log.size(); ++i) {
            if (log[i].kind == Kind::StopEffect) stoppedAfter.push_back(log[i].id);
            if (log[i].kind == Kind::Effect) playedAfter.push_back(log[i].path);
            if (log[i].kind == Kind::StopEffect) {
                EXPECT_TRUE(playedAfter.empty()) << "the put-back comes after the stops";
            }
        }
        std::vector<engine::EffectId> expected;
        for (int n : c.stops) {
            ASSERT_LT(std::size_t(n), ids.size());
            expected.push_back(ids[std::size_t(n)]);
        }
        EXPECT_EQ(stoppedAfter, expected);
        EXPECT_EQ(playedAfter, c.putBack ? std::vector<std::string>{"Sounds/tool_back_to_place.mp3"}
                                         : std::vector<std::string>{});
        EXPECT_EQ(sounds::stopAllCount(audio()), 1u) << "the tool button's press only";
    }
}

// Every button of the stage: all effects stopped first, then the button sound once.
TEST_F(CarWashSoundsTest, EveryButtonStopsAllEffectsThenPlaysTheButtonSound) {
    struct Case {
        const char* name;
        int playedSteps;
        engine::ImageMenuItem* CarWashScene::*item;
        int toolButton;  // -1: not a tool button
    } cases[] = {
        {"corner", 0, &CarWashScene::cornerButton, -1},
        {"tool 1", 0, nullptr, 0},
        {"tool 3", 2, nullptr, 2},
        {"tool 5", 4, nullptr, 4},
        {"next", 5, &CarWashScene::nextButton, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        playUpTo(*wash, c.playedSteps);
        audio().clear();
        press(c.item ? wash->*c.item : wash->toolButtons[c.toolButton]);
        const auto& log = audio().log();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].kind, Kind::StopAll);
        sounds::expectPlayed(audio(), {{"Sounds/button_press 2.mp3"}});
    }
}

// The corner button silences a held sponge; its flag says it still plays, so rubbing on starts
// no new loop until the finger is lifted and the sponge taken again.
TEST_F(CarWashSoundsTest, TheCornerButtonSilencesAHeldRubbingToolUntilItIsTakenAgain) {
    holdTool(CarWashScene::SpongeStep);
    const engine::Vec2 b1 = bubbles(*wash)[0]->getPosition();
    rub(CarWashScene::SpongeStep, b1, 2);
    audio().clear();
    tap(centreOf(wash->cornerButton), 1);  // a second finger: the sponge stays held
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log()[0].kind, Kind::StopAll);
    EXPECT_TRUE(wash->spongePicked);
    EXPECT_TRUE(wash->soapSoundOn);
    rub(CarWashScene::SpongeStep, b1, 5);
    EXPECT_EQ(started("Sounds/soap rub.wav").size(), 0u);
    lift();
    grab(*wash, CarWashScene::SpongeStep);
    rub(CarWashScene::SpongeStep, b1, 2);
    EXPECT_EQ(started("Sounds/soap rub.wav").size(), 1u);
}

// A blow-dryer silenced by the corner button is heard again after it leaves the dust and
// comes back.
TEST_F(CarWashSoundsTest, TheCornerButtonSilencesTheBlowDryerUntilItTouchesTheDustAnew) {
    holdTool(CarWashScene::BlowDryerStep);
    const engine::Vec2 dust = wash->dust->getPosition();
    rub(CarWashScene::BlowDryerStep, dust, 2);
    audio().clear();
    tap(centreOf(wash->cornerButton), 1);
    ASSERT_FALSE(audio().log().empty());
    EXPECT_EQ(audio().log()[0].kind, Kind::StopAll);
    rub(CarWashScene::BlowDryerStep, dust, 3);
    EXPECT_EQ(started("Sounds/machine.mp3").size(), 0u);
    rub(CarWashScene::BlowDryerStep, {480, 640}, 1);
    rub(CarWashScene::BlowDryerStep, dust, 1);
    EXPECT_EQ(started("Sounds/machine.mp3").size(), 1u);
}

}  // namespace
