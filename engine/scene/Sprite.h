// A picture on screen: a texture (or none) drawn over the content rectangle.
#pragma once
#include <string>

#include "engine/media/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, zero size.
    static Sprite* create();
    // A sprite showing the picture at an asset path, content size = picture size. A picture that
    // cannot be loaded gives an empty sprite (the texture cache logs it), never null.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);

    // Keeps the current texture when texture is null.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture.get(); }
    // The part of the texture shown; also sets the content size to the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect; }
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return flippedY; }
    void setBlendFunc(BlendFunc blend) { blendFunc = blend; }
    BlendFunc getBlendFunc() const { return blendFunc; }
    void setColor(Color3B c) { color = c; }
    Color3B getColor() const { return color; }
    // The asset path the texture came from ("" for none).
    const std::string& getPicturePath() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t displayedOpacity) override;
    const char* className() const override { return "Sprite"; }

protected:
    Sprite();
    bool initWithTexture(Texture* texture);

private:
    RefPtr<Texture> texture;
    Rect textureRect;
    bool flippedX = false, flippedY = false;
    BlendFunc blendFunc = BlendFunc::alphaBlend();
    Color3B color{255, 255, 255};
};

}  // namespace engine
