// The van-wash stage: its layout, built in order, and the five tool steps played by touch.
#include "errands/CarWashScene.h"

#include <cstdint>

#include "engine/actions/Action.h"
#include "laundry/NextButton.h"
#include "shell/Picture.h"
#include "shell/Road.h"

// Plays the van wash as five tools used in turn. buildStage lays out the scene with only the first
// tool button enabled; a button press slides its tool in, and the touch handlers pick the tool up,
// work it against its dirt and put it back or finish its step. A finished step sends the tool away
// and enables the next button, which is what sets the order. The later steps hand sprites on: the
// sponge moves bubbles from hiddenBubbles to foamedBubbles, the shower empties that list and
// reveals the drops, and the cloth empties drops.
const CarWashScene::ToolPlaces CarWashScene::tools[toolCount] = {
    {"spa scene/buttons/1.png",
     {52.876022f, 457.3299f},
     "spa scene/tools/dryer.png",
     {offScreenX, 6},
     {932.95764f, 6},
     {250, -200},
     {1532.9576f, 6},
     2},
    // The buttons' pictures are numbered 1, 4, 2, 3, 5 in step order.
    {"spa scene/buttons/4.png",
     {52.566177f, 353.3299f},
     "spa scene/tools/tyre-cleaner.png",
     {offScreenX, 161},
     {870.95764f, 161},
     {0, 0},
     {1232.9576f, 161},
     2},
    {"spa scene/buttons/2.png",
     {54.566147f, 249.32991f},
     "spa scene/tools/sponge.png",
     {offScreenX, 161},
     {870.95764f, 161},
     {0, 0},
     {1170.9576f, 161},
     1},
    {"spa scene/buttons/3.png",
     {54.566177f, 149.32991f},
     "spa scene/tools/shawer.png",
     {offScreenX, 6},
     {932.95764f, 106},
     {200, -200},
     {1570.9576f, 61},
     1},
    {"spa scene/buttons/5.png",
     {54.566177f, 45.329895f},
     "spa scene/tools/clothe.png",
     {offScreenX, 161},
     {870.95764f, 161},
     {0, 0},
     {1170.9576f, 161},
     1},
};

// One bubble is made for each place. The sponge and shower steps end only when every bubble has
// been worked through, so each place must lie where the held tool can reach it.
const engine::Vec2 CarWashScene::bubblePlaces[bubbleCount] = {
    {201.40843f, 416},        {285.9155f, 412},         {245.35213f, 368},
    {345.07043f, 397.99997f}, {319.71835f, 344},        {198.02817f, 356},
    {410.9859f, 398},         {385.63385f, 328},        {458.30984f, 354},
    {522.53516f, 333.99997f}, {192.95776f, 296},        {263.9437f, 297.99994f},
    {329.85913f, 270},        {436.338f, 278.00003f},   {263.94363f, 227.99998f},
    {192.95776f, 226.00002f}, {189.57745f, 157.99998f}, {373.8028f, 232},
    {571.5493f, 320},         {492.1127f, 272},         {617.1831f, 270},
    {684.7887f, 239.99998f},  {759.1549f, 229.99998f},  {551.2676f, 235.99997f},
    {463.38028f, 196.00002f}, {612.11273f, 195.99997f}, {544.507f, 153.99997f},
    {421.12677f, 192.00002f}, {502.25348f, 182},        {684.7888f, 155.99998f},
    {760.84503f, 161.99997f}, {735.4929f, 98},          {659.43665f, 102},
    {421.1268f, 121.99997f},  {498.8732f, 118},         {596.9014f, 114.000015f},
    {312.95773f, 177.99998f}, {252.11266f, 130},        {363.662f, 145.99998f},
    {311.26764f, 88},         {446.47885f, 412},        {786.1972f, 126},
};

