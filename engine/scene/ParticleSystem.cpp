// Particle emission, simulation in the system's own space, and drawing as one batch of quads.
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <set>

#include "engine/core/AssetFile.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticlePlist.h"

namespace engine {

// Runs a particle emitter from its settings to one batch of quads. create reads a file and
// createWithConfig takes ready settings; both store the config, set the cap on live particles and
// call resetSystem, which starts emission. Once onEnter has scheduled updates, update calls
// State::advance, which emits through State::emit, moves the particles and drops the dead ones,
// and draw turns the survivors into triangles. Positions are relative to the node, so draw applies
// nodeToWorld. Paths that failed are shared between systems until forgetFailedFiles.
struct ParticleSystem::Particle {
    Vec2 pos, dir;
    float radialAccel = 0, tangentialAccel = 0;
    float color[4] = {}, deltaColor[4] = {};
    float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0, timeToLive = 0;
    // Used in radius mode only. angle and degreesPerSecond hold radians, since emit converts both,
    // while rotation above stays in degrees until draw.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// active speaks of emission only: particles may outlive it, so update checks both active and the
// particle list before it stops working.
struct ParticleSystem::State {
    ParticleConfig config;
    RefPtr<Texture> texture;
    std::vector<Particle> particles;
    // Cap on live particles. setTotalParticles can move it away from config.maxParticles, which
    // still sets the emission rate.
    int total = 0;
    // emissionRate is in particles per second, emitCounter holds seconds not yet spent on
    // particles, and elapsed is compared with config.duration.
    float emissionRate = 0, emitCounter = 0, elapsed = 0;
    bool active = false;
    std::minstd_rand rng;
    // Scratch space for draw, kept as members so that clearing them each frame keeps their
    // storage.
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // -1..1
    float spread() { return std::uniform_real_distribution<float>(-1, 1)(rng); }
    void emit();
    void advance(float dt);
};

namespace {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Gives each system its own seed, so two systems with equal settings do not move in step.
std::uint32_t nextSeed() {
    static std::uint32_t seeds = 1;
    return seeds++;
}

// Files that could not be used, by asset root and path: each is reported once a run, as
// pictures, fonts and sounds are.
std::set<std::string>& failedFiles() {
    // Allocated once and never destroyed, so it stays usable while other statics are being torn
    // down.
    static auto* failed = new std::set<std::string>;
    return *failed;
}

// Keeps the trailing slash so a file name can be appended: "fx/fire.plist" gives "fx/", and a bare
// "fire.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

bool assetExists(const std::string& path) {
    auto full = resolveAssetPath(path);
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    return full && std::filesystem::is_regular_file(*full, ec);
}

// The texture a file names: a picture beside the file, else the embedded one (decoded once
// per file and kept by the texture cache like any picture). Nothing when the embedded picture is
// broken, which makes the whole file unusable.
std::optional<Texture*> textureFor(const std::string& plistPath, const ParticleFile& file,
                                   std::string& error) {
    TextureCache& cache = TextureCache::instance();
    const std::string& name = file.config.textureFileName;
    std::string beside = directoryOf(plistPath) + name;
    if (!name.empty() && assetExists(beside)) return cache.addImage(beside);
    // A null pointer here is a valid result, meaning no texture, and differs from nullopt, which
    // makes create reject the file.
    if (file.textureImageData.empty()) return name.empty() ? nullptr : cache.addImage(beside);
    // The suffix keeps the embedded picture's cache key apart from the path of the property list
    // itself.
    std::string key = plistPath + "#textureImageData";
    if (cache.contains(key)) return cache.addImage(key);
    auto image = decodeEmbeddedTexture(file.textureImageData, error);
    if (!image) return std::nullopt;
    Texture* texture = Texture::create(image->width, image->height, std::move(image->rgba), key);
    cache.addTexture(key, texture);
    return texture;
}

}  // namespace

// Appends one particle with its random values fixed for life. Changes are stored as amounts per
// second, so advance only has to multiply them by dt.
void ParticleSystem::State::emit() {
    const ParticleConfig& c = config;
    Particle p;
    p.timeToLive = std::max(0.0f, c.lifespan + c.lifespanVariance * spread());
    p.pos = Vec2(c.sourcePositionVariance.x * spread(), c.sourcePositionVariance.y * spread());
    // Divisor for the rates below; the floor avoids dividing by zero. A particle with no time to
    // live is dropped in the same advance that emitted it.
    const float life = std::max(p.timeToLive, 1e-6f);
    for (int i = 0; i < 4; ++i) {
        float start = std::clamp(c.startColor[i] + c.startColorVariance[i] * spread(), 0.0f, 1.0f);
        float end = std::clamp(c.finishColor[i] + c.finishColorVariance[i] * spread(), 0.0f, 1.0f);
        p.color[i] = start;
        // For example, a channel going from 1 to 0 over 2 seconds changes by -0.5 a second.
        p.deltaColor[i] = (end - start) / life;
    }
    float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    // A finish size of exactly -1 means the particle keeps its start size, so deltaSize becomes 0;
    // endRadius below follows the same rule.
    float endSize = c.finishSize == -1
                        ? startSize
                        : std::max(0.0f, c.finishSize + c.finishSizeVariance * spread());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / life;
    float startSpin = c.startSpin + c.startSpinVariance * spread();
    float endSpin = c.endSpin + c.endSpinVariance * spread();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    float angle = toRadians(c.angle + c.angleVariance * spread());
    if (c.mode == ParticleConfig::Mode::Gravity) {
        float speed = c.speed + c.speedVariance * spread();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();
    } else {
        float startRadius = c.startRadius + c.startRadiusVariance * spread();
        float endRadius =
            c.endRadius == -1 ? startRadius : c.endRadius + c.endRadiusVariance * spread();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        p.degreesPerSecond = toRadians(c.rotatePerSecond + c.rotatePerSecondVariance * spread());
        p.pos = p.pos + Vec2(-std::cos(angle) * startRadius, -std::sin(angle) * startRadius);
    }
    particles.push_back(p);
}

// Emits first and then moves everything, so a new particle already ages by the full dt in the step
// that created it.
void ParticleSystem::State::advance(float dt) {
    if (active && emissionRate > 0) {
        const float rate = 1.0f / emissionRate;
        // Time is saved up only while there is room; otherwise a long spell at the cap would be
        // followed by a burst.
        if (int(particles.size()) < total) emitCounter += dt;
        // With 50 particles a second, rate is 0.02; a dt of 0.05 from an empty counter emits two
        // and carries about 0.01 over to the next step.
        while (int(particles.size()) < total && emitCounter > rate) {
            emit();
            emitCounter -= rate;
        }
        elapsed += dt;
        if (config.duration != -1 && elapsed > config.duration) active = false;
    }
    const bool gravity = config.mode == ParticleConfig::Mode::Gravity;
    // Compacts in place: kept never passes the particle being read, so no unread one is
    // overwritten, and the survivors keep their drawing order.
    std::size_t kept = 0;
    for (Particle& p : particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (gravity) {
            float len = p.pos.length();
            // A particle exactly on the origin has no outward direction; the zero vector avoids a
            // division by zero and leaves only gravity acting on it.
            Vec2 radial = len > 0 ? p.pos * (1 / len) : Vec2();
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config.gravity;
            // Velocity is updated before position, so this step's acceleration already affects
            // this step's movement.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put the particle opposite its angle: angle 0 with radius 10 gives
            // (-10, 0). emit uses the same convention.
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        for (int i = 0; i < 4; ++i) p.color[i] += p.deltaColor[i] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        particles[kept++] = p;
    }
    particles.resize(kept);
}

ParticleSystem::ParticleSystem() : state(new State) {
    state->rng.seed(nextSeed());
}

ParticleSystem::~ParticleSystem() {
    delete state;
}

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    auto* system = new ParticleSystem();
    if (!system->init()) {
        // Deleted directly because autorelease has not been called yet.
        delete system;
        return nullptr;
    }
    system->autorelease();
    system->sourcePath = plistPath;
    // The asset root is part of the key, so a path that failed under one root is still tried under
    // another.
    const std::string failureKey = assetRoot() + '\n' + plistPath;
    // Returns before touching the disk. The system still has its default config and was never
    // reset, so it is inactive and empty.
    if (failedFiles().count(failureKey)) return system;
    std::string error;
    auto full = resolveAssetPath(plistPath);  // logs a refusal itself
    auto text = full ? readAssetFile(*full, ParticleLimits::fileBytes, error) : std::nullopt;
    if (!text) {
        if (full) log("particles: cannot read '" + plistPath + "': " + error);
        failedFiles().insert(failureKey);
        return system;
    }
    auto file = readParticlePlist(*text, error);
    auto texture = file ? textureFor(plistPath, *file, error) : std::nullopt;
    // Tests whether the optional holds a value, not whether the pointer is null: a file without
    // any picture passes.
    if (!texture) {
        log("particles: '" + plistPath + "' is not a particle file: " + error);
        failedFiles().insert(failureKey);
        return system;
    }
    // The config must be stored before resetSystem, which takes maxParticles and lifespan from it.
    system->state->config = file->config;
    system->state->texture = *texture;
    system->setTotalParticles(file->config.maxParticles);
    system->resetSystem();
    return system;
}

void ParticleSystem::forgetFailedFiles() {
    failedFiles().clear();
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    auto* system = new ParticleSystem();
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    system->state->config = config;
    // Clamped in the config as well as in total, because resetSystem computes the emission rate
    // from the config.
    system->state->config.maxParticles =
        std::clamp(config.maxParticles, 0, ParticleLimits::particles);
    system->state->texture = texture;
    system->setTotalParticles(system->state->config.maxParticles);
    system->resetSystem();
    return system;
}

void ParticleSystem::setTotalParticles(int count) {
    state->total = std::clamp(count, 0, ParticleLimits::particles);
    // Lowering the cap drops particles from the end of the list, which are the newest.
    if (int(state->particles.size()) > state->total) state->particles.resize(state->total);
    // Room for the whole cap up front, so emit does not reallocate while the system runs.
    state->particles.reserve(state->total);
}

int ParticleSystem::getTotalParticles() const {
    return state->total;
}

void ParticleSystem::setPosVar(Vec2 variance) {
    state->config.sourcePositionVariance = variance;
}

Vec2 ParticleSystem::getPosVar() const {
    return state->config.sourcePositionVariance;
}

void ParticleSystem::stopSystem() {
    state->active = false;
    state->elapsed = state->config.duration;
    state->emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    const ParticleConfig& c = state->config;
    state->active = c.maxParticles > 0;
    state->elapsed = 0;
    state->emitCounter = 0;
    // 100 particles living 2 seconds give 50 a second, so births roughly balance deaths near the
    // cap. A lifespan of 0 gives rate 0, and advance then emits nothing.
    state->emissionRate = c.lifespan > 0 ? float(c.maxParticles) / c.lifespan : 0;
    state->particles.clear();
}

Texture* ParticleSystem::getTexture() const {
    return state->texture.get();
}

bool ParticleSystem::isActive() const {
    return state->active;
}

int ParticleSystem::getParticleCount() const {
    return int(state->particles.size());
}

const ParticleConfig& ParticleSystem::getConfig() const {
    return state->config;
}

// Without scheduleUpdate the system would not be simulated.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (!state->active && state->particles.empty()) return;
    state->advance(dt);
    if (autoRemove && !state->active && state->particles.empty() && getParent()) {
        // Alive until the frame ends: this runs inside the scheduler's own call.
        retain();
        autorelease();
        removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                          std::uint8_t displayedOpacity) {
    const auto& particles = state->particles;
    if (particles.empty()) return;
    auto& vertices = state->vertices;
    auto& indices = state->indices;
    vertices.clear();
    indices.clear();
    static constexpr Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // v runs downwards while the corners run upwards, so the bottom corners take v = 1.
    static constexpr Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const float opacity = displayedOpacity / 255.0f;
    for (const Particle& p : particles) {
        auto channel = [](float v) {
            return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        // Only alpha is scaled by the node's opacity; the colour stays straight, as the blend
        // choice below expects.
        Color4B color{channel(p.color[0]), channel(p.color[1]), channel(p.color[2]),
                      channel(p.color[3] * opacity)};
        // Rotation is clockwise in degrees, the space is y-up.
        float r = toRadians(-p.rotation), cs = std::cos(r), sn = std::sin(r), half = p.size / 2;
        int base = int(vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 local(corners[i].x * half, corners[i].y * half);
            // At a rotation of 90, cs is 0 and sn is -1, so the top right corner moves to the
            // bottom right.
            Vec2 turned(local.x * cs - local.y * sn, local.x * sn + local.y * cs);
            vertices.push_back({nodeToWorld.apply(p.pos + turned), color, uvs[i]});
        }
        // Two triangles share the corners 0 and 2; the second particle has base 4 and gives 4, 5,
        // 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    BlendFunc blend = state->config.blend;
    // Our pictures keep straight alpha, so a premultiplied "one" source means src-alpha here.
    if (blend.src == BlendFactor::One && blend.dst == BlendFactor::OneMinusSrcAlpha)
        blend = BlendFunc::alphaBlend();
    renderer.drawTriangles(state->texture.get(), vertices, indices, blend);
}

}  // namespace engine
