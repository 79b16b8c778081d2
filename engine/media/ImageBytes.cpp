// In-memory picture decoding through SDL_image, converted to RGBA rows top to bottom.
#include "engine/media/ImageBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<DecodedImage> surfaceToImage(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + std::size_t(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes, int maxSide) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    std::optional<DecodedImage> image;
    if (loaded->w > 0 && loaded->h > 0 && loaded->w <= maxSide && loaded->h <= maxSide)
        image = surfaceToImage(loaded);
    SDL_FreeSurface(loaded);
    return image;
}

}  // namespace engine
