// Texture: decoded pixels plus whatever copy a renderer keeps of them.
#include "engine/media/Texture.h"

#include "engine/core/Log.h"

namespace engine {

Texture* Texture::create(int width, int height, std::vector<std::uint8_t> pixels,
                         std::string sourcePath) {
    // Negative sides are tested before the casts, which would make them huge. A 2 x 3 picture
    // needs 24 bytes; 0 x 0 with no pixels passes.
    if (width < 0 || height < 0 || pixels.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("texture: " + std::to_string(width) + "x" + std::to_string(height) +
            " does not match its pixels for '" + sourcePath + "'; no texture made");
        return nullptr;
    }
    auto* texture = new Texture;
    texture->w = width;
    texture->h = height;
    texture->rgba = std::move(pixels);
    texture->path = std::move(sourcePath);
    texture->autorelease();
    return texture;
}

void Texture::pixelsUploaded() const {
    if (!dropOnceUploaded || dropped) return;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(rgba);
    dropped = true;
}

Texture::~Texture() {
    if (handle && releaseHandle) releaseHandle(handle);
}

void Texture::setRendererHandle(void* h, void (*releaseFn)(void*)) const {
    // Setting the same handle again does not release it, since it is still in use.
    if (handle && releaseHandle && handle != h) releaseHandle(handle);
    handle = h;
    releaseHandle = releaseFn;
}

}  // namespace engine
