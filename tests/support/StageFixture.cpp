// The stage fixture: a fresh scene control, audio, Java side and log for every test.
#include "tests/support/StageFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/control/GLView.h"
#include "engine/core/AssetPath.h"
#include "engine/input/Touch.h"
#include "engine/media/TextureCache.h"
#include "tests/support/ScriptRecorder.h"

namespace {

// Name and JNI signature: ()V takes nothing and returns nothing, ()Z returns a boolean. The names
// are used as spelt here, and registerJava compares against the last one, so the two must change
// together.
constexpr const char* appMethods[][2] = {
    {"showExitDialogue", "()V"},       {"showAddBanner", "()V"},
    {"requestNewInterstitial", "()V"}, {"showAdmobInterstitial", "()V"},
    {"isInterstialClosed", "()Z"},
};

}  // namespace

StageFixture::StageFixture() = default;
StageFixture::~StageFixture() = default;

void StageFixture::SetUp() {
    recorder = ScriptRecorder::fromEnvironment();
    // Installed first so that the rest of the set-up is logged too. The sink holds this fixture's
    // address, so TearDown must put the old one back before the fixture goes. The views are copied
    // into strings because they own no text.
    previousSink = engine::setLogSink(
        [this](engine::LogPriority priority, std::string_view tag, std::string_view text) {
            logLines_.push_back({priority, std::string(tag), std::string(text)});
        });
    auto backend = std::make_unique<engine::RecordingAudio>();
    // The plain pointer is taken before the move gives the backend away; it is for looking at the
    // log and does not own it.
    recordingAudio = backend.get();
    engine::Audio::install(std::move(backend));
    registerJava();
    // The references already alive are the baseline, so a test answers only for those it adds.
    javaRefsAtStart = engine::JavaBridge::instance().liveLocalRefs();
    engine::setAssetRoot(SUDSBURY_SOURCE_ASSETS);
    resetControl();
}

void StageFixture::TearDown() {
    // The order matters: the recorder writes its final state first, the scenes end while the Java
    // methods are still registered, and the leak count comes after that so it includes what ending
    // them did. The log sink is put back last, which keeps lines logged on the way down in this
    // test's log.
    if (recorder) recorder->finish();
    engine::SceneControl::instance().end();
    EXPECT_EQ(leakedJavaRefs(), 0u) << "a Java call kept a local reference";
    engine::JavaBridge::instance().unregisterAll();
    engine::setLogSink(std::move(previousSink));
}

void StageFixture::resetControl() {
    auto& control = engine::SceneControl::instance();
    control.end();
    engine::GLView* view = engine::GLView::create("Sudsbury test");
    view->setFrameSize(960, 640);
    // The design size equals the frame size, so the exact fit scales by 1 on both axes and a
    // design unit is one frame pixel.
    view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
    control.setOpenGLView(view);
}

std::size_t StageFixture::leakedJavaRefs() const {
    return engine::JavaBridge::instance().liveLocalRefs() - javaRefsAtStart;
}

void StageFixture::registerJava() {
    auto& bridge = engine::JavaBridge::instance();
    // Starting from nothing lets this run again in the middle of a test: withoutAppActivity and
    // withoutJavaMethod change the state and call it, and the smaller set replaces the old one.
    bridge.unregisterAll();
    auto add = [&](const char* classPath, const char* name, const char* signature) {
        if (missingMethods.count(name)) return;
        bridge.registerStaticMethod(
            classPath, name, signature,
            [this, classPath = std::string(classPath),
             name = std::string(name)](const std::vector<engine::JavaValue>& args) {
                javaCalls_.push_back({classPath, name, args});
                return name == "isInterstialClosed" && interstitialClosed;
            });
    };
    if (!appActivityMissing) {
        for (const auto& method : appMethods)
            add(SUDSBURY_APP_ACTIVITY_CLASS, method[0], method[1]);
    }
    // This one belongs to the engine's activity, so it stays when the app's is missing, though
    // withoutJavaMethod can still remove it.
    add(SUDSBURY_ENGINE_ACTIVITY_CLASS, "openURL", "(Ljava/lang/String;)V");
}

void StageFixture::withoutAppActivity() {
    appActivityMissing = true;
    registerJava();
}

void StageFixture::withoutJavaMethod(const std::string& name) {
    // Removed names add up over several calls, and they stay removed if withoutAppActivity
    // registers again.
    missingMethods.insert(name);
    registerJava();
}

std::size_t StageFixture::javaCalls(const std::string& name) const {
    std::size_t n = 0;
    for (const JavaCall& call : javaCalls_) n += call.name == name;
    return n;
}

