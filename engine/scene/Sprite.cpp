// Sprite: a texture, or a plain rectangle, drawn over the content rectangle.
#include "engine/scene/Sprite.h"

#include "engine/media/TextureCache.h"
#include "engine/scene/ContentCorners.h"
#include "engine/scene/NodeCreate.h"

namespace engine {

Sprite::Sprite() = default;

Sprite* Sprite::create() {
    return createWithTexture(nullptr);
}

Sprite* Sprite::create(const std::string& path) {
    return createWithTexture(TextureCache::instance().addImage(path));
}

Sprite* Sprite::createWithTexture(Texture* tex) {
    auto* sprite = new Sprite;
    if (!sprite->initWithTexture(tex)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::initWithTexture(Texture* tex) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (tex) {
        texture = tex;
        setTextureRect(Rect(Vec2(), tex->contentSize()));
    }
    return true;
}

void Sprite::setTexture(Texture* tex) {
    if (!tex || tex == texture.get()) return;
    // A sprite showing its whole picture goes on showing the whole of the new one; a chosen
    // part of a picture stays chosen.
    const bool wholePicture = !texture || textureRect == Rect(Vec2(), texture->contentSize());
    texture = tex;
    if (wholePicture) textureRect = Rect(Vec2(), tex->contentSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setFlippedX(bool flipped) {
    flippedX = flipped;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY = flipped;
}

const std::string& Sprite::getPicturePath() const {
    static const std::string none;
    return texture ? texture->sourcePath() : none;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                  std::uint8_t displayedOpacity) {
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Without a picture only a sprite given a texture rectangle shows (as a plain colour).
    if (!texture && (textureRect.size.width <= 0 || textureRect.size.height <= 0)) return;
    const auto corners = contentCorners(nodeToWorld, size);
    Rect uv(0, 0, 1, 1);
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float w = float(texture->width()), h = float(texture->height());
        uv = Rect(textureRect.origin.x / w, textureRect.origin.y / h, textureRect.size.width / w,
                  textureRect.size.height / h);
    }
    renderer.drawQuad(texture.get(), corners.data(),
                      Color4B{color.r, color.g, color.b, displayedOpacity}, blendFunc, uv, flippedX,
                      flippedY);
}

}  // namespace engine
