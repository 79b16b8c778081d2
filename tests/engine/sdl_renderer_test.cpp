// The SDL renderer on an offscreen surface: transforms, opacity, blending, text, particles,
// transitions, screenshots and texture lifetimes, checked by the colours of chosen pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/control/Transition.h"
#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/render/QuadFill.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"

using namespace engine;

namespace {

// Each renderer test follows one path: small pictures are built pixel by pixel, placed in a scene
// or handed straight to the renderer as corners, drawn in memory, and read back as colours to
// compare. A fixture owns the renderer and the scene, and a second fixture built on it adds two
// full-screen scenes for transitions. Scene coordinates have their origin at the bottom left while
// read-back rows count from the top, so the fixture turns one into the other. Where the renderer
// has two ways of drawing the same thing, a switch selects one and the results are compared. The
// last test needs no renderer and calls the quad filler on plain arrays.
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 200, 0, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Fills a buffer of four bytes a pixel, in the order red, green, blue, alpha. Widening w to size_t
// first keeps the size from being worked out in int.
Texture* solid(int w, int h, Color4B c) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return Texture::create(w, h, std::move(px));
}

// Left half one colour, right half another: shows flips.
Texture* halves(int w, int h, Color4B left, Color4B right) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The split is at w / 2, rounded down: in a picture 100 wide, columns 0 to 49 are left
            // and 50 to 99 right.
            Color4B c = x < w / 2 ? left : right;
            // Rows follow each other without padding, so in a 100-wide picture the pixel at x = 0,
            // y = 1 starts at byte 400.
            std::uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return Texture::create(w, h, std::move(px));
}

// A different colour in each quarter (top left, top right, bottom left, bottom right as the
// picture is seen): tells every turn and flip apart.
Texture* quarters(int w, int h, const Color4B (&c)[4]) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lower half adds 2 and the right half adds 1. In a 40 x 20 picture, x = 25, y =
            // 15 gives 2 + 1 = 3, the bottom-right colour.
            Color4B q = c[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)];
            std::uint8_t* p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = q.r, p[1] = q.g, p[2] = q.b, p[3] = q.a;
        }
    return Texture::create(w, h, std::move(px));
}

// By default pos is where the centre goes; callers that think in corners pass an anchor of {0, 0},
// which makes pos the bottom-left corner.
Sprite* sprite(Texture* t, Vec2 pos, Vec2 anchor = {0.5f, 0.5f}) {
    Sprite* s = Sprite::createWithTexture(t);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    return s;
}

// A colour within a tolerance, printed readably on failure.
testing::AssertionResult near(Color4B got, Color4B want, int tolerance = 6) {
    // The tolerance is inclusive: with 6, a difference of 6 passes and 7 fails. Alpha is not
    // compared, so a test that cares about it must check it separately.
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
               << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
    return testing::AssertionSuccess();
}

// Gives each test its own renderer and empty scene. The output has the same size as the design
// area, so one design unit is one pixel and expected positions need no scaling.
class OffscreenTest : public testing::Test {
  protected:
    void SetUp() override {
        renderer = SdlRenderer::offscreen(960, 640, Size(960, 640));
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // renderer without checking it again.
        ASSERT_TRUE(renderer);
        scene = RefPtr<Scene>(Scene::create());
    }
    void TearDown() override {
        // The scene lets go of its nodes first, then the renderer ends, then the pool gives up
        // what the test created and nothing else holds. Textures may therefore outlive the
        // renderer, which has to work in that order too.
        scene.reset();
        renderer.reset();
        AutoreleasePool::instance().drain();
    }
    // Draws one complete frame. The pixels stay readable after endFrame, which is what at() relies
    // on in the tests that use this.
    void draw(Scene& s) {
        renderer->beginFrame();
        renderer->drawScene(s);
        renderer->endFrame();
    }
    // Design coordinates (origin bottom left) to the pixel under them.
    Color4B at(float x, float y) { return renderer->pixelAt(int(x), int(640 - y)); }

    std::unique_ptr<SdlRenderer> renderer;
    RefPtr<Scene> scene;
};

TEST_F(OffscreenTest, TransformsPlaceEveryQuadWhereTheNodeIs) {
    // A 200 × 20 bar turned a quarter clockwise stands upright.
    Sprite* bar = sprite(solid(200, 20, kRed), {150, 320});
    // Positive angles turn clockwise. The bar now covers x 140 to 160 and y 220 to 420, so (150,
    // 400) is inside it, while (230, 320) would be red only if it still lay flat across x 50 to
    // 250.
    bar->setRotation(90);
    // Scaled 2 × 0.5: 100 × 100 becomes 200 × 50.
    Sprite* wide = sprite(solid(100, 100, kBlue), {480, 320});
    // The result covers x 380 to 580 and y 295 to 345. The probe at x = 570 lies beyond the
    // unscaled edge at 530, and the one at y = 360 lies inside the unscaled height but outside the
    // scaled one.
    wide->setScale(2, 0.5f);
    // Flipped: the right half's colour shows on the left.
    Sprite* flipped = sprite(halves(100, 100, kRed, kBlue), {800, 500});
    flipped->setFlippedX(true);
    // Nested: a child 50 to the right of a parent turned half round and scaled 2 lands 100 to
    // its left.
    Node* parent = Node::create();
    parent->setPosition(700, 150);
    parent->setRotation(180);
    parent->setScale(2);
    // The offset passes through the parent's scale and then its turn: 50 becomes 100, then -100,
    // so the centre lands at 700 - 100 = 600. The square itself grows to 20 x 20.
    parent->addChild(sprite(solid(10, 10, kGreen), {50, 0}));
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (Node* n :
         {static_cast<Node*>(bar), static_cast<Node*>(wide), static_cast<Node*>(flipped), parent})
        scene->addChild(n);
    draw(*scene);

    EXPECT_TRUE(near(at(150, 400), kRed)) << "bar turned upright";
    EXPECT_TRUE(near(at(230, 320), kBlack)) << "nothing where the unturned bar would be";
    EXPECT_TRUE(near(at(570, 320), kBlue)) << "scaled wider";
    EXPECT_TRUE(near(at(480, 360), kBlack)) << "scaled lower";
    EXPECT_TRUE(near(at(770, 500), kBlue)) << "flipped left half";
    EXPECT_TRUE(near(at(830, 500), kRed)) << "flipped right half";
    EXPECT_TRUE(near(at(600, 150), kGreen)) << "nested child";
    EXPECT_TRUE(near(at(800, 150), kBlack)) << "not where an unturned parent would put it";
}

