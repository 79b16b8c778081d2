// Reading particle-editor property lists: the emitter settings and the texture they name.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

// What a file may ask for; anything beyond is refused as malformed.
struct ParticleLimits {
    static constexpr std::size_t fileBytes = 8u << 20;
    static constexpr int nesting = 8;
    static constexpr std::size_t xmlNodes = 20000;
    static constexpr int particles = 5000;
    static constexpr int textureSide = 1024;
    static constexpr std::size_t textureBytes = 8u << 20;  // the inflated picture file
    static constexpr float seconds = 3600;
    static constexpr float size = 4096;
    static constexpr float magnitude = 1e6f;  // any other number
    // Each value may be within its own limit and the whole still too much to draw: particles
    // times the area of the largest particle may cover about eight screens of 960 x 640.
    static constexpr double drawnPixels = 8.0 * 960 * 640;
};

struct ParticleFile {
    ParticleConfig config;
    // The embedded picture as it stands in the file (base64 of gzip or zlib data).
    std::string textureImageData;
};

// The settings of a property list, or nothing with the reason in error.
std::optional<ParticleFile> readParticlePlist(std::string_view xml, std::string& error);
// The embedded picture: base64, then inflated, then decoded, each within the limits.
std::optional<DecodedImage> decodeEmbeddedTexture(std::string_view base64, std::string& error);

}  // namespace engine
