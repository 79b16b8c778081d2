// Which pictures the texture cache gives back, and when: with the release on, a picture goes
// once the scene that showed it is gone, unless a scene still shows it, the next scene asked for
// it while it was built, or the game wants it; a picture given back is decoded again on demand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/core/AssetPath.h"
#include "engine/media/PackedImage.h"
#include "engine/media/TextureWarmUp.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class TextureResidencyTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A 2 x 1 picture for any path; counts how often each is decoded (also on the worker).
        TextureCache::instance().setDecoder([this](const std::string& full, std::string&) {
            std::lock_guard<std::mutex> hold(decodeLock);
            ++decoded[std::filesystem::path(full).lexically_relative(root).generic_string()];
            return std::optional<DecodedImage>(DecodedImage{2, 1, std::vector<std::uint8_t>(8, 7)});
        });
        setAssetRoot(root.string());
        TextureCache::instance().setReleaseUnused(true);
    }
    void TearDown() override {
        TextureWarmUp::instance().cancel();
        TextureCache& cache = TextureCache::instance();
        cache.setDecodeAhead(false);
        cache.setReleaseUnused(false);
        cache.setAfterRelease(nullptr);
        cache.setWanted({});
        cache.setDecoder(nullptr);
        control().setRenderer(nullptr);
        setAssetRoot("assets");
        EngineFixture::TearDown();
    }

    // A scene showing the pictures, as a stage's set-up makes it.
    static Scene* sceneShowing(std::initializer_list<const char*> paths) {
        Scene* scene = Scene::create();
        for (const char* path : paths) scene->addChild(Sprite::create(path));
        return scene;
    }
    static bool cached(const char* path) { return TextureCache::instance().contains(path); }
    int decodes(const std::string& path) {
        std::lock_guard<std::mutex> hold(decodeLock);
        return decoded[path];
    }

    // Its own folder: ctest runs tests in parallel processes.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("sudsbury-residency-" + std::to_string(getpid()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    std::mutex decodeLock;
    std::map<std::string, int> decoded;
};