// Position and scale of each drop. The cloth step ends when all nine are wiped away.
const CarWashScene::Drop CarWashScene::dropPlaces[dropCount] = {
    {{409.15546f, 400}, 1},    {{600.14136f, 228}, 0.7f},       {{250.28229f, 307.99994f}, 1.2f},
    {{481.83142f, 292}, 1},    {{377.0429f, 298}, 0.5f},        {{201.26825f, 397.99997f}, 0.8f},
    {{202.95837f, 170}, 1.1f}, {{437.8879f, 180.00002f}, 1.5f}, {{706.62036f, 240.00009f}, 1.0f},
};

namespace {

constexpr const char* machineSound = "Sounds/machine.mp3";
// Shared by the tyre cleaner and the cloth. The tyre cleaner may play it twice at once, one loop
// for each tyre.
constexpr const char* rubSound = "Sounds/Rub 2.mp3";
constexpr const char* soapSound = "Sounds/soap rub.wav";
constexpr const char* showerSound = "Sounds/shower.mp3";
constexpr const char* clickSound = "Sounds/click.mp3";
constexpr const char* putBackSound = "Sounds/tool_back_to_place.mp3";
constexpr const char* birdFrames[] = {"spa scene/bird ani/1.png", "spa scene/bird ani/2.png"};

// Dust, mud and drops count as gone at this opacity or below.
constexpr std::uint8_t goneOpacity = 5;
// A bubble starts at opacity 0 and gains 10 on each move that touches it, so the 25th such move
// brings it to 250, the first value above this limit.
constexpr std::uint8_t foamedOpacity = 249;  // a bubble above this is fully foamed

void playOnce(const char* path) {
    engine::Audio::instance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

// A loop starts only when its flag says it is not already playing.
void startLoop(bool& on, engine::EffectId& id, const char* path) {
    if (on) return;
    on = true;
    id = engine::Audio::instance().playEffect(path, true, 1.0f, 0.0f, 1.0f);
}

// Leaves the caller's flag alone. Where the loop must be able to start again, the caller clears
// the flag as well, as scrubOff and letGo do.
void stopLoop(engine::EffectId id) {
    engine::Audio::instance().stopEffect(id);
}

// Compares the two boxes as they stand, which works because the tools, dirt, bubbles and drops all
// sit directly on this layer and share its coordinates.
bool meet(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// The sum must stay within 0 to 255, because the cast would wrap it round. From 255, steps of 3
// and of 4 both end at 3 and steps of 10 end at 5, where the callers' threshold tests stop them. A
// new step size needs the same check.
void fade(engine::Sprite* sprite, int by) {
    sprite->setOpacity(static_cast<std::uint8_t>(sprite->getOpacity() + by));
}

// By index while below the current count: after a removal the index still advances, so the
// sprite that moves into the freed place waits for the next walk.
template <class Visit>
void walk(engine::RefArray& list, Visit visit) {
    // The count is read on each pass because the visitor may remove the sprite it is given.
    for (std::size_t i = 0; i < list.count(); ++i) {
        visit(static_cast<engine::Sprite*>(list.objectAtIndex(i)));
    }
}

// The blow-dryer and the tyre cleaner: heard and at work only while they touch their dirt.
void scrubOff(const engine::Node* tool, engine::Sprite* dirt, int by, bool& soundOn,
              engine::EffectId& soundId, const char* sound) {
    if (meet(tool, dirt)) {
        startLoop(soundOn, soundId, sound);
        // A tyre that is already clean still sounds under the tool; only the fading stops.
        if (dirt->getOpacity() > goneOpacity) fade(dirt, -by);
    } else {
        stopLoop(soundId);
        soundOn = false;
    }
}

engine::Action* pulse() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.7f, 1.1f),
        engine::ScaleTo::create(0.7f, 0.9f),
    }));
}

engine::Action* moveForever(std::initializer_list<engine::FiniteTimeAction*> steps) {
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

}  // namespace

// The step constants, the rows of tools and toolButtons share one index, so a step has the same
// number in all of them. menuNextBack uses the result without a null test for each k below
// toolCount, so a new step needs a case here.
engine::Sprite* CarWashScene::tool(int k) const {
    switch (k) {
        case BlowDryerStep:
            return blowDryer;
        case TyreCleanerStep:
            return tyreCleaner;
        case SpongeStep:
            return sponge;
        case ShowerStep:
            return shower;
        case ClothStep:
            return cloth;
        default:
            return nullptr;
    }
}

