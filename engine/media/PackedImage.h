// A decoded picture packed small (zstd), for pictures kept at hand without holding their pixels:
// the game's drawn pictures pack to a few per cent and unpack in well under a millisecond.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/media/TextureCache.h"

namespace engine {

PackedImage pack(const DecodedImage& image);
// Nothing when the bytes do not unpack to exactly width x height pixels.
std::optional<DecodedImage> unpack(const PackedImage& packed);

}  // namespace engine
