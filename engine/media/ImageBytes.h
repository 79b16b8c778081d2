// Pictures held in memory or in SDL surfaces turned into straight RGBA.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "engine/media/TextureCache.h"

struct SDL_Surface;

namespace engine {

// The surface's pixels as straight RGBA rows, top to bottom; nothing when SDL cannot convert.
std::optional<DecodedImage> surfaceToImage(SDL_Surface* surface);
// Nothing when the bytes are not a picture or a side is longer than maxSide.
std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace engine
