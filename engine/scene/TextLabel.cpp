// TextLabel: the font cache renders the text; the label shows the result at its content size.
#include "engine/scene/TextLabel.h"

#include "engine/media/FontCache.h"
#include "engine/scene/ContentCorners.h"
#include "engine/scene/NodeCreate.h"

namespace engine {

// Keeps one texture in step with the label's string, font, colour and alignment: create and each
// setter that sees a real change call render, which asks the font cache for a new texture and
// takes the content size from it. draw only places that finished texture.
TextLabel::TextLabel() = default;

TextLabel* TextLabel::create(const std::string& text, const std::string& fontPath, float fontSize,
                             TextAlignment alignment) {
    auto* label = new TextLabel;
    label->text = text;
    label->fontPath = fontPath;
    label->fontSize = fontSize;
    label->alignment = alignment;
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Rendered before the label is handed out, so its texture and size match the text from the
    // start; renderCount is 1 for a new label.
    label->render();
    label->autorelease();
    return label;
}

void TextLabel::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    render();
}

void TextLabel::setTextColor(Color4B c) {
    if (c == textColor) return;
    textColor = c;
    render();
}

void TextLabel::setAlignment(TextAlignment a) {
    if (a == alignment) return;
    alignment = a;
    render();
}

void TextLabel::render() {
    ++renders;
    texture = FontCache::instance().renderText(fontPath, fontSize, text, textColor, alignment);
    // Without a texture the label has zero size, and draw returns early.
    setContentSize(texture ? texture->contentSize() : Size());
}

void TextLabel::draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                     std::uint8_t displayedOpacity) {
    if (!texture) return;
    const Size size = getContentSize();
    const auto corners = contentCorners(nodeToWorld, size);
    // The text colour went into the texture in render, so the quad stays white and only its
    // opacity varies.
    renderer.drawQuad(texture.get(), corners.data(), Color4B{255, 255, 255, displayedOpacity},
                      BlendFunc::alphaBlend(), Rect(0, 0, 1, 1));
}

}  // namespace engine