bool CarWashScene::buildStage() {
    buildScenery();
    buildBird();
    buildToolMenu();
    van = Van::build(this, {485.0703f, 264}, 4);
    buildDirt();
    // All five tools are made during set-up, not when their turn comes, because each touch asks
    // every one of them for its bounding box.
    blowDryer = buildTool(BlowDryerStep, 10, true);
    tyreCleaner = buildTool(TyreCleanerStep, 10, false);
    buildBubbles();
    sponge = buildTool(SpongeStep, 15, false);
    cloth = buildTool(ClothStep, 15, false);
    shower = buildTool(ShowerStep, 10, true);
    buildDrops();
    nextButton = NextButton::build(this, [this](engine::Ref* s) { menuNextBack(s); });
    return true;
}

void CarWashScene::buildScenery() {
    const engine::Vec2 centre{visibleSize.width / 2, visibleSize.height / 2};
    background = placePicture(this, "spa scene/bg.png", centre, 1);
    sky = placePicture(this, "spa scene/sky.png", centre, 0);  // seen through the background
    cloud1 = placePicture(this, "spa scene/cloud-1.png", {782.53516f, 578}, 0);
    cloud1->runAction(moveForever({
        engine::MoveTo::create(35, {-100, 568}),
        engine::MoveTo::create(35, {1000, 568}),
    }));
    cloud2 = placePicture(this, "spa scene/cloud-2.png", {100.53516f, 518}, 0);
    cloud2->runAction(moveForever({
        engine::MoveTo::create(35, {1500, 548}),
        engine::MoveTo::create(35, {-100, 548}),
    }));
    cloud3 = placePicture(this, "spa scene/cloud-1.png", {visibleSize.width / 2, 490}, 0);
    // The move of 0 seconds puts the cloud back on the left at once. From the second round on, the
    // first step only lifts it from y 500 to 510 at x 1000, so it lingers there for 30 seconds
    // before the next crossing.
    cloud3->runAction(moveForever({
        engine::MoveTo::create(30, {1000, 510}),
        engine::MoveTo::create(0, {-100, 510}),
        engine::MoveTo::create(35, {1000, 500}),
    }));
}

// The first crossing starts from y 498, every later one from 510.
void CarWashScene::buildBird() {
    bird = placePicture(this, birdFrames[0], {1024.2256f, 498}, 4);
    bird->setFlippedX(true);
    auto wing = [this](const char* picture) {
        return engine::CallbackStep::create([this, picture] { changetexture(bird, picture); });
    };
    // The wings and the flight are two actions running side by side, so the 0.4 second wing beat
    // goes on through the 20 second crossing and the 10 second wait.
    bird->runAction(moveForever({
        wing(birdFrames[0]),
        engine::Delay::create(0.2f),
        wing(birdFrames[1]),
        engine::Delay::create(0.2f),
    }));
    bird->runAction(moveForever({
        engine::MoveTo::create(20, {-50.225586f, 600}),
        engine::MoveTo::create(0, {1024.2256f, 510}),
        engine::Delay::create(10),
    }));
}

// Every item, the corner button included, reports to menuNextBack, which tells them apart by the
// sender.
void CarWashScene::buildToolMenu() {
    auto item = [this](const char* picture, engine::Vec2 at) {
        auto* made = engine::ImageMenuItem::create(picture, picture,
                                                   [this](engine::Ref* s) { menuNextBack(s); });
        made->setPosition(at);
        return made;
    };
    cornerButton = item("washing scene/board ani/1.png", {100.19997f, 570.3299f});
    cornerButton->setRotation(-180);
    for (int k = 0; k < toolCount; ++k)
        toolButtons[k] = item(tools[k].buttonPicture, tools[k].button);
    auto* menu = engine::Menu::create({cornerButton, toolButtons[0], toolButtons[1], toolButtons[2],
                                       toolButtons[3], toolButtons[4]});
    menu->setPosition(0, 0);
    addChild(menu, 10);
    for (int k = 1; k < toolCount; ++k) toolButtons[k]->setEnabled(false);
    toolButtons[0]->runAction(pulse());
}

