// Fills a textured parallelogram straight into 32-bit pixels, as the software renderer's
// triangle filler would draw its two triangles (nearest picture pixel under each pixel's centre,
// tinted, blended over what is there) but many times faster.
#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct FillTarget {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes a row
    int width = 0, height = 0;
    int redShift = 0, greenShift = 8, blueShift = 16, alphaShift = 24;
    bool hasAlpha = true;
    // Pixels outside are left alone.
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

struct FillPicture {
    const std::uint8_t* rgba = nullptr;  // straight alpha, rows top to bottom
    int pitch = 0;
    int width = 0, height = 0;
};

enum class FillBlend { Alpha, Add };

// corners: bottom left, bottom right, top right, top left in output pixels (y down), uv alike.
// False, with nothing drawn, unless the corners make a parallelogram with some area and the
// target holds red and blue in its low and third bytes, either way round.
bool fillQuad(const FillTarget& target, const FillPicture& picture, const Vec2 corners[4],
              const Vec2 uv[4], Color4B tint, FillBlend blend);

}  // namespace engine
