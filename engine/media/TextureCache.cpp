// The texture cache and its default decoder (SDL_image, no video needed).
#include "engine/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<DecodedImage> decodeWithSdlImage(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) return std::nullopt;
    // ABGR8888 is R, G, B, A in memory on little-endian machines; RGBA32 names that on any.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = std::size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + std::size_t(y) * row, src + std::size_t(y) * rgba->pitch,
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

TextureCache::TextureCache() : decoder(decodeWithSdlImage) {}

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) return it->second.get();
    if (failed.count(path)) return nullptr;
    const std::optional<std::string> full = resolveAssetPath(path);  // logs a refusal itself
    std::optional<DecodedImage> image;
    if (full) {
        ++decodes;
        image = decoder(*full);
        if (!image) log("texture: cannot load '" + path + "' (missing or not a picture)");
    }
    Texture* texture =
        image ? Texture::create(image->width, image->height, std::move(image->rgba), path)
              : nullptr;
    if (!texture) {
        failed[path] = true;
        return nullptr;
    }
    textures[path] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& path, Texture* texture) {
    if (!texture) {
        log("texture: addTexture with null for '" + path + "'; nothing cached");
        return;
    }
    textures[path] = texture;
    failed.erase(path);
}

bool TextureCache::contains(const std::string& path) const {
    return textures.count(path) > 0;
}

void TextureCache::removeAll() {
    textures.clear();
    failed.clear();
}

void TextureCache::setDecoder(Decoder d) {
    decoder = d ? std::move(d) : decodeWithSdlImage;
}

}  // namespace engine