TEST_F(TextureResidencyTest, TheOldScenesPicturesGoWhenTheTransitionEndsAndTheNewOnesStay) {
    control().runWithScene(sceneShowing({"old.png", "both.png"}));
    TextureCache::instance().addImage("asked before.png");  // asked, never shown
    frames(3);
    // The next scene is built in the frame of the hand-over, and asks for a picture it shows
    // only later.
    Scene* next = sceneShowing({"new.png", "both.png"});
    TextureCache::instance().addImage("later.png");
    control().replaceScene(next, Transition::crossFade(0.5f));
    frames(29);
    EXPECT_TRUE(control().isInTransition());
    EXPECT_TRUE(cached("old.png")) << "the old scene is still drawn";
    frames(2);
    ASSERT_FALSE(control().isInTransition());
    EXPECT_FALSE(cached("old.png"));
    EXPECT_FALSE(cached("asked before.png"));
    EXPECT_TRUE(cached("new.png"));
    EXPECT_TRUE(cached("both.png"));
    EXPECT_TRUE(cached("later.png")) << "asked while the new scene was built";

    // Asked for again, a picture given back is decoded afresh.
    EXPECT_EQ(decodes("old.png"), 1);
    Texture* again = TextureCache::instance().addImage("old.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width(), 2);
    EXPECT_EQ(decodes("old.png"), 2);
}

TEST_F(TextureResidencyTest, TheHostHearsOfAReleaseOnlyWhenPicturesWereGivenBack) {
    int heard = 0;
    TextureCache::instance().setAfterRelease([&] { ++heard; });
    control().runWithScene(sceneShowing({"a.png"}));
    frames(1);
    control().replaceScene(sceneShowing({"a.png"}));
    frames(1);
    EXPECT_EQ(heard, 0) << "the new scene shows the same picture: nothing given back";
    control().replaceScene(sceneShowing({"b.png"}));
    frames(1);
    EXPECT_FALSE(cached("a.png"));
    EXPECT_EQ(heard, 1);
}

TEST_F(TextureResidencyTest, WantedPicturesAndFoldersStayWhileNothingShowsThem) {
    TextureCache& cache = TextureCache::instance();
    control().runWithScene(sceneShowing({}));
    for (const char* path : {"next/a.png", "next/deeper/b.png", "nextdoor/c.png", "mine.png",
                             "mine.png.old", "other.png"})
        cache.addImage(path);
    cache.setWanted({"next/*", "mine.png"});
    frames(1);
    control().replaceScene(sceneShowing({}));
    frames(1);
    EXPECT_TRUE(cached("next/a.png"));
    EXPECT_TRUE(cached("mine.png"));
    EXPECT_FALSE(cached("next/deeper/b.png")) << "a folder names only its own pictures";
    EXPECT_FALSE(cached("nextdoor/c.png"));
    EXPECT_FALSE(cached("mine.png.old"));
    EXPECT_FALSE(cached("other.png"));
}

TEST_F(TextureResidencyTest, NothingGoesWithTheReleaseOffOrForPicturesPutInByHand) {
    TextureCache& cache = TextureCache::instance();
    Texture* made = Texture::create(1, 1, std::vector<std::uint8_t>(4, 1), "made");
    cache.addTexture("made", made);
    control().runWithScene(sceneShowing({"first.png"}));
    frames(1);
    control().replaceScene(sceneShowing({}));
    frames(1);
    EXPECT_TRUE(cached("made")) << "cannot be decoded again";
    EXPECT_FALSE(cached("first.png"));

    cache.setReleaseUnused(false);
    cache.addImage("second.png");
    frames(1);
    control().replaceScene(sceneShowing({}));
    frames(1);
    EXPECT_TRUE(cached("second.png"));
}

struct PreparingRenderer : NullRenderer {
    void prepare(const Texture& texture) override { prepared.push_back(texture.sourcePath()); }
    std::vector<std::string> prepared;
};

// Decoding ahead warms what is wanted and not cached, after the old scene's pictures are gone.
TEST_F(TextureResidencyTest, WantedPicturesAreDecodedAheadOnceTheOldSceneIsGone) {
    namespace fs = std::filesystem;
    fs::remove_all(root);
    for (const char* file : {"coming/1.png", "coming/2.png", "coming/sub/3.png", "one.png"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }
    PreparingRenderer renderer;
    control().setRenderer(&renderer);
    TextureCache& cache = TextureCache::instance();
    cache.setDecodeAhead(true);
    control().runWithScene(sceneShowing({"old.png"}));
    frames(1);
    control().replaceScene(sceneShowing({"one.png"}), Transition::crossFade(0.5f));
    cache.setWanted({"coming/*", "one.png"});
    frames(10);
    EXPECT_EQ(TextureWarmUp::instance().pending(), 0u) << "nothing queued during the transition";
    frames(21);
    ASSERT_FALSE(control().isInTransition());
    EXPECT_FALSE(cached("old.png"));
    const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while ((TextureWarmUp::instance().pending() > 0 || renderer.prepared.size() < 2) &&
           std::chrono::steady_clock::now() < give) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(renderer.prepared, (std::vector<std::string>{"coming/1.png", "coming/2.png"}));
    EXPECT_FALSE(cached("coming/sub/3.png"));
    EXPECT_EQ(decodes("one.png"), 1) << "shown already, not decoded again";

    // Warmed, not yet shown and still wanted: they survive the next hand-over.
    control().replaceScene(sceneShowing({}));
    frames(1);
    EXPECT_TRUE(cached("coming/1.png"));
    EXPECT_TRUE(cached("coming/2.png"));
    fs::remove_all(root);
}

// A choice is kept packed: asked for, it becomes a texture with the file's pixels, and the file
// is not decoded again.
TEST_F(TextureResidencyTest, ChoicesAreKeptPackedAndUnpackedWhenAskedFor) {
    namespace fs = std::filesystem;
    fs::remove_all(root);
    for (const char* file : {"bg/1.png", "bg/2.png", "shown.png"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }
    // Each picture's pixels differ, so that an unpacked one can be told from another.
    TextureCache& cache = TextureCache::instance();
    cache.setDecoder([this](const std::string& full, std::string&) {
        const std::string path = fs::path(full).lexically_relative(root).generic_string();
        std::lock_guard<std::mutex> hold(decodeLock);
        ++decoded[path];
        std::vector<std::uint8_t> rgba(3 * 2 * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = std::uint8_t(i * 7 + path.size());
        return std::optional<DecodedImage>(DecodedImage{3, 2, std::move(rgba)});
    });
    PreparingRenderer renderer;
    control().setRenderer(&renderer);
    cache.setDecodeAhead(true);
    control().runWithScene(sceneShowing({"shown.png"}));
    cache.setWanted({}, {"bg/*"});
    frames(1);
    control().replaceScene(sceneShowing({"shown.png"}));
    const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while ((TextureWarmUp::instance().pending() > 0 || !cache.isPacked("bg/2.png")) &&
             std::chrono::steady_clock::now() < give);
    EXPECT_TRUE(cache.isPacked("bg/1.png"));
    EXPECT_TRUE(cache.isPacked("bg/2.png"));
    EXPECT_FALSE(cached("bg/1.png")) << "no texture until asked for";
    EXPECT_TRUE(renderer.prepared.empty()) << "nothing uploaded ahead";

    Texture* picked = cache.addImage("bg/2.png");
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(decodes("bg/2.png"), 1) << "unpacked, not decoded again";
    ASSERT_EQ(picked->width(), 3);
    ASSERT_EQ(picked->height(), 2);
    ASSERT_EQ(picked->pixels().size(), 24u);
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_EQ(picked->pixels()[i], std::uint8_t(i * 7 + 8)) << i;

    // No longer a choice: the packed copies go with the next hand-over.
    cache.setWanted({});
    control().replaceScene(sceneShowing({}));
    frames(1);
    EXPECT_FALSE(cache.isPacked("bg/1.png"));
    fs::remove_all(root);
}

TEST(PackedImage, UnpacksToThePixelsPackedAndRefusesBytesThatDoNot) {
    DecodedImage image{16, 8, std::vector<std::uint8_t>(16 * 8 * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = std::uint8_t(i / 64);
    PackedImage packed = pack(image);
    EXPECT_LT(packed.bytes.size(), image.rgba.size() / 4) << "runs of one colour pack small";
    std::optional<DecodedImage> back = unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 16);
    EXPECT_EQ(back->height, 8);
    EXPECT_EQ(back->rgba, image.rgba);

    PackedImage wrongSize = packed;
    wrongSize.height = 9;
    EXPECT_FALSE(unpack(wrongSize));
    PackedImage cut = packed;
    cut.bytes.resize(cut.bytes.size() / 2);
    EXPECT_FALSE(unpack(cut));
    EXPECT_FALSE(unpack(PackedImage{}));
}

// Noise does not pack: it still round-trips, in a little more than its own size.
TEST(PackedImage, PicturesThatDoNotPackStillRoundTrip) {
    DecodedImage noise{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise.rgba) {
        state = state * 1664525u + 1013904223u;
        byte = std::uint8_t(state >> 24);
    }
    PackedImage packed = pack(noise);
    ASSERT_FALSE(packed.bytes.empty());
    EXPECT_GT(packed.bytes.size(), noise.rgba.size() / 2);
    std::optional<DecodedImage> back = unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, noise.rgba);
}

}  // namespace
