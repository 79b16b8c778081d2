// The particle-file reader, its embedded base64 and gzip texture, and a few frames of the emitter
// that the settings make.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticlePlist.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/fuzz/FuzzCheck.h"

// Reads the input as a particle file, decodes the picture it may carry and runs the emitter for
// four frames with a renderer that takes the place of a real one. Each stage runs only on what the
// one before accepted, and a refusal must come with an error text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceEngineLog();
    using engine::ParticleLimits;
    std::string error;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto file = engine::readParticlePlist(xml, error);
    if (!file) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const engine::ParticleConfig& c = file->config;
    FUZZ_CHECK(c.maxParticles >= 0 && c.maxParticles <= ParticleLimits::particles);
    FUZZ_CHECK(c.lifespan >= 0 && c.lifespan <= ParticleLimits::seconds);
    FUZZ_CHECK(c.startSize >= 0 && c.startSize <= ParticleLimits::size);

    engine::Texture* texture = nullptr;
    if (!file->textureImageData.empty()) {
        // Both readers write to this string, so it is cleared to make sure that a text found after
        // the decoder is the decoder's own.
        error.clear();
        auto image = engine::decodeEmbeddedTexture(file->textureImageData, error);
        FUZZ_CHECK(image || !error.empty());
        if (image) {
            FUZZ_CHECK(image->width > 0 && image->width <= ParticleLimits::textureSide);
            FUZZ_CHECK(image->height > 0 && image->height <= ParticleLimits::textureSide);
            // The width is widened first, so the product is not computed in int. The check must
            // come before the pixels are moved into the texture.
            FUZZ_CHECK(image->rgba.size() == std::size_t(image->width) * image->height * 4);
            texture = engine::Texture::create(image->width, image->height, std::move(image->rgba));
            FUZZ_CHECK(texture);
        }
    }
    // The texture is still null here when the file embeds none or its picture was refused.
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(c, texture);
    FUZZ_CHECK(system);
    engine::NullRenderer renderer;
    for (int frame = 0; frame < 4; ++frame) {
        system->update(0.25f);
        FUZZ_CHECK(system->getParticleCount() <= system->getTotalParticles());
        system->draw(renderer, engine::AffineTransform::translation(480, 320), 255);
    }
    engine::AutoreleasePool::instance().drain();
    return 0;
}
