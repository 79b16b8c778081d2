// Pictures held in memory or in SDL surfaces turned into straight RGBA.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/media/TextureCache.h"

struct SDL_Surface;

namespace engine {

struct PictureLimits {
    // The longest side the engine takes: beyond it a picture costs more memory than any
    // screen of the game needs and more than some renderers can hold.
    static constexpr int side = 4096;
    static constexpr std::size_t fileBytes = 96u << 20;
};

struct PictureSize {
    int width = 0, height = 0;
};

// The surface's pixels as straight RGBA rows, top to bottom; nothing when SDL cannot convert.
std::optional<DecodedImage> surfaceToImage(SDL_Surface* surface);
// The sides a PNG header states, or nothing when the bytes do not begin as a PNG does.
std::optional<PictureSize> pngSize(std::span<const std::uint8_t> bytes);
// The same from the file's first bytes, without reading the rest.
std::optional<PictureSize> pngFileSize(const std::string& fullPath);
// PNG bytes decoded, once their header shows sides of at most maxSide; otherwise nothing and
// why says what is wrong ("not a PNG picture", "too large: ...", "a broken PNG").
std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes, int maxSide,
                                             std::string& why);
// A picture file, read only when it is a regular file, then decoded as above.
std::optional<DecodedImage> loadPictureFile(const std::string& fullPath, int maxSide,
                                            std::string& why);

}  // namespace engine
