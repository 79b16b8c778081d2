// A particle emitter read from a particle-editor property list, simulated and drawn as quads.
#pragma once
#include <string>
#include <vector>

#include "engine/media/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    float duration = -1;  // seconds of emission; -1 emits for ever
    int maxParticles = 0;
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float lifespan = 1, lifespanVariance = 0;
    float startSize = 0, startSizeVariance = 0, finishSize = -1, finishSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {0, 0, 0, 0};
    Vec2 sourcePositionVariance;
    BlendFunc blend = BlendFunc::alphaBlend();
    std::string textureFileName;
};

class ParticleSystem : public Node {
  public:
    // From a property-list file; a missing or malformed file gives an empty system that emits
    // nothing, never null, and one log line the first time it is asked for.
    static ParticleSystem* create(const std::string& plistPath);
    // Lets every file that failed be read (and reported) again, as after changing it.
    static void forgetFailedFiles();
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);

    void setTotalParticles(int count);
    int getTotalParticles() const;
    void setPosVar(Vec2 variance);
    Vec2 getPosVar() const;
    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Restarts emission from the beginning.
    void resetSystem();
    bool isActive() const;
    Texture* getTexture() const;
    // Takes the system out of its parent once emission has ended and the last particle died.
    void setAutoRemoveOnFinish(bool on) { autoRemove = on; }
    int getParticleCount() const;
    const ParticleConfig& getConfig() const;
    const std::string& getSourcePath() const { return sourcePath; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t displayedOpacity) override;
    void onEnter() override;
    const char* className() const override { return "ParticleSystem"; }
    ~ParticleSystem() override;

  protected:
    ParticleSystem();

  private:
    struct Particle;
    struct State;
    State* state = nullptr;  // owned; kept opaque so the simulation can change freely
    std::string sourcePath;
    bool autoRemove = false;
};

}  // namespace engine
