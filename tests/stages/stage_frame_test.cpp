// The stage base: the zero start, the opening's listener, the scene services, the Java calls
// and the button pattern, seen through small stages of our own.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/JavaCalls.h"
#include "shell/LoadingScene.h"
#include "shell/StageLayer.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/SoundTable.h"
#include "tests/support/StageFixture.h"

namespace {

// A stage with members of every kind its set-up leaves alone, some without an initialiser, and a
// constructor of its own (so value-initialisation zeroes nothing), made in storage that the heap
// hands over dirty; the first touch records what they read.
class ProbeStage : public StageLayer {
  public:
    SUDSBURY_STAGE(ProbeStage)

    static constexpr unsigned char dirt = 0xA5;
    // Dirties the storage after the base's operator new has returned, so zeroes written by that
    // allocation do not survive and the members must be cleared later. A null result is passed on
    // untouched: the new expression then skips the constructor.
    static void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
        void* storage = StageLayer::operator new(size, tag);
        if (storage) std::memset(storage, dirt, size);
        return storage;
    }
    ProbeStage() {}

    // Claims every touch, but takes the reading at the first one alone, because the post-increment
    // compares the old count with 0. The count has its own initialiser, so it does not depend on
    // the zeroing being tested.
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        if (touches++ == 0) {
            zeroAtFirstTouch = !sprite && counter == 0 && phase == 0.0f && noInitialiser == 0 &&
                               !flagWithoutInitialiser && !spriteWithoutInitialiser;
            // One set flag among the twelve is enough to turn the result false, and it cannot turn
            // true again.
            for (bool flag : picked) zeroAtFirstTouch = zeroAtFirstTouch && !flag;
        }
        return true;
    }
    // Plays the press sound before noting the sender, so a test can check both the audio order and
    // which item called.
    void menuNextBack(engine::Ref* sender) {
        playButtonPress();
        senders.push_back(sender);
    }

    engine::ImageMenuItem* button = nullptr;
    engine::Sprite* sprite = nullptr;
    bool picked[12]{};
    int counter = 0;
    float phase = 0;
    // This and the next two have no initialiser on purpose. Unless something clears the storage
    // they read as 0xA5 bytes; giving them initialisers would leave the test with nothing to
    // prove.
    int noInitialiser;
    bool flagWithoutInitialiser;
    engine::Sprite* spriteWithoutInitialiser;
    int touches = 0;
    bool zeroAtFirstTouch = false;
    std::vector<engine::Ref*> senders;

  private:
    // Returning true reports that the set-up succeeded. The button stands well away from 500, 500,
    // where tests tap to reach the stage's own touch handler.
    bool buildStage() override {
        button = engine::ImageMenuItem::create("test/button.png", "test/button.png",
                                               [this](engine::Ref* s) { menuNextBack(s); });
        button->setPosition(200, 150);
        addChild(engine::Menu::create({button}), 20);
        return true;
    }
};

// Adds a child before it reports failure, so there is something half-built to be cleaned up when
// the leak checks count what is left.
class FailingStage : public StageLayer {
  public:
    SUDSBURY_STAGE(FailingStage)

  private:
    bool buildStage() override {
        addChild(engine::Sprite::create("test/button.png"));
        return false;
    }
};

// A full-screen layer below the stage that counts the touches it is offered.
struct Probe {
    engine::Layer* layer = nullptr;
    int began = 0;

    // The listener captures this Probe by address, so the Probe must stay in place for as long as
    // touches can arrive. Call it before adding the stage, so that the stage lies above and is
    // offered the touch first.
    void addTo(engine::Scene* scene) {
        layer = engine::Layer::create();
        auto* listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began;
            return true;
        };
        engine::SceneControl::instance()
            .getEventDispatcher()
            .addEventListenerWithSceneGraphPriority(listener, layer);
        scene->addChild(layer);
    }
};

