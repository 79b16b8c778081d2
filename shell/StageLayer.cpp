// The common opening of every stage's set-up and the scene services.
#include "shell/StageLayer.h"

#include <cstring>

#include "engine/input/EventDispatcher.h"
#include "engine/media/Audio.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "shell/JavaCalls.h"

namespace {

constexpr const char* fireworks[] = {"Sounds/fW_Green.plist", "Sounds/fW_Red.plist",
                                     "Sounds/fW_Yellow.plist", "Sounds/fW_Blue.plist"};
constexpr int fireworkZ = 30;

}  // namespace

void* StageLayer::operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

// Out of line on purpose: inlined next to the constructor, the optimiser may drop the fill as a
// store to storage whose object has not begun its life.
void StageLayer::zeroFill(void* storage, std::size_t size) {
    std::memset(storage, 0, size);
}

bool StageLayer::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::SceneControl::instance().getVisibleSize();
    const Opening style = opening();
    listenToTouches(style.swallowTouches);
    afterTouchListener();
    if (!style.keysLast) setKeyboardEnabled(true);
    if (style.banner) showAddBanner();
    if (!buildStage()) return false;
    if (style.keysLast) setKeyboardEnabled(true);
    return true;
}

void StageLayer::listenToTouches(bool swallow) {
    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    engine::SceneControl::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}

void StageLayer::changetexture(engine::Sprite* sprite, const std::string& path) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (!texture) return;  // the cache has logged it; the old picture stays
    sprite->setContentSize(texture->contentSize());
    sprite->setTexture(texture);
}

void StageLayer::showParitcles() {
    for (const char* file : fireworks) {
        auto* burst = engine::ParticleSystem::create(file);
        burst->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        // A burst that has faded shows nothing; kept, each would hold its particles' memory
        // for as long as the stage runs.
        burst->setAutoRemoveOnFinish(true);
        addChild(burst, fireworkZ);
    }
    engine::Audio::instance().playEffect("Sounds/bigstars.mp3", false, 1.0f, 0.0f, 1.0f);
}

void StageLayer::openURL(const std::string& url) {
    java::openURL(url);
}

void StageLayer::showAddBanner() {
    java::showAddBanner();
}

void StageLayer::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) java::showExitDialogue();
    engine::log(engine::LogPriority::Info, "stage", "You pressed back button");
}

void StageLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void StageLayer::playButtonPress() {
    auto& audio = engine::Audio::instance();
    audio.stopAllEffects();
    audio.playEffect("Sounds/button_press 2.mp3", false, 1.0f, 0.0f, 1.0f);
}
