// Renders text in a TrueType font to a texture; fonts are opened once per path and size.
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/media/Texture.h"

namespace engine {

enum class TextAlignment;

class FontCache {
public:
    static FontCache& instance();

    // Null when the font cannot be opened (one log line per font) or the text is empty.
    Texture* renderText(const std::string& fontPath, float size, const std::string& text,
                        Color4B color, TextAlignment alignment);
    void removeAll();
    ~FontCache();

private:
    FontCache() = default;
    struct Impl;
    Impl* impl = nullptr;
};

}  // namespace engine