class StageFrameTest : public StageFixture {
  protected:
    // The small and large pictures differ in both width and height, so a resize shows in either
    // one.
    void SetUp() override {
        StageFixture::SetUp();
        standInPicture("test/button.png", 80, 60);
        standInPicture("test/small.png", 10, 20);
        standInPicture("test/large.png", 30, 40);
    }
};

TEST_F(StageFrameTest, MembersTheSetUpLeavesAloneReadZeroAtTheFirstTouch) {
    auto* stage = start<ProbeStage>();
    ASSERT_NE(stage, nullptr);
    advance(0.1f);
    tap(500, 500);
    // Shows that the tap reached the stage. Otherwise a false reading below could just mean that
    // nothing was recorded.
    EXPECT_EQ(stage->touches, 1);
    EXPECT_TRUE(stage->zeroAtFirstTouch);
}

TEST_F(StageFrameTest, OpeningRegistersListenerBackKeyAndBanner) {
    auto* stage = start<ProbeStage>();
    EXPECT_FLOAT_EQ(stage->visibleSize.width, 960);
    EXPECT_FLOAT_EQ(stage->visibleSize.height, 640);
    EXPECT_TRUE(stage->isKeyboardEnabled());
    EXPECT_EQ(javaCallNames(), std::vector<std::string>{"showAddBanner"});
    EXPECT_STREQ(stage->className(), "ProbeStage");
}

// A usual stage swallows what it claims; the loading scene lets it through.
TEST_F(StageFrameTest, OnlyTheLoadingSceneLetsAClaimedTouchThrough) {
    // Holds factories rather than ready-made layers, so each layer is built inside its own round,
    // after resetControl(). The lambdas capture nothing and so convert to plain function pointers.
    struct Case {
        const char* name;
        engine::Layer* (*make)();
        int probeBegan;
    } cases[] = {
        {"usual stage", [] { return static_cast<engine::Layer*>(ProbeStage::create()); }, 0},
        {"loading scene", [] { return static_cast<engine::Layer*>(LoadingScene::create()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetControl();
        Probe probe;
        engine::Scene* scene = engine::Scene::create();
        probe.addTo(scene);
        scene->addChild(c.make());
        run(scene);
        advance(0.1f);
        down({480, 320});
        up({480, 320});
        // The probe is told of the touch just when the layer above lets it through: 0 for the
        // usual stage, 1 for the loading scene.
        EXPECT_EQ(probe.began, c.probeBegan);
    }
}

// Four fireworks in this order at the centre, z 30, each as its file describes it, and the
// big-stars sound; a second celebration adds four more and removes nothing, and each burst
// leaves the stage once its last spark has faded.
TEST_F(StageFrameTest, EachCelebrationAddsFourFireworksAtTheCentreAndTheSoundUntilTheyFade) {
    auto* stage = start<ProbeStage>();
    // Also the index of the first firework: at z 30 the bursts come after the menu at z 20 in the
    // child list.
    const std::size_t before = stage->getChildrenCount();
    audio().clear();
    stage->showParitcles();
    sounds::expectPlayed(audio(), {{"Sounds/bigstars.mp3"}});
    // Sets the two celebrations a second apart in age, so that they leave the stage at different
    // times below.
    advance(1);
    audio().clear();
    stage->showParitcles();
    sounds::expectPlayed(audio(), {{"Sounds/bigstars.mp3"}});
    frames(1);

    const auto& children = stage->getChildren();
    ASSERT_EQ(children.size(), before + 8);
    const char* files[] = {"Sounds/fW_Green.plist", "Sounds/fW_Red.plist", "Sounds/fW_Yellow.plist",
                           "Sounds/fW_Blue.plist"};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const auto* burst = dynamic_cast<const engine::ParticleSystem*>(children[before + i]);
        ASSERT_NE(burst, nullptr);
        // The index wraps after four, so child 5 is the second burst of the second celebration and
        // must be the red one again.
        EXPECT_EQ(burst->getSourcePath(), files[i % 4]);
        layout::expectRow({.name = files[i % 4],
                           .node = burst,
                           .position = {480, 320},
                           .z = 30,
                           .parent = stage});
        // Nothing of the file's own description is overridden.
        EXPECT_GT(burst->getConfig().maxParticles, 0) << "the file did not load";
        // Two empty configurations would also compare equal, which is why the count is checked to
        // be above zero first.
        EXPECT_EQ(burst->getTotalParticles(), burst->getConfig().maxParticles);
        EXPECT_EQ(burst->getPosVar(), burst->getConfig().sourcePositionVariance);
    }

    // A burst emits for 0.15 s and its sparks live at most 1.55 s: then it leaves the stage.
    advance(0.4f);
    // A burst is gone after at most 0.15 + 1.55 = 1.7 s. The first four are now about 1.42 s old;
    // the next step takes them to 1.82 s, with the second four at 0.82 s, and the last step takes
    // those to 1.82 s as well.
    EXPECT_EQ(stage->getChildrenCount(), before + 8) << "the first still has sparks";
    advance(0.4f);
    EXPECT_EQ(stage->getChildrenCount(), before + 4) << "the first has faded";
    advance(1);
    EXPECT_EQ(stage->getChildrenCount(), before);
}

TEST_F(StageFrameTest, EveryReleasedKeyIsLoggedAndOnlyTheBackKeyAsksForTheDialogue) {
    start<ProbeStage>();
    advance(0.1f);
    // Taken after the opening, so that its banner call is not counted with the keys' calls.
    const unsigned lookups = engine::JavaBridge::instance().lookupCount();
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Space,
                                engine::KeyCode::Back, engine::KeyCode::Enter}) {
        releaseKey(key);
    }
    // The same text is logged for each of the four keys, Space and Enter included, while the
    // dialogue is asked for twice, once for each Back.
    EXPECT_EQ(logCount("You pressed back button"), 4u);
    EXPECT_EQ(javaCalls("showExitDialogue"), 2u);
    // Each call looks its method up afresh.
    EXPECT_EQ(engine::JavaBridge::instance().lookupCount(), lookups + 2);
}