// Layer 8 puts the dirt over the van at 4 and under the drops at 9 and the bubbles at 10.
void CarWashScene::buildDirt() {
    dust = placePicture(this, "spa scene/car/car-dust.png", {454.64783f, 278.00003f}, 8);
    rightTyreMud = placePicture(this, "spa scene/car/tyre-mud.png", {703.0983f, 126}, 8);
    leftTyreMud = placePicture(this, "spa scene/car/tyre-mud.png", {287.32367f, 124}, 8);
    bodyMud = placePicture(this, "spa scene/car/car-mud.png", {485.07056f, 271.99997f}, 8);
}

engine::Sprite* CarWashScene::buildTool(int k, int z, bool mirrored) {
    engine::Sprite* made = placePicture(this, tools[k].toolPicture, tools[k].start, z);
    made->setFlippedX(mirrored);
    return made;
}

void CarWashScene::buildBubbles() {
    hiddenBubbles = engine::RefArray::createWithCapacity(100);
    foamedBubbles = engine::RefArray::createWithCapacity(100);
    for (const engine::Vec2& at : bubblePlaces) {
        auto* bubble = engine::Sprite::create("bubbles.png");
        bubble->setOpacity(0);
        addChild(bubble, 10);
        hiddenBubbles->addObject(bubble);
        bubble->setPosition(at);
    }
}

void CarWashScene::buildDrops() {
    drops = engine::RefArray::createWithCapacity(20);
    for (const Drop& place : dropPlaces) {
        auto* drop = engine::Sprite::create("drop.png");
        addChild(drop, 9);
        drops->addObject(drop);
        // Stays hidden until the shower passes over it in moveShower.
        drop->setVisible(false);
        drop->setPosition(place.at);
        drop->setScale(place.scale);
    }
}

// Builds the spray as a child of the shower, so it moves with the tool. Its place is a fraction of
// the shower's picture: for one of 200 by 300 it would be (10, 276). It is left stopped here, and
// takeTool starts it with resetSystem right after.
void CarWashScene::ShowerParticle() {
    waterEmitter = engine::ParticleSystem::create("shower_particle.plist");
    const engine::Size head = shower->getContentSize();
    waterEmitter->setPosition(0.05f * head.width, 0.92f * head.height);
    shower->addChild(waterEmitter, 3);
    waterEmitter->setRotation(-70);
    waterEmitter->stopSystem();
}

void CarWashScene::menuNextBack(engine::Ref* sender) {
    playButtonPress();
    for (int k = 0; k < toolCount; ++k) {
        if (sender != toolButtons[k]) continue;
        // Each tool button works once. Its tool then stays in the scene until the step is done,
        // which is why letGo parks an unfinished tool instead of sending it off.
        toolButtons[k]->setEnabled(false);
        toolButtons[k]->stopAllActions();
        // The pulse can be stopped at any point of its swing between 0.9 and 1.1, so the normal
        // size is set by hand.
        toolButtons[k]->setScale(1);
        tool(k)->runAction(engine::MoveTo::create(1, tools[k].parking));
    }
    if (sender == nextButton) road::handOver(Stage::CarWashScene);
    // The corner button is none of these: its press only silences the loops.
}

void CarWashScene::unlockButton(int k) {
    toolButtons[k]->runAction(pulse());
    toolButtons[k]->setEnabled(true);
}

void CarWashScene::sendAway(int k) {
    tool(k)->runAction(engine::MoveTo::create(tools[k].leaveSeconds, tools[k].leaveTo));
}

bool CarWashScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    takeTool(BlowDryerStep, blowDryerPicked, blowDryerDone, p);
    takeTool(TyreCleanerStep, tyreCleanerPicked, tyreCleanerDone, p);
    takeTool(SpongeStep, spongePicked, spongeDone, p);
    takeTool(ClothStep, clothPicked, clothDone, p);
    takeTool(ShowerStep, showerPicked, showerDone, p);
    return true;
}

