// Text rendering with SDL_ttf: one open font per path and size, lines laid out by alignment.
#include "engine/media/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "engine/core/AssetFile.h"
#include "engine/core/Log.h"
#include "engine/media/ImageBytes.h"
#include "engine/scene/TextLabel.h"

namespace engine {

namespace {

// Pixels are packed without row padding, width * 4 bytes a row, as the copy in renderText() relies
// on. An empty line leaves rgba empty and width 0.
struct Line {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

std::vector<std::string> splitLines(const std::string& text) {
    // Starts with one line, so the result is never empty and back() is valid. "a\n\nb" gives "a",
    // "" and "b"; a trailing newline adds an empty last line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

// In a box 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or center. The box is as
// wide as the widest line, so the offset is not negative.
int lineOffset(TextAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return boxWidth - lineWidth;
        case TextAlignment::Center:
            break;
    }
    return (boxWidth - lineWidth) / 2;
}

}  // namespace

struct FontCache::Impl {
    bool ttfReady = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    // Remembers path and size pairs that would not open, so a label drawn again and again does not
    // retry the file each time.
    std::set<std::pair<std::string, int>> failed;
    std::set<std::string> reported;

    ~Impl() { closeAll(); }

    // Font pointers obtained earlier are invalid after this. Forgetting the failures as well gives
    // a font that could not be opened another try.
    void closeAll() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
        failed.clear();
        reported.clear();
    }

    bool ensureTtf() {
        if (ttfReady) return true;
        // Initialises SDL_ttf only if nobody has yet. A failure is not remembered, so the next
        // request tries again.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            log(std::string("font: cannot start the font renderer: ") + TTF_GetError());
            return false;
        }
        ttfReady = true;
        return true;
    }

    TTF_Font* font(const std::string& path, int pointSize) {
        auto key = std::make_pair(path, pointSize);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        // A renderer that did not start returns here without marking the font as failed, as the
        // file is not to blame.
        if (failed.count(key) || !ensureTtf()) return nullptr;
        TTF_Font* opened = nullptr;
        std::string why;
        if (auto full = openableAsset(path, why)) opened = TTF_OpenFont(full->c_str(), pointSize);
        if (!opened) {
            failed.insert(key);
            // One line for the file, whatever sizes are asked of it.
            if (reported.insert(path).second)
                log("font: cannot open '" + path + "': " + (why.empty() ? TTF_GetError() : why));
            return nullptr;
        }
        fonts.emplace(key, opened);
        return opened;
    }
};

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    delete impl;
}

void FontCache::removeAll() {
    // impl is made by the first renderText() with text, so before that there is nothing to close.
    if (impl) impl->closeAll();
}

Texture* FontCache::renderText(const std::string& fontPath, float size, const std::string& text,
                               Color4B color, TextAlignment alignment) {
    if (text.empty()) return nullptr;
    if (!impl) impl = new Impl;
    // The rounded size is the cache key: 23.6 and 24.2 share the font opened at 24, and 0.2
    // becomes 1.
    int pointSize = std::clamp(int(std::lround(size)), 1, 512);
    TTF_Font* font = impl->font(fontPath, pointSize);
    if (!font) return nullptr;

    // An empty line renders nothing in SDL_ttf, so it only takes the line skip.
    const int skip = TTF_FontLineSkip(font);
    std::vector<Line> lines;
    int width = 0;
    for (const std::string& s : splitLines(text)) {
        Line line;
        line.height = skip;
        if (!s.empty()) {
            SDL_Surface* surface = TTF_RenderUTF8_Blended(
                font, s.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
            auto image = surface ? surfaceToImage(surface) : std::nullopt;
            // The pixels have been copied into image, so the surface is freed here, ahead of the
            // early return below.
            if (surface) SDL_FreeSurface(surface);
            // One line that fails gives up the whole text; no partial texture is made.
            if (!image) {
                log("font: cannot render text in '" + fontPath + "': " + TTF_GetError());
                return nullptr;
            }
            line.width = image->width;
            line.height = image->height;
            line.rgba = std::move(image->rgba);
        }
        width = std::max(width, line.width);
        lines.push_back(std::move(line));
    }
    // The last line keeps its own glyph height rather than the gap to a following line.
    int height = skip * int(lines.size() - 1) + std::max(lines.back().height, 1);
    // Text made only of line breaks has no width, yet the texture needs at least one pixel.
    if (width == 0) width = 1;

    // Zero bytes are transparent, so the space beside shorter lines needs no further work.
    // Widening to size_t first keeps the product out of int range trouble.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0);
    int top = 0;
    for (const Line& line : lines) {
        int left = lineOffset(alignment, width, line.width);
        // With a skip of 20 and two lines, the last 24 high, the height is 44 and the last line
        // gets 44 - 20 = 24 rows. The limit keeps an unusually tall earlier line from writing past
        // the buffer.
        int rows = std::min(line.height, height - top);
        for (int y = 0; y < rows && !line.rgba.empty(); ++y)
            std::memcpy(pixels.data() + (std::size_t(top + y) * width + left) * 4,
                        line.rgba.data() + std::size_t(y) * line.width * 4,
                        std::size_t(line.width) * 4);
        // Advances by the skip and not by the line's own height, matching how the total height was
        // worked out.
        top += skip;
    }
    return Texture::create(width, height, std::move(pixels));
}

}  // namespace engine
