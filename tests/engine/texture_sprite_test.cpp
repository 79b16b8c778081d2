// The texture cache and sprites: decode once, failures that leave an empty sprite, the default
// decoder's byte order, texture rectangles, flips, and the quads a sprite draws.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class TextureSpriteTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A 4 x 2 picture for every path but "missing*".
        TextureCache::instance().setDecoder(
            [this](const std::string& full, std::string&) -> std::optional<DecodedImage> {
                // Noted before the outcome is decided, so a try that fails counts too, as the
                // missing-picture test needs.
                decoded.push_back(full);
                if (full.find("missing") != std::string::npos) return std::nullopt;
                return DecodedImage{4, 2, std::vector<std::uint8_t>(32, 200)};
            });
        setAssetRoot("root");
    }
    void TearDown() override {
        // The decoder holds this fixture's address, so it must be gone before the fixture is.
        TextureCache::instance().setDecoder(nullptr);
        setAssetRoot("assets");
        EngineFixture::TearDown();
    }
    std::vector<std::string> decoded;
};

TEST_F(TextureSpriteTest, EachPathIsDecodedOnceAndKeptForTheRun) {
    TextureCache& cache = TextureCache::instance();
    const unsigned before = cache.decodeCount();
    Texture* first = cache.addImage("dry/bg.png");
    frames(1);  // the pool has let go; the cache still holds it
    EXPECT_EQ(cache.addImage("dry/bg.png"), first);
    EXPECT_EQ(cache.decodeCount() - before, 1u);
    // The decoder is given root and path joined; the texture keeps the path as asked for.
    EXPECT_EQ(decoded, std::vector<std::string>{"root/dry/bg.png"});
    EXPECT_EQ(first->sourcePath(), "dry/bg.png");
}

TEST_F(TextureSpriteTest, AMissingPictureGivesAnEmptySpriteAndOneLogLine) {
    Sprite* a = Sprite::create("missing.png");
    Sprite* b = Sprite::create("missing.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTexture(), nullptr);
    EXPECT_EQ(b->getContentSize(), Size());
    EXPECT_EQ(logsContaining("texture: cannot load 'missing.png'"), 1u);
    EXPECT_EQ(decoded.size(), 1u) << "a failed path is not tried again";
}

TEST_F(TextureSpriteTest, AnUnsafePathIsRefusedWithoutTouchingTheDisk) {
    Sprite* s = Sprite::create("../outside.png");
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_TRUE(decoded.empty());
    EXPECT_EQ(logsContaining("asset: refusing path '../outside.png'"), 1u);
}

TEST_F(TextureSpriteTest, ContentSizeIsThePicturesOrTheTextureRectangles) {
    Sprite* s = Sprite::create("a.png");
    EXPECT_EQ(s->getContentSize(), Size(4, 2));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getPicturePath(), "a.png");
    Sprite* target = Sprite::create();
    target->setTextureRect(Rect(0, 0, 120, 120));
    EXPECT_EQ(target->getContentSize(), Size(120, 120));
}

TEST_F(TextureSpriteTest, SetTextureWithAFailedPictureKeepsTheOldOne) {
    Sprite* s = Sprite::create("a.png");
    Texture* old = s->getTexture();
    // addImage gives null here, and a null texture must leave the sprite as it was.
    s->setTexture(TextureCache::instance().addImage("missing.png"));
    EXPECT_EQ(s->getTexture(), old);
    // A new picture: size first, then texture, as the stages swap pictures.
    TextureCache::instance().addTexture(
        "wide.png", Texture::create(8, 2, std::vector<std::uint8_t>(64, 1), "wide.png"));
    // Found under the path it was added with, so the fixture's decoder, which would make it 4
    // wide, is not asked.
    Texture* wide = TextureCache::instance().addImage("wide.png");
    s->setContentSize(wide->contentSize());
    // The rectangle has to follow the new texture: the old (0, 0, 4, 2) would show just the left
    // half of its 8 columns.
    s->setTexture(wide);
    EXPECT_EQ(s->getPicturePath(), "wide.png");
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 8, 2)) << "the whole new picture shows";
}

