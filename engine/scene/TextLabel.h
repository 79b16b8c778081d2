// Text in a TrueType font at a size and colour; the rendered text is its content.
#pragma once
#include <string>

#include "engine/media/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextLabel : public Node {
public:
    static TextLabel* create(const std::string& text, const std::string& fontPath, float fontSize,
                             TextAlignment alignment = TextAlignment::Center);

    // Re-renders only when the string changes.
    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor; }
    void setAlignment(TextAlignment a);
    TextAlignment getAlignment() const { return alignment; }
    const std::string& getFontPath() const { return fontPath; }
    float getFontSize() const { return fontSize; }
    // How many times the text was rendered (tests check that unchanged strings are not).
    unsigned renderCount() const { return renders; }
    Texture* getTexture() const { return texture.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
              std::uint8_t displayedOpacity) override;
    const char* className() const override { return "TextLabel"; }

protected:
    TextLabel();

private:
    void render();

    std::string text, fontPath;
    float fontSize = 12;
    TextAlignment alignment = TextAlignment::Center;
    Color4B textColor{255, 255, 255, 255};
    RefPtr<Texture> texture;
    unsigned renders = 0;
};

}  // namespace engine