void CarWashScene::takeTool(int k, bool& picked, bool done, engine::Vec2 p) {
    if (!tool(k)->getBoundingBox().containsPoint(p) || done) return;
    playOnce(clickSound);
    if (k == ShowerStep) {
        ShowerParticle();
        waterEmitter->resetSystem();
    }
    // Taken on its way in, it stays with the finger: its slide would go on placing it on the
    // slide path. A finished tool, flying away, never gets here.
    tool(k)->stopAllActions();
    picked = true;
}

void CarWashScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = touch->getLocation();
    moveBlowDryer(p);
    // Once gone, the dust stays gone, so this condition would hold on every later move;
    // blowDryerDone keeps the block to a single run.
    if (dust->getOpacity() <= goneOpacity && !blowDryerDone) {
        showParitcles();
        stopLoop(machineSoundId);
        blowDryerDone = true;
        sendAway(BlowDryerStep);
        unlockButton(TyreCleanerStep);
    }
    moveTyreCleaner(p);
    // The tyres may be cleaned in either order, but both must be done. Each has its own loop, so
    // both are stopped.
    if (rightTyreMud->getOpacity() <= goneOpacity && leftTyreMud->getOpacity() <= goneOpacity &&
        !tyreCleanerDone) {
        showParitcles();
        stopLoop(rubLeftSoundId);
        stopLoop(rubRightSoundId);
        tyreCleanerDone = true;
        sendAway(TyreCleanerStep);
        unlockButton(SpongeStep);
    }
    moveSponge(p);
    moveCloth(p);
    moveShower(p);
}

void CarWashScene::moveBlowDryer(engine::Vec2 p) {
    if (!blowDryerPicked || blowDryerDone) return;
    // The held offset keeps the tool away from the finger: a touch at (400, 500) puts the dryer at
    // (650, 300).
    blowDryer->setPosition(p + tools[BlowDryerStep].held);
    scrubOff(blowDryer, dust, 3, machineSoundOn, machineSoundId, machineSound);
}

void CarWashScene::moveTyreCleaner(engine::Vec2 p) {
    if (!tyreCleanerPicked || tyreCleanerDone) return;
    tyreCleaner->setPosition(p);
    // Each tyre has its own flag and sound id, so leaving one tyre does not silence the other.
    scrubOff(tyreCleaner, rightTyreMud, 4, rubRightSoundOn, rubRightSoundId, rubSound);
    scrubOff(tyreCleaner, leftTyreMud, 4, rubLeftSoundOn, rubLeftSoundId, rubSound);
}

// The sponge, the shower and the cloth keep their loop until the finger is lifted.
void CarWashScene::moveSponge(engine::Vec2 p) {
    if (!spongePicked || spongeDone) return;
    sponge->setPosition(p);
    walk(*hiddenBubbles, [this](engine::Sprite* bubble) {
        if (!meet(bubble, sponge)) return;
        startLoop(soapSoundOn, soapSoundId, soapSound);
        if (bubble->getOpacity() <= foamedOpacity) fade(bubble, 10);
        if (bubble->getOpacity() > foamedOpacity) {
            // The bubble remains a child of the layer, which keeps it alive between leaving one
            // list and joining the other.
            hiddenBubbles->removeObject(bubble);
            foamedBubbles->addObject(bubble);
        }
    });
}

void CarWashScene::moveCloth(engine::Vec2 p) {
    if (!clothPicked || clothDone) return;
    cloth->setPosition(p);
    walk(*drops, [this](engine::Sprite* drop) {
        if (!meet(drop, cloth)) return;
        startLoop(clothSoundOn, clothSoundId, rubSound);
        if (drop->getOpacity() > goneOpacity) fade(drop, -10);
        if (drop->getOpacity() <= goneOpacity) drops->removeObject(drop);
    });
    // Unlike the sponge, the cloth finishes during the very move that wipes the last drop, without
    // waiting for the finger to lift.
    if (drops->count() == 0 && !clothDone) {
        nextButton->setVisible(true);
        showParitcles();
        stopLoop(clothSoundId);
        clothDone = true;
        sendAway(ClothStep);
    }
}