// SDL's software renderer draws two triangles that fill an axis-aligned rectangle as a plain
// copy; a picture turned by a quarter must still come out turned, small or cut into tiles.
TEST_F(OffscreenTest, QuarterTurnsAndFlipsShowThePictureTurned) {
    // A fourth colour distinct from the others in red, green and blue, so that no two quarters can
    // be mistaken for each other by near().
    constexpr Color4B kYellow{255, 255, 0, 255};
    const Color4B corners[4] = {kRed, kGreen, kBlue, kYellow};
    struct Case {
        int width, height;
        float rotation;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;  // on the screen
    };
    // Flips apply to the picture before the turn. For 90 degrees with flip x, the flipped picture
    // reads green, red over yellow, blue; turning it clockwise brings yellow to the top left and
    // green to the top right. Turning first and flipping afterwards would give red and blue there,
    // so these rows pin down the order.
    const Case cases[] = {
        {40, 20, 0, false, false, kRed, kGreen, kBlue, kYellow},
        {40, 20, 90, false, false, kBlue, kRed, kYellow, kGreen},
        {40, 20, 180, false, false, kYellow, kBlue, kGreen, kRed},
        {40, 20, 270, false, false, kGreen, kYellow, kRed, kBlue},
        {40, 20, -90, false, false, kGreen, kYellow, kRed, kBlue},
        {40, 20, 0, true, false, kGreen, kRed, kYellow, kBlue},
        {40, 20, 0, false, true, kBlue, kYellow, kRed, kGreen},
        {40, 20, 90, true, false, kYellow, kGreen, kBlue, kRed},
        {40, 20, -90, false, true, kYellow, kGreen, kBlue, kRed},
        // Longer than a tile a side: drawn in pieces.
        {300, 200, 90, false, false, kBlue, kRed, kYellow, kGreen},
        {300, 200, -90, true, false, kRed, kBlue, kGreen, kYellow},
    };
    const Vec2 centre{480, 320};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " at " << c.rotation
                     << (c.flipX ? " flipped x" : "") << (c.flipY ? " flipped y" : ""));
        // A new scene for each case keeps the previous picture out of the frame.
        RefPtr<Scene> s(Scene::create());
        Sprite* picture = sprite(quarters(c.width, c.height, corners), centre);
        picture->setRotation(c.rotation);
        picture->setFlippedX(c.flipX);
        picture->setFlippedY(c.flipY);
        s->addChild(picture);
        draw(*s);
        // True for 90, 270 and -90, where width and height change places on the screen. A 40 x 20
        // picture then fills a box 20 wide and 40 high.
        const bool across = int(std::abs(c.rotation)) % 180 == 90;
        const float w = float(across ? c.height : c.width), h = float(across ? c.width : c.height);
        // The probes sit in the middle of each quarter, well away from the seams: for the 20 x 40
        // box they are 5 to the side of the centre and 10 above or below it.
        EXPECT_TRUE(near(at(centre.x - w / 4, centre.y + h / 4), c.topLeft)) << "top left";
        EXPECT_TRUE(near(at(centre.x + w / 4, centre.y + h / 4), c.topRight)) << "top right";
        EXPECT_TRUE(near(at(centre.x - w / 4, centre.y - h / 4), c.bottomLeft)) << "bottom left";
        EXPECT_TRUE(near(at(centre.x + w / 4, centre.y - h / 4), c.bottomRight)) << "bottom right";
        // Four pixels past the edge also catches a picture copied without its turn. With the
        // 20-wide box the probe is at x = 494, and an unturned 40-wide picture would reach 500.
        EXPECT_TRUE(near(at(centre.x + w / 2 + 4, centre.y), kBlack)) << "right of the box";
        EXPECT_TRUE(near(at(centre.x, centre.y + h / 2 + 4), kBlack)) << "above the box";
    }
}

// Particles come as one batch of quads; a turned one among unturned ones keeps its turn.
TEST_F(OffscreenTest, ABatchMixingTurnedAndUnturnedQuadsDrawsEachAsGiven) {
    const Color4B corners[4] = {kRed, kGreen, kBlue, kWhite};
    RefPtr<Texture> texture(quarters(40, 40, corners));
    auto quad = [](Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl) {
        // Corners run from the bottom left round by the right. Texture v grows downwards, from the
        // picture's first row at 0, so the bottom corners take v = 1.
        const Vec2 at[4] = {bl, br, tr, tl}, uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        std::vector<Vertex> v;
        for (int i = 0; i < 4; ++i) v.push_back({at[i], kWhite, uv[i]});
        return v;
    };
    std::vector<Vertex> vertices = quad({100, 100}, {140, 100}, {140, 140}, {100, 140});
    // A quarter turn clockwise: the picture's bottom-left corner at the top left.
    for (const Vertex& v : quad({300, 140}, {300, 100}, {340, 100}, {340, 140}))
        vertices.push_back(v);
    // Two triangles per quad, sharing the diagonal from its first to its third corner. Indices 4
    // to 7 belong to the turned quad, whose vertices follow the first four.
    const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    renderer->beginFrame();
    renderer->drawTriangles(texture.get(), vertices, indices, BlendFunc::alphaBlend());
    // Read while the frame is still open, since at() does not need endFrame first.
    EXPECT_TRUE(near(at(110, 130), kRed)) << "unturned top left";
    EXPECT_TRUE(near(at(130, 110), kWhite)) << "unturned bottom right";
    EXPECT_TRUE(near(at(310, 130), kBlue)) << "turned top left";
    EXPECT_TRUE(near(at(330, 130), kRed)) << "turned top right";
    EXPECT_TRUE(near(at(330, 110), kGreen)) << "turned bottom right";
}

