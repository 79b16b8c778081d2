// The texture cache and its default decoder (PNG files through SDL_image, no video needed).
#include "engine/media/TextureCache.h"

#include <algorithm>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/media/ImageBytes.h"

namespace engine {

TextureCache::TextureCache() : maxSide(PictureLimits::side) {
    setDecoder(nullptr);
}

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
        std::string why;
        image = decoder(*full, why);
        if (!image) log("texture: cannot load '" + path + "': " + (why.empty() ? "broken" : why));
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
    if (!d)
        d = [this](const std::string& fullPath, std::string& why) {
            return loadPictureFile(fullPath, maxSide, why);
        };
    decoder = std::move(d);
}

void TextureCache::setMaxPictureSide(int side) {
    maxSide = std::clamp(side, 1, PictureLimits::side);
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