// Keeps the vertices it is asked to draw.
struct VertexRecorder : NullRenderer {
    // Each call replaces what the one before it left, so a test sees the latest batch. The spans
    // borrow the caller's memory, hence the copies.
    void drawTriangles(const Texture* t, std::span<const Vertex> v, std::span<const int> i,
                       BlendFunc b) override {
        texture = t;
        vertices.assign(v.begin(), v.end());
        indices.assign(i.begin(), i.end());
        NullRenderer::drawTriangles(t, v, i, b);
    }
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

TEST_F(TextureSpriteTest, ASpriteDrawsItsRectangleWithItsPartOfThePictureAndItsFlip) {
    Sprite* s = Sprite::create("a.png");
    s->setTextureRect(Rect(1, 0, 2, 2));  // the middle half of the 4 x 2 picture
    s->setPosition(10, 20);
    s->setFlippedX(true);
    s->setOpacity(128);
    VertexRecorder r;
    // Identity and a parent opacity of 255 leave the sprite's own place and alpha unchanged, so
    // 128 comes out as 128.
    s->visit(r, AffineTransform::identity(), 255);
    ASSERT_EQ(r.vertices.size(), 4u);
    EXPECT_EQ(r.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // A 2 x 2 quad centred on (10, 20) spans 9 to 11 and 19 to 21.
    EXPECT_EQ(r.vertices[0].position, Vec2(9, 19));   // bottom left
    EXPECT_EQ(r.vertices[2].position, Vec2(11, 21));  // top right
    // Columns 1 to 3 of 4 give u from 0.25 to 0.75, and the flip swaps the two ends. v is 1 at the
    // bottom, because picture rows run down while y runs up.
    EXPECT_EQ(r.vertices[0].uv, Vec2(0.75f, 1));      // flipped: bottom left shows the right edge
    EXPECT_EQ(r.vertices[2].uv, Vec2(0.25f, 0));
    EXPECT_EQ(r.vertices[0].color.a, 128);
}

TEST_F(TextureSpriteTest, UnderAMirroredParentTheQuadIsMirroredAndItsBoxStaysInParentSpace) {
    Node* mirror = Node::create();
    mirror->setPosition(100, 0);
    mirror->setScale(-1, 1);
    Sprite* s = Sprite::create("a.png");  // 4 x 2, centred
    s->setPosition(10, 5);
    mirror->addChild(s);
    // 10 - 2 and 5 - 1 give the corner; the parent's scale has no part in it.
    EXPECT_EQ(s->getBoundingBox(), Rect(8, 4, 4, 2));
    VertexRecorder r;
    mirror->visit(r, AffineTransform::identity(), 255);
    ASSERT_EQ(r.vertices.size(), 4u);
    // The parent maps x to 100 - x, so 8 becomes 92 and 12 becomes 88.
    EXPECT_EQ(r.vertices[0].position, Vec2(92, 4));  // the picture's left edge lands on the right
    EXPECT_EQ(r.vertices[1].position, Vec2(88, 4));
    const Rect world = mirror->getNodeToParentTransform().apply(s->getBoundingBox());
    // The mapped ends arrive as 92 and 88 and have to be put in order, or the width would be -4.
    EXPECT_EQ(world, Rect(88, 4, 4, 2));
}

TEST_F(TextureSpriteTest, EmptySpritesDrawOnlyWhenGivenATextureRectangle) {
    VertexRecorder r;
    Sprite* empty = Sprite::create("missing.png");
    empty->setContentSize(Size(10, 10));
    empty->visit(r, AffineTransform::identity(), 255);
    EXPECT_EQ(r.batches, 0u);
    Sprite* block = Sprite::create();
    block->setTextureRect(Rect(0, 0, 10, 10));
    block->visit(r, AffineTransform::identity(), 255);
    EXPECT_EQ(r.batches, 1u);
    // The recorder starts with a null texture, so this says something only together with the batch
    // count above.
    EXPECT_EQ(r.texture, nullptr) << "a plain colour";
}

// The default decoder on a surface saved as a PNG file in its own asset folder, read back
// through the texture cache: the pixels it gives, or nothing when the file cannot be made.
std::optional<std::vector<std::uint8_t>> pixelsThroughTheCache(SDL_Surface* surface,
                                                               const char* folder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const bool saved = IMG_SavePNG(surface, (dir / "p.png").c_str()) == 0;
    // Frees the caller's surface whether or not the save worked, so it must not be used after this
    // call.
    SDL_FreeSurface(surface);
    std::optional<std::vector<std::uint8_t>> pixels;
    if (saved) {
        setAssetRoot(dir.string());
        // A p.png cached by an earlier call would otherwise be given back in place of this file.
        TextureCache::instance().removeAll();
        if (Texture* t = TextureCache::instance().addImage("p.png")) pixels = t->pixels();
        TextureCache::instance().removeAll();
        setAssetRoot("assets");
    }
    std::filesystem::remove_all(dir);
    return pixels;
}

TEST(DefaultDecoder, ReadsAPngAsStraightRgbaRowsTopToBottom) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(surface->pixels);
    const std::uint8_t rows[2][8] = {{255, 0, 0, 255, 0, 255, 0, 128},
                                     {0, 0, 255, 255, 10, 20, 30, 0}};
    // Rows are pitch bytes apart, which may be more than the 8 bytes of pixels.
    for (int y = 0; y < 2; ++y) std::memcpy(px + y * surface->pitch, rows[y], 8);
    const auto p = pixelsThroughTheCache(surface, "sudsbury_decoder_test");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->size(), 2u * 2 * 4) << "two by two";
    // The second pixel, green 255 at alpha 128, tells straight from premultiplied colour: the
    // latter would have green at about 128.
    EXPECT_EQ(std::vector<std::uint8_t>(p->begin(), p->begin() + 8),
              std::vector<std::uint8_t>(rows[0], rows[0] + 8));
    EXPECT_EQ(std::vector<std::uint8_t>(p->begin() + 8, p->begin() + 12),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

// A palette PNG takes its colours from its palette, not from the index values.
TEST(DefaultDecoder, ReadsAPalettePngThroughItsPalette) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[2] = {{200, 10, 20, 255}, {5, 90, 250, 255}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    // The indices run against the palette's order, so entry 1 (5, 90, 250) must come out first.
    static_cast<std::uint8_t*>(surface->pixels)[0] = 1;
    static_cast<std::uint8_t*>(surface->pixels)[1] = 0;
    EXPECT_EQ(pixelsThroughTheCache(surface, "sudsbury_palette_test"),
              (std::vector<std::uint8_t>{5, 90, 250, 255, 200, 10, 20, 255}));
}

}  // namespace