TEST_F(OffscreenTest, OpacityCascadesAndBlendsOverWhatIsBelow) {
    scene->addChild(sprite(solid(300, 300, kWhite), {0, 0}, {0, 0}));
    Sprite* half = sprite(solid(100, 100, kBlue), {150, 150});
    // 128 / 255 is about 0.502, which leaves about 127 of the white in red and green, while blue
    // stays full because both layers have it.
    half->setOpacity(128);
    scene->addChild(half);
    Node* fading = Node::create();
    // The parent has nothing to draw; its opacity multiplies into the child's, 0.502 x 0.502 =
    // 0.252, and 255 x 0.252 is about 64.
    fading->setOpacity(128);
    Sprite* inner = sprite(solid(100, 100, kRed), {600, 300});
    inner->setOpacity(128);  // a quarter of full strength in all
    fading->addChild(inner);
    scene->addChild(fading);
    draw(*scene);

    EXPECT_TRUE(near(at(150, 150), {127, 127, 255, 255}, 8)) << "half blue over white";
    EXPECT_TRUE(near(at(600, 300), {64, 0, 0, 255}, 8)) << "a quarter red over black";
}

TEST_F(OffscreenTest, BlendFunctionsNormalAndAdditive) {
    // The source adds 128 x 128 / 255 = 64 in both ways of mixing. The normal blend keeps 100 x
    // 127 / 255 = 50 of the grey below, 114 in all; the additive one keeps the whole 100, giving
    // 164.
    struct Case {
        BlendFunc blend;
        Color4B want;
    };
    // Half-alpha grey (128) over mid grey (100): normal mixes, additive brightens.
    const Case cases[] = {
        {BlendFunc::alphaBlend(), {114, 114, 114, 255}},
        {BlendFunc::additive(), {164, 164, 164, 255}},
        // Not one the software renderer knows: it falls back by the destination factor.
        {{BlendFactor::One, BlendFactor::One}, {164, 164, 164, 255}},
        {{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcColor}, {114, 114, 114, 255}},
    };
    // One/One taken literally would be 128 + 100 = 228, so the 164 expected for it shows that the
    // additive fallback still weighs the source by its alpha.
    for (const Case& c : cases) {
        RefPtr<Scene> s(Scene::create());
        s->addChild(sprite(solid(100, 100, {100, 100, 100, 255}), {100, 100}));
        Sprite* top = sprite(solid(100, 100, {128, 128, 128, 128}), {100, 100});
        top->setBlendFunc(c.blend);
        s->addChild(top);
        draw(*s);
        EXPECT_TRUE(near(at(100, 100), c.want, 8))
            << "blend " << int(c.blend.src) << "/" << int(c.blend.dst);
    }
}

TEST_F(OffscreenTest, ExactFitStretchesTheDesignAreaOverAnyOutput) {
    // Across, the scale is 1280 / 960 = 4/3; down, it is 400 / 640 = 0.625. The two differ, so
    // this also shows that the proportions are not kept.
    auto wide = SdlRenderer::offscreen(1280, 400, Size(960, 640));
    ASSERT_TRUE(wide);
    scene->addChild(sprite(solid(480, 320, kRed), {0, 0}, {0, 0}));  // the bottom-left quarter
    wide->beginFrame();
    wide->drawScene(*scene);
    // The 480 x 320 sprite becomes 640 x 200 and sits at the bottom, in columns 0 to 639 and rows
    // 200 to 399. pixelAt counts rows from the top, so the probes lie 10 pixels either side of
    // both edges.
    EXPECT_TRUE(near(wide->pixelAt(630, 390), kRed));
    EXPECT_TRUE(near(wide->pixelAt(650, 390), kBlack));
    EXPECT_TRUE(near(wide->pixelAt(630, 190), kBlack));
    EXPECT_TRUE(near(wide->pixelAt(10, 210), kRed));
}

TEST_F(OffscreenTest, ParticlesDrawWithTheirColourAndStopDrawingWhenFinished) {
    // Size and colour are the same at birth and at death, so the expected pixels do not depend on
    // how old a particle is.
    ParticleConfig c;
    c.maxParticles = 50;
    c.lifespan = 0.5f;
    c.duration = 0.2f;
    c.startSize = c.finishSize = 40;
    c.startColor[0] = 0, c.startColor[1] = 1, c.startColor[2] = 0, c.startColor[3] = 1;
    c.finishColor[0] = 0, c.finishColor[1] = 1, c.finishColor[2] = 0, c.finishColor[3] = 1;
    // The picture is white, so the green seen on the screen must come from the particles' own
    // colour.
    ParticleSystem* system = ParticleSystem::createWithConfig(c, solid(8, 8, kWhite));
    system->setPosition(300, 300);
    scene->addChild(system);
    // Stepping by hand makes the time exact: six steps are 0.1 s, inside the 0.2 s of emission and
    // shorter than any particle's 0.5 s life.
    for (int i = 0; i < 6; ++i) system->update(1.0f / 60);
    draw(*scene);
    EXPECT_TRUE(near(at(300, 300), {0, 255, 0, 255})) << system->getParticleCount();
    EXPECT_TRUE(near(at(400, 300), kBlack));

    // One more second takes the clock to 1.1 s. Emission ends at 0.2 s and the last particle is
    // gone by about 0.7 s, so there is ample margin.
    for (int i = 0; i < 60; ++i) system->update(1.0f / 60);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_FALSE(system->isActive());
    draw(*scene);
    EXPECT_TRUE(near(at(300, 300), kBlack));
}

