// The van-wash stage: five tools clean the parked van in turn (blow-dryer, tyre cleaner, sponge,
// shower, cloth), each unlocked by its pulsing button; then on to the box-collecting stage.
#pragma once
#include "engine/core/RefArray.h"
#include "engine/media/Audio.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "errands/Van.h"
#include "shell/StageLayer.h"

class CarWashScene : public StageLayer {
  public:
    SUDSBURY_STAGE(CarWashScene)

    // The steps in their order; also the index of each step's button and tool.
    enum Step : int { BlowDryerStep, TyreCleanerStep, SpongeStep, ShowerStep, ClothStep };
    static constexpr int toolCount = 5;
    static constexpr int bubbleCount = 42;
    static constexpr int dropCount = 9;
    static constexpr float offScreenX = 1532.9576f;

    // Where one step's button and tool stand, in step order.
    struct ToolPlaces {
        const char* buttonPicture;
        engine::Vec2 button;
        const char* toolPicture;
        engine::Vec2 start;    // off-screen, where the tool waits for its button
        engine::Vec2 parking;  // where the button slides it to, and where a release puts it
        engine::Vec2 held;     // the tool's offset from the finger
        engine::Vec2 leaveTo;  // where it goes once its step is done
        float leaveSeconds;
    };
    static const ToolPlaces tools[toolCount];

    struct Drop {
        engine::Vec2 at;
        float scale;
    };
    static const engine::Vec2 bubblePlaces[bubbleCount];
    static const Drop dropPlaces[dropCount];

    // The tool buttons, the corner button and the next button.
    void menuNextBack(engine::Ref* sender);
    // A new, stopped water emitter at the shower's head.
    void ShowerParticle();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The tool of step k (0 = blow-dryer ... 4 = cloth).
    engine::Sprite* tool(int k) const;

    engine::Sprite* background = nullptr;
    engine::Sprite* sky = nullptr;
    engine::Sprite* cloud1 = nullptr;
    engine::Sprite* cloud2 = nullptr;
    engine::Sprite* cloud3 = nullptr;
    engine::Sprite* bird = nullptr;
    Van van;
    engine::Sprite* dust = nullptr;
    engine::Sprite* rightTyreMud = nullptr;
    engine::Sprite* leftTyreMud = nullptr;
    engine::Sprite* bodyMud = nullptr;
    engine::Sprite* blowDryer = nullptr;
    engine::Sprite* tyreCleaner = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::Sprite* shower = nullptr;
    engine::Sprite* cloth = nullptr;
    engine::ImageMenuItem* toolButtons[toolCount]{};
    engine::ImageMenuItem* cornerButton = nullptr;
    engine::ImageMenuItem* nextButton = nullptr;
    engine::ParticleSystem* waterEmitter = nullptr;

    // Bubbles wait hidden until the sponge foams them, then wait foamed for the shower.
    engine::RefPtr<engine::RefArray> hiddenBubbles;
    engine::RefPtr<engine::RefArray> foamedBubbles;
    engine::RefPtr<engine::RefArray> drops;  // not yet wiped

    bool blowDryerPicked = false;
    bool tyreCleanerPicked = false;
    bool spongePicked = false;
    bool showerPicked = false;
    bool clothPicked = false;
    bool blowDryerDone = false;
    bool tyreCleanerDone = false;
    bool spongeDone = false;
    bool showerDone = false;
    bool clothDone = false;
    // True while the matching loop is believed to be playing.
    bool machineSoundOn = false;
    bool rubRightSoundOn = false;
    bool rubLeftSoundOn = false;
    bool soapSoundOn = false;
    bool showerSoundOn = false;
    bool clothSoundOn = false;
    engine::EffectId machineSoundId = 0;
    engine::EffectId rubRightSoundId = 0;
    engine::EffectId rubLeftSoundId = 0;
    engine::EffectId soapSoundId = 0;
    engine::EffectId showerSoundId = 0;
    engine::EffectId clothSoundId = 0;

  private:
    bool buildStage() override;
    void buildScenery();
    void buildBird();
    void buildToolMenu();
    void buildDirt();
    engine::Sprite* buildTool(int k, int z, bool mirrored);
    void buildBubbles();
    void buildDrops();

    void takeTool(int k, bool& picked, bool done, engine::Vec2 p);
    void moveBlowDryer(engine::Vec2 p);
    void moveTyreCleaner(engine::Vec2 p);
    void moveSponge(engine::Vec2 p);
    void moveCloth(engine::Vec2 p);
    void moveShower(engine::Vec2 p);
    // Sends the tool of a finished step k away to the right.
    void sendAway(int k);
    // Button k starts pulsing and can be pressed.
    void unlockButton(int k);
    // Puts tool k back on its spot when it is held and not finished; true if it did.
    bool letGo(int k, bool& picked, bool done, bool& soundOn, engine::EffectId soundId);
};