TEST_F(StageFrameTest, WithoutTheAppActivityEveryCallIsSkippedAndNothingLeaks) {
    // Set before the start, so the opening's banner call is skipped too and the Java log can be
    // expected to be empty.
    withoutAppActivity();
    start<ProbeStage>();
    advance(0.1f);
    pressBackKey();
    java::requestNewInterstitial();
    java::showAdmobInterstitial();
    // No value means that the question could not be asked, which is different from an answer of
    // false.
    EXPECT_EQ(java::isInterstialClosed(), std::nullopt);
    EXPECT_TRUE(javaLog().empty());
    EXPECT_EQ(logCount("You pressed back button"), 1u);
    EXPECT_EQ(leakedJavaRefs(), 0u);
}

TEST_F(StageFrameTest, EveryCallReleasesItsReferences) {
    // The answer the Java side will give. It comes back as a filled optional holding true.
    interstitialClosed = true;
    auto* stage = start<ProbeStage>();
    java::requestNewInterstitial();
    java::showAdmobInterstitial();
    EXPECT_EQ(java::isInterstialClosed(), true);
    stage->openURL("https://play.example.org/store/apps/details?id=org.sudsbury.game");
    // Must stop the test on failure, since back() on an empty log is undefined. The same goes for
    // the size check before args[0].
    ASSERT_EQ(javaCalls("openURL"), 1u);
    const auto& call = javaLog().back();
    EXPECT_EQ(call.classPath, SUDSBURY_ENGINE_ACTIVITY_CLASS);
    ASSERT_EQ(call.args.size(), 1u);
    EXPECT_EQ(std::get<std::string>(call.args[0]),
              "https://play.example.org/store/apps/details?id=org.sudsbury.game");
    EXPECT_EQ(leakedJavaRefs(), 0u);
}