#ifndef SUDSBURY_SOURCE_ASSETS
// The build may supply the folder; otherwise it is relative to the working directory. It must be a
// string literal, because findFont joins it to the file name at compile time.
#define SUDSBURY_SOURCE_ASSETS "assets"
#endif

// Returns the first candidate that exists, or an empty string when there is none, which the caller
// takes as the sign to skip its test.
std::string findFont() {
    const char* candidates[] = {SUDSBURY_SOURCE_ASSETS "/fonts/Marker Felt.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* c : candidates)
        if (std::filesystem::exists(c)) return c;
    return {};
}

TEST_F(OffscreenTest, LabelsShowTheirTextInTheirColour) {
    std::string font = findFont();
    if (font.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    std::filesystem::path path(font);
    // The label is given a bare file name, so the root must point at the font's folder before the
    // label is created.
    setAssetRoot(path.parent_path().string());
    TextLabel* label = TextLabel::create("MMMM", path.filename().string(), 60);
    ASSERT_TRUE(label->getTexture());
    label->setTextColor({255, 255, 0, 255});
    label->setPosition(480, 320);
    scene->addChild(label);
    draw(*scene);
    Rect box = label->getBoundingBox();
    EXPECT_GT(box.size.width, 100);
    // Counts hits along one row, stepping two pixels, rather than trusting a single point that
    // might fall between strokes. The wide tolerance of 40 lets in slightly softened edges of the
    // letters.
    int yellow = 0;
    for (float x = box.minX(); x < box.maxX(); x += 2)
        yellow += near(at(x, 320), {255, 255, 0, 255}, 40) ? 1 : 0;
    EXPECT_GT(yellow, 5) << "ink of the letters on the middle row";
    EXPECT_TRUE(near(at(box.minX() - 5, 320), kBlack));
    // The cache is one shared instance, so it is emptied to keep this test's font from staying
    // open for later ones.
    FontCache::instance().removeAll();
}

// Adds a red scene to leave and a blue one to enter, both filling the screen, so a pixel's mix of
// red and blue tells how far the change has come there. These two references are let go when the
// fixture is destroyed, after TearDown, so their textures outlive the renderer.
class TransitionTest : public OffscreenTest {
  protected:
    void SetUp() override {
        // The base makes the renderer that show() uses; overriding SetUp without this call would
        // leave it null.
        OffscreenTest::SetUp();
        old = RefPtr<Scene>(Scene::create());
        old->addChild(sprite(solid(960, 640, kRed), {0, 0}, {0, 0}));
        fresh = RefPtr<Scene>(Scene::create());
        fresh->addChild(sprite(solid(960, 640, kBlue), {0, 0}, {0, 0}));
    }
    // Draws one whole frame at a fixed progress, from 0 for the old scene to 1 for the new. No
    // clock is involved, so any moment can be shown directly and in any order.
    void show(TransitionKind kind, float progress) {
        renderer->beginFrame();
        renderer->drawTransition(kind, progress, old.get(), fresh.get());
        renderer->endFrame();
    }
    RefPtr<Scene> old, fresh;
};

TEST_F(TransitionTest, EachKindAtTheStartHalfwayAndTheEnd) {
    const Color4B purple{128, 0, 127, 255};
    struct Case {
        TransitionKind kind;
        float progress;
        Color4B bottom, middle, top;  // at y = 20, 320, 620
    };
    // Both ends matter as much as the middle: progress 0 must show the old scene untouched and
    // progress 1 must leave no trace of it.
    const Case cases[] = {
        {TransitionKind::CrossFade, 0, kRed, kRed, kRed},
        {TransitionKind::CrossFade, 0.5f, purple, purple, purple},
        {TransitionKind::CrossFade, 1, kBlue, kBlue, kBlue},
        // The old scene is left below the wipe line, the new one shows above it.
        {TransitionKind::VerticalProgress, 0, kRed, kRed, kRed},
        {TransitionKind::VerticalProgress, 0.5f, kRed, kRed, kBlue},
        {TransitionKind::VerticalProgress, 1, kBlue, kBlue, kBlue},
        // The old scene's rows go first at the bottom.
        {TransitionKind::FadeUp, 0, kRed, kRed, kRed},
        {TransitionKind::FadeUp, 0.5f, kBlue, purple, kRed},
        {TransitionKind::FadeUp, 1, kBlue, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        show(c.kind, c.progress);
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " at " << c.progress);
        EXPECT_TRUE(near(at(480, 20), c.bottom)) << "bottom";
        // Fade-up halfway is mid-fade in the middle rows: somewhere between the two scenes.
        if (c.kind == TransitionKind::FadeUp && c.progress == 0.5f) {
            // The exact mix depends on where the row lies in the fading band, so the purple in the
            // table is not compared here; it is enough that both scenes contribute clearly.
            Color4B m = at(480, 300);
            EXPECT_GT(m.r, 20);
            EXPECT_GT(m.b, 20);
        } else {
            // Probed at y = 290, not 320, because the wipe line lies exactly at 320 halfway
            // through. 30 below it the answer is plainly the old scene.
            EXPECT_TRUE(near(at(480, 320 - 30), c.middle)) << "middle";
        }
        EXPECT_TRUE(near(at(480, 620), c.top)) << "top";
    }
}

// Where the new scene draws nothing, a fade shows the old one fading over the clear colour, on
// both ways of drawing the fade.
TEST_F(TransitionTest, FadesShowTheClearColourWhereTheNewSceneDrawsNothing) {
    // Replaces the full-screen scene from SetUp by one that covers the left half only, leaving the
    // clear colour on the right.
    fresh = RefPtr<Scene>(Scene::create());
    fresh->addChild(sprite(solid(480, 640, kBlue), {0, 0}, {0, 0}));
    const Color4B darkRed{128, 0, 0, 255};
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "in the frame" : "through a target");
        // The same switch that controls rectangle copies selects how fades are drawn: true fades
        // in the frame itself, false goes through a render target. Both must give the same
        // colours.
        renderer->setRectangleCopies(inFrame);
        show(TransitionKind::CrossFade, 0.5f);
        EXPECT_TRUE(near(at(720, 320), darkRed)) << "cross-fade, right half";
        EXPECT_TRUE(near(at(240, 320), {128, 0, 127, 255})) << "cross-fade, left half";
        // At the end the right half must be black: the old scene has to go even where nothing new
        // covers it.
        show(TransitionKind::FadeUp, 1);
        EXPECT_TRUE(near(at(720, 320), kBlack)) << "fade-up done, right half";
        EXPECT_TRUE(near(at(240, 320), kBlue)) << "fade-up done, left half";
        // Barely begun, the fade has not reached the top rows, so the old red must still be at
        // full strength there.
        show(TransitionKind::FadeUp, 0.01f);
        EXPECT_TRUE(near(at(720, 620), kRed)) << "fade-up begun, top right";
    }
    renderer->setRectangleCopies(true);
}

