// Decoding a picture held in memory (PNG and what SDL_image reads) to straight RGBA.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "engine/media/TextureCache.h"

namespace engine {

// Nothing when the bytes are not a picture or a side is longer than maxSide.
std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace engine