std::vector<std::string> StageFixture::javaCallNames() const {
    std::vector<std::string> names;
    for (const JavaCall& call : javaCalls_) names.push_back(call.name);
    return names;
}

// A real asset on disk wins, and nothing is added then. Otherwise the cache gets a plain picture
// under the same path, four bytes a pixel, each 200; a 10 x 10 one takes 400 bytes. The sizes are
// widened before the multiplication so the product is not worked out in int.
void StageFixture::standInPicture(const std::string& path, int width, int height) {
    if (std::filesystem::exists(engine::assetRoot() + "/" + path)) return;
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 200);
    engine::TextureCache::instance().addTexture(
        path, engine::Texture::create(width, height, std::move(pixels), path));
}

// The whole text of the line has to match; a part of it does not count.
std::size_t StageFixture::logCount(const std::string& text) const {
    std::size_t n = 0;
    for (const LogLine& line : logLines_) n += line.text == text;
    return n;
}

void StageFixture::run(engine::Scene* scene) {
    if (recorder) recorder->comment("# the test ran a scene itself: a replay starts at the title");
    engine::SceneControl::instance().runWithScene(scene);
}

engine::Node* StageFixture::runningLayer() const {
    engine::Scene* scene = engine::SceneControl::instance().getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return scene->getChildren().front();
}

// The stage is taken to be the scene's first child. The recorder reads the empty name as no stage
// and takes no pictures for it.
std::string StageFixture::stageNameOf(const engine::Scene* scene) {
    if (!scene || scene->getChildrenCount() == 0) return "";
    return scene->getChildren().front()->className();
}

std::string StageFixture::runningStageName() const {
    return stageNameOf(engine::SceneControl::instance().getRunningScene());
}

void StageFixture::advance(float seconds) {
    // Rounded to the nearest whole frame, because the float division can land just under a whole
    // number and cutting it off would lose a frame. At 1/60 s a frame, 0.05 s is 3 frames.
    frames(int(std::lround(seconds / frame)));
}

void StageFixture::frames(int count) {
    for (int i = 0; i < count; ++i) step(frame);
}

// The recorder is told the stage as it stands after the frame, so a hand-over counts from the
// frame that made it. The hook comes last and sees the finished frame.
void StageFixture::step(float dt) {
    engine::SceneControl::instance().mainLoop(dt);
    if (recorder) recorder->frame(dt, runningStageName());
    if (afterEachFrame) afterEachFrame();
}

// The script keeps the point in design units as the test gave it, while the dispatcher gets it
// converted to UI coordinates. Recording comes first, so the line is written before the touch has
// any effect.
void StageFixture::dispatch(engine::TouchPhase phase, engine::Vec2 designPoint, std::intptr_t id) {
    if (recorder) recorder->touch(phase, designPoint, id);
    auto& control = engine::SceneControl::instance();
    control.getEventDispatcher().dispatchTouch(phase, id, control.convertToUI(designPoint));
}

void StageFixture::down(engine::Vec2 p, std::intptr_t id) {
    dispatch(engine::TouchPhase::Began, p, id);
}
void StageFixture::move(engine::Vec2 p, std::intptr_t id) {
    dispatch(engine::TouchPhase::Moved, p, id);
}
void StageFixture::up(engine::Vec2 p, std::intptr_t id) {
    dispatch(engine::TouchPhase::Ended, p, id);
}
void StageFixture::cancel(engine::Vec2 p, std::intptr_t id) {
    dispatch(engine::TouchPhase::Cancelled, p, id);
}

// No frame passes between the two, so stage code that runs per frame never sees the finger held
// down.
void StageFixture::tap(engine::Vec2 p, std::intptr_t id) {
    down(p, id);
    up(p, id);
}

void StageFixture::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from);
    // Counting from 1 makes the last move land on the end point before the finger lifts: 4 steps
    // from x 0 to 100 move to 25, 50, 75 and 100. No frames run in between.
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        move(from + (to - from) * t);
    }
    up(to);
}

void StageFixture::press(const engine::ImageMenuItem* item) {
    engine::Rect box = item->rect();
    engine::Vec2 centre(box.midX(), box.midY());
    engine::Node* parent = item->getParent();
    // The item's box is in its parent's coordinates and a tap takes world ones, so the centre is
    // converted; an item with no parent is used as it is.
    tap(parent ? parent->convertToWorldSpace(centre) : centre);
}

void StageFixture::releaseKey(engine::KeyCode key) {
    // The script has one line for the whole key stroke, so it is recorded once, before the press
    // and release are sent.
    if (recorder) recorder->key(key);
    auto& dispatcher = engine::SceneControl::instance().getEventDispatcher();
    dispatcher.dispatchKey(key, true);
    dispatcher.dispatchKey(key, false);
}