// The fades' frame-sized copy lives only while fades are drawn, on both ways of drawing them,
// and comes back for the next fade with the same picture.
TEST_F(TransitionTest, AFadesFrameCopyGoesOnceAFramePassesWithoutOne) {
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "in the frame" : "through a target");
        renderer->setRectangleCopies(inFrame);
        for (TransitionKind kind : {TransitionKind::CrossFade, TransitionKind::FadeUp}) {
            show(kind, 0.5f);
            // Remembered so that the picture made from a newly created copy can be compared with
            // the first one below.
            const Color4B during = at(480, 300);
            EXPECT_TRUE(renderer->holdsTransitionCopy());
            show(kind, 0.6f);
            EXPECT_TRUE(renderer->holdsTransitionCopy()) << "kept from frame to frame";
            // The first frame without a fade still leaves the copy in place, and the second one,
            // drawn empty, sees it released. A pause of a single frame therefore does not cost a
            // new copy.
            renderer->beginFrame();
            renderer->drawScene(*fresh);
            renderer->endFrame();
            EXPECT_TRUE(renderer->holdsTransitionCopy()) << "the frame after the last one";
            renderer->beginFrame();
            renderer->endFrame();
            EXPECT_FALSE(renderer->holdsTransitionCopy());
            show(kind, 0.5f);
            EXPECT_TRUE(near(at(480, 300), during)) << "made again for the next fade";
        }
        // The fade just drawn left a copy behind. The wipe counts as the first frame without a
        // fade and the empty frame as the second, so the copy must be gone; had the wipe used it,
        // it would still be held.
        show(TransitionKind::VerticalProgress, 0.5f);
        renderer->beginFrame();
        renderer->endFrame();
        EXPECT_FALSE(renderer->holdsTransitionCopy()) << "the wipe needs none";
    }
    renderer->setRectangleCopies(true);
}

TEST_F(TransitionTest, VerticalWipeMovesWithProgress) {
    // The line comes down from the top as progress grows: at 0.25 it is at 640 x 0.75 = 480, and
    // the probes lie 10 either side.
    show(TransitionKind::VerticalProgress, 0.25f);
    EXPECT_TRUE(near(at(480, 470), kRed));
    EXPECT_TRUE(near(at(480, 490), kBlue));
}