// Rinsing the first bubble away takes the body mud with it; the spray shows the drops it hits.
void CarWashScene::moveShower(engine::Vec2 p) {
    if (!showerPicked || showerDone) return;
    shower->setPosition(p + tools[ShowerStep].held);
    walk(*foamedBubbles, [this](engine::Sprite* bubble) {
        if (!meet(bubble, shower)) return;
        startLoop(showerSoundOn, showerSoundId, showerSound);
        // A bubble foamed to 250 loses 5 on each move that touches it and is gone after 49 of
        // them, at opacity 5.
        if (bubble->getOpacity() > goneOpacity) fade(bubble, -5);
        if (bubble->getOpacity() <= goneOpacity) {
            foamedBubbles->removeObject(bubble);
            bodyMud->setVisible(false);
        }
    });
    walk(*drops, [this](engine::Sprite* drop) {
        if (meet(drop, shower)) drop->setVisible(true);
    });
    // An empty list can stand for a finished step only because the shower's button is unlocked
    // after the sponge has moved every bubble into it.
    if (foamedBubbles->count() == 0 && !showerDone) {
        showParitcles();
        stopLoop(showerSoundId);
        showerDone = true;
        toolButtons[ClothStep]->setEnabled(true);
        sendAway(ShowerStep);
        toolButtons[ClothStep]->runAction(pulse());
    }
}

// A tool held and not finished goes back to its spot, its loop silenced.
bool CarWashScene::letGo(int k, bool& picked, bool done, bool& soundOn, engine::EffectId soundId) {
    // The result says whether the tool was really put back; onTouchEnded uses it to take the spray
    // down only then.
    if (!picked || done) return false;
    stopLoop(soundId);
    playOnce(putBackSound);
    picked = false;
    tool(k)->setPosition(tools[k].parking);
    // Cleared so that startLoop plays the sound again after the next pick-up.
    soundOn = false;
    return true;
}

// A finished tool keeps its picked flag, so lifting the finger that held it does nothing.
void CarWashScene::onTouchEnded(engine::Touch*, engine::Event*) {
    letGo(BlowDryerStep, blowDryerPicked, blowDryerDone, machineSoundOn, machineSoundId);
    // An unfinished shower loses its emitter here, and takeTool builds a new one at the next
    // pick-up. Once the step is done letGo returns false, so the emitter stays on the shower and
    // leaves the screen with it.
    if (letGo(ShowerStep, showerPicked, showerDone, showerSoundOn, showerSoundId) && waterEmitter) {
        waterEmitter->stopSystem();
        waterEmitter->removeFromParent();
        waterEmitter = nullptr;  // gone with the reference the shower held
    }
    // letGo handles one loop, so the left tyre's is stopped and its flag cleared around the call.
    // The condition has to be tested first, because letGo clears tyreCleanerPicked.
    if (tyreCleanerPicked && !tyreCleanerDone) {
        stopLoop(rubLeftSoundId);
        letGo(TyreCleanerStep, tyreCleanerPicked, tyreCleanerDone, rubRightSoundOn,
              rubRightSoundId);
        rubLeftSoundOn = false;
    }
    letGo(SpongeStep, spongePicked, spongeDone, soapSoundOn, soapSoundId);
    letGo(ClothStep, clothPicked, clothDone, clothSoundOn, clothSoundId);
    // The sponge's step ends on the release after its last bubble, however long before.
    if (hiddenBubbles->count() == 0 && !spongeDone) {
        showParitcles();
        stopLoop(soapSoundId);
        playOnce(putBackSound);
        spongeDone = true;
        // If the sponge was still held, letGo above has just parked it, so it flies off from its
        // parking place and not from under the finger.
        sendAway(SpongeStep);
        unlockButton(ShowerStep);
    }
}
