// The texture cache and its default decoder (SDL_image, no video needed).
#include "engine/media/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/media/ImageBytes.h"

namespace engine {

namespace {

std::optional<DecodedImage> decodeWithSdlImage(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) return std::nullopt;
    std::optional<DecodedImage> image = surfaceToImage(loaded);
    SDL_FreeSurface(loaded);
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
    texture->setDropPixelsOnceUploaded(dropPixels);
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

Texture* TextureCache::addDecoded(const std::string& path, DecodedImage image) {
    if (auto it = textures.find(path); it != textures.end()) return it->second.get();
    ++decodes;
    Texture* texture = Texture::create(image.width, image.height, std::move(image.rgba), path);
    if (!texture) return nullptr;
    texture->setDropPixelsOnceUploaded(dropPixels);
    failed.erase(path);
    textures[path] = texture;
    return texture;
}

}  // namespace engine