TEST_F(OffscreenTest, ScreenshotWritesThePictureAsPng) {
    // Centred at (50, 590), the square covers y 540 to 640, which is rows 0 to 99 of the file. A
    // picture saved upside down would have it at the bottom.
    scene->addChild(sprite(solid(100, 100, kGreen), {50, 590}));  // top-left corner
    draw(*scene);
    // The process id keeps test runs going on at the same time from writing the same file.
    auto path = std::filesystem::temp_directory_path() /
                ("sudsbury-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->saveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_TRUE(loaded);
    // The loader may return another pixel format; converting fixes the bytes as red, green, blue,
    // alpha on any byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 960);
    EXPECT_EQ(rgba->h, 640);
    // Row 10, column 10. Rows are stepped by pitch, which counts bytes and may be more than four
    // times the width.
    auto* p = static_cast<std::uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 10 * 4;
    EXPECT_TRUE(near({p[0], p[1], p[2], p[3]}, kGreen));
    EXPECT_EQ(p[3], 255);
    // The conversion returns a new surface, so both must be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(OffscreenTest, TexturesAndRenderersMayEndInEitherOrder) {
    RefPtr<Texture> texture(solid(16, 16, kRed));
    // A second renderer drawing the same texture makes its own copy of it, which is why each count
    // is 1 and neither is shared.
    auto second = SdlRenderer::offscreen(64, 64, Size(64, 64));
    Vec2 corners[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    renderer->drawQuad(texture.get(), corners, kWhite, BlendFunc::alphaBlend());
    second->drawQuad(texture.get(), corners, kWhite, BlendFunc::alphaBlend());
    EXPECT_EQ(renderer->textureCount(), 1u);
    EXPECT_EQ(second->textureCount(), 1u);
    second.reset();  // the renderer goes first: the texture keeps its other copy
    // Drawing again after the other renderer has gone must reuse the copy already here, so the
    // count stays at 1.
    renderer->drawQuad(texture.get(), corners, kWhite, BlendFunc::alphaBlend());
    EXPECT_EQ(renderer->textureCount(), 1u);
    texture.reset();  // now the texture goes first
    // The pool still holds a reference from the texture's creation. Letting go of the local one is
    // not enough; draining ends the texture, and the renderer then drops its copy.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(renderer->textureCount(), 0u);
}

TEST_F(OffscreenTest, EmptyTexturesDrawNothing) {
    Vec2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // An empty texture and no texture mean different things: the first draws nothing, not even the
    // tint, while a null pointer fills the quad with the plain colour.
    RefPtr<Texture> empty(Texture::create(0, 0, {}));
    renderer->beginFrame();
    renderer->drawQuad(empty.get(), corners, kWhite, BlendFunc::alphaBlend());
    EXPECT_TRUE(near(at(50, 50), kBlack));
    renderer->drawQuad(nullptr, corners, kGreen, BlendFunc::alphaBlend());
    EXPECT_TRUE(near(at(50, 50), kGreen)) << "no texture draws the colour alone";
}

// Screen-aligned quads go to SDL's rectangle copy: whole pixels, as many as the triangle filler
// covers, and a picture wider than the filler's tiles shows no seam.
TEST_F(OffscreenTest, ScreenAlignedQuadsCoverTheSamePixelsAsTrianglesWithoutSeams) {
    RefPtr<Texture> wide(solid(900, 600, kRed));
    // The fractions make rounding matter. A pixel is covered when its centre is: from x = 20.4 to
    // 920.4 that is columns 20 to 919, and the y edges lie at 19.4 and 619.4 from the top, giving
    // rows 19 to 618.
    const Vec2 corners[4] = {{20.4f, 20.6f}, {920.4f, 20.6f}, {920.4f, 620.6f}, {20.4f, 620.6f}};
    std::vector<std::uint8_t> drawn[2];
    // False draws with triangles and true with the rectangle copy; the flag is also the index
    // under which the pixels are kept.
    for (bool copies : {false, true}) {
        renderer->setRectangleCopies(copies);
        renderer->beginFrame();
        renderer->drawQuad(wide.get(), corners, kWhite, BlendFunc::alphaBlend());
        drawn[copies] = renderer->readPixels();
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    int red = 0;
    // The total catches a seam anywhere in the picture, which the few edge probes below would
    // miss.
    for (std::size_t i = 0; i < drawn[1].size(); i += 4) red += drawn[1][i] == 255;
    EXPECT_EQ(red, 900 * 600) << "x 20..919, rows 19..618 from the top";
    EXPECT_TRUE(near(at(20, 30), kRed));
    EXPECT_TRUE(near(at(19, 30), kBlack));
    EXPECT_TRUE(near(at(919, 30), kRed));
    EXPECT_TRUE(near(at(920, 30), kBlack));
}

TEST_F(OffscreenTest, APictureThatDropsItsPixelsDrawsFromItsCopyAndOnlyThere) {
    std::vector<std::string> logs;
    // The sink writes into a local vector by reference, so the previous one must be put back
    // before the test returns.
    LogSink previous = setLogSink(
        [&](LogPriority, std::string_view, std::string_view text) { logs.emplace_back(text); });
    RefPtr<Texture> kept(solid(16, 16, kBlue)), dropped(solid(16, 16, kRed));
    dropped->setDropPixelsOnceUploaded(true);
    const Vec2 left[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    const Vec2 right[4] = {{20, 0}, {36, 0}, {36, 16}, {20, 16}};
    // The first frame uploads the picture and lets its pixels go; the second proves that the
    // uploaded copy alone is enough to draw it.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame();
        renderer->drawQuad(kept.get(), left, kWhite, BlendFunc::alphaBlend());
        renderer->drawQuad(dropped.get(), right, kWhite, BlendFunc::alphaBlend());
        EXPECT_TRUE(near(at(8, 8), kBlue));
        EXPECT_TRUE(near(at(28, 8), kRed)) << "frame " << frame;
    }
    // The picture without the flag keeps all 1024 bytes, so dropping is a choice made per texture.
    EXPECT_EQ(kept->pixels().size(), 16u * 16 * 4);
    EXPECT_TRUE(dropped->pixels().empty());
    EXPECT_TRUE(dropped->pixelsDropped());

    // This renderer has no copy, and there are no pixels left to make one from, so the quad leaves
    // the frame black.
    auto second = SdlRenderer::offscreen(64, 64, Size(64, 64));
    for (int frame = 0; frame < 2; ++frame) {
        second->beginFrame();
        second->drawQuad(dropped.get(), right, kWhite, BlendFunc::alphaBlend());
        EXPECT_TRUE(near(second->pixelAt(28, 56), kBlack)) << "nothing to upload there";
    }
    setLogSink(previous);
    // Two frames asked for the lost picture but one message is expected: the report must not
    // repeat with each draw.
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const std::string& l) { return l.find("dropped") != l.npos; }),
              1);
}