TEST_F(StageFrameTest, OpenUrlWithoutTheEngineActivityDoesNothing) {
    // Withdraws this one method by name. The leak count still matters although no call is made,
    // since a lookup that fails part-way may already hold references.
    withoutJavaMethod("openURL");
    auto* stage = start<ProbeStage>();
    stage->openURL("https://play.example.org/");
    EXPECT_EQ(javaCalls("openURL"), 0u);
    EXPECT_EQ(leakedJavaRefs(), 0u);
}

TEST_F(StageFrameTest, ChangetextureResizesOnlyForAPictureThatLoads) {
    auto* stage = start<ProbeStage>();
    auto* sprite = engine::Sprite::create("test/small.png");
    stage->addChild(sprite);
    // Kept for its address: changing to the picture already shown must leave the very same texture
    // in place.
    engine::Texture* small = sprite->getTexture();

    stage->changetexture(sprite, "test/small.png");
    EXPECT_EQ(sprite->getTexture(), small);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(10, 20));

    stage->changetexture(sprite, "test/large.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(sprite->getPicturePath(), "test/large.png");

    // A picture that cannot be loaded changes neither the size nor the path, so the sprite keeps
    // showing the large one.
    stage->changetexture(sprite, "test/not there.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 40));
    EXPECT_EQ(sprite->getPicturePath(), "test/large.png");
}

TEST_F(StageFrameTest, AButtonStopsEveryEffectBeforeItsSoundAndLeavesTheMusic) {
    auto* stage = start<ProbeStage>();
    advance(0.1f);
    engine::Audio::instance().playBackgroundMusic("Sounds/bg.mp3", true);
    engine::EffectId water = engine::Audio::instance().playEffect("Sounds/water.mp3", true);
    // Drops the entries for the music and the water, so the log holds what the press itself
    // causes.
    audio().clear();

    press(stage->button);

    ASSERT_EQ(stage->senders, std::vector<engine::Ref*>{stage->button});
    const auto& log = audio().log();
    ASSERT_EQ(log.size(), 2u);
    // The order matters: stopping every effect after the press sound had started would cut that
    // sound off as well.
    EXPECT_EQ(log[0].kind, engine::RecordingAudio::Entry::Kind::StopAll);
    EXPECT_EQ(log[1].kind, engine::RecordingAudio::Entry::Kind::Effect);
    sounds::expectPlayed(audio(), {{"Sounds/button_press 2.mp3"}});
    EXPECT_FALSE(audio().isEffectPlaying(water));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

// A stage whose set-up fails gives no stage and no scene; replacing with that is ignored, so
// the running stage carries on.
TEST_F(StageFrameTest, AFailedSetUpGivesNoSceneAndLeavesNothingBehind) {
    auto* running = start<ProbeStage>();
    advance(0.1f);
    // Both counts are taken with the running stage already settled, so a later difference can come
    // from the failed set-up alone.
    const std::size_t listeners =
        engine::SceneControl::instance().getEventDispatcher().listenerCount();
    const std::size_t live = engine::Ref::liveCount();

    EXPECT_EQ(FailingStage::create(), nullptr);
    engine::SceneControl::instance().replaceScene(FailingStage::createScene());
    advance(0.1f);
    // Objects waiting in the pool still count as live. Without this drain the comparison below
    // could fail for objects that are about to go.
    engine::AutoreleasePool::instance().drain();

    EXPECT_EQ(engine::Ref::liveCount(), live);
    EXPECT_EQ(engine::SceneControl::instance().getEventDispatcher().listenerCount(), listeners);
    EXPECT_EQ(stage<ProbeStage>(), running);
    // Being the same object is not enough: the running stage must also still receive touches, and
    // this is its first.
    tap(500, 500);
    EXPECT_EQ(running->touches, 1);
}

}  // namespace