// Pixels of a (RGBA rows of a w-pixel-wide picture) whose colour lies, by more than tolerance,
// outside every colour b shows within one pixel of the same place: an edge a pixel off stays
// inside, two pixels off or a wrong colour does not.
int unmatched(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int w,
              int tolerance) {
    // The height follows from the buffer's size, which must be a whole number of rows: 960 x 640 x
    // 4 bytes give 640.
    const int h = int(a.size() / 4) / w;
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    // At the borders the neighbour is clamped to the picture, so an edge pixel is
                    // compared with itself again rather than read out of bounds.
                    const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                    // One neighbour must match in red, green and blue together; channels taken
                    // from different neighbours do not add up to a match. Alpha is left out.
                    found = true;
                    for (int c = 0; c < 3; ++c)
                        found =
                            found && std::abs(a[(std::size_t(y) * w + x) * 4 + c] -
                                              b[(std::size_t(ny) * w + nx) * 4 + c]) <= tolerance;
                }
            count += !found;
        }
    return count;
}

// Turned, scaled, tinted or faded quads are filled straight into the frame on the software
// renderer: the same pixels, in the same colours, as its triangle filler draws.
TEST_F(OffscreenTest, TurnedTintedAndFadedQuadsFillWhatTheTriangleFillerDraws) {
    // The last quarter is half transparent, so the cases with a fully opaque tint also have
    // something to blend.
    const Color4B corners[4] = {kRed, kGreen, kBlue, {255, 255, 255, 128}};
    RefPtr<Texture> picture(quarters(40, 40, corners)), ground(solid(8, 8, {60, 60, 60, 255}));
    // The ground covers the whole frame in dark grey, so blending has a colour other than black to
    // mix with.
    const Vec2 screen[4] = {{0, 0}, {960, 0}, {960, 640}, {0, 640}};
    struct Case {
        const char* name;
        float degrees, scale;
        Color4B tint;
        BlendFunc blend;
    } cases[] = {
        {"turned", 30, 1, kWhite, BlendFunc::alphaBlend()},
        {"turned, smaller, tinted", 45, 0.75f, {200, 100, 50, 221}, BlendFunc::alphaBlend()},
        {"turned, larger, added", 200, 1.2f, {40, 220, 70, 128}, BlendFunc::additive()},
        {"a quarter turn, tinted", 90, 1, {250, 60, 60, 255}, BlendFunc::alphaBlend()},
        {"screen-aligned, faded", 0, 2, {255, 255, 255, 40}, BlendFunc::alphaBlend()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is 40 pixels a side, so half a side is 20 at scale 1. The angle becomes
        // radians for cos and sin.
        const float r = c.degrees * float(M_PI) / 180, half = 20 * c.scale;
        Vec2 at[4];
        const Vec2 unit[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        // Turns the unit corners about the centre, counter-clockwise with y upwards. At 90 degrees
        // and scale 1, corner (-1, -1) moves to (1, -1) and lands at about (320.3, 180.6). The
        // fractions in the centre keep such edges off pixel boundaries.
        for (int k = 0; k < 4; ++k)
            at[k] = Vec2(300.3f + half * (unit[k].x * std::cos(r) - unit[k].y * std::sin(r)),
                         200.6f + half * (unit[k].x * std::sin(r) + unit[k].y * std::cos(r)));
        std::vector<std::uint8_t> drawn[2];
        for (bool fast : {false, true}) {
            renderer->setRectangleCopies(fast);
            renderer->beginFrame();
            renderer->drawQuad(ground.get(), screen, kWhite, BlendFunc::alphaBlend());
            renderer->drawQuad(picture.get(), at, c.tint, c.blend);
            drawn[fast] = renderer->readPixels();
        }
        renderer->setRectangleCopies(true);
        // Only a corner's tip may be a pixel further off; an edge a pixel more is dozens.
        constexpr int kCornerTips = 4;
        // The count works in one direction, so it is taken both ways: this one finds pixels the
        // fill adds or colours wrongly, and the next finds those it leaves out.
        EXPECT_LE(unmatched(drawn[1], drawn[0], 960, 4), kCornerTips) << "filled, not drawn";
        EXPECT_LE(unmatched(drawn[0], drawn[1], 960, 4), kCornerTips) << "drawn, not filled";
        // Two blank frames would agree perfectly, so make sure something was drawn.
        EXPECT_NE(drawn[1], std::vector<std::uint8_t>(drawn[1].size(), 0));
    }
}

// The warm-up draws out of sight: a frame drawn after it, and the renderer's state, are as on a
// renderer that never warmed up.
TEST_F(OffscreenTest, AWarmUpLeavesTheFrameAndTheStateAsTheyWere) {
    auto warmed = SdlRenderer::offscreen(960, 640, Size(960, 640));
    warmed->warmUp();
    const Color4B corners[4] = {kRed, kGreen, kBlue, {255, 255, 255, 100}};
    RefPtr<Texture> picture(quarters(64, 64, corners));
    scene->addChild(sprite(picture.get(), {480, 320}));
    Sprite* turned = sprite(picture.get(), {200, 200});
    turned->setRotation(30);
    turned->setOpacity(128);
    scene->addChild(turned);
    std::vector<std::uint8_t> frames[2];
    SdlRenderer* both[2] = {renderer.get(), warmed.get()};
    // Both renderers draw the same scene with an upright picture, a turned and faded one, and an
    // untextured additive quad, so that state left over from the warm-up would show in one of
    // them.
    for (int k = 0; k < 2; ++k) {
        both[k]->setClearColor({10, 20, 30, 255});
        both[k]->beginFrame();
        both[k]->drawScene(*scene);
        const Vec2 box[4] = {{600, 100}, {700, 100}, {700, 150}, {600, 150}};
        both[k]->drawQuad(nullptr, box, {0, 200, 0, 128}, BlendFunc::additive());
        frames[k] = both[k]->readPixels();
    }
    EXPECT_EQ(frames[0], frames[1]);
    // The picture spans 448 to 512 across and rows 288 to 352, so column 470, row 304 is in its
    // top-left quarter.
    EXPECT_TRUE(near(warmed->pixelAt(470, 304), kRed)) << "the picture shows";

    // A new pair that has drawn no frame, because drawing changes the state about to be examined.
    auto fresh = SdlRenderer::offscreen(960, 640, Size(960, 640));
    warmed = SdlRenderer::offscreen(960, 640, Size(960, 640));
    warmed->warmUp();
    for (SdlRenderer* r : {fresh.get(), warmed.get()}) {
        SCOPED_TRACE(r == fresh.get() ? "fresh" : "warmed up");
        // Starts from values other than the expected zeros, and the blend mode below likewise from
        // another mode, so a query that wrote nothing would fail the test.
        Uint8 c[4] = {1, 1, 1, 1};
        SDL_GetRenderDrawColor(r->sdlRenderer(), &c[0], &c[1], &c[2], &c[3]);
        EXPECT_EQ(c[0] + c[1] + c[2] + c[3], 0);
        SDL_BlendMode mode = SDL_BLENDMODE_MUL;
        SDL_GetRenderDrawBlendMode(r->sdlRenderer(), &mode);
        EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
        EXPECT_EQ(SDL_GetRenderTarget(r->sdlRenderer()), nullptr);
        EXPECT_FALSE(SDL_RenderIsClipEnabled(r->sdlRenderer()));
        EXPECT_EQ(r->textureCount(), 0u);
    }
}

// A window's pixels hold red in the third byte, an offscreen surface's in the first: the fill
// writes the same colours into both.
TEST(QuadFillTest, BothPixelLayoutsGetTheSameColours) {
    // Two rows of two texels: opaque red and half-transparent green, then opaque blue and a fully
    // clear one whose colour must never show.
    const std::uint8_t texels[2 * 2 * 4] = {255, 0, 0,   255, 0,  200, 0,  128,
                                            0,   0, 255, 255, 10, 20,  30, 0};
    const FillPicture picture{texels, 8, 2, 2};
    // Here y runs downwards, as in the pixel array: the bottom edge is at 4 and takes v = 1. Each
    // texel covers a block of 2 x 2 pixels.
    const Vec2 corners[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The numbers are bit shifts within a 32-bit pixel. The second layout swaps red and blue and
    // has no alpha, only a spare top byte.
    struct Layout {
        int red, green, blue, alpha;
        bool hasAlpha;
    } layouts[] = {{0, 8, 16, 24, true}, {16, 8, 0, 24, false}};
    for (FillBlend blend : {FillBlend::Alpha, FillBlend::Add}) {
        std::vector<Color4B> seen[2];
        for (int l = 0; l < 2; ++l) {
            const Layout& layout = layouts[l];
            // Grey everywhere, alpha (or the unused byte) full.
            std::uint32_t pixels[4 * 4];
            for (std::uint32_t& p : pixels)
                p = 100u << layout.red | 100u << layout.green | 100u << layout.blue | 0xffu << 24;
            FillTarget target{reinterpret_cast<std::uint8_t*>(pixels),
                              16,
                              4,
                              4,
                              layout.red,
                              layout.green,
                              layout.blue,
                              layout.alpha,
                              layout.hasAlpha,
                              0,
                              0,
                              4,
                              4};
            ASSERT_TRUE(fillQuad(target, picture, corners, uv, {255, 128, 255, 255}, blend));
            // Unpacking with the layout's own shifts brings both results into the same channel
            // order, so they can be compared directly. The top byte is kept as alpha in both.
            for (std::uint32_t p : pixels)
                seen[l].push_back({std::uint8_t(p >> layout.red), std::uint8_t(p >> layout.green),
                                   std::uint8_t(p >> layout.blue), std::uint8_t(p >> 24)});
        }
        for (std::size_t i = 0; i < seen[0].size(); ++i) {
            EXPECT_TRUE(near(seen[0][i], seen[1][i], 0)) << "pixel " << i;
            EXPECT_EQ(seen[1][i].a, 255) << "the unused byte is left alone";
        }
        // Top left: opaque red over grey; top right: green, tinted to half, at half alpha.
        EXPECT_TRUE(near(
            seen[1][0],
            blend == FillBlend::Alpha ? Color4B{255, 0, 0, 255} : Color4B{255, 100, 100, 255}, 1));
        // The tint brings green 200 down to 200 x 128 / 255 = 100, and alpha 128 halves that to
        // 50. Blended, half the grey, 50, is added for (50, 100, 50); added, the whole 100 stays
        // for (100, 150, 100).
        EXPECT_TRUE(near(
            seen[1][3],
            blend == FillBlend::Alpha ? Color4B{50, 100, 50, 255} : Color4B{100, 150, 100, 255},
            1));
        EXPECT_TRUE(near(seen[1][15], {100, 100, 100, 255}, 0)) << "a clear texel changes nothing";
    }
    // Any other layout is left to SDL.
    std::uint32_t pixels[16] = {};
    // Alpha in the lowest byte matches neither supported layout. The filler must refuse before
    // writing anything, so that the quad can still be drawn another way.
    const FillTarget bgra{
        reinterpret_cast<std::uint8_t*>(pixels), 16, 4, 4, 8, 16, 24, 0, true, 0, 0, 4, 4};
    EXPECT_FALSE(fillQuad(bgra, picture, corners, uv, kWhite, FillBlend::Alpha));
    EXPECT_EQ(pixels[0], 0u);
}

}  // namespace
